/*
 * Tests the SQLite statement helpers against an in-memory database that the fixture opens and
 * closes for each test. The tests cover binding each value type at consecutive indices, rerunning
 * a prepared statement with new values, and preparing text that does not compile. typeAndText
 * joins a column's storage type name and its text, so one string comparison checks both.
 */
#include "app/sql_statement.h"

#include <gtest/gtest.h>

#include <array>

namespace {
class SqlStatement : public testing::Test {
protected:
    SqlStatement() { sqlite3_open(":memory:", &connection); }
    ~SqlStatement() override { sqlite3_close(connection); }
    sqlite3* connection = nullptr;
};

std::string typeAndText(sqlite3_stmt* statement, int column) {
    // Indexed by sqlite3_column_type, whose codes run from 1 for integer to 5 for null, so slot 0
    // is never used.
    static const std::array<const char*, 6> types = {"", "integer", "real", "text", "blob", "null"};
    return std::string(types[static_cast<std::size_t>(sqlite3_column_type(statement, column))]) + " " +
           columnText(statement, column);
}
}  // namespace

// Each value type binds as its SQLite type; text and copied blobs outlive their source.
TEST_F(SqlStatement, EveryValueTypeBindsAtConsecutiveIndices) {
    const StatementPtr select = prepareStatement(connection, "SELECT ?, ?, ?, ?, ?, ?, ?, ?, ?");
    ASSERT_TRUE(select);
    const char bytes[] = {'a', '\0', 'b'};
    std::string temporary = "gone soon";
    // The view covers only its first 6 characters, "a view", so the binding must use its length
    // rather than read up to a terminator.
    const std::string_view view = std::string_view("a view, cut").substr(0, 6);
    // Nine values for nine placeholders from index 1. 1 << 40 is 1099511627776 and needs 64 bits.
    // The copied blob is 3 bytes with a zero in the middle, and the static one is 1 byte of the
    // same array.
    ASSERT_EQ(bindParameters(select.get(), 1, 7, std::int64_t{1} << 40, 2.5, 0.25f, temporary, view, "literal",
                             Blob{bytes, 3}, StaticBlob{bytes, 1}),
              SQLITE_OK);
    // The row read below must still show the text as it was when bound.
    temporary.assign("overwritten");
    ASSERT_EQ(sqlite3_step(select.get()), SQLITE_ROW);
    const char* expected[] = {"integer 7",       "integer 1099511627776", "real 2.5",
                              "real 0.25",       "text gone soon",        "text a view",
                              "text literal"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(typeAndText(select.get(), i), expected[i]) << i;
    EXPECT_EQ(sqlite3_column_bytes(select.get(), 7), 3);
    EXPECT_EQ(std::string(static_cast<const char*>(sqlite3_column_blob(select.get(), 7)), 3), std::string(bytes, 3));
    EXPECT_EQ(sqlite3_column_bytes(select.get(), 8), 1);
}

TEST_F(SqlStatement, ExecuteStatementRunsAgainWithNewValues) {
    ASSERT_EQ(sqlite3_exec(connection, "CREATE TABLE t (a integer NOT NULL, b text)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const StatementPtr insert = prepareStatement(connection, "INSERT INTO t VALUES (?, ?)");
    EXPECT_EQ(executeStatement(insert.get(), 1, "one"), SQLITE_DONE);
    EXPECT_EQ(executeStatement(insert.get(), 2), SQLITE_DONE);  // the old text binding is cleared
    // With no values, the NOT NULL column gets none and the step fails with SQLITE_CONSTRAINT,
    // which executeStatement returns as it is.
    EXPECT_EQ(executeStatement(insert.get()), SQLITE_CONSTRAINT);
    // The failed statement is reset before it is bound again.
    sqlite3_reset(insert.get());
    // Index 3 lies past the statement's two placeholders.
    EXPECT_EQ(bindParameter(insert.get(), 3, 1), SQLITE_RANGE);  // a failure is handed back
    const StatementPtr select = prepareStatement(connection, "SELECT a, b FROM t ORDER BY a");
    EXPECT_EQ(executeStatement(select.get()), SQLITE_ROW);
    EXPECT_EQ(columnText(select.get(), 1), "one");
    EXPECT_EQ(sqlite3_step(select.get()), SQLITE_ROW);
    EXPECT_EQ(columnText(select.get(), 1), "");  // NULL reads as empty
    EXPECT_EQ(sqlite3_step(select.get()), SQLITE_DONE);
}

TEST_F(SqlStatement, TextThatDoesNotCompileGivesNoStatement) {
    EXPECT_FALSE(prepareStatement(connection, "SELEKT 1"));
    EXPECT_FALSE(prepareStatement(connection, "-- only a comment"));
    // Only the first statement is compiled; the text after the semicolon is not checked.
    EXPECT_TRUE(prepareStatement(connection, "SELECT 1; and the rest is not read"));
}
