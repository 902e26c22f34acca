// Files stored as one raw LZ4 block (no frame, no size prefix): the decoded size
// comes from the caller.
#pragma once

#include <cstdint>
#include <filesystem>

// Decodes the whole file into out, which holds size bytes. Returns only when the
// file decodes to exactly size bytes; anything else is a fatal data error.
void decodeLz4File(const std::filesystem::path& file, void* out, std::int32_t size);
