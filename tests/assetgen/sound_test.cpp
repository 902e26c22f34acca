#include <gtest/gtest.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <complex>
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

// The samples of one sound, its channels interleaved.
std::vector<std::int16_t> samplesOf(int id) {
    const SoundEntry& e = soundEntries[id - 939];
    const Bank& bank = e.channels == 1 ? monoBank() : stereoBank();
    const std::int16_t* first = bank.data.data() + e.byteOffset / 2;
    return {first, first + e.valueCount};
}

// dBFS of the loudest `window` seconds (the whole sound if shorter).
double loudness(int id, double window = 0.4) {
    const std::vector<std::int16_t> s = samplesOf(id);
    const int channels = soundEntries[id - 939].channels;
    const std::size_t frames = s.size() / channels, width = std::min<std::size_t>(frames, std::size_t(window * 44100));
    std::vector<double> energy(frames + 1, 0.0);
    for (std::size_t f = 0; f < frames; ++f) {
        double e = 0;
        for (int c = 0; c < channels; ++c) e += std::pow(s[f * channels + c] / 32768.0, 2);
        energy[f + 1] = energy[f] + e;
    }
    double loudest = 1e-20;
    for (std::size_t start = 0; start + width <= frames; start += std::max<std::size_t>(1, width / 8))
        loudest = std::max(loudest, (energy[start + width] - energy[start]) / double(width * channels));
    return 10 * std::log10(loudest);
}

// The share (dB) of a mono sound's energy between `from` and `to` seconds that lies
// between `lowHz` and `highHz`: Hann-windowed blocks of 2048 samples, half overlapping.
double bandShare(int id, double from, double to, double lowHz, double highHz) {
    const std::vector<std::int16_t> s = samplesOf(id);
    constexpr int n = 2048;
    const int firstBin = int(std::ceil(lowHz * n / 44100)), lastBin = int(highHz * n / 44100);
    double band = 0, total = 0;
    std::vector<double> block(n);
    for (std::size_t start = std::size_t(from * 44100); start + n <= std::min(s.size(), std::size_t(to * 44100)); start += n / 2) {
        for (int i = 0; i < n; ++i) {
            block[i] = s[start + i] / 32768.0 * (0.5 - 0.5 * std::cos(2 * M_PI * i / n));
            total += block[i] * block[i] * n / 2;  // Parseval: the one-sided spectrum's energy
        }
        for (int k = firstBin; k <= lastBin; ++k) {
            const std::complex<double> turn = std::polar(1.0, -2 * M_PI * k / n);
            std::complex<double> sum = 0, phasor = 1;
            for (int i = 0; i < n; ++i, phasor *= turn) sum += block[i] * phasor;
            band += std::norm(sum);
        }
    }
    return 10 * std::log10(band / total + 1e-30);
}

// The ids that nothing plays; every other sound must be heard.
bool silentByDesign(int id) {
    constexpr int ranges[][2] = {{1005, 1011}, {1048, 1050}, {1069, 1069}, {1073, 1074}, {1084, 1084},
                                 {1105, 1105}, {1129, 1129}, {1158, 1163}, {1171, 1176}};
    for (const auto& r : ranges)
        if (id >= r[0] && id <= r[1]) return true;
    return false;
}

// dBFS of a sound's last `window` seconds before its trailing silence.
double endLoudness(int id, double window) {
    const std::vector<std::int16_t> s = samplesOf(id);
    const std::size_t silence = std::size_t(0.015 * 44100), width = std::size_t(window * 44100);
    double energy = 0;
    for (std::size_t i = s.size() - silence - width; i < s.size() - silence; ++i) energy += std::pow(s[i] / 32768.0, 2);
    return 10 * std::log10(energy / double(width) + 1e-20);
}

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
                  {1115, 1122, 0.1, 8}, {1025, 1025, 4, 6}};
    for (const auto& r : ranges)
        for (int id = r.first; id <= r.last; ++id) {
            EXPECT_GE(seconds(id), r.low) << id;
            EXPECT_LE(seconds(id), r.high) << id;
        }
}

// The levels' ambience loops run long enough that their events (a plane passing,
// a bird's phrase, a gust) do not come round again every few seconds.
TEST(SoundTable, AmbienceLoopsRunLongEnoughNotToRepeatNoticeably) {
    const struct {
        int first, last;
        double low;
    } loops[] = {{944, 944, 18}, {1001, 1001, 12}, {1002, 1003, 15}, {1004, 1004, 12}, {1167, 1167, 8}, {1204, 1204, 8}};
    for (const auto& loop : loops)
        for (int id = loop.first; id <= loop.last; ++id) {
            EXPECT_GE(seconds(id), loop.low) << id;
            EXPECT_LE(seconds(id), 30) << id << " costs the game's start-up more than it gives";
        }
}

