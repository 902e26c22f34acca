#include "tests/app/save_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brimfall-save-XXXXXX").string();
    path = mkdtemp(pattern.data());
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

int TemporaryFolder::run(const std::string& command) const {
    return std::system(("cd '" + path.string() + "' && " + command).c_str());
}

std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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
// The one action waiting for its statement: SQLite's hooks carry no object of ours.
SqlConnection* actingConnection = nullptr;
std::string actionSql;
std::string actAtText;
int statementsLeft = 0;
unsigned actAtTrace = SQLITE_TRACE_STMT;
}  // namespace

AtStatement::AtStatement(SqlConnection& other, std::string sql, std::string sqlText, int count, Moment moment) {
    actingConnection = &other;
    actionSql = std::move(sql);
    actAtText = std::move(sqlText);
    statementsLeft = count;
    // SQLite reports a statement's end to the profile trace: where the statement ran to
    // its last row, once it has let go of the locks it took outside a transaction; where
    // it is finalized before, while it still holds them.
    actAtTrace = moment == Moment::start ? SQLITE_TRACE_STMT : SQLITE_TRACE_PROFILE;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&AtStatement::watch));
}

AtStatement::~AtStatement() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&AtStatement::watch));
    actingConnection = nullptr;
}

bool AtStatement::ran() const { return statementsLeft == 0; }

int AtStatement::watch(sqlite3* connection, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &AtStatement::onStatement, nullptr);
    return SQLITE_OK;
}

// At its start the statement has taken no lock of its own yet.
int AtStatement::onStatement(unsigned type, void*, void* statement, void*) {
    const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (!actingConnection || type != actAtTrace || !text || !std::strstr(text, actAtText.c_str())) return 0;
    if (--statementsLeft > 0) return 0;
    sqlite3_exec(actingConnection->handle, actionSql.c_str(), nullptr, nullptr, nullptr);
    actingConnection = nullptr;
    return 0;
}
