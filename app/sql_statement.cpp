/*
 * Wraps SQLite's prepare, bind and column calls for the save database. prepareStatement hands out
 * a shared owner whose deleter finalizes the statement. The bindParameter overloads route each
 * value type to its sqlite3_bind call, with text and blobs going through helpers that refuse sizes
 * beyond int range. columnText reads text back by its byte count.
 */
#include "app/sql_statement.h"

#include <climits>
#include <cstring>

StatementPtr prepareStatement(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // Passing the view's length lets SQLite read the text without a terminating null byte.
    if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK ||
        !statement) {
        // A text that compiles to nothing (a comment) leaves a null statement too.
        sqlite3_finalize(statement);
        // On failure the connection keeps the error message for the caller to read.
        return nullptr;
    }
    return StatementPtr(statement, sqlite3_finalize);
}

int bindParameter(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }

int bindParameter(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int bindParameter(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

// SQLite binds reals as doubles, so the float is widened first.
int bindParameter(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, static_cast<double>(value));
}

namespace {
int bindText(sqlite3_stmt* statement, int index, const char* data, std::size_t size) {
    if (size > INT_MAX) return SQLITE_TOOBIG;
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, so the caller's buffer may go
    // away right after.
    return sqlite3_bind_text(statement, index, data, static_cast<int>(size), SQLITE_TRANSIENT);
}

int bindBlob(sqlite3_stmt* statement, int index, const void* data, std::size_t size, sqlite3_destructor_type kind) {
    // The byte count travels as a 32-bit int: a larger blob must not be cut short.
    if (size > INT_MAX) return SQLITE_TOOBIG;
    return sqlite3_bind_blob(statement, index, data, static_cast<int>(size), kind);
}
}  // namespace

int bindParameter(sqlite3_stmt* statement, int index, const std::string& value) {
    return bindText(statement, index, value.data(), value.size());
}

int bindParameter(sqlite3_stmt* statement, int index, std::string_view value) {
    // The view is bound from a string copy that lives until bindText returns, which is enough
    // because SQLite copies it.
    const std::string copy(value);
    return bindText(statement, index, copy.data(), copy.size());
}

int bindParameter(sqlite3_stmt* statement, int index, const char* value) {
    // The length comes from strlen, so the value must end in a null byte.
    return bindText(statement, index, value, std::strlen(value));
}

int bindParameter(sqlite3_stmt* statement, int index, const Blob& value) {
    return bindBlob(statement, index, value.data, value.size, SQLITE_TRANSIENT);
}

int bindParameter(sqlite3_stmt* statement, int index, const StaticBlob& value) {
    // With SQLITE_STATIC, SQLite keeps the pointer and reads the bytes when the statement runs.
    return bindBlob(statement, index, value.data, value.size, SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // A NULL column yields a null pointer and so an empty string.
    if (!text) return {};
    // The byte count is asked for after the text pointer, so it counts the bytes of that converted
    // text, embedded null bytes included.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}
