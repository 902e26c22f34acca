// A temporary folder for a real save file, and a second connection of its own
// through which tests write the file's state and read it back.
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
