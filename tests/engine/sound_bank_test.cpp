// Sound ids and the decoding of Ogg Vorbis banks against the generated sizes.
#include "engine/sound_bank.h"
#include "tests/engine/sound_bank_ogg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

std::vector<std::int16_t> tone(std::size_t frames, int channels, float hz) {
    std::vector<std::int16_t> values(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto frame = static_cast<float>(i / static_cast<std::size_t>(channels));
        const float channelHz = hz * static_cast<float>(1 + i % static_cast<std::size_t>(channels));
        values[i] = static_cast<std::int16_t>(8000.0f * std::sin(6.2831853f * channelHz * frame / 44100.0f));
    }
    return values;
}

// Noise fills many pages, which the truncation case needs.
std::vector<std::int16_t> noise(std::size_t frames) {
    std::vector<std::int16_t> values(frames);
    std::uint32_t state = 1;
    for (std::int16_t& value : values) {
        state = state * 1664525u + 1013904223u;
        value = static_cast<std::int16_t>(state >> 18);
    }
    return values;
}

MappedFile inMemory(const std::vector<std::uint8_t>& bytes) { return {bytes.data(), bytes.size()}; }

std::int32_t bytesOf(std::size_t values) { return static_cast<std::int32_t>(2 * values); }

// The file without some of the pages in its middle: still a stream of the same
// stated length, but its audio stops short.
std::vector<std::uint8_t> withoutMiddlePages(const std::vector<std::uint8_t>& file) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at + 27 <= file.size();) {
        starts.push_back(at);
        const std::uint8_t segments = file[at + 26];
        std::size_t body = 0;
        for (std::uint8_t s = 0; s < segments; ++s) {
            body += file[at + 27 + s];
        }
        at += 27 + segments + body;
    }
    EXPECT_GT(starts.size(), 8u) << "the stream needs pages to drop";
    std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(starts[3]));
    cut.insert(cut.end(), file.begin() + static_cast<std::ptrdiff_t>(starts[starts.size() - 2]), file.end());
    return cut;
}

TEST(SoundIds, FindSoundSearchesTheSortedIdTable) {
    std::vector<SoundId> ids(274);
    std::iota(ids.begin(), ids.end(), 939u);
    SoundBank bank;
    bank.ids = ids;
    EXPECT_EQ(bank.findSound(939), 0u);
    EXPECT_EQ(bank.findSound(1212), 273u);
    EXPECT_EQ(bank.findSound(938), soundNotFound);
    EXPECT_EQ(bank.findSound(1213), soundNotFound);
    EXPECT_EQ(bank.findSound(0xFFFFFFFFu), soundNotFound);
    const SoundId wanted[] = {1000, 5, 939, 1213, 1212};
    EXPECT_EQ(bank.findSounds(wanted), (std::vector<std::uint32_t>{61, 0, 273}));
}

TEST(VorbisBank, DecodesTheWholeStream) {
    for (const int channels : {1, 2}) {
        const std::vector<std::int16_t> original = tone(30000, channels, 440.0f);
        const std::vector<std::uint8_t> file = encodeOggVorbis(original, channels);
        std::unique_ptr<std::int16_t[]> data;
        ASSERT_EQ(decodeVorbisBank(inMemory(file), channels, bytesOf(original.size()), data), nullptr);
        double error = 0.0;
        for (std::size_t i = 0; i < original.size(); ++i) {
            error += std::fabs(static_cast<double>(data[i]) - original[i]);
        }
        EXPECT_LT(error / static_cast<double>(original.size()), 200.0) << channels << " channels";
    }
}

TEST(VorbisBank, NamesWhatIsWrongWithAFile) {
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
    const Case cases[] = {
        {notVorbis, 1, bytes, "cannot be decoded"},
        {mono, 2, 2 * bytes, "does not match the generated code"},
        {mono, 1, bytes + 2, "does not match the generated code"},
        {withoutMiddlePages(mono), 1, bytes, "is truncated or corrupt"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<std::int16_t[]> data;
        const char* reason = decodeVorbisBank(inMemory(c.file), c.channels, c.expectedBytes, data);
        ASSERT_NE(reason, nullptr) << c.reason;
        EXPECT_STREQ(reason, c.reason);
    }
}

}  // namespace
