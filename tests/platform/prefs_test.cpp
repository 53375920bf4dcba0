/*
 * Exercises a settings store that keeps typed values in memory and writes them to an SQLite file
 * when flush() is called. Most tests open a store in a temporary folder of their own, change it,
 * close it and reopen it to see what reached the disk. Damaged files and unwritable places come
 * from tables of cases that run through one shared test body. Scenarios that drop privileges,
 * lower limits or kill a process run in forked children. Captured stderr counts as behaviour: how
 * many lines appear, and what they say, is checked.
 */
#include "platform/prefs/corrupt_store.h"
#include "platform/prefs/data_dir.h"
#include "platform/prefs/prefs.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::Prefs;

// ---- helpers --------------------------------------------------------------------------

fs::path makeTempDir() {
    // mkdtemp() replaces the X's inside this string, so after the call it holds the real folder
    // name. It also creates the folder, which keeps tests running side by side apart.
    std::string pattern = (fs::temp_directory_path() / "prefs_test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Returns the raw bytes. A file that cannot be opened reads as an empty string rather than raising
// an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes have been handed to
    // the system before the next line opens the file. An existing file is replaced whole.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The same seed gives the same bytes in every run, so a failure on random damage can be repeated.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Runs SQL on a raw connection, the way a tool or a hand edit would touch the file.
void runSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // An ASSERT in a helper leaves only the helper. Callers that must not go on after a failure
    // check HasFatalFailure() themselves. Opening also creates the file when it is missing, which
    // several damage cases depend on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before sqlite3_free() releases the text. The connection is closed before the result
    // is checked, so a failed statement does not leave it open.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << message;
}

// Files in `dir` whose names start with `prefix`.
std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // A plain prefix match, so the -wal and -shm companions of a moved store are found too.
        // Callers that want only the store itself filter them out.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// Counts newline characters. One warning is expected to be one complete line, so this serves as
// the number of messages printed.
int countLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Compares the stored bits because == treats 0.0 and -0.0 as equal, and the sign should survive a
// round trip. NaN is handled by the caller.
bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = makeTempDir(); }
    void TearDown() override {
        // A failed test may leave things read-only; give the owner access back first.
        std::error_code ignored;
        // The folder comes first: without access to it the loop below could not list its contents.
        // Errors are ignored throughout so that cleaning up never fails a test.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(dir_, ignored);
    }
    fs::path dbFile() const { return dir_ / "settings.db"; }

    fs::path dir_;
};

// ---- values -----------------------------------------------------------------------------

struct Sample {
    std::string key;
    std::variant<std::int32_t, float, std::string> value;
};

// Values at the edges of each type: both ends of int, the smallest and largest floats, infinity
// and NaN. The text with a NUL in it is given its length of 3, since otherwise it would end after
// "a". The key and text that look like SQL must come back as ordinary data.
const std::vector<Sample>& samples() {
    static const std::vector<Sample> all = {
        {"zero", 0},
        {"negative", -42},
        {"int.min", INT_MIN},
        {"int.max", INT_MAX},
        {"fraction", 0.1f},
        {"negative.zero", -0.0f},
        {"float.max", std::numeric_limits<float>::max()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"not.a.number", std::numeric_limits<float>::quiet_NaN()},
        {"empty", std::string()},
        {"unicode", std::string("Ünïcødé 🏏 क्रिकेट")},
        {"quotes", std::string("it's \"quoted\" \\ too")},
        {"embedded.nul", std::string("a\0b", 3)},
        {"'; DROP TABLE prefs; --", std::string("'); DELETE FROM prefs; --")},
        {"", 7},
    };
    return all;
}

// The variant holds one type at a time, so one of the three setters runs for each sample.
void storeSamples(Prefs& prefs) {
    for (const Sample& s : samples()) {
        if (const auto* number = std::get_if<std::int32_t>(&s.value)) prefs.setInt(s.key, *number);
        if (const auto* real = std::get_if<float>(&s.value)) prefs.setFloat(s.key, *real);
        if (const auto* text = std::get_if<std::string>(&s.value)) prefs.setString(s.key, *text);
    }
}

void expectSamples(const Prefs& prefs) {
    for (const Sample& s : samples()) {
        SCOPED_TRACE("key '" + s.key + "'");
        ASSERT_TRUE(prefs.hasKey(s.key));
        if (const auto* number = std::get_if<std::int32_t>(&s.value)) {
            // The defaults passed here, 99 and "default", match none of the samples. A key that is
            // lost or stored under another type therefore cannot pass by accident.
            EXPECT_EQ(prefs.getInt(s.key, 99), *number);
        }
        if (const auto* real = std::get_if<float>(&s.value)) {
            float got = prefs.getFloat(s.key, 99.0f);
            // NaN compares unequal to everything, itself included, so it is checked by kind and
            // not by bits.
            EXPECT_TRUE(std::isnan(*real) ? std::isnan(got) : sameBits(got, *real)) << got;
        }
        if (const auto* text = std::get_if<std::string>(&s.value)) {
            EXPECT_EQ(prefs.getString(s.key, "default"), *text);
        }
    }
}

TEST_F(PrefsTest, EveryTypeRoundTripsThroughMemoryAndTheFile) {
    // Missing folders get made; URI syntax in the path stays part of the file name.
    const fs::path nested = dir_ / "not there" / "yet?mode=ro&immutable=1#%41";
    {
        Prefs prefs = Prefs::open(nested);
        storeSamples(prefs);
        expectSamples(prefs);
        ASSERT_TRUE(prefs.flush());
    }
    EXPECT_TRUE(fs::is_regular_file(nested / "settings.db"));
    // The first store went out of scope above, so these values can only come from the file.
    // Loading them must not count as a change waiting to be saved.
    Prefs reopened = Prefs::open(nested);
    expectSamples(reopened);
    EXPECT_FALSE(reopened.hasUnsavedChanges());
}

