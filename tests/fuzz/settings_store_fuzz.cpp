// libFuzzer target: whatever is found as settings.db when the game starts. The first byte
// picks what the rest becomes:
//   0  the file's bytes as they are;
//   1  a real store with the rest written over it, (offset, byte) pair by pair;
//   2  a store whose prefs table holds rows made of the rest: any key, type and value, of
//      any SQLite storage class, as a hand edit or another program could leave them.
// Whatever it was, the store must open, never lose the player's bytes (a file moved aside
// keeps them exactly), load the same values a second time without a word of complaint,
// and save.
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/settings_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {
namespace fs = std::filesystem;
using engine::Prefs;

// Names the broken rule before stopping, so a crash file comes with its reason.
#define require(holds)                                                                             \
    ((holds) ? void()                                                                              \
             : (std::fprintf(stderr, "broken: %s (line %d)\n", #holds, __LINE__), std::abort()))

fs::path folder; // this process's own, emptied before each input

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void runSql(sqlite3* db, const char* sql) {
    require(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

// A store as the game leaves it, a few settings of each type in it.
std::string realStore() {
    const fs::path dir = folder / "template";
    {
        Prefs prefs = Prefs::open(dir);
        prefs.setInt("FirstTime", 1);
        prefs.setInt("Coins", 2500);
        prefs.setFloat("audio.music", 0.6f);
        prefs.setString("PlayerName", "A. Player");
        prefs.setString("match.saved", std::string(300, 'x'));
        require(prefs.flush(Prefs::Retry::Now));
    }
    std::string bytes = readFile(dir / "settings.db");
    require(!bytes.empty());
    fs::remove_all(dir);
    return bytes;
}

// Reads the input a piece at a time; past its end every piece is empty or zero.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool more() const { return at < size; }
    std::uint8_t byte() { return at < size ? data[at++] : 0; }
    std::uint64_t bytes(int count) {
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | byte();
        return value;
    }
    std::string text(std::size_t length) {
        const std::size_t n = std::min(length, size - std::min(at, size));
        std::string out(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return out;
    }
};

// Binds one column of a row: NULL, an integer, a real (NaN and the infinities too), text
// (often one of the store's three type names) or a blob.
void bindAny(sqlite3_stmt* insert, int column, Reader& in) {
    static constexpr const char* typeNames[] = {"int", "float", "string", "INT", ""};
    const std::uint8_t kind = in.byte();
    switch (kind % 6) {
    case 0:
        sqlite3_bind_null(insert, column);
        break;
    case 1:
        sqlite3_bind_int64(insert, column,
                           static_cast<std::int64_t>(in.bytes(kind & 0x80 ? 8 : 2)));
        break;
    case 2: {
        const std::uint64_t bits = in.bytes(8);
        double real = 0.0;
        std::memcpy(&real, &bits, sizeof real);
        sqlite3_bind_double(insert, column, real);
        break;
    }
    case 3: {
        const std::string word = typeNames[(kind >> 3) % std::size(typeNames)];
        sqlite3_bind_text(insert, column, word.c_str(), static_cast<int>(word.size()),
                          SQLITE_TRANSIENT);
        break;
    }
    case 4: {
        const std::string text = in.text(in.byte() % 24);
        sqlite3_bind_text(insert, column, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        break;
    }
    default: {
        const std::string blob = in.text(in.byte() % 24);
        sqlite3_bind_blob(insert, column, blob.data(), static_cast<int>(blob.size()),
                          SQLITE_TRANSIENT);
        break;
    }
    }
}

// A store with the game's table (its CHECK switched off, as another writer could) and the
// input's rows in it.
void storeWithRows(const fs::path& file, Reader& in) {
    sqlite3* db = nullptr;
    require(sqlite3_open(file.c_str(), &db) == SQLITE_OK);
    runSql(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
               "CHECK (type IN ('int','float','string')), value)");
    runSql(db, "PRAGMA ignore_check_constraints=ON");
    sqlite3_stmt* insert = nullptr;
    require(sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO prefs(key, type, value) VALUES(?, ?, ?)",
                               -1, &insert, nullptr) == SQLITE_OK);
    for (int row = 0; row < 16 && in.more(); ++row) {
        for (int column = 1; column <= 3; ++column)
            bindAny(insert, column, in);
        sqlite3_step(insert); // a NULL type breaks NOT NULL: that row is simply not there
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    require(sqlite3_close(db) == SQLITE_OK);
}

// Every key a store holds, with its value, as SQLite reads the table back.
std::vector<std::string> textKeys(const fs::path& file) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM prefs WHERE typeof(key) = 'text'", -1, &rows,
                               nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW)
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                                  static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return keys;
}

bool sameSetting(const Prefs& a, const Prefs& b, const std::string& key) {
    if (a.hasKey(key) != b.hasKey(key)) return false;
    const float fa = a.getFloat(key, 1.5f), fb = b.getFloat(key, 1.5f);
    return a.getInt(key, -7) == b.getInt(key, -7) &&
           (fa == fb || (std::isnan(fa) && std::isnan(fb))) &&
           a.getString(key, "-") == b.getString(key, "-");
}

// The player's files moved out of the way.
std::vector<fs::path> movedAside() {
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(folder / "data")) {
        const std::string name = entry.path().filename().string();
        // Its -wal and -shm companions go along under the same name, with their suffix.
        if (name.starts_with("settings.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            moved.push_back(entry.path());
    }
    return moved;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A warning on nearly every input: shown only when asked for, to see why one failed.
    if (!std::getenv("SETTINGS_FUZZ_VERBOSE"))
        engine::log::setMinimumLevel(engine::log::Level::Error);
    // Memory-backed where there is such a folder: every input writes a few files.
    std::string pattern = "/dev/shm/settings_store_fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        pattern = (fs::temp_directory_path() / "settings_store_fuzz-XXXXXX").string();
        require(mkdtemp(pattern.data()) != nullptr);
    }
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string real = realStore();
    if (size == 0) return 0;
    const fs::path dir = folder / "data";
    const fs::path file = dir / "settings.db";
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directories(dir);

    Reader in{data + 1, size - 1};
    std::string before; // the bytes the player's file held, for the moved-aside copy
    switch (data[0] % 3) {
    case 0:
        before = in.text(size);
        break;
    case 1:
        before = real;
        while (in.more()) {
            const std::size_t offset = in.bytes(2) % before.size();
            before[offset] = static_cast<char>(in.byte());
        }
        break;
    default:
        storeWithRows(file, in);
        before = readFile(file);
        break;
    }
    writeFile(file, before);
    const std::vector<std::string> keys = textKeys(file);

    std::optional<Prefs> first(Prefs::open(dir));
    for (const fs::path& moved : movedAside())
        require(readFile(moved) == before);
    const std::size_t asideAfterFirst = movedAside().size();
    require(asideAfterFirst <= 1);
    // The game saves on its first frame: what the start carried over (say from a file moved
    // aside) lands in the new file.
    require(first->flush(Prefs::Retry::Now));

    // What the first start settled on reads back the same, and without a complaint.
    {
        engine::prefs_detail::OpenedStore again = engine::prefs_detail::SettingsFile::open(file);
        if (!again.problem.empty())
            std::fprintf(stderr, "second open: %s\n", again.problem.c_str());
        require(again.file != nullptr && again.values.has_value() && again.complete);
        require(again.problem.empty());
    }
    Prefs second = Prefs::open(dir);
    require(movedAside().size() == asideAfterFirst);
    for (const std::string& key : keys)
        require(sameSetting(*first, second, key));

    // And it saves: a new setting lands on disk beside the old ones.
    second.setInt("fuzz.probe", 41);
    second.setString("fuzz.name", "probe");
    require(second.flush(Prefs::Retry::Now));
    first.reset();
    Prefs third = Prefs::open(dir);
    require(third.getInt("fuzz.probe") == 41 && third.getString("fuzz.name") == "probe");
    for (const std::string& key : keys)
        if (key != "fuzz.probe" && key != "fuzz.name") require(sameSetting(second, third, key));
    return 0;
}
