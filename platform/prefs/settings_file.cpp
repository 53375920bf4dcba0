#include "platform/prefs/settings_file.h"

#include "platform/prefs/corrupt_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

namespace engine::prefs_detail {
namespace fs = std::filesystem;

namespace {

constexpr const char* createTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
    "CHECK (type IN ('int','float','string')), value)";

// A held lock from another process (say sqlite3 open on the file) is waited out briefly
// while the store is opened; the store runs on the main thread, so never for long.
constexpr int busyTimeoutMs = 100;

// Keys quoted in a log line are cut to this many bytes: a damaged row may hold megabytes.
constexpr std::size_t quotedKeyLength = 60;

// 'text' for a log line: control characters blanked, cut to a sane length.
std::string quotedText(std::string_view text) {
    std::string shown(text.substr(0, quotedKeyLength));
    if (text.size() > quotedKeyLength) shown += "...";
    return "'" + singleLine(std::move(shown)) + "'";
}

enum class Verdict { Valid, Empty, Corrupt, Unreadable };

struct Inspection {
    Verdict verdict = Verdict::Unreadable;
    ValueMap values;
    std::string reason;
    // Rows of a valid table whose value does not fit their type: left out of `values`.
    int droppedRows = 0;
    std::vector<std::string> droppedKeys; // the text ones; a non-text key has none to name
    std::string firstDropped;             // why the first of them was dropped
};

// The file's own bytes are at fault, not its folder, a lock or the disk: SQLite finds it
// damaged or not a database, or fails on it with its generic error, which on a file it
// could open means a form it cannot read (a schema format it does not know, a table of a
// module it lacks). The store's own statements never fail that way on a sound file.
bool isCorruption(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

Inspection failed(sqlite3* db) {
    Inspection result;
    result.verdict =
        isCorruption(sqlite3_extended_errcode(db)) ? Verdict::Corrupt : Verdict::Unreadable;
    result.reason = describeError(db);
    return result;
}

Inspection corrupt(std::string reason) {
    Inspection result;
    result.verdict = Verdict::Corrupt;
    result.reason = std::move(reason);
    return result;
}

// Reads one row into `values`; false if the row breaks the table's rules.
bool readRow(const Statement& rows, ValueMap& values, std::string& reason) {
    if (rows.columnType(0) != SQLITE_TEXT || rows.columnType(1) != SQLITE_TEXT) {
        reason = "a row has a key or type that is not text";
        return false;
    }
    std::string key = rows.columnText(0);
    std::string type = rows.columnText(1);
    int storage = rows.columnType(2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        std::int64_t number = rows.columnInt(2);
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            values.insert_or_assign(std::move(key), static_cast<std::int32_t>(number));
            return true;
        }
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        // Every saved float fits a float; a larger finite number was written by hand.
        const double number = rows.columnDouble(2);
        if (std::isinf(number) || std::fabs(number) <= std::numeric_limits<float>::max()) {
            values.insert_or_assign(std::move(key), static_cast<float>(number));
            return true;
        }
    } else if (type == "float" && storage == SQLITE_NULL) {
        // SQLite stores a NaN REAL as NULL, so that is how a saved NaN comes back.
        values.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
        return true;
    } else if (type == "string" && storage == SQLITE_TEXT) {
        values.insert_or_assign(std::move(key), rows.columnText(2));
        return true;
    }
    reason = "row " + quotedText(key) + " has type " + quotedText(type) +
             " and a value that does not fit it";
    return false;
}

// The columns must be exactly (key TEXT PRIMARY KEY, type, value), in that order.
bool hasExpectedColumns(sqlite3* db, std::string& reason) {
    Statement columns(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (!columns) return false;
    const char* expected[] = {"key", "type", "value"};
    int count = 0;
    bool matches = true;
    int result;
    while ((result = columns.step()) == SQLITE_ROW) {
        bool isKey = count == 0;
        matches = matches && count < 3 && columns.columnText(0) == expected[count] &&
                  (columns.columnInt(2) != 0) == isKey &&
                  (!isKey || sqlite3_stricmp(columns.columnText(1).c_str(), "TEXT") == 0);
        ++count;
    }
    if (result != SQLITE_DONE) return false;
    if (!matches || count != 3) {
        reason = "table prefs does not have the columns (key TEXT PRIMARY KEY, type, value)";
        return false;
    }
    return true;
}

// Checks the whole file and reads every row, changing nothing.
Inspection inspect(sqlite3* db) {
    {
        Statement check(db, "PRAGMA integrity_check(1)");
        if (!check) return failed(db);
        int result = check.step();
        if (result != SQLITE_ROW) return failed(db);
        std::string verdict = check.columnText(0);
        if (verdict != "ok") return corrupt("integrity check failed: " + verdict);
    }

    Statement schema(db, "SELECT (SELECT count(*) FROM sqlite_schema), "
                         "(SELECT type FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE)");
    if (!schema || schema.step() != SQLITE_ROW) return failed(db);
    if (schema.columnInt(0) == 0) {
        Inspection empty;
        empty.verdict = Verdict::Empty;
        return empty;
    }
    if (schema.columnText(1) != "table") return corrupt("it has no table prefs");

    Inspection result;
    if (!hasExpectedColumns(db, result.reason)) {
        if (result.reason.empty()) return failed(db);
        return corrupt(result.reason);
    }

    Statement rows(db, "SELECT key, type, value FROM prefs");
    if (!rows) return failed(db);
    int step;
    while ((step = rows.step()) == SQLITE_ROW) {
        std::string why;
        if (readRow(rows, result.values, why)) continue;
        // One bad row costs that row only, never the player's other settings.
        if (result.droppedRows++ == 0) result.firstDropped = std::move(why);
        if (rows.columnType(0) == SQLITE_TEXT) result.droppedKeys.push_back(rows.columnText(0));
    }
    if (step != SQLITE_DONE) return failed(db);
    result.verdict = Verdict::Valid;
    return result;
}

struct Attempt {
    DatabaseHandle db;
    Inspection inspection;
};

Attempt openAndInspect(const fs::path& file, bool writable) {
    Attempt attempt;
    sqlite3* raw = nullptr;
    // An immutable read-only open needs no -shm file, so it works in a read-only directory.
    std::string uri = fileUri(file, writable ? "" : "mode=ro&immutable=1");
    int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX |
                (writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY);
    int opened = sqlite3_open_v2(uri.c_str(), &raw, flags, nullptr);
    attempt.db.reset(raw);
    if (opened != SQLITE_OK) {
        attempt.inspection.reason = describeError(raw);
        return attempt;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    // Closing must not fold a -wal into a file we may still move aside untouched.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    attempt.inspection = inspect(raw);
    return attempt;
}

std::optional<ValueMap> valuesIfAbsent(const fs::path& file) {
    std::error_code error;
    bool present = fs::exists(fs::symlink_status(file, error));
    if (error || present) return std::nullopt;
    return ValueMap{};
}

std::string readSingleText(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    if (!statement || statement.step() != SQLITE_ROW) return {};
    return statement.columnText(0);
}

// Turns an inspected, valid or empty, writable database into a ready store: creates the
// table if the file was empty and switches to WAL, where a commit survives the process
// being killed without waiting on fsync (synchronous=NORMAL).
std::unique_ptr<SettingsFile> finishOpening(Attempt& attempt, std::string& error) {
    sqlite3* db = attempt.db.get();
    if (attempt.inspection.verdict == Verdict::Empty && !execute(db, createTableSql)) {
        error = describeError(db);
        return nullptr;
    }
    // This connection only ever binds 'int', 'float' or 'string' as the type, so it skips
    // the table's CHECK (still there for other writers): SQLite builds a temporary index
    // for that IN list on every statement run, which made a 50-key flush take milliseconds.
    if (readSingleText(db, "PRAGMA journal_mode=WAL") != "wal" ||
        !execute(db, "PRAGMA synchronous=NORMAL") ||
        !execute(db, "PRAGMA ignore_check_constraints=ON")) {
        error = describeError(db);
        return nullptr;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return SettingsFile::adopt(std::move(attempt.db), error);
}

std::string quoted(const fs::path& path) {
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

fs::path companion(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

const char* kindOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISFIFO(info.st_mode)) return "a named pipe (FIFO)";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    if (S_ISCHR(info.st_mode)) return "a character device";
    if (S_ISBLK(info.st_mode)) return "a block device";
    return "not a regular file";
}

// Why `path` (the store or one of its companions) must not be opened at all, or "" when it
// is absent or a regular file (perhaps behind a symbolic link). SQLite would block for
// ever reading a named pipe, and would write into a device or through a dangling link.
std::string notARegularFile(const fs::path& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT) return {};
        return quoted(path) + " cannot be examined: " + std::strerror(errno);
    }
    if (S_ISREG(link.st_mode)) return {};
    struct stat target {};
    if (S_ISLNK(link.st_mode)) {
        if (stat(path.c_str(), &target) != 0) {
            return quoted(path) + " is a symbolic link that leads nowhere usable (" +
                   std::strerror(errno) + ")";
        }
        if (S_ISREG(target.st_mode)) return {};
        return quoted(path) + " is a symbolic link to " + kindOf(target) + ", not a settings file";
    }
    return quoted(path) + " is " + kindOf(link) + ", not a settings file";
}

std::string refusedStore(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (std::string why = notARegularFile(companion(file, suffix)); !why.empty()) return why;
    }
    return {};
}

// What stops a save to an existing `file`, in the words the player needs to fix it, or ""
// if nothing obvious does (SQLite then says what went wrong).
std::string whyNotWritable(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error) && access(file.c_str(), W_OK) != 0) {
        const int writeError = errno;
        if (writeError == EROFS) return quoted(file) + " is on a read-only file system";
        if (access(file.c_str(), R_OK) != 0) {
            return "permission denied: " + quoted(file) + " can be neither read nor written";
        }
        if (writeError == EACCES) return quoted(file) + " is read-only";
        return quoted(file) + " cannot be written: " + std::strerror(writeError);
    }
    // Saving makes -wal and -shm files next to the store (unless a crash left them there).
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const bool companionsThere =
        fs::exists(companion(file, "-wal"), error) && fs::exists(companion(file, "-shm"), error);
    if (!companionsThere && access(folder.c_str(), W_OK) != 0) {
        const int folderError = errno;
        if (folderError == EROFS)
            return "the folder " + quoted(folder) + " is on a read-only file system";
        return "the folder " + quoted(folder) + " cannot be written: " + std::strerror(folderError);
    }
    return {};
}

