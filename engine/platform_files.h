// Small wrappers of C's FILE streams for reading, writing and appending whole
// files. They report failure through their results and never end the program; a
// file that cannot be opened leaves a null handle, on which every read fails.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct FileText {
    bool ok = false;
    std::string text;
};

struct FileBytes {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
};

// The lines of a text: views into `text`, without their line breaks. The views
// follow the text when the record is copied or moved.
struct FileLines {
    bool ok = false;
    std::string text;
    std::vector<std::string_view> lines;

    FileLines() = default;
    FileLines(const FileLines& other);
    FileLines(FileLines&& other) noexcept;
    FileLines& operator=(FileLines other) noexcept;
};

template <typename T>
struct FileValue {
    bool ok = false;
    T value = 0;
};

// Splits a text at each CR LF, lone CR and LF; an empty line between two breaks is
// an empty view, and a last line without a break after it is kept.
std::vector<std::string_view> splitLines(std::string_view text);

// Closes its file on close() and on destruction.
class FileHandle {
public:
    std::FILE* file = nullptr;

    FileHandle(const std::filesystem::path& path, const char* mode);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { close(); }
    void close();
};

// Opened for binary reading.
class FileReader : public FileHandle {
public:
    explicit FileReader(const std::filesystem::path& path) : FileHandle(path, "rb") {}

    std::int64_t tell() const;
    // The bytes from the current position to the end; 0 when a position cannot be told.
    std::int32_t remainingSize() const;
    // Everything from the current position to the end in one read; fails when a
    // position cannot be told, when nothing is left, or when a byte is missing.
    FileText readAll();
    FileBytes readAllBytes();
    FileLines readLines();
    // True when all n bytes were read.
    bool read(void* buffer, std::uint64_t n);
    FileValue<std::uint32_t> readU32();
    FileValue<std::uint64_t> readU64();
};

// Opened for binary writing, emptying the file.
class FileWriter : public FileHandle {
public:
    explicit FileWriter(const std::filesystem::path& path) : FileHandle(path, "wb") {}

    void write(const void* data, std::uint64_t n);
    void write(std::string_view text) { write(text.data(), text.size()); }

protected:
    FileWriter(const std::filesystem::path& path, const char* mode) : FileHandle(path, mode) {}
};

// Opened for binary writing at the end of the file.
class FileAppender : public FileWriter {
public:
    explicit FileAppender(const std::filesystem::path& path);
};

// Creates the file empty when it does not exist; leaves an existing one as it is.
void touchFile(const std::filesystem::path& path);
