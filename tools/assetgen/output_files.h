// Writing the generator's results: LZ4 blocks, plain files, the generated C++
// tables, and the review material (contact sheet, WAV files).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetgen/picture.h"
#include "tools/assetgen/sdf_font.h"
#include "tools/assetgen/synth.h"
#include "tools/assetgen/texture_atlas.h"

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void writeTextIfChanged(const std::filesystem::path& path, const std::string& text);
void writeLz4Block(const std::filesystem::path& path, const std::vector<std::uint8_t>& data);

std::string atlasSource(const TextureAtlas& atlas);
std::string fontSource(const FontAtlas& din, const FontAtlas& comic);

// One row per sound for soundSource, holding its channel count, its count of sample values and its
// byte offset. The mono and stereo byte totals are passed to soundSource beside the rows.
struct BankEntry {
    int channels;
    std::uint64_t valueCount;
    std::uint64_t byteOffset;
};
std::string soundSource(const std::vector<BankEntry>& entries, std::int64_t monoBytes, std::int64_t stereoBytes);

void writeContactSheets(const std::filesystem::path& folder, const std::vector<Picture>& frames,
                        const std::vector<Picture>& effects);
void writeLineup(const std::filesystem::path& path, const std::vector<FrameSpec>& specs, const std::vector<Picture>& frames);
void writeFontSheet(const std::filesystem::path& path, const FontAtlas& font);
// Takes a whole Sound, whose data is interleaved when channels is 2, as synthesiseSound builds its
// stereo sounds.
void writeWav(const std::filesystem::path& path, const Sound& sound);
