/*
 * Checks an Ogg file's page structure without decoding it. It walks the pages from the first byte,
 * finding each page's length from its lacing table. Each page must keep the first page's stream
 * serial, have the next sequence number and carry a matching CRC. The walk stops with success at
 * the page flagged as the last one.
 */
#include "engine/ogg_pages.h"

#include <array>
#include <cstring>

namespace {

// The fixed page header ends with byte 26, which holds the count of lacing values that follow it.
constexpr std::uint64_t headerBytes = 27;
// This flag sits in the header-type byte, byte 5.
constexpr std::uint8_t lastPageFlag = 0x04;

// The checksum of the Ogg format: CRC-32 with the polynomial 0x04C11DB7, most
// significant bit first, starting from 0, without a final inversion.
constexpr std::array<std::uint32_t, 256> crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        table[i] = crc;
    }
    return table;
}();

std::uint32_t crcOf(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) crc = (crc << 8) ^ crcTable[(crc >> 24) ^ byte];
    return crc;
}

std::uint32_t littleEndian32(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

// The length of the whole page at the start of rest, or 0 when rest holds no whole page.
std::uint64_t pageLength(std::span<const std::uint8_t> rest) {
    // Byte 4 is the format version, and only 0 is accepted.
    if (rest.size() < headerBytes || std::memcmp(rest.data(), "OggS", 4) != 0 || rest[4] != 0) return 0;
    const std::uint64_t segments = rest[26];
    if (rest.size() < headerBytes + segments) return 0;
    // For example, 2 lacing values of 255 and 10 give 27 + 2 + 265 = 294 bytes.
    std::uint64_t length = headerBytes + segments;
    for (const std::uint8_t lace : rest.subspan(headerBytes, segments)) length += lace;
    return length <= rest.size() ? length : 0;
}

}  // namespace

std::uint32_t oggPageChecksum(std::span<const std::uint8_t> page) {
    constexpr std::array<std::uint8_t, 4> zeros{};
    // Bytes 0 to 21 are hashed, then four zeros stand in for the stored checksum at 22 to 25, and
    // then the rest from byte 26. This needs a page of at least 26 bytes, and whole pages have 27
    // or more.
    const std::uint32_t crc = crcOf(crcOf(0, page.first(22)), zeros);
    return crcOf(crc, page.subspan(26));
}

bool hasIntactOggPages(const MappedFile& file) {
    const std::span<const std::uint8_t> bytes(file.data, file.size);
    std::uint64_t at = 0;
    for (std::uint32_t pageNumber = 0;; ++pageNumber) {
        const std::span<const std::uint8_t> rest = bytes.subspan(at);
        const std::uint64_t length = pageLength(rest);
        // Running out of data before a last-page flag also lands here, because an empty rest
        // yields 0.
        if (length == 0) return false;
        const std::span<const std::uint8_t> page = rest.first(length);
        // Bytes 14 to 17 hold the stream serial and 18 to 21 the sequence number, compared with
        // the first page's. For example, with a first sequence of 7, the third page must carry 9,
        // with 32-bit wraparound.
        const bool sameStream = littleEndian32(page.data() + 14) == littleEndian32(bytes.data() + 14);
        const bool inSequence = littleEndian32(page.data() + 18) == littleEndian32(bytes.data() + 18) + pageNumber;
        if (!sameStream || !inSequence || oggPageChecksum(page) != littleEndian32(page.data() + 22)) return false;
        if ((page[5] & lastPageFlag) != 0) return true;
        at += length;
    }
}