TEST_F(PrefsTest, FileHoldsOneTableWithNativeStorageClasses) {
    {
        Prefs prefs = Prefs::open(dir_);
        prefs.setInt("i", 5);
        prefs.setFloat("f", 1.5f);
        prefs.setString("s", "text");
        ASSERT_TRUE(prefs.flush());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &db), SQLITE_OK);
    // Returns the first column of the first row as text, or "<error>" when the statement cannot be
    // prepared or yields no row. The text is copied into a string before sqlite3_finalize(),
    // because SQLite's pointer is not valid after that.
    auto single = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string result = "<error>";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return result;
    };
    EXPECT_EQ(single("SELECT group_concat(name) FROM sqlite_schema WHERE type = 'table'"), "prefs");
    // The inner query sorts by key so that the rows are joined in a predictable order. typeof()
    // shows what SQLite really stored, separately from the type column the store wrote.
    EXPECT_EQ(single("SELECT group_concat(key || ':' || type || ':' || typeof(value), ' ') "
                     "FROM (SELECT * FROM prefs ORDER BY key)"),
              "f:float:real i:int:integer s:string:text");
    // Write-ahead logging is recorded in the file itself, so this separate connection sees the
    // mode the store chose.
    EXPECT_EQ(single("PRAGMA journal_mode"), "wal");
    // The table itself refuses a type the game would not understand.
    EXPECT_NE(
        sqlite3_exec(db, "INSERT INTO prefs VALUES ('b', 'bool', 1)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesReadAsTheDefault) {
    Prefs prefs = Prefs::inMemory();
    EXPECT_EQ(prefs.getInt("missing"), 0);
    EXPECT_EQ(prefs.getFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.getString("missing"), "");
    EXPECT_EQ(prefs.getInt("missing", 12), 12);
    EXPECT_FALSE(prefs.hasKey("missing"));

    prefs.setString("s", "42");
    // Each value below is read back through the getters of the other types. Only an exact type
    // match returns the stored value, so a wrong type looks the same as a missing key.
    prefs.setInt("i", 3);
    prefs.setFloat("f", 2.5f);
    EXPECT_EQ(prefs.getInt("s"), 0) << "a string is never parsed as a number";
    EXPECT_EQ(prefs.getFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(prefs.getString("i"), "");
    EXPECT_EQ(prefs.getFloat("i"), 0.0f) << "an int is not widened to a float";
    EXPECT_EQ(prefs.getInt("f", 8), 8);
    // A store without a file still reports success, so callers need no separate path for it.
    EXPECT_TRUE(prefs.flush());
}

TEST_F(PrefsTest, ChangingAKeysTypeReplacesTheOldValueOnDisk) {
    {
        Prefs prefs = Prefs::open(dir_);
        prefs.setInt("difficulty", 2);
        // The integer has to be on disk before the type changes, otherwise the second flush would
        // have no old row to replace.
        ASSERT_TRUE(prefs.flush());
        prefs.setString("difficulty", "hard");
        ASSERT_TRUE(prefs.flush());
    }
    Prefs reopened = Prefs::open(dir_);
    EXPECT_EQ(reopened.getString("difficulty"), "hard");
    EXPECT_EQ(reopened.getInt("difficulty", -1), -1);
}

TEST_F(PrefsTest, DeletionsPersistAfterFlushAndReopen) {
    {
        Prefs prefs = Prefs::open(dir_);
        prefs.setInt("a", 1);
        prefs.setInt("b", 2);
        prefs.setInt("c", 3);
        ASSERT_TRUE(prefs.flush());
        prefs.deleteKey("b");
        // Deleting a key that was never set must do no harm, including at the flush that follows.
        prefs.deleteKey("never.set");
        prefs.setInt("d", 4);
        prefs.deleteKey("d"); // set and deleted between two flushes: never reaches disk
        EXPECT_FALSE(prefs.hasKey("b"));
        ASSERT_TRUE(prefs.flush());
    }
    {
        Prefs prefs = Prefs::open(dir_);
        EXPECT_TRUE(prefs.hasKey("a"));
        EXPECT_FALSE(prefs.hasKey("b"));
        EXPECT_EQ(prefs.getInt("c"), 3);
        EXPECT_FALSE(prefs.hasKey("d"));

        // Until the next flush the wipe exists only in memory. The flush then has to clear the old
        // rows first and write "after" second, since the other order would delete the new value.
        prefs.deleteAll();
        EXPECT_FALSE(prefs.hasKey("a"));
        prefs.setString("after", "kept"); // written after the wipe, so it survives it
        ASSERT_TRUE(prefs.flush());
    }
    {
        Prefs prefs = Prefs::open(dir_);
        EXPECT_FALSE(prefs.hasKey("a"));
        EXPECT_FALSE(prefs.hasKey("c"));
        EXPECT_EQ(prefs.getString("after"), "kept");
        // Here the wipe is the only change, so it must count as unsaved work by itself for the
        // flush to write it.
        prefs.deleteAll();
        ASSERT_TRUE(prefs.flush());
    }
    EXPECT_FALSE(Prefs::open(dir_).hasKey("after"));
}

// Another connection holds the write lock, so any flush that writes fails (after the busy
// wait); a flush with nothing to do must still succeed at once.
TEST_F(PrefsTest, CleanFlushDoesNotWrite) {
    Prefs prefs = Prefs::open(dir_);
    prefs.setInt("volume", 5);
    ASSERT_TRUE(prefs.flush());

    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &locker), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, while other
    // connections may still read.
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_TRUE(prefs.flush());
    prefs.setInt("volume", 5); // same value: not a change
    EXPECT_FALSE(prefs.hasUnsavedChanges());
    EXPECT_TRUE(prefs.flush());

    // A real change has to fail against the lock. Without this check, the successful flushes above
    // could simply mean that nothing was locked.
    prefs.setInt("volume", 6);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(prefs.flush()) << "the lock did not block writes, so this test proves nothing";
    EXPECT_EQ(countLines(testing::internal::GetCapturedStderr()), 1);
    EXPECT_TRUE(prefs.hasUnsavedChanges());

    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    testing::internal::CaptureStderr();
    // The failed flush started a waiting period before the next try. Retry::Now skips it, so the
    // test need not wait. What is printed about the recovery is captured and dropped.
    EXPECT_TRUE(prefs.flush(Prefs::Retry::Now));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Prefs::open(dir_).getInt("volume"), 6);
}

