#include "engine/lz4_file.h"

#include "engine/platform.h"

#include <fmt/core.h>
#include <lz4.h>

void decodeLz4File(const std::filesystem::path& file, void* out, std::int32_t size) {
    MappedFile mapped = mapFile(file, 0);
    const int decoded = LZ4_decompress_safe(reinterpret_cast<const char*>(mapped.data), static_cast<char*>(out),
                                            static_cast<int>(mapped.size), size);
    unmapFile(mapped);
    if (decoded != size)
        fatalDataError(file, fmt::format("decodes to {} bytes where {} were expected", decoded, size));
}
