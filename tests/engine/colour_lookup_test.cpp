#include "engine/colour_lookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr std::uint32_t rgba(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

TEST(ColourLut, IdentityTable) {
    ColourLutBank bank;
    bank.setIdentity();
    ASSERT_EQ(bank.current.size(), 1024u * 32);
    EXPECT_EQ(bank.current[31 * 1024 + 33], rgba(8, 255, 8, 255));  // slice 1, red 1, green 31
    EXPECT_EQ(bank.current[0], rgba(0, 0, 0, 255));
    EXPECT_EQ(bank.current[31 * 1024 + 1023], rgba(255, 255, 255, 255));
    EXPECT_EQ(bank.current[16 * 1024 + 15 * 32 + 16], rgba(132, 132, 123, 255));  // 16 × 255 / 31 = 131.6
    EXPECT_EQ(bank.dirty, 0);
    EXPECT_EQ(bank.imageIsIdentity, 1);
}

// The post pass skips grading only while the shown image is the identity table:
// one texel off, or a table of another size, and it grades again.
TEST(ColourLut, ImageIsIdentityFollowsWhatWasUploaded) {
    ColourLutBank bank;
    bank.setIdentity();
    bank.current[5 * 1024 + 7] ^= 1;
    EXPECT_EQ(bank.imageIsIdentity, 1);  // not shown until uploaded
    bank.upload();
    EXPECT_EQ(bank.imageIsIdentity, 0);
    bank.current[5 * 1024 + 7] ^= 1;
    bank.upload();
    EXPECT_EQ(bank.imageIsIdentity, 1);
    bank.allocate(2, 1, 1);
    bank.upload();
    EXPECT_EQ(bank.imageIsIdentity, 0);
}

// Three tables of 2 × 1 texels, each filled with one value.
ColourLutBank threeTables() {
    ColourLutBank bank;
    bank.allocate(2, 1, 3);
    for (int t = 0; t < 3; ++t) std::fill_n(bank.tables.begin() + 2 * t, 2, rgba(t * 100, t * 100, t * 100, t * 100));
    std::copy_n(bank.tables.begin(), 2, bank.current.begin());
    bank.upload();
    return bank;
}

TEST(ColourLut, CrossFadeIsLinearAndEndsOnTarget) {
    ColourLutBank bank = threeTables();
    bank.select(2, 0.5f);
    EXPECT_EQ(bank.current[0], rgba(0, 0, 0, 0));  // a fade leaves the change to update
    bank.update(0.25f);
    EXPECT_EQ(bank.current[0], rgba(100, 100, 100, 100));
    bank.select(2, 0.0f);  // already selected: nothing, even mid-fade
    EXPECT_FLOAT_EQ(bank.fadeRemaining, 0.25f);
    bank.update(0.25f);
    EXPECT_EQ(bank.current[1], rgba(200, 200, 200, 200));
    EXPECT_EQ(bank.fadeRemaining, 0.0f);
}

TEST(ColourLut, SelectWithoutFadeSwitchesAtOnce) {
    ColourLutBank bank = threeTables();
    bank.select(1, -3.0f);
    EXPECT_EQ(bank.current[0], rgba(100, 100, 100, 100));
    EXPECT_EQ(bank.dirty, 1);
    bank.select(3, 0.0f);  // beyond the count
    bank.select(-1, 0.0f);
    EXPECT_EQ(bank.selected, 1);
    bank.update(0.0f);
    EXPECT_EQ(bank.dirty, 0);
}

TEST(ColourLut, ShortRawFileLoadsWithWarning) {
    const std::string file = testing::TempDir() + "luts-" + std::to_string(getpid()) + ".raw";
    std::ofstream(file, std::ios::binary).write(std::string(393216 - 100, '\x40').data(), 393216 - 100);
    ColourLutBank bank;
    testing::internal::CaptureStderr();
    bank.load(file, 1024, 32, 3, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Colour LUTs: " + file + " is 393116 bytes, expected 393216\n");
    EXPECT_EQ(bank.current[0], 0x40404040u);
    EXPECT_EQ(bank.tables.back(), 0u);  // beyond the file: untouched
    std::remove(file.c_str());
}

}  // namespace
