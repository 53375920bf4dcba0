#pragma once
// The on-disk side of the settings store: settings.db, one SQLite table
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN ('int','float','string')), value)
// opened, checked and loaded at start, and written a batch of changes at a time.
#include "platform/prefs/prefs_value.h"
#include "platform/prefs/sqlite_handle.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine::prefs_detail {

class SettingsFile;

// `text` with line breaks and other control characters turned into spaces, so every
// problem stays one log line (SQLite's integrity report and file names can hold newlines).
std::string singleLine(std::string text);

struct OpenedStore {
    // Null when the file cannot be written right now (read-only, missing directory...).
    std::unique_ptr<SettingsFile> file;
    // Every row on disk, when the file could be read (an absent file reads as empty).
    std::optional<ValueMap> values;
    // False when `values` may lack commits still waiting in a -wal file.
    bool complete = true;
    // The file was started empty: it did not exist, or a bad one was moved aside.
    bool fresh = false;
    // One line for the log when something was not right; empty otherwise.
    std::string problem;
};

enum class CommitResult : int {
    Saved = 0,
    Busy = 1,   // another connection holds the write lock; the file itself is fine
    Failed = 2, // anything else: read-only, full, a trigger said no...
};

class SettingsFile {
  public:
    // Opens `file`, creating it and its directory if needed. A file SQLite cannot read as a
    // store is moved aside (see corrupt_store.h) and a fresh one takes its place; a row
    // whose value does not fit its type is left out (and deleted) on its own. Anything
    // but a regular file in its place is refused without being opened.
    static OpenedStore open(const std::filesystem::path& file);
    // A private in-memory database with the same table, for tests and tools.
    static std::unique_ptr<SettingsFile> openInMemory();

    // Takes a database that already has a valid prefs table; null (with `error` set) if
    // the statements the store needs do not compile.
    static std::unique_ptr<SettingsFile> adopt(DatabaseHandle db, std::string& error);

    explicit SettingsFile(DatabaseHandle db);
    ~SettingsFile();

    // Writes every pending change in one transaction, waiting at most `busyWaitMs` for a
    // lock another program holds. On failure nothing is written and `error` says why.
    CommitResult commit(const PendingChanges& changes, const ValueMap& values, int busyWaitMs,
                        std::string& error);

  private:
    bool prepareStatements();
    bool upsert(const std::string& key, const Value& value);

    DatabaseHandle db_;
    // Kept prepared across commits: compiling them is most of the cost of a small flush.
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
};

} // namespace engine::prefs_detail