// A non-empty file that does not start as every SQLite database does. SQLite itself takes
// a file shorter than its header for an empty database and would write over it.
bool lacksSqliteHeader(const fs::path& file) {
    static constexpr char header[] = "SQLite format 3"; // and its terminating zero byte
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size == 0) return false;
    std::ifstream in(file, std::ios::binary);
    char start[sizeof header] = {};
    in.read(start, sizeof start);
    return !in || std::memcmp(start, header, sizeof header) != 0;
}

// The header's write version (byte 18) is one SQLite reads but will not write: a file from
// a newer SQLite, or one damaged there.
bool asksForNewerWriter(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[19] = {};
    in.read(header, sizeof header);
    return in && static_cast<unsigned char>(header[18]) > 2;
}

// Rows dropped on reading are deleted too, so they are reported once and not on every start.
void deleteDroppedRows(sqlite3* db, const Inspection& inspection) {
    if (inspection.droppedRows == 0) return;
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    if (!execute(db, "BEGIN IMMEDIATE")) return;
    bool ok = static_cast<bool>(remove);
    for (const std::string& key : inspection.droppedKeys) {
        ok = ok && remove.bindText(1, key) && remove.run();
    }
    if (inspection.droppedRows > static_cast<int>(inspection.droppedKeys.size())) {
        ok = ok && execute(db, "DELETE FROM prefs WHERE typeof(key) != 'text'");
    }
    execute(db, ok ? "COMMIT" : "ROLLBACK");
}