// ---- damaged files ----------------------------------------------------------------------

struct DamageCase {
    // Used for the test's name as well, so it must be unique and made of letters and digits.
    const char* name;
    // Receives the path where the store is expected and leaves a finished file there. It may use
    // ASSERT, so the test checks for a fatal failure after calling it.
    std::function<void(const fs::path& file)> make;
};

// gtest finds this by overload and prints the name instead of the struct's raw bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

void makeTruncatedStore(const fs::path& file) {
    {
        Prefs prefs = Prefs::open(file.parent_path());
        for (int i = 0; i < 300; ++i) {
            prefs.setString("key." + std::to_string(i), std::string(100, char('a' + i % 26)));
        }
        ASSERT_TRUE(prefs.flush());
    }
    // The store was closed above, so SQLite has moved its -wal into the main file and these bytes
    // hold all 300 rows.
    std::string bytes = readFile(file);
    // Makes sure the file spans more than eight pages of 4096 bytes, so that cutting it in half
    // removes pages with rows in them and not just spare space.
    ASSERT_GT(bytes.size(), 8u * 4096u);
    writeFile(file, bytes.substr(0, bytes.size() / 2));
}

// Garbage over the key index only: reading every row still works, so only the integrity
// check at open can notice.
void makeStoreWithDamagedIndex(const fs::path& file) {
    {
        Prefs prefs = Prefs::open(file.parent_path());
        for (int i = 0; i < 300; ++i)
            prefs.setInt("key." + std::to_string(i), i);
        ASSERT_TRUE(prefs.flush());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // dbstat lists which page belongs to what. The name is the one SQLite gives the index it
    // creates for the primary key, and the highest page number picks one page of that index.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT max(pageno), (SELECT page_size FROM pragma_page_size) "
                                 "FROM dbstat WHERE name = 'sqlite_autoindex_prefs_1'",
                                 -1, &query, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const std::int64_t page = sqlite3_column_int64(query, 0);
    const std::int64_t pageSize = sqlite3_column_int64(query, 1);
    sqlite3_finalize(query);
    sqlite3_close(db);
    // Page 1 also carries the file header. Overwriting it would be a different kind of damage,
    // noticed much earlier.
    ASSERT_GT(page, 1);

    // Opening for both reading and writing keeps the existing content. An output stream alone
    // would empty the file first.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // Pages are numbered from 1, so page 3 of a file with 4096-byte pages starts at byte 8192.
    out.seekp((page - 1) * pageSize);
    const std::string garbage = randomBytes(static_cast<std::size_t>(pageSize), 5);
    out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

// A sound store with one byte of its header changed.
void makeStoreWithHeaderByte(const fs::path& file, std::streamoff offset, char value) {
    {
        Prefs prefs = Prefs::open(file.parent_path());
        prefs.setInt("ok", 1);
        ASSERT_TRUE(prefs.flush());
    }
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out.put(value);
}

const DamageCase damageCases[] = {
    {"RandomBytes", [](const fs::path& f) { writeFile(f, randomBytes(8192, 1)); }},
    {"RandomBytesWithWalAndShm",
     [](const fs::path& f) {
         // Each file gets its own seed so that the three hold different bytes. The += works on a
         // copy of the path and adds no separator, giving settings.db-wal beside the store.
         writeFile(f, randomBytes(8192, 2));
         writeFile(fs::path(f) += "-wal", randomBytes(4096, 3));
         writeFile(fs::path(f) += "-shm", randomBytes(32768, 4));
     }},
    {"TruncatedStore", makeTruncatedStore},
    {"DamagedIndexPage", makeStoreWithDamagedIndex},
    {"NoPrefsTable", [](const fs::path& f) { runSql(f, "CREATE TABLE scores(runs INTEGER)"); }},
    {"PrefsIsAView", [](const fs::path& f) { runSql(f, "CREATE VIEW prefs AS SELECT 1"); }},
    {"PrefsWithOtherColumns",
     [](const fs::path& f) {
         // The name and even the number of key columns look plausible here, so the store has to
         // check the column names and not just that a table called prefs exists.
         runSql(f, "CREATE TABLE prefs(k TEXT PRIMARY KEY, v); INSERT INTO prefs VALUES('a',1)");
     }},
    {"PrefsWithAnExtraColumn",
     [](const fs::path& f) {
         runSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value, note)");
     }},
    // SQLite takes a file shorter than its header for an empty database and writes over it.
    {"OneByte", [](const fs::path& f) { writeFile(f, "x"); }},
    {"HeaderOnly", [](const fs::path& f) { writeFile(f, std::string("SQLite format 3\0", 16)); }},
    // SQLite answers these with its generic error, not as damage, yet no start can read them.
    {"UnknownSchemaFormat", [](const fs::path& f) { makeStoreWithHeaderByte(f, 47, 63); }},
};

class PrefsDamagedFileTest : public PrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamagedFileTest, IsMovedAsideAndAFreshStoreWorks) {
    // The case builds its file before any store is opened in the folder.
    GetParam().make(dbFile());
    if (HasFatalFailure()) return;
    // Taken before the store opens, since that is when the file is moved and replaced. The same
    // goes for the -wal, which SQLite could otherwise consume or delete.
    const std::string original = readFile(dbFile());
    const bool hadWal = fs::exists(fs::path(dbFile()) += "-wal");
    const std::string originalWal = hadWal ? readFile(fs::path(dbFile()) += "-wal") : "";

