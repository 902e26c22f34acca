// Prepared statements of the save database and the helpers that bind values to
// them. Every helper hands SQLite's result code back, so that no failure passes
// unseen.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One prepared statement; finalized when its last owner lets it go.
using StatementPtr = std::shared_ptr<sqlite3_stmt>;

// Bytes that SQLite copies when they are bound.
struct Blob {
    const void* data;
    std::size_t size;
};

// Bytes that outlive the statement, so SQLite reads them where they are.
struct StaticBlob {
    const void* data;
    std::size_t size;
};

// Compiles the statement text; null when it does not compile (the connection then
// holds the reason).
StatementPtr prepareStatement(sqlite3* connection, std::string_view sql);

// Binds one value at a 1-based index; returns SQLite's result code. Text and
// copied blobs are copied by SQLite.
int bindParameter(sqlite3_stmt* statement, int index, int value);
int bindParameter(sqlite3_stmt* statement, int index, std::int64_t value);
int bindParameter(sqlite3_stmt* statement, int index, double value);
int bindParameter(sqlite3_stmt* statement, int index, float value);
int bindParameter(sqlite3_stmt* statement, int index, const std::string& value);
int bindParameter(sqlite3_stmt* statement, int index, std::string_view value);
int bindParameter(sqlite3_stmt* statement, int index, const char* value);
int bindParameter(sqlite3_stmt* statement, int index, const Blob& value);
int bindParameter(sqlite3_stmt* statement, int index, const StaticBlob& value);

// Binds the values at consecutive indices from the first; stops at the first
// failure and returns its code, else SQLITE_OK.
inline int bindParameters(sqlite3_stmt*, int) { return SQLITE_OK; }
template <class Value, class... Rest>
int bindParameters(sqlite3_stmt* statement, int first, const Value& value, const Rest&... rest) {
    const int result = bindParameter(statement, first, value);
    return result != SQLITE_OK ? result : bindParameters(statement, first + 1, rest...);
}

// Runs the statement once more with these values from index 1: reset, clear the
// bindings, bind, one step. Returns the step's result, or the binding's failure.
template <class... Values>
int executeStatement(sqlite3_stmt* statement, const Values&... values) {
    // Reset reports the previous step's failure, which its caller has already seen.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const int bound = bindParameters(statement, 1, values...);
    return bound != SQLITE_OK ? bound : sqlite3_step(statement);
}

// The text of a column as a string of exactly its bytes; empty for NULL.
std::string columnText(sqlite3_stmt* statement, int column);
