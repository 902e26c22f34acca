/*
 * Tests the texture loaders on files written into a scratch folder, without a graphics device. The
 * fixture writes raw bytes or a single LZ4 block, and report builds the regular expression each
 * death test matches. In these tests a file that is missing, short, over-long after decoding or
 * not decodable ends the process with exit code 1 and a message naming the file and its path.
 * ArrayTextureLoad splits a load into start and then finish or drop, and the tests check which of
 * those steps reports the damage.
 */
#include "engine/array_texture.h"
#include "engine/lz4_file.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <lz4.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The size the loader expects for 2048 by 2048 by 4 layers at 4 bytes each: 67108864, the figure
// in the messages below; the other tests follow the same rule, with 4 by 4 by 1 giving 64 and 16
// by 16 by 1 giving 1024.
constexpr std::int32_t atlasBytes = 2048 * 2048 * 4 * 4;

// A scratch folder per test; the loaders run without a graphics device.
class TextureFiles : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from sharing or deleting
        // each other's folder.
        folder = fs::temp_directory_path() / ("brimfall-textures-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    // Removes the folder with every file a test wrote, so no file carries over into the next test.
    void TearDown() override { fs::remove_all(folder); }

    // Writes the bytes verbatim and returns the path, so a test can pass it straight to a loader.
    fs::path write(const char* name, const std::vector<char>& bytes) {
        const fs::path file = folder / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return file;
    }

    // Compresses into one bare LZ4 block: the buffer is sized to the worst case from
    // LZ4_compressBound, then cut to the length the compressor returns.
    fs::path writeLz4(const char* name, const std::vector<char>& decoded) {
        std::vector<char> block(std::size_t(LZ4_compressBound(int(decoded.size()))));
        block.resize(std::size_t(LZ4_compress_default(decoded.data(), block.data(), int(decoded.size()), int(block.size()))));
        return write(name, block);
    }

    // Dots and parentheses are escaped so they match literally, but reason is inserted as it
    // stands, so a caller can put a pattern in it, as the -[0-9]+ below.
    static std::string report(const fs::path& file, const std::string& reason) {
        return fmt::format("^{} {}\\.\n\nMissing or damaged data files\\. Try reinstalling\\. \\({}\\)\n$",
                           file.filename().string(), reason, file.string());
    }

    fs::path folder;
};

TEST_F(TextureFiles, MissingAtlasCannotBeOpened) {
    const fs::path file = folder / "textures.lz4";
    EXPECT_EXIT(loadArrayTexture(file, 2048, 2048, 4), testing::ExitedWithCode(1), report(file, "cannot be opened"));
}

TEST_F(TextureFiles, AtlasOneByteShortIsFatal) {
    // One byte short of atlasBytes: the message gives the decoded length, 67108863, against
    // 67108864.
    const fs::path file = writeLz4("textures.lz4", std::vector<char>(atlasBytes - 1, 7));
    EXPECT_EXIT(loadArrayTexture(file, 2048, 2048, 4), testing::ExitedWithCode(1),
                report(file, "decodes to 67108863 bytes where 67108864 were expected"));
}

TEST_F(TextureFiles, NotLz4AtAllGivesTheDecodersNegativeResult) {
    // Sixty-four 0xff bytes are not a valid LZ4 block, so the decoder returns a negative count,
    // and the message prints that count as the decoded size.
    const fs::path file = write("textures.lz4", std::vector<char>(64, char(0xff)));
    EXPECT_EXIT(loadArrayTexture(file, 2048, 2048, 4), testing::ExitedWithCode(1),
                report(file, "decodes to -[0-9]+ bytes where 67108864 were expected"));
}

TEST_F(TextureFiles, ShortRawTextureIsFatal) {
    // 63 bytes against the 64 that 4 by 4 by 1 layer needs.
    const fs::path file = write("font.raw", std::vector<char>(4 * 4 * 4 - 1));
    EXPECT_EXIT(loadArrayTexture(file, 4, 4, 1), testing::ExitedWithCode(1),
                report(file, "is 63 bytes where 64 were expected, so it is truncated or corrupt"));
}

