// The generated banks against the generated table, decoded as the game decodes them:
// every sound the same values as a decode of its whole file from the start.
#include "content/sound_table.h"
#include "engine/platform.h"
#include "engine/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The generated files lie beside the game, in bin/ next to the tests' folder.
std::filesystem::path gameFile(const char* name) { return executableFolder() / ".." / "bin" / name; }

void expectDecodedFromStart(const MappedFile& file, const std::int16_t* data, std::int32_t bytes) {
    VorbisReader reader;
    ASSERT_TRUE(reader.open(file));
    std::vector<std::int16_t> whole(static_cast<std::size_t>(bytes / 2));
    ASSERT_TRUE(reader.decode(0, whole));
    const auto [first, ignored] = std::mismatch(whole.begin(), whole.end(), data);
    EXPECT_EQ(first, whole.end()) << "the first difference is at value " << first - whole.begin();
}

TEST(GeneratedBanks, EverySoundIsFoundAndDecodedAsTheWholeFileHoldsIt) {
    SoundBank bank;
    bank.load({soundEntries, soundIds, monoBankBytes, stereoBankBytes}, gameFile("audio_mono"),
              gameFile("audio_stereo"));
    int stereoSounds = 0;
    for (SoundId id = 939; id <= 1212; ++id) {
        const std::uint32_t index = bank.findSound(id);
        ASSERT_EQ(index, id - 939) << id;
        const SoundEntry& entry = bank.entries[index];
        const bool stereo = entry.channels == 2;
        stereoSounds += stereo ? 1 : 0;
        EXPECT_EQ(stereo, id == 1075 || (id >= 1176 && id <= 1180)) << id;
        const std::int16_t* base = stereo ? bank.stereoData.get() : bank.monoData.get();
        const std::int32_t bytes = stereo ? bank.stereoBytes : bank.monoBytes;
        EXPECT_EQ(entry.samples, base + entry.byteOffset / 2) << id;
        EXPECT_GT(entry.valueCount, 0u) << id;
        EXPECT_LE(entry.byteOffset + 2 * entry.valueCount, static_cast<std::uint64_t>(bytes)) << id;
        bank.waitForSound(index);
    }
    EXPECT_EQ(stereoSounds, 6);
    expectDecodedFromStart(bank.monoFile, bank.monoData.get(), bank.monoBytes);
    expectDecodedFromStart(bank.stereoFile, bank.stereoData.get(), bank.stereoBytes);
    bank.unload();
}

}  // namespace
