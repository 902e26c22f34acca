/*
 * Loads the two sound banks: load maps both files and points each table entry at its samples. Raw
 * banks are read straight from the mapping. Ogg Vorbis banks are checked, given arrays for their
 * decoded values and handed to a SoundDecoding, so their entries point into arrays that fill over
 * time and waitForSound must come before a sound's samples are read. unload undoes load, the
 * decoding first.
 */
#include "engine/sound_bank.h"

#include <algorithm>

namespace {

constexpr const char* damagedReason = "is truncated or corrupt";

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
            // Two bytes per value: an entry at offset 1000 with 300 values reaches 1600.
            extent = std::max(extent, entry.byteOffset + 2 * entry.valueCount);
        }
    }
    return extent;
}

const std::int16_t* samplesAt(const std::uint8_t* base, std::uint64_t byteOffset) {
    return reinterpret_cast<const std::int16_t*>(base + byteOffset);
}

// Checks the file and makes room for its decoded values; a damaged file ends the program.
DecodingBank openBank(const std::filesystem::path& fileName, const MappedFile& file, std::int32_t channels,
                      std::int32_t bytes, LargeArray<std::int16_t>& data) {
    DecodingBank bank{fileName, file, nullptr, {}};
    if (const char* failure = openVorbisBank(bank.requests, file, channels, bytes)) {
        fatalDataError(fileName, failure);
    }
    // The decoded size counts bytes of i16 values, so bytes / 2 values are allocated; bank.data
    // then points into the array the decoding will fill.
    data = makeLargeArray<std::int16_t>(static_cast<std::size_t>(bytes / 2));
    bank.data = data.get();
    return bank;
}

}  // namespace

const char* openVorbisBank(VorbisReader& reader, const MappedFile& file, std::int32_t channels,
                           std::int32_t expectedBytes) {
    if (!reader.open(file)) {
        return "cannot be decoded";
    }
    const auto expectedValues = static_cast<std::uint64_t>(expectedBytes / 2);
    // channels 2 and expectedBytes 4000 mean 2000 values, so the file must hold 1000 frames.
    if (reader.channels() != channels || static_cast<std::uint64_t>(channels) * reader.frames() != expectedValues) {
        return "does not match the generated code";
    }
    return nullptr;
}

void SoundBank::load(const SoundTable& table, const std::filesystem::path& monoPath,
                     const std::filesystem::path& stereoPath) {
    // The earlier decoding is destroyed before the table and the files it works on are replaced.
    decoding.reset();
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
        DecodingBank mono = openBank(monoFileName, monoFile, 1, monoBytes, monoData);
        DecodingBank stereo = openBank(stereoFileName, stereoFile, 2, stereoBytes, stereoData);
        decoding = std::make_unique<SoundDecoding>(entries, std::array{std::move(mono), std::move(stereo)},
                                                   decodingThreads);
        // In Vorbis mode the entries point into the decoded arrays, not into the mapped files.
        monoBase = reinterpret_cast<const std::uint8_t*>(monoData.get());
        stereoBase = reinterpret_cast<const std::uint8_t*>(stereoData.get());
    }
    for (SoundEntry& entry : entries) {
        // The mixer only reads; the pointer is not const because the table's record says so.
        const std::uint8_t* base = entry.channels == 1 ? monoBase : stereoBase;
        entry.samples = const_cast<std::int16_t*>(samplesAt(base, entry.byteOffset));
    }
}

void SoundBank::waitForSound(std::uint32_t index) const {
    // A failed wait ends the program through reportDamage when the decoding names a damaged file.
    if (decoding && !decoding->waitFor(index)) {
        reportDamage();
    }
}

void SoundBank::hurryDecoding() {
    if (decoding) decoding->hurry();
}

void SoundBank::reportDamage() const {
    if (!decoding) {
        return;
    }
    if (const std::filesystem::path* file = decoding->damagedFile()) {
        fatalDataError(*file, damagedReason);
    }
}

std::uint32_t SoundBank::findSound(SoundId id) const {
    // ids ascend and entries are in id order, so the position found is the entry's index: ids {3,
    // 7, 9} give 1 for 7, while 8 lands on 9 and so gives soundNotFound.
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
        // Unknown ids are dropped, so the result can be shorter than soundIds and its positions
        // need not line up with them.
        if (index != soundNotFound) {
            indices.push_back(index);
        }
    }
    return indices;
}

void SoundBank::unload() {
    // The decoding goes first because its banks point into monoData and stereoData, which are
    // freed below; the samples are then cleared so no entry points into freed memory.
    decoding.reset();
    unmapFile(monoFile);
    unmapFile(stereoFile);
    monoData.reset();
    stereoData.reset();
    for (SoundEntry& entry : entries) {
        entry.samples = nullptr;
    }
}
