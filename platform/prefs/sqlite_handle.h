#pragma once
// Thin RAII wrappers over the SQLite C API, just enough for the settings store.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs_detail {

struct DatabaseCloser {
    void operator()(sqlite3* db) const;
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

// A file: URI for `file` with every byte outside the unreserved set percent-encoded, so a
// data dir containing '?', '#' or '%' names a file and never turns into URI parameters.
std::string fileUri(const std::filesystem::path& file, std::string_view query = {});

// "disk I/O error (code 778)" style text for the last error on `db`.
std::string describeError(sqlite3* db);

// Runs SQL that takes no parameters and returns no rows; false on error.
bool execute(sqlite3* db, const char* sql);

class Statement {
  public:
    Statement() = default;
    // An empty Statement (operator bool false) if the SQL does not compile.
    Statement(sqlite3* db, std::string_view sql);

    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_.get(); }

    // Bind helpers take 1-based parameter indexes, as SQLite does.
    bool bindText(int index, std::string_view text);
    bool bindInt(int index, std::int64_t value);
    bool bindDouble(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Runs a statement that returns no rows, then rewinds it for the next use.
    bool run();
    void reset();

    int columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

  private:
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement_;
};

} // namespace engine::prefs_detail
