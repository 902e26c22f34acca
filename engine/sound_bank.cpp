#include "engine/sound_bank.h"

#include <algorithm>
#include <thread>

namespace {

std::filesystem::path withExtension(const std::filesystem::path& path, const char* extension) {
    std::filesystem::path full = path;
    full += extension;
    return full;
}

// How far a bank's entries reach into its data, in bytes.
std::uint64_t bankExtent(std::span<const SoundEntry> entries, std::uint8_t channels) {
    std::uint64_t extent = 0;
    for (const SoundEntry& entry : entries) {
        if (entry.channels == channels) {
            extent = std::max(extent, entry.byteOffset + 2 * entry.valueCount);
        }
    }
    return extent;
}

const std::int16_t* samplesAt(const std::uint8_t* base, std::uint64_t byteOffset) {
    return reinterpret_cast<const std::int16_t*>(base + byteOffset);
}

}  // namespace

void SoundBank::load(const SoundTable& table, const std::filesystem::path& monoPath,
                     const std::filesystem::path& stereoPath) {
    entries = table.entries;
    ids = table.ids;
    monoBytes = table.monoBytes;
    stereoBytes = table.stereoBytes;
    const char* extension = mode == vorbisMode ? ".ogg" : ".raw";
    const std::filesystem::path monoFileName = withExtension(monoPath, extension);
    const std::filesystem::path stereoFileName = withExtension(stereoPath, extension);
    // Raw files are played as mapped, so they must hold every sample the entries reach;
    // decoded files are checked against the generated sizes instead.
    monoFile = mapFile(monoFileName, mode == rawMode ? bankExtent(entries, 1) : 0);
    stereoFile = mapFile(stereoFileName, mode == rawMode ? bankExtent(entries, 2) : 0);
    const std::uint8_t* monoBase = monoFile.data;
    const std::uint8_t* stereoBase = stereoFile.data;
    if (mode == vorbisMode) {
        const char* monoError = nullptr;
        std::thread worker([&] { monoError = decodeVorbisBank(monoFile, 1, monoBytes, monoData); });
        const char* stereoError = decodeVorbisBank(stereoFile, 2, stereoBytes, stereoData);
        worker.join();
        if (monoError != nullptr) {
            fatalDataError(monoFileName, monoError);
        }
        if (stereoError != nullptr) {
            fatalDataError(stereoFileName, stereoError);
        }
        unmapFile(monoFile);
        unmapFile(stereoFile);
        monoBase = reinterpret_cast<const std::uint8_t*>(monoData.get());
        stereoBase = reinterpret_cast<const std::uint8_t*>(stereoData.get());
    }
    for (SoundEntry& entry : entries) {
        // The mixer only reads; the pointer is not const because the table's record says so.
        const std::uint8_t* base = entry.channels == 1 ? monoBase : stereoBase;
        entry.samples = const_cast<std::int16_t*>(samplesAt(base, entry.byteOffset));
    }
}

std::uint32_t SoundBank::findSound(SoundId id) const {
    const auto found = std::lower_bound(ids.begin(), ids.end(), id);
    if (found == ids.end() || *found != id) {
        return soundNotFound;
    }
    return static_cast<std::uint32_t>(found - ids.begin());
}

std::vector<std::uint32_t> SoundBank::findSounds(std::span<const SoundId> soundIds) const {
    std::vector<std::uint32_t> indices;
    for (const SoundId id : soundIds) {
        const std::uint32_t index = findSound(id);
        if (index != soundNotFound) {
            indices.push_back(index);
        }
    }
    return indices;
}

void SoundBank::unload() {
    unmapFile(monoFile);
    unmapFile(stereoFile);
    monoData.reset();
    stereoData.reset();
    for (SoundEntry& entry : entries) {
        entry.samples = nullptr;
    }
}