    testing::internal::CaptureStderr();
    std::optional<Prefs> prefs(Prefs::open(dir_));
    const std::string log = testing::internal::GetCapturedStderr();

    std::vector<fs::path> aside = filesStartingWith(dir_, "settings.db.corrupt-");
    // Companions are moved along with the store and share its prefix. Dropping them leaves the
    // main file, of which there must be one.
    std::erase_if(aside, [](const fs::path& p) {
        std::string name = p.filename().string();
        return name.ends_with("-wal") || name.ends_with("-shm");
    });
    ASSERT_EQ(aside.size(), 1u) << log;
    EXPECT_EQ(readFile(aside[0]), original) << "the damaged bytes must be kept as they were";
    if (hadWal) {
        EXPECT_EQ(readFile(fs::path(aside[0]) += "-wal"), originalWal);
    }
    // settings.db.corrupt-YYYYMMDDTHHMMSSZ
    EXPECT_EQ(aside[0].filename().string().size(), std::string("settings.db.corrupt-").size() + 16);

    EXPECT_EQ(countLines(log), 1) << log;
    EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;

    // Two keys that some of the cases had stored. Nothing from a damaged file is carried into the
    // fresh one.
    EXPECT_FALSE(prefs->hasKey("ok"));
    EXPECT_FALSE(prefs->hasKey("key.1"));
    prefs->setInt("fresh", 1);
    ASSERT_TRUE(prefs->flush());
    // Closes the store, so that the second open below reads the fresh file from disk.
    prefs.reset();

    const std::size_t movedFiles = filesStartingWith(dir_, "settings.db.corrupt-").size();
    testing::internal::CaptureStderr();
    Prefs reopened = Prefs::open(dir_);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the fresh store is valid";
    EXPECT_EQ(reopened.getInt("fresh"), 1);
    // The same number of moved files as before means the second open did not set the fresh store
    // aside as well.
    EXPECT_EQ(filesStartingWith(dir_, "settings.db.corrupt-").size(), movedFiles);
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsDamagedFileTest, ::testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, AStoreSQLiteWillNotWriteGoesAsideAndItsSettingsGoOnInAFreshOne) {
    // Its header's write version asks for a newer SQLite: it reads, but no save would take.
    makeStoreWithHeaderByte(dbFile(), 18, 77);
    if (HasFatalFailure()) return;
    const std::string original = readFile(dbFile());
    // The capture covers the open and the flush together, so the single line expected below is all
    // that may be printed for both.
    testing::internal::CaptureStderr();
    {
        Prefs prefs = Prefs::open(dir_);
        // In contrast to the damaged files, this one can still be read, so its value has to be
        // available straight away and also be saved into the new store.
        EXPECT_EQ(prefs.getInt("ok"), 1);
        prefs.setInt("later", 2);
        EXPECT_TRUE(prefs.flush());
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(log), 1) << log;
    std::vector<fs::path> aside = filesStartingWith(dir_, "settings.db.corrupt-");
    std::erase_if(aside, [](const fs::path& p) {
        const std::string name = p.filename().string();
        return name.ends_with("-wal") || name.ends_with("-shm");
    });
    ASSERT_EQ(aside.size(), 1u) << log;
    EXPECT_EQ(readFile(aside[0]), original);

    testing::internal::CaptureStderr();
    Prefs reopened = Prefs::open(dir_);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(reopened.getInt("ok"), 1) << "the setting it held was carried over";
    EXPECT_EQ(reopened.getInt("later"), 2);
}

// A hand edit or an old tool left rows the game cannot use. They cost only themselves:
// the rest of the player's progress stays, they are reported once, and no file is moved.
TEST_F(PrefsTest, UnusableRowsAreLeftOutAloneAndReportedOnce) {
    const std::string longKey(5000, 'k');
    // This hand-made table has no check on the type column, which lets in rows that the store's
    // own table would refuse.
    runSql(dbFile(),
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
           "INSERT INTO prefs VALUES('TotalCoinsEarned','int',5400), ('team','string','Kestrels'),"
           "('volume','float',0.5),"
           "('sound','bool',1), ('overs','int','twenty'), ('big','int',4294967296),"
           "(NULL,'int',1), ('huge','float',1e39), ('" +
               longKey + "','int',x'00')");

    testing::internal::CaptureStderr();
    {
        Prefs prefs = Prefs::open(dir_);
        EXPECT_EQ(prefs.getInt("TotalCoinsEarned"), 5400);
        EXPECT_EQ(prefs.getString("team"), "Kestrels");
        EXPECT_EQ(prefs.getFloat("volume"), 0.5f);
        // An unknown type, text where an int belongs, 4294967296 which is beyond 32 bits, and 1e39
        // which is beyond float. With the row whose key is NULL and the one with the long key,
        // that makes the six reported below.
        for (const char* dropped : {"sound", "overs", "big", "huge"}) {
            EXPECT_FALSE(prefs.hasKey(dropped)) << dropped;
        }
        EXPECT_FALSE(prefs.hasKey(longKey));
        prefs.setInt("overs", 20); // the game's own value takes the dropped row's place
        ASSERT_TRUE(prefs.flush());
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(log), 1) << log;
    EXPECT_NE(log.find("left out 6 unusable row(s)"), std::string::npos) << log;
    // The long key alone has 5000 characters, so a line under 400 shows that it was shortened.
    EXPECT_LT(log.size(), 400u) << "a hostile key is quoted in full: " << log.substr(0, 400);
    EXPECT_TRUE(filesStartingWith(dir_, "settings.db.corrupt-").empty());

    testing::internal::CaptureStderr();
    // This second open follows a successful flush, and the unusable rows must not cause another
    // message.
    Prefs reopened = Prefs::open(dir_);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "reported again";
    EXPECT_EQ(reopened.getInt("TotalCoinsEarned"), 5400);
    EXPECT_EQ(reopened.getInt("overs"), 20);
}

