// Loading both bank files against a small generated table: every sound decoded as a
// decode of its whole file from the start gives it, a sound played before its turn
// decoded on the spot, and the fatal reports of files that do not match the table or
// turn out damaged.
#include "engine/audio_bus.h"
#include "engine/sound_bank.h"
#include "tests/engine/sound_bank_ogg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A repeating ramp that starts at -3000 and climbs in steps of 200, restarting every period
// values. With period 30 it runs from -3000 to 2800.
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
    // Named by process id so test processes running side by side never share a folder. The
    // constructor creates it and the destructor removes it with everything inside.
    fs::path folder = fs::temp_directory_path() / ("sound_bank_test_" + std::to_string(getpid()));
    std::vector<std::int16_t> mono = sawtooth(1500, 30);
    std::vector<std::int16_t> stereo = sawtooth(600, 20);
    std::vector<std::uint8_t> monoOgg = encodeOggVorbis(mono, 1);
    std::vector<std::uint8_t> stereoOgg = encodeOggVorbis(stereo, 2);
    // Fields read as channels, value count, byte offset and sample pointer, the order the other
    // tests set them in. The two mono sounds are 1000 values at byte 0 and 500 values at byte
    // 2000. The stereo sound is 600 values (300 frames) at byte 0. Load fills in the pointers.
    SoundEntry entries[3] = {{1, 1000, 0, nullptr}, {2, 600, 0, nullptr}, {1, 500, 2000, nullptr}};
    const SoundId ids[3] = {939, 940, 941};
    // Sizes are bytes of 16-bit values: 3000 is 1500 mono values × 2, and 1200 is 600 stereo
    // values × 2, matching the buffers encoded above.
    SoundTable table{entries, ids, 3000, 1200};
    SoundBank bank;

    BankFiles() { fs::create_directories(folder); }
    ~BankFiles() override { fs::remove_all(folder); }

    void writeBanks() {
        writeFile(folder / "audio_mono.ogg", monoOgg.data(), monoOgg.size());
        writeFile(folder / "audio_stereo.ogg", stereoOgg.data(), stereoOgg.size());
    }
    // The paths carry no extension: the tests write audio_mono.ogg for the default mode and
    // audio_mono.raw for raw mode, and the fatal reports name the file with its extension.
    void load() { bank.load(table, folder / "audio_mono", folder / "audio_stereo"); }
    // A decode of the mono file from its start, from the given value on.
    std::vector<std::int16_t> monoFromStart(std::size_t first, std::size_t values) const {
        // Decodes the whole file on every call and copies out the stretch. The reference is the
        // decoded stream, not the sawtooth, because the encoding is lossy.
        const std::vector<std::int16_t> whole = decodeFromStart(monoOgg);
        return {whole.begin() + static_cast<std::ptrdiff_t>(first),
                whole.begin() + static_cast<std::ptrdiff_t>(first + values)};
    }
    std::vector<std::int16_t> samplesOf(std::uint32_t index) const {
        const SoundEntry& entry = entries[index];
        return {entry.samples, entry.samples + entry.valueCount};
    }
};

TEST_F(BankFiles, DecodesEverySoundAsADecodeOfItsFileFromTheStartGivesIt) {
    writeBanks();
    load();
    ASSERT_NE(bank.monoData, nullptr);
    ASSERT_NE(bank.stereoData, nullptr);
    // Load points each entry at byteOffset / 2 values into its bank buffer, so sound 2's byte
    // offset of 2000 lands 1000 values in.
    EXPECT_EQ(entries[0].samples, bank.monoData.get());
    EXPECT_EQ(entries[2].samples, bank.monoData.get() + 1000);
    EXPECT_EQ(entries[1].samples, bank.stereoData.get());
    for (std::uint32_t index = 0; index < 3; ++index) bank.waitForSound(index);
    EXPECT_EQ(samplesOf(0), monoFromStart(0, 1000));
    EXPECT_EQ(samplesOf(2), monoFromStart(1000, 500));
    EXPECT_EQ(samplesOf(1), decodeFromStart(stereoOgg));
    // Value 1100 of the sawtooth is 200 × (1100 mod 30) − 3000 = 1000, and the decode only has to
    // come within 400 of it.
    EXPECT_NEAR(entries[2].samples[100], mono[1100], 400);
    EXPECT_EQ(bank.findSound(941), 2u);
    // With no damage present, reportDamage returns and the test carries on.
    bank.reportDamage();
    bank.unload();
    EXPECT_EQ(bank.monoData, nullptr);
    EXPECT_EQ(bank.monoFile.data, nullptr);
}

