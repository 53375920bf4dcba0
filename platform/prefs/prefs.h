#pragma once
// The player's settings: typed key/value pairs kept in memory and saved to
// <data dir>/settings.db when the game calls flush(). Main thread only.
//
//   engine::Prefs prefs = engine::Prefs::open(engine::defaultDataDir());
//   prefs.setFloat("audio.music", 0.6f);
//   prefs.flush();  // at a pause, a screen change or shutdown
//
// Setters only change memory; flush() writes every change since the last successful flush
// in one transaction, and costs nothing when there is none. A value read as another type
// than the one it was saved as gives that type's default: nothing is converted.
#include "platform/prefs/prefs_value.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

namespace prefs_detail {
class SettingsFile;
}

class Prefs {
  public:
    // Loads <dataDir>/settings.db, creating the folder and file if missing. Never fails:
    // a damaged file is moved aside and an unwritable one still loads, with a log line
    // either way; flush() then says whether saving works.
    static Prefs open(const std::filesystem::path& dataDir);
    // A store that saves into a private in-memory database.
    static Prefs inMemory();

    Prefs(Prefs&&) noexcept;
    Prefs& operator=(Prefs&&) noexcept;
    ~Prefs();

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // True when every change is on disk (or there was none). False when saving failed;
    // the changes stay in memory and the next flush() tries them again.
    bool flush();
    bool hasUnsavedChanges() const { return !pending_.empty(); }

    // <dataDir>/settings.db, or empty for an in-memory store.
    const std::filesystem::path& filePath() const { return file_; }

  private:
    explicit Prefs(std::filesystem::path file);
    void store(std::string_view key, prefs_detail::Value value);
    // (Re)opens the file; false if it cannot be written now.
    bool connect();

    std::filesystem::path file_;
    std::unique_ptr<prefs_detail::SettingsFile> database_;
    prefs_detail::ValueMap values_;
    prefs_detail::PendingChanges pending_;
    // False while the file on disk could not be read in full, so it may hold keys (or
    // newer values) that values_ lacks; they are merged in once it can be.
    bool diskLoaded_ = true;
};

} // namespace engine
