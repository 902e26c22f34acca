/*
 * Runs the asset generator a second time into a fresh temporary folder and compares each binary
 * and generated source file it writes, byte for byte, with the build's copies.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "tests/assetgen/asset_files.h"

namespace fs = std::filesystem;

// The build already ran the generator; a second run elsewhere must write the same bytes.
TEST(AssetGenerator, TwoRunsWriteIdenticalFiles) {
    // The process id keeps concurrent runs apart, and remove_all clears a leftover folder of the
    // same name.
    const fs::path folder = fs::temp_directory_path() / ("assetgen_rerun_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const std::string command = std::string("\"") + BRIMFALL_ASSETGEN + "\" \"" + (folder / "bin").string() + "\" \"" +
                                (folder / "src").string() + "\"";
    // A nonzero exit status stops the test before any comparison.
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* name : {"textures.lz4", "font_din.lz4", "font_comic.lz4", "audio_mono.ogg", "audio_stereo.ogg"})
        EXPECT_TRUE(readFile((folder / "bin" / name).string()) == readFile(gameFile(name))) << name << " differs";
    for (const char* name : {"atlas_table.cpp", "font_descriptors.cpp", "sound_table.cpp"})
        EXPECT_TRUE(readFile((folder / "src" / name).string()) == readFile(std::string(BRIMFALL_GENERATED_DIR) + "/" + name))
            << name << " differs";
    fs::remove_all(folder);
}