TEST_F(BankFiles, TheFirstRequestForASoundWaitsForThatSoundAlone) {
    writeBanks();
    // No background threads, so only waitForSound decodes and the sentinel fill shows which
    // stretches were written.
    bank.decodingThreads = 0;
    load();
    constexpr std::int16_t untouched = 0x5A5A;
    // 0x5A5A marks values nobody decoded. With no threads running, this overwrite comes before any
    // decoding.
    std::fill_n(bank.monoData.get(), 1500, untouched);
    std::fill_n(bank.stereoData.get(), 600, untouched);
    bank.waitForSound(2);
    EXPECT_EQ(samplesOf(2), monoFromStart(1000, 500));
    EXPECT_EQ(samplesOf(0), std::vector<std::int16_t>(1000, untouched));
    EXPECT_EQ(samplesOf(1), std::vector<std::int16_t>(600, untouched));
}

TEST_F(BankFiles, ASoundPlayedBeforeItIsDecodedStartsAtItsFirstFrame) {
    writeBanks();
    // Nothing decodes the sound before play, yet its first frames must still come out as decoded
    // values.
    bank.decodingThreads = 0;
    load();
    AudioBus bus;
    bus.bank = &bank;
    bus.setVoiceCount(8);
    bus.volume.store({0.0f, 0.0f, 6.0f});
    bus.play(2, {}, {});
    bus.render(512);
    const std::vector<std::int16_t> expected = monoFromStart(1000, 500);
    for (std::size_t frame = 0; frame < 500; ++frame) {
        // The mix is interleaved left and right, and the mono sound appears unchanged in both.
        ASSERT_EQ(bus.mix[2 * frame], expected[frame]) << frame;
        ASSERT_EQ(bus.mix[2 * frame + 1], expected[frame]) << frame;
    }
    EXPECT_EQ(bus.mix[2 * 500], 0.0f) << "and ends after its last";
}

TEST_F(BankFiles, RawModeUsesTheMappedFilesAsTheyAre) {
    // Twice the value count gives 3000 and 1200 bytes, the table's sizes, so raw mode accepts
    // these files with no decoding.
    writeFile(folder / "audio_mono.raw", mono.data(), 2 * mono.size());
    writeFile(folder / "audio_stereo.raw", stereo.data(), 2 * stereo.size());
    bank.mode = SoundBank::rawMode;
    load();
    // In raw mode the entries point straight into the mapped file.
    EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(entries[0].samples), bank.monoFile.data);
    bank.waitForSound(2);
    EXPECT_EQ(entries[2].samples[499], mono[1499]);
    EXPECT_EQ(entries[1].samples[599], stereo[599]);
    bank.unload();
    EXPECT_EQ(bank.monoFile.data, nullptr);
}

using BankFilesDeathTest = BankFiles;

TEST_F(BankFilesDeathTest, AFileThatDoesNotMatchTheTableEndsTheProgram) {
    writeBanks();
    // EXPECT_EXIT runs load in a child process, so the parent's bank stays unloaded while each
    // table change carries over to the later cases.
    table.stereoBytes = 1000;
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_stereo.ogg does not match the generated code");
    // Both sizes are now wrong, and the report must name the mono file.
    table.monoBytes = 4000;
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_mono.ogg does not match the generated code")
        << "the mono file is named when both fail";
    // Re-encoding the 1500 mono values as two channels gives a 750-frame stereo stream where the
    // table expects one channel.
    monoOgg = encodeOggVorbis(mono, 2);
    writeBanks();
    table.monoBytes = 6000;
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_mono.ogg does not match the generated code")
        << "wrong channel count";
    // The stereo file is missing while the mono mismatch is still in place, and the missing file
    // is what gets reported.
    fs::remove(folder / "audio_stereo.ogg");
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_stereo.ogg cannot be opened");
}

