// Loading both bank files against a small generated table, and the fatal reports of
// files that do not match it.
#include "engine/sound_bank.h"
#include "tests/engine/sound_bank_ogg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::vector<std::int16_t> sawtooth(std::size_t values, int period) {
    std::vector<std::int16_t> out(values);
    for (std::size_t i = 0; i < values; ++i) {
        out[i] = static_cast<std::int16_t>(200 * static_cast<int>(i % static_cast<std::size_t>(period)) - 3000);
    }
    return out;
}

void writeFile(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Two mono sounds of 1000 and 500 frames back to back, and one stereo sound of 300 frames.
struct BankFiles : testing::Test {
    fs::path folder = fs::temp_directory_path() / ("sound_bank_test_" + std::to_string(getpid()));
    std::vector<std::int16_t> mono = sawtooth(1500, 30);
    std::vector<std::int16_t> stereo = sawtooth(600, 20);
    SoundEntry entries[3] = {{1, 1000, 0, nullptr}, {2, 600, 0, nullptr}, {1, 500, 2000, nullptr}};
    const SoundId ids[3] = {939, 940, 941};
    SoundTable table{entries, ids, 3000, 1200};
    SoundBank bank;

    BankFiles() { fs::create_directories(folder); }
    ~BankFiles() override { fs::remove_all(folder); }

    void writeOgg(const char* name, const std::vector<std::int16_t>& values, int channels) {
        const std::vector<std::uint8_t> file = encodeOggVorbis(values, channels);
        writeFile(folder / name, file.data(), file.size());
    }
    void writeBanks() {
        writeOgg("audio_mono.ogg", mono, 1);
        writeOgg("audio_stereo.ogg", stereo, 2);
    }
    void load() { bank.load(table, folder / "audio_mono", folder / "audio_stereo"); }
};

TEST_F(BankFiles, DecodesBothBanksAndPointsEveryEntryIntoThem) {
    writeBanks();
    load();
    ASSERT_NE(bank.monoData, nullptr);
    ASSERT_NE(bank.stereoData, nullptr);
    EXPECT_EQ(entries[0].samples, bank.monoData.get());
    EXPECT_EQ(entries[2].samples, bank.monoData.get() + 1000);
    EXPECT_EQ(entries[1].samples, bank.stereoData.get());
    EXPECT_EQ(bank.monoFile.data, nullptr) << "the files are unmapped once decoded";
    EXPECT_NEAR(entries[2].samples[100], mono[1100], 400);
    EXPECT_NEAR(entries[1].samples[201], stereo[201], 400);
    EXPECT_EQ(bank.findSound(941), 2u);
    bank.unload();
    EXPECT_EQ(bank.monoData, nullptr);
}

TEST_F(BankFiles, RawModeUsesTheMappedFilesAsTheyAre) {
    writeFile(folder / "audio_mono.raw", mono.data(), 2 * mono.size());
    writeFile(folder / "audio_stereo.raw", stereo.data(), 2 * stereo.size());
    bank.mode = SoundBank::rawMode;
    load();
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(entries[0].samples), bank.monoFile.data);
    EXPECT_EQ(entries[2].samples[499], mono[1499]);
    EXPECT_EQ(entries[1].samples[599], stereo[599]);
    bank.unload();
    EXPECT_EQ(bank.monoFile.data, nullptr);
}

using BankFilesDeathTest = BankFiles;

TEST_F(BankFilesDeathTest, AFileThatDoesNotMatchTheTableEndsTheProgram) {
    writeBanks();
    table.stereoBytes = 1000;
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_stereo.ogg does not match the generated code");
    table.monoBytes = 4000;
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_mono.ogg does not match the generated code")
        << "the mono file is named when both fail";
    writeOgg("audio_mono.ogg", mono, 2);
    table.monoBytes = 6000;
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_mono.ogg does not match the generated code")
        << "wrong channel count";
    fs::remove(folder / "audio_stereo.ogg");
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_stereo.ogg cannot be opened");
}

TEST_F(BankFilesDeathTest, ARawFileShorterThanItsEntriesEndsTheProgram) {
    writeFile(folder / "audio_mono.raw", mono.data(), 2 * mono.size() - 2);
    writeFile(folder / "audio_stereo.raw", stereo.data(), 2 * stereo.size());
    bank.mode = SoundBank::rawMode;
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_mono.raw is 2998 bytes where 3000 were expected");
}

}  // namespace
