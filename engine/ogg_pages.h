// The page structure of an Ogg file, checked without decoding its packets.
#pragma once

#include "engine/platform.h"

#include <cstdint>
#include <span>

// True when the file is one logical stream of whole pages from its first byte,
// numbered without a gap, each with a checksum that holds, up to the page that ends
// the stream; whatever follows that page is not looked at.
bool hasIntactOggPages(const MappedFile& file);
// The checksum a whole page must carry in its header (bytes 22 to 25): taken over
// the page with those four bytes read as zeros.
std::uint32_t oggPageChecksum(std::span<const std::uint8_t> page);