// The idle loop starts the moment an engine's start ends: by then the start must
// have settled to the loop's level, or the engine jumps in loudness.
TEST(SoundTable, EngineStartsEndAtTheirIdleLoopsLevel) {
    const struct {
        int start, idle;
    } engines[] = {{1019, 1018}, {1134, 1133}};
    for (const auto& e : engines) EXPECT_NEAR(endLoudness(e.start, 0.3), loudness(e.idle, 0.3), 2.5) << "sound " << e.start;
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

TEST(SoundTable, SoundsPeakBelowMinusOneDecibel) {
    for (int id = 939; id <= 1212; ++id) {
        int peak = 0;
        for (std::int16_t v : samplesOf(id)) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, 29204) << "sound " << id;  // -1 dBFS
    }
}

TEST(SoundTable, EverySoundThatIsPlayedIsHeardAndNoneRepeatsAnother) {
    for (int id = 939; id <= 1212; ++id)
        if (!silentByDesign(id)) EXPECT_GT(loudness(id), -40) << "sound " << id << " is (nearly) silent";
    // Identical synthesis comes out of the codec all but identical: compare with a tolerance.
    for (int a = 939; a <= 1212; ++a) {
        if (silentByDesign(a)) continue;
        const std::vector<std::int16_t> sa = samplesOf(a);
        for (int b = a + 1; b <= 1212; ++b) {
            if (silentByDesign(b) || soundEntries[b - 939].valueCount != sa.size()) continue;
            const std::vector<std::int16_t> sb = samplesOf(b);
            double difference = 0, level = 0;
            for (std::size_t i = 0; i < sa.size(); ++i) {
                difference += std::pow(double(sa[i]) - sb[i], 2);
                level += std::pow(double(sa[i]), 2);
            }
            EXPECT_GT(difference, 0.01 * level) << "sounds " << a << " and " << b << " are the same";
        }
    }
}

// Each family holds one loudness, so that nothing jumps out of the mix: loops and
// beds sit 8-10 dB under the one-shots, footsteps under both, crashes and thunder
// on top (explosions are held to the rifle shot, below).
TEST(SoundTable, EachFamilyKeepsItsLoudness) {
    const struct {
        const char* family;
        double target;
        std::vector<std::array<int, 2>> ids;
    } families[] = {
        {"crashes and thunder", -12, {{1015, 1016}, {1207, 1208}}},
        {"weapons", -15, {{1051, 1053}, {1070, 1072}}},
        {"impacts", -17, {{939, 943}, {1012, 1014}, {1027, 1027}, {1037, 1047}, {1054, 1067}, {1077, 1083}, {1096, 1098}, {1137, 1139}}},
        {"voices", -17, {{945, 1000}, {1028, 1036}, {1085, 1095}, {1101, 1103}, {1123, 1128}, {1181, 1203}}},
        {"machines", -18, {{1017, 1017}, {1019, 1019}, {1022, 1023}, {1025, 1025}, {1115, 1122}, {1134, 1134}, {1140, 1140}}},
        {"interface", -20, {{1024, 1024}, {1075, 1076}, {1164, 1166}, {1170, 1170}, {1211, 1212}}},
        {"footsteps", -24, {{1141, 1157}}},
        {"tunes", -24, {{1209, 1210}}},
        {"running machines", -25, {{1018, 1018}, {1020, 1020}, {1026, 1026}, {1068, 1068}, {1100, 1100}, {1104, 1104}, {1106, 1106}, {1110, 1113}, {1133, 1133}, {1135, 1136}}},
        {"ambience", -27, {{944, 944}, {1001, 1004}, {1167, 1167}, {1204, 1204}}},
        {"music", -16, {{1177, 1180}}},
    };
    for (const auto& family : families)
        for (const auto& range : family.ids)
            for (int id = range[0]; id <= range[1]; ++id)
                EXPECT_NEAR(loudness(id), family.target, 1.5) << family.family << ": sound " << id;
}

// An explosion must stand well clear of the gunfire around it: its loudest 100 ms
// 4-6 dB over a rifle shot's, with a peak still under -1 dBFS (checked above).
TEST(SoundTable, ExplosionsPunchFourToSixDecibelsOverARifleShot) {
    const double shot = (loudness(1070, 0.1) + loudness(1071, 0.1) + loudness(1072, 0.1)) / 3;
    const int explosions[][2] = {{1021, 1021}, {1099, 1099}, {1107, 1109}, {1114, 1114}, {1130, 1132}, {1168, 1169}, {1205, 1206}};
    for (const auto& range : explosions)
        for (int id = range[0]; id <= range[1]; ++id) {
            EXPECT_GE(loudness(id, 0.1) - shot, 4) << "sound " << id;
            EXPECT_LE(loudness(id, 0.1) - shot, 6) << "sound " << id;
        }
}

// Falling tones keep to their partials: each is built below 16 kHz, so energy
// between 16.5 and 20 kHz can only be overtones folded back from beyond the
// Nyquist frequency (windows where nothing else in the sound reaches that high).
TEST(SoundTable, SweepingTonesFoldNoOvertonesBack) {
    const struct {
        int id;
        double from, to;
    } whines[] = {{1051, 0.08, 0.28}, {1052, 0.08, 0.28}, {1053, 0.08, 0.28}, {1114, 0.5, 3.5}};
    for (const auto& w : whines) EXPECT_LT(bandShare(w.id, w.from, w.to, 16500, 20000), -55) << "sound " << w.id;
}
