#include <gtest/gtest.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cstdlib>

#include "content/sound_table.h"
#include "tests/assetgen/asset_files.h"

namespace {

struct Bank {
    int channels = 0;
    std::vector<std::int16_t> data;
};

// Decodes a bank exactly as the game does: the stream's stated length, then samples.
Bank decodeBank(const char* name) {
    const std::vector<std::uint8_t> file = readFile(gameFile(name));
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(file.data(), int(file.size()), &error, nullptr);
    EXPECT_NE(v, nullptr) << name;
    if (!v) return {};
    Bank bank;
    bank.channels = stb_vorbis_get_info(v).channels;
    bank.data.resize(std::size_t(stb_vorbis_stream_length_in_samples(v)) * bank.channels);
    std::size_t filled = 0;
    while (filled < bank.data.size()) {
        const int frames = stb_vorbis_get_samples_short_interleaved(v, bank.channels, bank.data.data() + filled,
                                                                    int(bank.data.size() - filled));
        if (frames <= 0) break;
        filled += std::size_t(frames) * bank.channels;
    }
    stb_vorbis_close(v);
    EXPECT_EQ(filled, bank.data.size()) << name << " is truncated";
    return bank;
}

const Bank& monoBank() {
    static const Bank bank = decodeBank("audio_mono.ogg");
    return bank;
}
const Bank& stereoBank() {
    static const Bank bank = decodeBank("audio_stereo.ogg");
    return bank;
}

bool isStereo(int id) { return id == 1075 || (id >= 1176 && id <= 1180); }

double seconds(int id) {
    const SoundEntry& e = soundEntries[id - 939];
    return double(e.valueCount / e.channels) / 44100;
}

}  // namespace

TEST(SoundTable, HoldsEveryIdInOrderWithItsChannelCount) {
    int stereo = 0;
    for (int k = 0; k < soundCount; ++k) {
        EXPECT_EQ(soundIds[k], SoundId(939 + k));
        EXPECT_EQ(soundEntries[k].channels, isStereo(939 + k) ? 2 : 1) << 939 + k;
        EXPECT_GT(soundEntries[k].valueCount, 0u) << 939 + k;
        EXPECT_EQ(soundEntries[k].valueCount % soundEntries[k].channels, 0u);
        EXPECT_EQ(soundEntries[k].samples, nullptr);
        stereo += soundEntries[k].channels == 2;
    }
    EXPECT_EQ(stereo, 6);
}

TEST(SoundTable, EntriesFollowOneAnotherAndFillTheDecodedBanks) {
    std::uint64_t offset[3] = {0, 0, 0};
    for (const SoundEntry& e : soundEntries) {
        EXPECT_EQ(e.byteOffset, offset[e.channels]);
        offset[e.channels] += e.valueCount * 2;
    }
    EXPECT_EQ(offset[1], std::uint64_t(monoBankBytes));
    EXPECT_EQ(offset[2], std::uint64_t(stereoBankBytes));
    EXPECT_EQ(monoBank().channels, 1);
    EXPECT_EQ(stereoBank().channels, 2);
    EXPECT_EQ(monoBank().data.size() * 2, std::size_t(monoBankBytes));
    EXPECT_EQ(stereoBank().data.size() * 2, std::size_t(stereoBankBytes));
}

TEST(SoundTable, LengthsThatTheGameTimesByStayInRange) {
    const struct {
        int first, last;
        double low, high;
    } ranges[] = {{1019, 1019, 1.0, 1.5}, {1134, 1134, 1.2, 2.0}, {1022, 1023, 1.5, 2.5}, {1141, 1143, 0.6, 0.8},
                  {1144, 1157, 0.35, 0.4}, {1170, 1170, 0.01, 0.34}, {1178, 1178, 20, 30}, {1070, 1072, 0.1, 0.3},
                  {1115, 1122, 0.1, 8}};
    for (const auto& r : ranges)
        for (int id = r.first; id <= r.last; ++id) {
            EXPECT_GE(seconds(id), r.low) << id;
            EXPECT_LE(seconds(id), r.high) << id;
        }
}

// A looping sound's end must flow into its start: the jump from the last value to
// the first may be no larger than the sound's own steps, give or take the codec's
// own error where the sound meets its neighbours in the bank.
TEST(SoundTable, LoopsCloseWithoutAClick) {
    const int loops[] = {944, 1001, 1002, 1003, 1004, 1018, 1026, 1068, 1100, 1104, 1106,
                         1110, 1111, 1112, 1113, 1133, 1167, 1180, 1204, 1209, 1210};
    for (int id : loops) {
        const SoundEntry& e = soundEntries[id - 939];
        const Bank& bank = e.channels == 1 ? monoBank() : stereoBank();
        const std::int16_t* s = bank.data.data() + e.byteOffset / 2;
        const std::size_t n = e.valueCount, ch = e.channels;
        int largestStep = 0;
        for (std::size_t i = ch; i + ch < n; ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - ch]));
        for (std::size_t c = 0; c < ch; ++c)
            EXPECT_LE(std::abs(s[c] - s[n - ch + c]), largestStep + 600) << "sound " << id << " clicks at its loop point";
    }
}

TEST(SoundTable, BanksNeverClip) {
    for (const Bank* bank : {&monoBank(), &stereoBank()}) {
        int peak = 0;
        for (std::int16_t v : bank->data) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, 32767);
        EXPECT_GT(peak, 10000);
    }
}
