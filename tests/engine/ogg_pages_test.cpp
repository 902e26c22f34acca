// The page check of Ogg files: whole pages, numbered without a gap, checksums that hold.
#include "engine/ogg_pages.h"
#include "tests/engine/sound_bank_ogg.h"

#include <gtest/gtest.h>

namespace {

// The damaged copies all start from one encoded file; every case except the file with bytes
// appended after its last page must be found to be damaged.
TEST(OggPages, AnIntactFilePassesAndEveryKindOfDamageIsFound) {
    const std::vector<std::uint8_t> file = encodeOggVorbis(noise(120000), 1);
    // The byte offsets where each page starts let the damage land at a chosen place inside a
    // chosen page.
    const std::vector<std::size_t> pages = oggPageStarts(file);
    ASSERT_GT(pages.size(), 8u);
    std::vector<std::uint8_t> changedByte = file;
    // Flipping one bit 200 bytes into page 4 leaves the page structure in place, so only the
    // checksum can catch it.
    changedByte[pages[4] + 200] ^= 0x01;
    std::vector<std::uint8_t> changedHeader = file;
    changedHeader[pages[4] + 18] ^= 0x01;  // the page's number
    const std::vector<std::uint8_t> cutInAPage(file.begin(), file.end() - 10);
    // This copy ends exactly where page 5 begins: every page it keeps is whole, yet the file must
    // still fail.
    const std::vector<std::uint8_t> cutAfterAPage(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(pages[5]));
    std::vector<std::uint8_t> trailingBytes = file;
    // Extra bytes after the last complete page do not make the file damaged.
    trailingBytes.insert(trailingBytes.end(), 100, 0x5A);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool intact;
    };
    const Case cases[] = {
        {"intact", file, true},
        {"bytes after the last page", trailingBytes, true},
        {"a changed byte", changedByte, false},
        {"a changed page number", changedHeader, false},
        {"pages missing in the middle", withoutMiddlePages(file), false},
        {"cut inside a page", cutInAPage, false},
        {"cut after a page", cutAfterAPage, false},
        {"empty", {}, false},
    };
    // inMemory lets each byte vector be checked without writing it to disk.
    for (const Case& c : cases) EXPECT_EQ(hasIntactOggPages(inMemory(c.bytes)), c.intact) << c.what;
}

}  // namespace