// The files' pages are intact, but the mono stream states 10000 frames more than its
// audio holds, more than a decoded packet's last frames reach past it, so only
// decoding its last sound finds the damage.
struct ShortBankFiles : BankFiles {
    ShortBankFiles() {
        // The stream states 11500 frames against 1500 real ones. Entry 2 grows to 10500 values
        // (11500 − 1000) and the table to 23000 bytes, so the size check at load passes and only
        // decoding finds the shortfall.
        monoOgg = withStatedFrames(monoOgg, 11500);
        entries[2].valueCount = 10500;
        table.monoBytes = 23000;
        writeBanks();
    }
};
using ShortBankFilesDeathTest = ShortBankFiles;

TEST_F(ShortBankFilesDeathTest, PlayingASoundOfADamagedFileEndsTheProgram) {
    bank.decodingThreads = 0;
    load();
    // Sound 0's first 1000 values lie inside the real audio and decode without a report.
    bank.waitForSound(0);
    EXPECT_EXIT(bank.waitForSound(2), testing::ExitedWithCode(1), "audio_mono.ogg is truncated or corrupt");
}

// Found by the threads started with the decoding, or by the one that hurrying it adds.
TEST_F(ShortBankFilesDeathTest, DamageFoundInTheBackgroundEndsTheProgramAtTheNextCheck) {
    // Runs inside the death-test child: it loads, optionally starts the hurrying thread, then
    // polls reportDamage for up to a minute. Exit code 2 means no report came, which fails the
    // expectation of code 1.
    const auto reportWithin = [&](std::chrono::seconds limit, bool hurried) {
        load();
        if (hurried) bank.hurryDecoding();
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) bank.reportDamage();
        std::exit(2);
    };
    EXPECT_EXIT(reportWithin(std::chrono::seconds(60), false), testing::ExitedWithCode(1),
                "audio_mono.ogg is truncated or corrupt");
    // With no decoding threads, only the thread that hurryDecoding adds can find the damage.
    bank.decodingThreads = 0;
    EXPECT_EXIT(reportWithin(std::chrono::seconds(60), true), testing::ExitedWithCode(1),
                "audio_mono.ogg is truncated or corrupt")
        << "by the hurrying thread alone";
    bank.decodingThreads = 1;
    // The stereo stream now states 10300 frames against 300 real ones, giving 20600 values and
    // 41200 bytes.
    stereoOgg = withStatedFrames(stereoOgg, 10300);
    entries[1].valueCount = 20600;
    table.stereoBytes = 41200;
    writeBanks();
    EXPECT_EXIT(reportWithin(std::chrono::seconds(60), false), testing::ExitedWithCode(1),
                "audio_mono.ogg is truncated or corrupt")
        << "the mono file is named when both are damaged";
}

TEST_F(BankFilesDeathTest, ASoundOfAFileWithADamagedPageIsNeverPlayed) {
    mono = noise(60000);
    monoOgg = encodeOggVorbis(mono, 1);
    const std::vector<std::size_t> pages = oggPageStarts(monoOgg);
    // Flipping one bit 100 bytes into the middle page breaks that page's checksum while the stated
    // length stays right.
    monoOgg[pages[pages.size() / 2] + 100] ^= 0x01;
    // Sound 0 takes values 0 to 39999 and sound 2 takes the last 20000 from byte 80000. 120000
    // bytes is 60000 values × 2.
    entries[0].valueCount = 40000;
    entries[2] = {1, 20000, 80000, nullptr};
    table.monoBytes = 120000;
    writeBanks();
    bank.decodingThreads = 0;
    load();
    // The stereo sound lives in the other file and decodes normally. Sound 0 is expected to reach
    // the damaged page of the mono file.
    bank.waitForSound(1);
    EXPECT_EXIT(bank.waitForSound(0), testing::ExitedWithCode(1), "audio_mono.ogg is truncated or corrupt");
}

TEST_F(BankFilesDeathTest, ARawFileShorterThanItsEntriesEndsTheProgram) {
    // Two bytes short of the table's 3000, which load reports by size before anything plays.
    writeFile(folder / "audio_mono.raw", mono.data(), 2 * mono.size() - 2);
    writeFile(folder / "audio_stereo.raw", stereo.data(), 2 * stereo.size());
    bank.mode = SoundBank::rawMode;
    EXPECT_EXIT(load(), testing::ExitedWithCode(1), "audio_mono.raw is 2998 bytes where 3000 were expected");
}

}  // namespace