TEST_F(PrefsTest, EmptyFileIsTreatedAsANewStore) {
    // SQLite accepts a file of no bytes as a new, empty database. Here that is the right reading,
    // so there is neither a warning nor a moved copy, unlike the one-byte file among the damage
    // cases.
    writeFile(dbFile(), "");
    testing::internal::CaptureStderr();
    Prefs prefs = Prefs::open(dir_);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    prefs.setInt("a", 1);
    ASSERT_TRUE(prefs.flush());
    EXPECT_TRUE(filesStartingWith(dir_, "settings.db.corrupt-").empty());
    EXPECT_EQ(Prefs::open(dir_).getInt("a"), 1);
}

TEST_F(PrefsTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    using namespace std::chrono;
    // A fixed moment makes the file names below predictable. The single-digit hour and second show
    // that the parts are padded to two digits.
    const std::string stamp = engine::prefs_detail::utcStamp(sys_days{year{2026} / December / 23} +
                                                             hours{1} + minutes{30} + seconds{5});
    EXPECT_EQ(stamp, "20261223T013005Z");

    writeFile(dbFile(), "damaged");
    writeFile(fs::path(dbFile()) += "-wal", "damaged wal");
    const fs::path earlier = dir_ / ("settings.db.corrupt-" + stamp);
    writeFile(earlier, "earlier copy");
    // The plain name is taken by the earlier copy and "-1" by this companion, even though no main
    // file bears that name. The first free choice is therefore "-2".
    writeFile(fs::path(earlier) += "-1-shm", "a leftover companion also blocks the name");

    std::error_code error;
    fs::path moved = engine::prefs_detail::moveCorruptStoreAside(dbFile(), stamp, error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(moved, fs::path(earlier) += "-2");
    EXPECT_EQ(readFile(moved), "damaged");
    // The -wal moves under the same new name as its store. SQLite looks for it by name, so a
    // different one would separate the two.
    EXPECT_EQ(readFile(fs::path(moved) += "-wal"), "damaged wal");
    EXPECT_EQ(readFile(earlier), "earlier copy");
    EXPECT_FALSE(fs::exists(dbFile()));
    EXPECT_FALSE(fs::exists(fs::path(dbFile()) += "-wal"));
}

// ---- saving that fails ------------------------------------------------------------------

// Collects failed checks inside a forked child, which cannot report to gtest directly.
struct ChildChecks {
    std::string failures;
    // Notes the failure and lets the scenario carry on, so one run can report several problems.
    void expect(bool ok, const std::string& what) {
        if (!ok) failures += what + "\n";
    }
};

// Runs `scenario` in a forked child so it can drop root or lower its file size limit
// without touching the test runner. Returns what the child reported ("" = all passed).
std::string runInChild(const std::function<void(ChildChecks&)>& scenario) {
    int channel[2];
    if (pipe(channel) != 0) return "pipe failed";
    // Output still in the stdio buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(channel[0]);
        ChildChecks checks;
        // An exception must not travel up from here, or the child would go on running as a second
        // copy of the test runner. It becomes a line in the report instead.
        try {
            scenario(checks);
        } catch (const std::exception& error) {
            checks.failures += std::string("exception: ") + error.what() + "\n";
        }
        std::string report = checks.failures.empty() ? "ok" : checks.failures;
        ssize_t ignored = write(channel[1], report.data(), report.size());
        (void)ignored;
        // Leaves without running exit handlers or static destructors, which belong to the parent's
        // test run.
        _exit(0);
    }
    // The parent has to give up its own writing end. While it stays open, read() below would never
    // see the end of the data, and the loop would wait forever.
    close(channel[1]);
    std::string report;
    char buffer[512];
    // Reads everything before waiting for the child. In the other order, a report larger than the
    // pipe's buffer would leave the child stuck in write() and the parent stuck in waitpid().
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, got);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "child did not exit normally: " + report;
    return report == "ok" ? "" : report;
}

// Permission bits do not stop root, so as root the child becomes "nobody" first.
bool becomeUnprivileged(const fs::path& dir) {
    if (geteuid() != 0) return true;
    // Groups go first and the user last, because after setuid() the process no longer has the
    // right to change its groups. The final check confirms that the new user can write to the
    // folder, which the tests arrange by giving it ownership beforehand.
    return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0 &&
           access(dir.c_str(), W_OK) == 0;
}

struct LockCase {
    const char* name;
    bool lockDir;
    bool lockFile;
};

void PrintTo(const LockCase& lock, std::ostream* out) {
    *out << lock.name;
}

class PrefsReadOnlyTest : public PrefsTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PrefsReadOnlyTest, FlushFailsKeepsChangesAndSucceedsOnceWritable) {
    const LockCase lock = GetParam();
    if (geteuid() == 0) {
        // Done in the parent while it is still root, so that the child owns the folder after
        // dropping its privileges and can change its permissions.
        ASSERT_EQ(chown(dir_.c_str(), 65534, 65534), 0);
    }
    const fs::path dir = dir_;
    const fs::path file = dbFile();

