// The generated banks against the generated table, decoded as the game decodes them.
#include "content/sound_table.h"
#include "engine/platform.h"
#include "engine/sound_bank.h"

#include <gtest/gtest.h>

namespace {

// The generated files lie beside the game, in bin/ next to the tests' folder.
std::filesystem::path gameFile(const char* name) { return executableFolder() / ".." / "bin" / name; }

TEST(GeneratedBanks, BothDecodeAndEverySoundIsFoundInThem) {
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
    }
    EXPECT_EQ(stereoSounds, 6);
    bank.unload();
}

}  // namespace
