// The asset generator: draws the texture atlas, renders the two font atlases,
// synthesises the sound banks, and writes the C++ tables that describe them.
//   assetgen GAME_FOLDER SOURCE_FOLDER [REVIEW_FOLDER]
// GAME_FOLDER receives the five files the game loads, SOURCE_FOLDER the generated
// tables, REVIEW_FOLDER (optional) contact sheets and WAV files for people.
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <initializer_list>
#include <vector>

#include "tools/assetgen/output_files.h"
#include "tools/assetgen/sound_recipes.h"
#include "tools/assetgen/vorbis_bank.h"

namespace fs = std::filesystem;

namespace {

struct Folders {
    fs::path game, source, review;
};

// Runs independent jobs side by side; the first failure is rethrown once all have ended.
void runTogether(std::initializer_list<std::function<void()>> jobs) {
    std::vector<std::future<void>> running;
    for (const std::function<void()>& job : jobs) running.push_back(std::async(std::launch::async, job));
    for (std::future<void>& job : running) job.wait();
    for (std::future<void>& job : running) job.get();
}

void buildTextures(const Folders& folders) {
    const std::vector<FrameSpec> frameSpecs = atlasFrameSpecs();
    const std::vector<FrameSpec> effectSpecs = effectFrameSpecs();
    std::vector<Picture> frames(frameSpecs.size()), effects(effectSpecs.size());
    auto render = [&](int i) {
        const int count = int(frameSpecs.size());
        if (i < count)
            frames[i] = renderFrame(frameSpecs[i], 0xa71a5000ull + std::uint64_t(i));
        else
            effects[i - count] = renderFrame(effectSpecs[i - count], 0xeffec700ull + std::uint64_t(i - count));
    };
    parallelFor(int(frameSpecs.size() + effectSpecs.size()), render);
    const TextureAtlas atlas = buildTextureAtlas(frameSpecs, frames, effectSpecs, effects);
    writeLz4Block(folders.game / "textures.lz4", atlas.texels);
    writeTextIfChanged(folders.source / "atlas_table.cpp", atlasSource(atlas));
    if (!folders.review.empty()) {
        writeContactSheets(folders.review, frames, effects);
        writeLineup(folders.review / "lineup.png", frameSpecs, frames);
    }
}

void buildFonts(const Folders& folders) {
    const FontStyle din{"din", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", 320, 0x42480001u,
                        {' ', 0, 0, 0, 0, -4, 46, 7.74f},
                        {{'A', 1, 3, 25, 38, -4, 16, 16.67f}, {'a', 52, 286, 22, 31, -3, 24, 15.88f}}};
    const FontStyle comic{"comic", "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", 576, 0x42480000u,
                          {' ', 0, 0, 0, 0, -4, 46, 22.72f},
                          {{'A', 1, 3, 44, 59, -2, -2, 38.78f}, {'W', 149, 3, 59, 57, 0, -1, 57.23f}}};
    const FontAtlas dinAtlas = buildFontAtlas(din);
    const FontAtlas comicAtlas = buildFontAtlas(comic);
    writeLz4Block(folders.game / "font_din.lz4", dinAtlas.rgba);
    writeLz4Block(folders.game / "font_comic.lz4", comicAtlas.rgba);
    writeTextIfChanged(folders.source / "font_descriptors.cpp", fontSource(dinAtlas, comicAtlas));
    if (!folders.review.empty()) {
        writeFontSheet(folders.review / "font_din.png", dinAtlas);
        writeFontSheet(folders.review / "font_comic.png", comicAtlas);
    }
}

// Encodes one bank, decodes it as the game will, and fills its entries' sizes.
// The codec can push a sharp noisy attack past its synthesised peak: a sound
// that decodes above -1 dBFS is turned down by the excess and the bank encoded again.
std::int64_t writeBank(const fs::path& path, std::vector<Sound>& sounds, int channels, int serial,
                       std::vector<BankEntry>& entries) {
    std::vector<Sound*> members;
    std::vector<int> indices;
    for (std::size_t i = 0; i < sounds.size(); ++i)
        if (sounds[i].channels == channels) {
            members.push_back(&sounds[i]);
            indices.push_back(int(i));
        }
    constexpr double ceiling = 0.88;  // just under -1 dBFS
    std::vector<std::uint8_t> file;
    DecodedBank decoded;
    for (int round = 0; round < 4; ++round) {
        file = encodeVorbisBank(std::vector<const Sound*>(members.begin(), members.end()), channels, serial);
        decoded = decodeVorbisBank(file);
        bool turnedDown = false;
        std::size_t at = 0;
        for (Sound* sound : members) {
            const std::size_t values = sound->data.size();
            int peak = 0;
            for (std::size_t i = at; i < at + values && i < decoded.data.size(); ++i)
                peak = std::max(peak, std::abs(int(decoded.data[i])));
            at += values;
            if (peak / 32768.0 <= ceiling) continue;
            for (float& v : sound->data) v *= float(ceiling * 0.97 * 32768.0 / peak);
            turnedDown = true;
        }
        if (!turnedDown) break;
    }
    writeFile(path, file);
    std::uint64_t offset = 0, written = 0;
    for (std::size_t k = 0; k < members.size(); ++k) {
        const std::uint64_t values = std::uint64_t(members[k]->frames()) * channels;
        entries[indices[k]] = {channels, values, offset};
        offset += values * 2;
        written += values;
    }
    if (decoded.channels != channels || decoded.data.size() != written)
        throw std::runtime_error(fmt::format("{} decodes to {} values where {} were written", path.string(),
                                             decoded.data.size(), written));
    return std::int64_t(decoded.data.size()) * 2;
}

void buildSounds(const Folders& folders) {
    const int count = lastSoundId - firstSoundId + 1;
    std::vector<Sound> sounds(count);
    auto make = [&](int i) { sounds[i] = synthesiseSound(firstSoundId + i); };
    parallelFor(count, make);
    std::vector<BankEntry> entries(count);
    // The banks hold disjoint sounds and fill disjoint entries, so they encode together.
    std::int64_t mono = 0, stereo = 0;
    runTogether({[&] { mono = writeBank(folders.game / "audio_mono.ogg", sounds, 1, 0x4d4f4e4f, entries); },
                 [&] { stereo = writeBank(folders.game / "audio_stereo.ogg", sounds, 2, 0x53544552, entries); }});
    writeTextIfChanged(folders.source / "sound_table.cpp", soundSource(entries, mono, stereo));
    if (!folders.review.empty()) {
        fs::create_directories(folders.review / "sounds");
        for (int i = 0; i < count; ++i)
            writeWav(folders.review / "sounds" / fmt::format("{}.wav", firstSoundId + i), sounds[i]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: assetgen GAME_FOLDER SOURCE_FOLDER [REVIEW_FOLDER]\n");
        return 2;
    }
    Folders folders{argv[1], argv[2], argc > 3 ? fs::path(argv[3]) : fs::path()};
    try {
        for (const fs::path& p : {folders.game, folders.source, folders.review})
            if (!p.empty()) fs::create_directories(p);
        // The build waits on the generator alone: its three kinds of asset share nothing.
        runTogether({[&] { buildTextures(folders); }, [&] { buildFonts(folders); }, [&] { buildSounds(folders); }});
    } catch (const std::exception& e) {
        fmt::print(stderr, "assetgen: {}\n", e.what());
        return 1;
    }
    return 0;
}
