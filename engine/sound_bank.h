// The game's sounds: two banks decoded whole into memory, and the generated table
// that says where each sound lies in them.
#pragma once

#include "engine/platform.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

using SoundId = std::uint32_t;

struct SoundEntry {
    std::uint8_t channels;     // 1 in the mono bank, 2 in the stereo bank
    std::uint64_t valueCount;  // i16 values: frames x channels
    std::uint64_t byteOffset;  // start in the decoded data of its bank
    std::int16_t* samples;     // set when the bank is loaded
};

// The generated description of both bank files; the files must match it.
struct SoundTable {
    std::span<SoundEntry> entries;  // in id order
    std::span<const SoundId> ids;   // ascending
    std::int32_t monoBytes = 0;     // decoded size of each file
    std::int32_t stereoBytes = 0;
};

inline constexpr std::uint32_t soundNotFound = 0xFFFFFFFFu;

struct SoundBank {
    static constexpr std::int32_t rawMode = 0;     // ".raw": 16-bit samples, used as mapped
    static constexpr std::int32_t vorbisMode = 1;  // ".ogg": decoded at load

    std::int32_t mode = vorbisMode;
    MappedFile monoFile;
    MappedFile stereoFile;
    std::unique_ptr<std::int16_t[]> monoData;
    std::unique_ptr<std::int16_t[]> stereoData;
    std::int32_t monoBytes = 0;
    std::int32_t stereoBytes = 0;
    std::span<SoundEntry> entries;
    std::span<const SoundId> ids;

    // Paths without extension. Every failure ends the program through fatalDataError.
    void load(const SoundTable& table, const std::filesystem::path& monoPath, const std::filesystem::path& stereoPath);
    std::uint32_t findSound(SoundId id) const;
    std::vector<std::uint32_t> findSounds(std::span<const SoundId> soundIds) const;
    void unload();
};

// Decodes a whole Ogg Vorbis bank of the given channel count into a new buffer of
// expectedBytes. Returns null on success, else the reason for the failure.
const char* decodeVorbisBank(const MappedFile& file, std::int32_t channels, std::int32_t expectedBytes,
                             std::unique_ptr<std::int16_t[]>& data);