// Capital letters are not the LZ4 extension: such a file is read raw, so a
// longer raw file loads and an LZ4 block of the wrong length is "truncated".
TEST_F(TextureFiles, RawFilesLoadAndCapitalExtensionIsRaw) {
    // A raw file longer than needed loads; only a short one is refused.
    loadArrayTexture(write("long.raw", std::vector<char>(65)), 4, 4, 1);
    loadArrayTexture(write("exact.LZ4", std::vector<char>(64)), 4, 4, 1);
    // Sixty-four equal bytes compress to well under 64, so this file, read raw, is short.
    const fs::path file = writeLz4("small.LZ4", std::vector<char>(64, 1));
    EXPECT_EXIT(loadArrayTexture(file, 4, 4, 1), testing::ExitedWithCode(1), "truncated or corrupt");
}

// The decoding runs on a thread of its own: a damaged file is reported when the image
// is made, on the thread that makes it.
TEST_F(TextureFiles, ABackgroundLoadReportsADamagedFileWhenItFinishes) {
    // 1000 decoded bytes where 16 by 16 by 1 needs 1024.
    const fs::path file = writeLz4("textures.lz4", std::vector<char>(1000, 7));
    const auto startThenFinish = [&] {
        ArrayTextureLoad load;
        load.start(file, 16, 16, 1);
        // The line proves that start returned and that the failure surfaces only in finish.
        std::fputs("started\n", stderr);
        load.finish();
    };
    EXPECT_EXIT(startThenFinish(), testing::ExitedWithCode(1),
                "^started\n" + report(file, "decodes to 1000 bytes where 1024 were expected").substr(1));
    ArrayTextureLoad missing;
    // A file that cannot be opened fails in start itself, not later on the thread.
    EXPECT_EXIT(missing.start(folder / "font_din.lz4", 16, 16, 1), testing::ExitedWithCode(1),
                report(folder / "font_din.lz4", "cannot be opened"));
}

// A run that draws no frame drops the texels without a graphics device, yet a
// damaged file ends it as it would end the game.
TEST_F(TextureFiles, ADroppedLoadChecksItsFileAndMakesNoImage) {
    ArrayTextureLoad intact;
    intact.start(writeLz4("intact.lz4", std::vector<char>(1024, 7)), 16, 16, 1);
    // An intact file that is dropped must not end the process.
    intact.drop();
    const fs::path file = writeLz4("textures.lz4", std::vector<char>(1000, 7));
    const auto startThenDrop = [&] {
        ArrayTextureLoad load;
        load.start(file, 16, 16, 1);
        load.drop();
    };
    EXPECT_EXIT(startThenDrop(), testing::ExitedWithCode(1),
                report(file, "decodes to 1000 bytes where 1024 were expected"));
}

TEST_F(TextureFiles, Lz4FileDecodesExactly) {
    std::vector<char> decoded(1000);
    // Bytes that vary keep a decode that misplaced data from passing the comparison.
    for (std::size_t i = 0; i < decoded.size(); ++i) decoded[i] = char(i * 31 % 251);
    const fs::path file = writeLz4("font_din.lz4", decoded);
    std::vector<char> out(decoded.size());
    decodeLz4File(file, out.data(), std::int32_t(out.size()));
    EXPECT_EQ(out, decoded);
    // A buffer one byte larger is refused: the decoded length must equal the given size exactly.
    std::vector<char> larger(decoded.size() + 1);
    EXPECT_EXIT(decodeLz4File(file, larger.data(), std::int32_t(larger.size())), testing::ExitedWithCode(1),
                report(file, "decodes to 1000 bytes where 1001 were expected"));
}

}  // namespace
