/*
 * Wraps C stdio for whole-file reading, writing and appending. A reader finds the size of what is
 * left by seeking to the end and back, then reads it in one fread. The text or bytes come back in
 * a result with an ok flag, and a text can also be split into line views. Because those views
 * point into the record's own text, copying or moving a FileLines re-points them.
 */
#include "engine/platform_files.h"

#include <utility>

namespace {
// Points views of a text that started at `from` into its copy at `to`.
void rebase(std::vector<std::string_view>& lines, const char* from, const char* to) {
    // Each view keeps its offset, so a view at from+10 with 5 characters becomes to+10 with 5
    // characters.
    for (std::string_view& line : lines) line = {to + (line.data() - from), line.size()};
}

template <typename T>
FileValue<T> readValue(FileReader& reader) {
    FileValue<T> result;
    result.ok = reader.read(&result.value, sizeof(T));
    return result;
}
}  // namespace

FileLines::FileLines(const FileLines& other) : ok(other.ok), text(other.text), lines(other.lines) {
    // The copied views still point into other.text until they are re-pointed.
    rebase(lines, other.text.data(), text.data());
}

// A short text moves by copy, out of the views' reach, so they are re-pointed.
FileLines::FileLines(FileLines&& other) noexcept : ok(other.ok), lines(std::move(other.lines)) {
    // The address is read before the move, because after it other.text may no longer hold it.
    const char* from = other.text.data();
    text = std::move(other.text);
    rebase(lines, from, text.data());
}

// Taking the argument by value covers both copy and move assignment, since other's views already
// point into other.text.
FileLines& FileLines::operator=(FileLines other) noexcept {
    const char* from = other.text.data();
    ok = other.ok;
    text = std::move(other.text);
    lines = std::move(other.lines);
    rebase(lines, from, text.data());
    return *this;
}

// For example, "a\r\nb\n\nc" gives "a", "b", "" and "c", while "a\n" gives only "a".
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // A CR directly followed by LF counts as one break.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

FileHandle::FileHandle(const std::filesystem::path& path, const char* mode) : file(std::fopen(path.c_str(), mode)) {}

void FileHandle::close() {
    if (std::FILE* open = std::exchange(file, nullptr)) std::fclose(open);
}

std::int64_t FileReader::tell() const { return file ? std::ftell(file) : -1; }

std::int32_t FileReader::remainingSize() const {
    const long here = tell();
    // With a null file, tell gives -1, so fseek is never called on it.
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(file);
    // Restores the position, so measuring does not move the reader.
    std::fseek(file, here, SEEK_SET);
    return end < 0 ? 0 : static_cast<std::int32_t>(end - here);
}

FileText FileReader::readAll() {
    FileText result;
    const std::int32_t size = remainingSize();
    // An empty rest counts as a failure, not as an empty text.
    if (size <= 0) return result;
    result.text.resize(static_cast<std::size_t>(size));
    if (!read(result.text.data(), result.text.size())) return {};
    result.ok = true;
    return result;
}

FileBytes FileReader::readAllBytes() {
    FileBytes result;
    const std::int32_t size = remainingSize();
    if (size <= 0) return result;
    result.bytes.assign(static_cast<std::size_t>(size), 0);
    if (!read(result.bytes.data(), result.bytes.size())) return {};
    result.ok = true;
    return result;
}

FileLines FileReader::readLines() {
    FileText all = readAll();
    FileLines result;
    if (!all.ok) return result;
    result.ok = true;
    result.text = std::move(all.text);
    // The text is moved in before splitting, so the views point into result.text.
    result.lines = splitLines(result.text);
    return result;
}

// Reading one item of n bytes returns 1 only when all n arrive, and a request for 0 bytes returns
// false.
bool FileReader::read(void* buffer, std::uint64_t n) { return file && std::fread(buffer, n, 1, file) == 1; }

// The four bytes are taken in the machine's own byte order.
FileValue<std::uint32_t> FileReader::readU32() { return readValue<std::uint32_t>(*this); }

FileValue<std::uint64_t> FileReader::readU64() { return readValue<std::uint64_t>(*this); }

void FileWriter::write(const void* data, std::uint64_t n) {
    // A short write is not reported.
    if (file) std::fwrite(data, n, 1, file);
}

FileAppender::FileAppender(const std::filesystem::path& path) : FileWriter(path, "ab") {
    // In append mode every write goes to the end, and the seek makes the starting position the end
    // too.
    if (file) std::fseek(file, 0, SEEK_END);
}

// Append mode creates a missing file without emptying an existing one, and the temporary handle
// closes it at once.
void touchFile(const std::filesystem::path& path) { FileHandle(path, "ab").close(); }
