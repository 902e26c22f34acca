// Sound ids, and the reading of Ogg Vorbis bank files: stretches decoded on their own,
// and the checks against the generated sizes and for damage.
#include "engine/sound_bank.h"
#include "tests/engine/sound_bank_ogg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Each channel is a sine of amplitude 8000 at a multiple of hz, with channel c at hz × (c + 1).
// With two channels, left plays 440 Hz and right 880 Hz. The frame is the value index divided by
// channels, at 44100 Hz.
std::vector<std::int16_t> tone(std::size_t frames, int channels, float hz) {
    std::vector<std::int16_t> values(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto frame = static_cast<float>(i / static_cast<std::size_t>(channels));
        const float channelHz = hz * static_cast<float>(1 + i % static_cast<std::size_t>(channels));
        values[i] = static_cast<std::int16_t>(8000.0f * std::sin(6.2831853f * channelHz * frame / 44100.0f));
    }
    return values;
}

// Bank sizes count 16-bit values, two bytes each.
std::int32_t bytesOf(std::size_t values) { return static_cast<std::int32_t>(2 * values); }

TEST(SoundIds, FindSoundSearchesTheSortedIdTable) {
    std::vector<SoundId> ids(274);
    std::iota(ids.begin(), ids.end(), 939u);
    SoundBank bank;
    bank.ids = ids;
    EXPECT_EQ(bank.findSound(939), 0u);
    EXPECT_EQ(bank.findSound(1212), 273u);
    // Ids 939 to 1212 fill the table, so anything outside it, from 938 down or 1213 up to the
    // largest 32-bit id, gives soundNotFound.
    EXPECT_EQ(bank.findSound(938), soundNotFound);
    EXPECT_EQ(bank.findSound(1213), soundNotFound);
    EXPECT_EQ(bank.findSound(0xFFFFFFFFu), soundNotFound);
    const SoundId wanted[] = {1000, 5, 939, 1213, 1212};
    // findSounds keeps the order asked for and drops ids it cannot find. 1000 sits at 1000 − 939 =
    // 61, while 5 and 1213 leave no entry.
    EXPECT_EQ(bank.findSounds(wanted), (std::vector<std::uint32_t>{61, 0, 273}));
}

TEST(VorbisReader, DecodesAnyStretchAsADecodeFromTheStartHoldsIt) {
    for (const int channels : {1, 2}) {
        const std::vector<std::int16_t> original = tone(30000, channels, 440.0f);
        const std::vector<std::uint8_t> file = encodeOggVorbis(original, channels);
        const std::vector<std::int16_t> whole = decodeFromStart(file);
        ASSERT_EQ(whole.size(), original.size());
        double error = 0.0;
        for (std::size_t i = 0; i < original.size(); ++i) {
            error += std::fabs(static_cast<double>(whole[i]) - original[i]);
        }
        // The lossy round trip must stay within an average error of 200 per value against a tone
        // of amplitude 8000.
        EXPECT_LT(error / static_cast<double>(original.size()), 200.0) << channels << " channels";
        VorbisReader reader;
        ASSERT_TRUE(reader.open(inMemory(file)));
        // Backwards and forwards, from the start, across packets and up to the last frame;
        // the last stretch follows the one before it without a seek.
        const std::uint64_t stretches[][2] = {{20000, 5000}, {0, 700}, {12345, 4321}, {29000, 1000}, {7, 1}, {8, 3000}};
        for (const auto& [first, frames] : stretches) {
            std::vector<std::int16_t> values(frames * static_cast<std::uint64_t>(channels));
            ASSERT_TRUE(reader.decode(first, values)) << first;
            // Frames become value offsets by multiplying by the channel count.
            const auto from = whole.begin() + static_cast<std::ptrdiff_t>(first * static_cast<std::uint64_t>(channels));
            EXPECT_TRUE(std::equal(values.begin(), values.end(), from)) << channels << " channels from " << first;
        }
    }
}

TEST(VorbisBank, NamesWhatDoesNotMatchTheGeneratedCode) {
    const std::vector<std::int16_t> original = noise(120000);
    const std::vector<std::uint8_t> mono = encodeOggVorbis(original, 1);
    const std::int32_t bytes = bytesOf(original.size());
    const std::vector<std::uint8_t> notVorbis(4096, 0x5A);
    struct Case {
        std::vector<std::uint8_t> file;
        std::int32_t channels;
        std::int32_t expectedBytes;
        const char* reason;
    };
    // Bytes that are not Vorbis fail to decode. The real mono stream fails when the table expects
    // two channels, or two bytes more than its 240000.
    const Case cases[] = {
        {notVorbis, 1, bytes, "cannot be decoded"},
        {mono, 2, 2 * bytes, "does not match the generated code"},
        {mono, 1, bytes + 2, "does not match the generated code"},
    };
    for (const Case& c : cases) {
        VorbisReader reader;
        const char* reason = openVorbisBank(reader, inMemory(c.file), c.channels, c.expectedBytes);
        ASSERT_NE(reason, nullptr) << c.reason;
        EXPECT_STREQ(reason, c.reason);
    }
    VorbisReader reader;
    // With the matching channel count and size, no reason is returned.
    EXPECT_EQ(openVorbisBank(reader, inMemory(mono), 1, bytes), nullptr);
}

TEST(VorbisBank, AStreamThatEndsBeforeItsStatedLengthOpensButCannotBeDecodedThere) {
    const std::vector<std::int16_t> original = noise(20000);
    // The stream holds 20000 frames but states 30000 on its last page.
    const std::vector<std::uint8_t> file = withStatedFrames(encodeOggVorbis(original, 1), 30000);
    VorbisReader reader;
    // Opening compares the stated length, which matches the table, so the damage does not show
    // yet.
    ASSERT_EQ(openVorbisBank(reader, inMemory(file), 1, bytesOf(30000)), nullptr);
    std::vector<std::int16_t> values(5000);
    // Frames 10000 to 14999 lie inside the real audio, while 18000 to 22999 run past frame 20000
    // and fail.
    EXPECT_TRUE(reader.decode(10000, values));
    EXPECT_FALSE(reader.decode(18000, values));
}

}  // namespace
