/*
 * Gives the settings store owned SQLite handles and a small statement API that reports success as
 * a bool or a raw step code. Error text stays on the connection, so callers ask describeError for
 * it after a failure. A statement is bound, stepped, then reset before its next use; run() does
 * the last two together.
 */
#include "platform/prefs/sqlite_handle.h"

#include <sqlite3.h>

#include <system_error>

namespace engine::prefs_detail {

// sqlite3_close_v2 puts off the real close until the last statement on the connection is
// finalized, so a statement that outlives the handle is still finalized correctly.
void DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::string fileUri(const std::filesystem::path& file, std::string_view query) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // Bytes are read as unsigned so that those above 0x7F index the hex table correctly: '?'
    // (0x3F) becomes %3F, and 0xC3 becomes %C3.
    for (unsigned char c : (error ? file : absolute).string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xF];
        }
    }
    if (!query.empty()) {
        uri += '?';
        uri += query;
    }
    return uri;
}

std::string describeError(sqlite3* db) {
    // sqlite3_open_v2 leaves a null handle only when it could not allocate one.
    if (db == nullptr) return "out of memory";
    return std::string(sqlite3_errmsg(db)) + " (code " +
           std::to_string(sqlite3_extended_errcode(db)) + ")";
}

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement::Statement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &raw, nullptr) == SQLITE_OK) {
        statement_.reset(raw);
    } else {
        sqlite3_finalize(raw);
    }
}

bool Statement::bindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before the
    // step.
    return sqlite3_bind_text64(get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}
bool Statement::bindInt(int index, std::int64_t value) {
    return sqlite3_bind_int64(get(), index, value) == SQLITE_OK;
}
bool Statement::bindDouble(int index, double value) {
    return sqlite3_bind_double(get(), index, value) == SQLITE_OK;
}

int Statement::step() {
    return sqlite3_step(get());
}

bool Statement::run() {
    int result = step();
    // Resetting on failure too leaves the statement ready for the next flush.
    reset();
    return result == SQLITE_DONE;
}

void Statement::reset() {
    sqlite3_reset(get());
    // sqlite3_reset keeps bound values, so they are cleared separately; an unbound parameter then
    // reads as NULL.
    sqlite3_clear_bindings(get());
}

int Statement::columnType(int column) const {
    return sqlite3_column_type(get(), column);
}
std::int64_t Statement::columnInt(int column) const {
    return sqlite3_column_int64(get(), column);
}
double Statement::columnDouble(int column) const {
    return sqlite3_column_double(get(), column);
}
std::string Statement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get(), column));
    if (text == nullptr) return {};
    // The byte count is asked for after the text conversion, so it matches the UTF-8 form and
    // keeps embedded NULs.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(get(), column)));
}

} // namespace engine::prefs_detail
