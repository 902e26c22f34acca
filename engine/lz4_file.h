// Files stored as one raw LZ4 block (no frame, no size prefix): the decoded size
// comes from the caller.
#pragma once

#include "engine/platform.h"

#include <cstdint>
#include <filesystem>

// Decodes the whole file into out, which holds size bytes. Returns only when the
// file decodes to exactly size bytes; anything else is a fatal data error.
void decodeLz4File(const std::filesystem::path& file, void* out, std::int32_t size);

// The two halves of decodeLz4File, for a decode on another thread than the report:
// decodeLz4Block returns the decoder's result, negative for a damaged block, and
// expectLz4Size ends the program through fatalDataError unless it is size.
std::int32_t decodeLz4Block(const MappedFile& block, void* out, std::int32_t size);
void expectLz4Size(const std::filesystem::path& file, std::int32_t decoded, std::int32_t size);
