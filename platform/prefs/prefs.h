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
//
// When saving fails (another program holds the lock, the file is read-only...) the game
// plays on from memory: one warning, then retries after 1 s, 2 s, 4 s ... up to a minute
// apart, and one line when saving works again. Frames calling flush() in between pay
// nothing.
#include "platform/prefs/prefs_value.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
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

    enum class Retry : int {
        WhenDue = 0, // a frame's save: skipped while a failed one waits out its back-off
        Now = 1,     // the last save before the game closes: always tried
    };
    // True when every change is on disk (or there was none). False when saving failed or
    // is waiting to be retried; the changes stay in memory for a later flush().
    bool flush(Retry retry = Retry::WhenDue);
    bool hasUnsavedChanges() const { return !pending_.empty(); }

    // The clock the back-off runs on (steady_clock unless a test sets another).
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // <dataDir>/settings.db, or empty for an in-memory store.
    const std::filesystem::path& filePath() const { return file_; }

  private:
    explicit Prefs(std::filesystem::path file);
    void store(std::string_view key, prefs_detail::Value value);
    // (Re)opens the file; false (with `problem` saying why) if it cannot be written now.
    bool connect(std::string& problem);
    void noteFailedSave(const std::string& cause);

    std::filesystem::path file_;
    std::unique_ptr<prefs_detail::SettingsFile> database_;
    prefs_detail::ValueMap values_;
    prefs_detail::PendingChanges pending_;
    // False while the file on disk could not be read in full, so it may hold keys (or
    // newer values) that values_ lacks; they are merged in once it can be.
    bool diskLoaded_ = true;

    // The back-off after a failed save.
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    int failedSaves_ = 0;
    std::chrono::steady_clock::duration retryDelay_{};
    std::chrono::steady_clock::time_point nextTry_{};
};

} // namespace engine