std::string droppedRowsReport(const fs::path& file, const Inspection& inspection) {
    return "left out " + std::to_string(inspection.droppedRows) + " unusable row(s) of " +
           quoted(file) + " (" + inspection.firstDropped + ")";
}

// Reads a store that cannot be written without creating anything next to it. An immutable
// open needs no -shm file, but it does not see commits still in a -wal file (left by a
// crash), so such a snapshot is marked incomplete.
void readSnapshot(const fs::path& file, OpenedStore& result) {
    Attempt snapshot = openAndInspect(file, false);
    Verdict verdict = snapshot.inspection.verdict;
    if (verdict != Verdict::Valid && verdict != Verdict::Empty) {
        result.values = valuesIfAbsent(file);
        return;
    }
    if (snapshot.inspection.droppedRows > 0) {
        result.problem += "; " + droppedRowsReport(file, snapshot.inspection);
    }
    result.values = std::move(snapshot.inspection.values);
    std::error_code error;
    std::uintmax_t walSize = fs::file_size(companion(file, "-wal"), error);
    result.complete = error || walSize == 0;
}

} // namespace

std::string singleLine(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return text;
}

SettingsFile::SettingsFile(DatabaseHandle db) : db_(std::move(db)) {}
SettingsFile::~SettingsFile() = default;

