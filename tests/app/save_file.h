// A temporary folder for a real save file, a second connection of its own through
// which tests write the file's state and read it back, and a lock taken by that
// connection at a given moment of the game's reading.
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

    std::filesystem::path path;
};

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

// While it lives, the other connection takes the file locked, for reading too, the
// moment a connection opened meanwhile (the game's) first starts a statement that
// holds `sqlText`: another program, such as a sync tool, locking the file between
// two of the game's reads. Where the game holds the file already, the lock is not
// taken. The test lets the lock go.
class LockAtFirstRead {
public:
    LockAtFirstRead(SqlConnection& other, std::string sqlText);
    ~LockAtFirstRead();
    LockAtFirstRead(const LockAtFirstRead&) = delete;
    LockAtFirstRead& operator=(const LockAtFirstRead&) = delete;

private:
    static int watch(sqlite3* connection, char** error, const struct sqlite3_api_routines* api);
    static int onStatement(unsigned type, void* context, void* statement, void* text);
};
