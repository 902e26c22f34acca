// A temporary folder for a real save file, a second connection of its own through
// which tests write the file's state and read it back, and its statements run
// at a given moment of the game's reading.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Runs a shell command in the folder; its exit status.
    int run(const std::string& command) const;

    std::filesystem::path path;
};

// The file's bytes, as a check that nothing wrote to it.
std::string fileBytes(const std::filesystem::path& file);

class SqlConnection {
public:
    explicit SqlConnection(const std::filesystem::path& file);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Runs the statements; fails the test when one fails.
    void run(const std::string& sql);
    // Every row of the query's result, each column as text ("NULL" for null).
    std::vector<std::vector<std::string>> rows(const std::string& sql);
    std::string value(const std::string& sql);

    sqlite3* handle = nullptr;
};

// While it lives, the other connection runs `sql` the moment a connection opened
// meanwhile (the game's) starts, or ends, its `count`-th statement that holds `sqlText`
// ("" for any): another program locking or writing the file between two of the game's
// statements, or between a statement and the work the game does after it. What `sql`
// leaves open, a lock or a commit that waits for the game's read, the test ends.
class AtStatement {
public:
    enum class Moment { start, end };

    AtStatement(SqlConnection& other, std::string sql, std::string sqlText, int count = 1,
                Moment moment = Moment::start);
    ~AtStatement();
    AtStatement(const AtStatement&) = delete;
    AtStatement& operator=(const AtStatement&) = delete;

    bool ran() const;

private:
    static int watch(sqlite3* connection, char** error, const struct sqlite3_api_routines* api);
    static int onStatement(unsigned type, void* context, void* statement, void* text);
};
