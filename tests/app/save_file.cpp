#include "tests/app/save_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brimfall-save-XXXXXX").string();
    path = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

SqlConnection::SqlConnection(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.string().c_str(), &handle), SQLITE_OK);
}

SqlConnection::~SqlConnection() { sqlite3_close_v2(handle); }

void SqlConnection::run(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << error;
    sqlite3_free(error);
}

std::vector<std::vector<std::string>> SqlConnection::rows(const std::string& sql) {
    std::vector<std::vector<std::string>> result;
    const auto collect = [](void* out, int count, char** values, char**) {
        auto& table = *static_cast<std::vector<std::vector<std::string>>*>(out);
        table.emplace_back();
        for (int i = 0; i < count; ++i) table.back().emplace_back(values[i] ? values[i] : "NULL");
        return 0;
    };
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), collect, &result, &error), SQLITE_OK) << sql << ": " << error;
    sqlite3_free(error);
    return result;
}

std::string SqlConnection::value(const std::string& sql) {
    const auto table = rows(sql);
    return table.empty() || table[0].empty() ? "" : table[0][0];
}

namespace {
// The one lock waiting for its statement: SQLite's hooks carry no object of ours.
SqlConnection* lockingConnection = nullptr;
std::string lockAtText;
}  // namespace

LockAtFirstRead::LockAtFirstRead(SqlConnection& other, std::string sqlText) {
    lockingConnection = &other;
    lockAtText = std::move(sqlText);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&LockAtFirstRead::watch));
}

LockAtFirstRead::~LockAtFirstRead() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&LockAtFirstRead::watch));
    lockingConnection = nullptr;
}

int LockAtFirstRead::watch(sqlite3* connection, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &LockAtFirstRead::onStatement, nullptr);
    return SQLITE_OK;
}

int LockAtFirstRead::onStatement(unsigned, void*, void*, void* text) {
    if (!lockingConnection || !std::strstr(static_cast<const char*>(text), lockAtText.c_str())) return 0;
    sqlite3_exec(lockingConnection->handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    lockingConnection = nullptr;
    return 0;
}
