/*
 * Decodes a file holding one raw LZ4 block into a caller's buffer. The file is mapped, decoded and
 * unmapped before the size check, so the mapping is released before any fatal size report.
 */
#include "engine/lz4_file.h"

#include <fmt/core.h>
#include <lz4.h>

std::int32_t decodeLz4Block(const MappedFile& block, void* out, std::int32_t size) {
    // LZ4_decompress_safe returns the bytes written, never more than size, or a negative number
    // for a malformed block.
    return LZ4_decompress_safe(reinterpret_cast<const char*>(block.data), static_cast<char*>(out),
                               static_cast<int>(block.size), size);
}

void expectLz4Size(const std::filesystem::path& file, std::int32_t decoded, std::int32_t size) {
    if (decoded != size)
        fatalDataError(file, fmt::format("decodes to {} bytes where {} were expected", decoded, size));
}

void decodeLz4File(const std::filesystem::path& file, void* out, std::int32_t size) {
    MappedFile mapped = mapFile(file, 0);
    const std::int32_t decoded = decodeLz4Block(mapped, out, size);
    unmapFile(mapped);
    expectLz4Size(file, decoded, size);
}