    std::string report = runInChild([&](ChildChecks& check) {
        if (!becomeUnprivileged(dir)) {
            // Assigned rather than appended, so the report begins with SKIP. The parent looks for
            // that prefix and skips the test there, since the child cannot do so itself.
            check.failures = "SKIP cannot drop root privileges";
            return;
        }
        {
            Prefs prefs = Prefs::open(dir);
            prefs.setInt("volume", 3);
            prefs.setString("name", "Asha");
            check.expect(prefs.flush(), "first flush failed");
        }
        // The first store is closed by now. Permissions are changed between two opens, so the
        // second store meets them from its very start.
        if (lock.lockFile) chmod(file.c_str(), 0444);
        if (lock.lockDir) chmod(dir.c_str(), 0555);
        {
            Prefs prefs = Prefs::open(dir);
            check.expect(prefs.getInt("volume") == 3, "saved value not readable while read-only");
            prefs.setInt("volume", 7);
            prefs.setFloat("sensitivity", 0.5f);
            check.expect(!prefs.flush(), "flush to a read-only store reported success");
            // The second try comes while the store is still waiting after the first failure. It
            // too must admit that nothing was saved.
            check.expect(!prefs.flush(), "second flush to a read-only store reported success");
            check.expect(prefs.getInt("volume") == 7, "changed value lost after failed flush");
            check.expect(prefs.hasUnsavedChanges(), "failed flush marked changes saved");

            chmod(dir.c_str(), 0755);
            chmod(file.c_str(), 0644);
            // Retry::Now is needed because the clock is real here and the wait after the failed
            // tries has not run out.
            check.expect(prefs.flush(Prefs::Retry::Now),
                         "flush failed after the store became writable");
        }
        Prefs reopened = Prefs::open(dir);
        check.expect(reopened.getInt("volume") == 7, "volume not on disk");
        check.expect(reopened.getFloat("sensitivity") == 0.5f, "sensitivity not on disk");
        // This key was not touched by the second store, so it shows that saving later changes
        // leaves the older rows alone.
        check.expect(reopened.getString("name") == "Asha", "earlier value lost");
    });
    if (report.rfind("SKIP", 0) == 0) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

// The folder matters as well as the file, because SQLite keeps its -wal and -shm files beside the
// store and needs to create them there.
INSTANTIATE_TEST_SUITE_P(Prefs, PrefsReadOnlyTest,
                         ::testing::Values(LockCase{"Folder", true, false},
                                           LockCase{"File", false, true},
                                           LockCase{"FolderAndFile", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A clock the test moves by hand, one 60 Hz frame at a time.
// Starts at the real clock's now: a store opened before the clock is swapped in has its
// first retry timed on the real clock.
struct FakeClock {
    std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    void advance(double seconds) {
        // The cast is needed because a duration in fractional seconds does not convert to the
        // clock's whole ticks by itself. Anything smaller than a tick is cut off.
        now += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(seconds));
    }
    Prefs::Clock clock() {
        // The function reads now through this object each time it is called, so a later advance()
        // takes effect without setting the clock again.
        return [this] { return now; };
    }
};

// Measures real time even where the store runs on the fake clock, so it shows whether calls
// actually blocked.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Another program (a sqlite3 shell, say) holds the write lock for minutes. Every frame
// calls flush(); frames must keep their pace, the player is told once, and saving resumes
// on its own: retries 1, 2, 4 ... seconds apart, never more than a minute.
TEST_F(PrefsTest, HeldLockBacksOffWarnsOnceAndSaysWhenSavingWorksAgain) {
    Prefs prefs = Prefs::open(dir_);
    FakeClock clock;
    prefs.setClock(clock.clock());
    prefs.setInt("frame", -1);
    ASSERT_TRUE(prefs.flush());

    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // Failed tries at 0, 1, 3, 7, 15, 31, 63, 123, 183 s (each on the first frame after it
    // is due, so a little later); the next is due just after 243 s.
    const int frames = 242 * 60;
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        // The value differs in each frame, so every flush has something to save and cannot succeed
        // just because nothing changed.
        prefs.setInt("frame", frame);
        EXPECT_FALSE(prefs.flush()) << "frame " << frame;
        clock.advance(1.0 / 60.0);
    }
    const double wall = secondsSince(start);
    const std::string log = testing::internal::GetCapturedStderr();
    // The nine real tries and all the frames between them share this limit, so no single try may
    // sit waiting for the lock for long.
    EXPECT_LT(wall, 2.0) << "frames waited on the lock";
    EXPECT_EQ(countLines(log), 1) << log;
    EXPECT_NE(log.find("lock"), std::string::npos) << log;
    EXPECT_EQ(prefs.getInt("frame"), frames - 1);

    sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    testing::internal::CaptureStderr();
    // Brings the clock to 242.9 s, just short of the next try. The following 0.5 s takes it to
    // 243.4, enough to cover the few frames by which the earlier tries ran late.
    clock.advance(242.9 - frames / 60.0);
    EXPECT_FALSE(prefs.flush()) << "retried before the back-off ran out";
    clock.advance(0.5);
    EXPECT_TRUE(prefs.flush());
    const std::string recovered = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countLines(recovered), 1) << recovered;
    EXPECT_NE(recovered.find("again"), std::string::npos) << recovered;
    // Thousands of values were set under the lock, but only the latest one matters once saving
    // works.
    EXPECT_EQ(Prefs::open(dir_).getInt("frame"), frames - 1);
}

// One way for a store to be unable to save. The folder returned by make is not always the one
// passed in, since some cases put the trouble in the data folder itself.
struct UnwritableCase {
    const char* name;
    // Makes the trouble in `dir` and returns the data folder to open.
    std::function<fs::path(const fs::path& dir)> make;
    const char* cause; // words the warning must contain
    // Takes the trouble away again; null where the test cannot.
    std::function<void(const fs::path& dir)> repair;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) {
    *out << c.name;
}

fs::path storeWithOneValue(const fs::path& dir) {
    Prefs prefs = Prefs::open(dir);
    prefs.setInt("kept", 1);
    // Throws instead of using ASSERT because it runs inside the forked child, where runInChild()
    // turns exceptions into report lines.
    if (!prefs.flush()) throw std::runtime_error("could not make the store");
    return dir;
}

// Each entry gives the name, how to cause the trouble, the words expected in the warning and how
// to undo it.
const UnwritableCase unwritableCases[] = {
    {"ReadOnlyFile",
     [](const fs::path& d) {
         storeWithOneValue(d);
         chmod((d / "settings.db").c_str(), 0444);
         return d;
     },
     "is read-only", [](const fs::path& d) { chmod((d / "settings.db").c_str(), 0644); }},
    {"NoPermissionAtAll",
     [](const fs::path& d) {
         storeWithOneValue(d);
         chmod((d / "settings.db").c_str(), 0);
         return d;
     },
     "permission denied", [](const fs::path& d) { chmod((d / "settings.db").c_str(), 0644); }},
    {"ReadOnlyFolder",
     [](const fs::path& d) {
         storeWithOneValue(d);
         // The store itself stays writable. What fails is creating files beside it.
         chmod(d.c_str(), 0555);
         return d;
     },
     "cannot be written", [](const fs::path& d) { chmod(d.c_str(), 0755); }},
    {"DataFolderIsAFile",
     [](const fs::path& d) {
         writeFile(d / "data", "a file where the data folder should be");
         return d / "data";
     },
     "is not a folder", [](const fs::path& d) { fs::remove(d / "data"); }},
    {"DevNullAsDataFolder", [](const fs::path&) { return fs::path("/dev/null"); },
     "is not a folder", nullptr},
    {"StoreIsAFolder",
     [](const fs::path& d) {
         fs::create_directory(d / "settings.db");
         return d;
     },
     "is a folder", [](const fs::path& d) { fs::remove(d / "settings.db"); }},
    {"StoreIsALinkToDevNull",
     [](const fs::path& d) {
         fs::create_symlink("/dev/null", d / "settings.db");
         return d;
     },
     "symbolic link to a character device",
     [](const fs::path& d) { fs::remove(d / "settings.db"); }},
    {"StoreIsADanglingLink",
     [](const fs::path& d) {
         // The link's target lies in a folder that does not exist, so SQLite could not create the
         // file by following the link either.
         fs::create_symlink(d / "nowhere" / "settings.db", d / "settings.db");
         return d;
     },
     "leads nowhere", [](const fs::path& d) { fs::remove(d / "settings.db"); }},
    // Opening a named pipe blocks until someone writes to it: the game must not wait.
    {"StoreIsANamedPipe",
     [](const fs::path& d) {
         mkfifo((d / "settings.db").c_str(), 0644);
         return d;
     },
     "named pipe", [](const fs::path& d) { fs::remove(d / "settings.db"); }},
    {"WalIsANamedPipe",
     [](const fs::path& d) {
         // Closing this store removes its own -wal, which leaves the name free for the pipe.
         storeWithOneValue(d);
         mkfifo((d / "settings.db-wal").c_str(), 0644);
         return d;
     },
     "named pipe", [](const fs::path& d) { fs::remove(d / "settings.db-wal"); }},
    {"TriggerRejectsWrites",
     [](const fs::path& d) {
         storeWithOneValue(d);
         // The file is sound and opens normally, and the fault shows only when a row is inserted.
         // The words to look for are the trigger's own message, so SQLite's text has to reach the
         // player.
         runSql(d / "settings.db", "CREATE TRIGGER no_saves BEFORE INSERT ON prefs BEGIN "
                                   "SELECT RAISE(ABORT, 'saving is switched off'); END");
         return d;
     },
     "saving is switched off",
     [](const fs::path& d) { runSql(d / "settings.db", "DROP TRIGGER no_saves"); }},
};

class PrefsUnwritableTest : public PrefsTest,
                            public ::testing::WithParamInterface<UnwritableCase> {};

// Five seconds of frames against a store that cannot take a save: the game plays on from
// memory, says what is wrong once (in words that fit the fault), does not reopen the file
// every frame, and saves as soon as a retry finds the trouble gone.
TEST_P(PrefsUnwritableTest, PlaysOnFromMemoryBacksOffAndNamesTheCause) {
    const UnwritableCase c = GetParam();
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir_.c_str(), 65534, 65534), 0);
    }
    const fs::path dir = dir_;
    std::string report = runInChild([&](ChildChecks& check) {
        if (!becomeUnprivileged(dir)) {
            check.failures = "SKIP cannot drop root privileges";
            return;
        }
        // Runs after privileges are dropped, so the files belong to the user who will later repair
        // them.
        const fs::path dataDir = c.make(dir);
        FakeClock clock;
        // Starts before the open because some faults show up there and others at the first save.
        // Either way there may be one warning in total.
        testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        Prefs prefs = Prefs::open(dataDir);
        prefs.setClock(clock.clock());
        bool anySaved = false;
        for (int frame = 0; frame < 300; ++frame) {
            prefs.setInt("frame", frame);
            // flush() stands on the left so that it is called in every frame. The other way round,
            // the first success would stop further calls.
            anySaved = prefs.flush() || anySaved;
            clock.advance(1.0 / 60.0);
        }
        const double wall = secondsSince(start);
        const std::string log = testing::internal::GetCapturedStderr();
        check.expect(!anySaved, "a save reported success");
        check.expect(countLines(log) == 1, "expected one warning, got: " + log);
        check.expect(log.find(c.cause) != std::string::npos, "cause not named: " + log);
        check.expect(wall < 2.0, "300 frames took " + std::to_string(wall) + " s");
        check.expect(prefs.getInt("frame") == 299, "the value in memory was lost");
        // An empty repair function tests as false, so such a case ends here.
        if (!c.repair) return;

        c.repair(dir);
        // The longest wait between tries is a minute, so this is enough for an ordinary flush() to
        // try again. Retry::Now is avoided on purpose: the store has to recover by itself.
        clock.advance(60.0);
        testing::internal::CaptureStderr();
        const bool saved = prefs.flush();
        const std::string after = testing::internal::GetCapturedStderr();
        check.expect(saved, "no save once the trouble was gone: " + after);
        check.expect(Prefs::open(dataDir).getInt("frame") == 299, "value not on disk");
    });
    if (report.rfind("SKIP", 0) == 0) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsUnwritableTest, ::testing::ValuesIn(unwritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A crash leaves commits in the -wal; the read-only open cannot see them, so once the file
// is writable the store must pick them up without undoing what the player changed since.
TEST_F(PrefsTest, ReadOnlyStoreLeftByACrashCatchesUpOnceWritable) {
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir_.c_str(), 65534, 65534), 0);
    }
    const fs::path dir = dir_;
    const fs::path file = dbFile();
    std::string report = runInChild([&](ChildChecks& check) {
        if (!becomeUnprivileged(dir)) {
            check.failures = "SKIP cannot drop root privileges";
            return;
        }
        // A second child inside the first writes and dies, so that the crash does not end the
        // process that carries out the checks.
        pid_t writer = fork();
        if (writer == 0) {
            Prefs prefs = Prefs::open(dir);
            prefs.setInt("overs", 20);
            prefs.setInt("volume", 3);
            if (!prefs.flush()) _exit(1);
            // SIGKILL cannot be caught, so the store is never closed and its commits stay in the
            // -wal instead of moving to the main file.
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        check.expect(WIFSIGNALED(status), "writer was not killed");
        check.expect(fs::file_size(fs::path(file) += "-wal") > 0, "no -wal left behind");

        chmod(file.c_str(), 0444);
        Prefs prefs = Prefs::open(dir);
        // The store has not seen the crashed writer's volume of 3 when this 9 is set.
        prefs.setInt("volume", 9);
        check.expect(!prefs.flush(), "flush to a read-only file reported success");

        chmod(file.c_str(), 0644);
        check.expect(prefs.flush(Prefs::Retry::Now), "flush failed once writable");
        // Catching up merges two sources: keys that were not touched here come from the -wal,
        // while a key changed since keeps its value in memory. So overs becomes 20 and volume
        // stays 9.
        check.expect(prefs.getInt("overs") == 20, "committed value from the -wal not picked up");
        check.expect(prefs.getInt("volume") == 9, "newer in-memory value was overwritten");
        Prefs reopened = Prefs::open(dir);
        check.expect(reopened.getInt("overs") == 20 && reopened.getInt("volume") == 9,
                     "values not on disk");
    });
    if (report.rfind("SKIP", 0) == 0) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

TEST_F(PrefsTest, FullDiskFlushFailsKeepsChangesAndRetries) {
    const fs::path dir = dir_;
    std::string report = runInChild([&](ChildChecks& check) {
        Prefs prefs = Prefs::open(dir);
        prefs.setInt("small", 1);
        check.expect(prefs.flush(), "first flush failed");

        // Writes past 64 KiB now fail as they would on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit small = limit;
        // Only the soft limit is lowered, which a process may raise again up to the hard limit.
        // That is how room is made further down.
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);

        // One MiB against a limit of 64 KiB, so the save cannot fit however SQLite arranges its
        // pages.
        const std::string big(1 << 20, 'x');
        prefs.setString("replay", big);
        // A small change that would fit by itself is put in the same flush as the large one, so
        // both must still be there after the failure and both must reach the disk in the retry.
        prefs.setInt("small", 2);
        check.expect(!prefs.flush(), "flush past the size limit reported success");
        check.expect(prefs.getString("replay") == big && prefs.getInt("small") == 2,
                     "values lost after failed flush");

        setrlimit(RLIMIT_FSIZE, &limit);
        check.expect(prefs.flush(Prefs::Retry::Now), "flush failed once there was room");
        Prefs reopened = Prefs::open(dir);
        check.expect(reopened.getString("replay") == big, "big value not on disk");
        check.expect(reopened.getInt("small") == 2, "small value not on disk");
    });
    EXPECT_EQ(report, "");
}