std::unique_ptr<SettingsFile> SettingsFile::adopt(DatabaseHandle db, std::string& error) {
    auto file = std::make_unique<SettingsFile>(std::move(db));
    if (!file->prepareStatements()) {
        error = describeError(file->db_.get());
        return nullptr;
    }
    return file;
}

bool SettingsFile::prepareStatements() {
    begin_ = Statement(db_.get(), "BEGIN IMMEDIATE");
    commit_ = Statement(db_.get(), "COMMIT");
    rollback_ = Statement(db_.get(), "ROLLBACK");
    upsert_ = Statement(db_.get(), "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                                   "value = excluded.value");
    remove_ = Statement(db_.get(), "DELETE FROM prefs WHERE key = ?1");
    removeAll_ = Statement(db_.get(), "DELETE FROM prefs");
    return begin_ && commit_ && rollback_ && upsert_ && remove_ && removeAll_;
}

OpenedStore SettingsFile::open(const fs::path& file) {
    OpenedStore result;
    const fs::path folder = file.parent_path();
    std::error_code dirError;
    if (!folder.empty() && fs::exists(folder, dirError) && !fs::is_directory(folder, dirError)) {
        result.problem = singleLine("the settings folder " + quoted(folder) + " is not a folder");
        return result;
    }
    fs::create_directories(folder, dirError);
    if (dirError) {
        result.values = valuesIfAbsent(file);
        result.problem = singleLine("cannot create the settings folder " + quoted(folder) + ": " +
                                    dirError.message());
        return result;
    }

    // Checked before SQLite opens anything: opening a named pipe blocks until a writer comes.
    if (std::string refused = refusedStore(file); !refused.empty()) {
        result.problem = singleLine(refused + "; remove it so settings can be saved");
        return result;
    }

    // A read-write open of a read-only file would create -wal/-shm files with the same
    // read-only bits, and they would go on blocking saves after the file itself is fixed.
    if (std::string why = whyNotWritable(file); !why.empty()) {
        result.problem = "cannot save settings: " + why;
        readSnapshot(file, result);
        result.problem = singleLine(std::move(result.problem));
        return result;
    }

    Attempt attempt;
    if (lacksSqliteHeader(file)) {
        attempt.inspection = corrupt("it does not start with an SQLite header");
    } else {
        attempt = openAndInspect(file, true);
    }
    // A file that reads well but whose header asks for a newer SQLite to write it would
    // never take a save: its settings go on in a fresh file, and the file itself aside.
    std::optional<ValueMap> carried;
    const Verdict first = attempt.inspection.verdict;
    if ((first == Verdict::Valid || first == Verdict::Empty) &&
        sqlite3_db_readonly(attempt.db.get(), "main") != 0 && asksForNewerWriter(file)) {
        carried = std::move(attempt.inspection.values);
        attempt.inspection = corrupt("its header asks for a newer SQLite to write it");
    }
    std::string movedTo;
    if (attempt.inspection.verdict == Verdict::Corrupt) {
        std::string reason = attempt.inspection.reason;
        attempt.db.reset();
        std::error_code moveError;
        fs::path aside =
            moveCorruptStoreAside(file, utcStamp(std::chrono::system_clock::now()), moveError);
        if (aside.empty()) {
            result.values = std::move(carried);
            result.problem = singleLine(quoted(file) + " is not a valid settings store (" + reason +
                                        ") and could not be moved aside: " + moveError.message());
            return result;
        }
        movedTo = quoted(file) + " was not a valid settings store (" + reason + "); moved it to " +
                  quoted(aside) +
                  (carried ? " and carried its settings over" : " and started with empty settings");
        result.fresh = true;
        attempt = openAndInspect(file, true);
    }

    Verdict verdict = attempt.inspection.verdict;
    std::string dropped;
    if (attempt.inspection.droppedRows > 0) dropped = droppedRowsReport(file, attempt.inspection);
    if (verdict == Verdict::Valid || verdict == Verdict::Empty) {
        result.values = carried ? std::move(*carried) : std::move(attempt.inspection.values);
        std::string error = quoted(file) + " is read-only";
        if (sqlite3_db_readonly(attempt.db.get(), "main") == 0) {
            result.fresh = result.fresh || verdict == Verdict::Empty;
            deleteDroppedRows(attempt.db.get(), attempt.inspection);
            result.file = finishOpening(attempt, error);
        }
        if (!result.file) {
            result.fresh = false;
            result.problem = "cannot save settings to " + quoted(file) + ": " + error;
        }
    } else {
        // Often a read-only folder, where the -shm file that WAL needs cannot be made.
        result.problem =
            "cannot open " + quoted(file) + " for saving: " + attempt.inspection.reason;
        attempt.db.reset();
        readSnapshot(file, result);
    }
    for (const std::string* note : {&dropped, &movedTo}) {
        if (note->empty()) continue;
        result.problem = result.problem.empty() ? *note : *note + "; " + result.problem;
    }
    result.problem = singleLine(std::move(result.problem));
    return result;
}

std::unique_ptr<SettingsFile> SettingsFile::openInMemory() {
    sqlite3* raw = nullptr;
    int opened =
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    DatabaseHandle db(raw);
    std::string error;
    if (opened != SQLITE_OK || !execute(raw, createTableSql) ||
        !execute(raw, "PRAGMA ignore_check_constraints=ON")) {
        return nullptr;
    }
    return adopt(std::move(db), error);
}

bool SettingsFile::upsert(const std::string& key, const Value& value) {
    bool bound = upsert_.bindText(1, key);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        bound = bound && upsert_.bindText(2, "int") && upsert_.bindInt(3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        bound = bound && upsert_.bindText(2, "float") &&
                upsert_.bindDouble(3, static_cast<double>(*real));
    } else {
        bound = bound && upsert_.bindText(2, "string") &&
                upsert_.bindText(3, std::get<std::string>(value));
    }
    return bound && upsert_.run();
}

CommitResult SettingsFile::commit(const PendingChanges& changes, const ValueMap& values,
                                  int busyWaitMs, std::string& error) {
    sqlite3* db = db_.get();
    sqlite3_busy_timeout(db, busyWaitMs);
    bool ok = begin_.run();
    if (ok && changes.clearAll) ok = removeAll_.run();
    for (auto key = changes.keys.begin(); ok && key != changes.keys.end(); ++key) {
        auto found = values.find(*key);
        ok = found == values.end() ? remove_.bindText(1, *key) && remove_.run()
                                   : upsert(*key, found->second);
    }
    if (ok) ok = commit_.run();
    if (ok) return CommitResult::Saved;

    const int code = sqlite3_extended_errcode(db) & 0xFF;
    error = describeError(db);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        error = "another program holds the file's lock (" + error + ")";
    }
    if (sqlite3_get_autocommit(db) == 0) rollback_.run();
    return code == SQLITE_BUSY || code == SQLITE_LOCKED ? CommitResult::Busy : CommitResult::Failed;
}

} // namespace engine::prefs_detail