// ---- durability -------------------------------------------------------------------------

TEST_F(PrefsTest, FlushedValuesSurviveTheProcessBeingKilled) {
    // Empties the stdio buffers so that the child does not inherit output waiting to be printed.
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs prefs = Prefs::open(dir_);
        prefs.setInt("overs", 20);
        prefs.setString("team", "Kestrels");
        prefs.setFloat("volume", 0.75f);
        prefs.setInt("doomed", 1);
        if (!prefs.flush()) _exit(1);
        // Changes and deletes rows that the first flush had already committed, so recovery has to
        // replay two commits in order and not just find one.
        prefs.setInt("overs", 10);
        prefs.deleteKey("doomed");
        if (!prefs.flush()) _exit(1);
        // Set but never flushed: must not appear after the kill.
        prefs.setInt("overs", 5);
        prefs.setString("unsaved", "lost");
        raise(SIGKILL);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child whose flush failed leaves with _exit(1), so this check also tells a failed save from
    // the intended kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // The commits still sit in the WAL: the next open has to recover them from it.
    EXPECT_TRUE(fs::exists(fs::path(dbFile()) += "-wal"));

    Prefs prefs = Prefs::open(dir_);
    // The first flush held 20 and the last unsaved value was 5, so 10 shows that recovery stops
    // exactly at the second flush.
    EXPECT_EQ(prefs.getInt("overs"), 10);
    EXPECT_EQ(prefs.getString("team"), "Kestrels");
    EXPECT_EQ(prefs.getFloat("volume"), 0.75f);
    EXPECT_FALSE(prefs.hasKey("doomed"));
    EXPECT_FALSE(prefs.hasKey("unsaved"));
}

// ---- data folder ------------------------------------------------------------------------

class ScopedEnv {
  public:
    // Sets a variable for the lifetime of this object, or removes it when value is null. The name
    // is kept as a pointer, so the text must live as long as the object does, as string literals
    // do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, because the text getenv() points to may change when the environment is
        // modified below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that did not exist before is removed again instead of being left empty.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefsDataDirTest, FollowsXdgDataHomeElseHome) {
    // Held for the whole test. The inner scopes change only XDG_DATA_HOME and put it back before
    // the next value is tried.
    ScopedEnv home("HOME", "/home/asha");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(engine::defaultDataDir(), fs::path("/data/xdg/boundary"));
    }
    // A value that is not an absolute path is treated as if the variable were not set, so the
    // folder under HOME is used. The cast gives the null entry the same type as the strings, which
    // the list needs in order to compile.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(engine::defaultDataDir(), fs::path("/home/asha/.local/share/boundary"))
            << (ignored ? ignored : "unset");
    }
}

} // namespace
