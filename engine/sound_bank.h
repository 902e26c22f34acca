// The game's sounds: two banks in memory, and the generated table that says where
// each sound lies in them. Ogg Vorbis banks are decoded after loading, each sound by
// the time it first plays (engine/sound_decoding.h).
#pragma once

#include "engine/platform.h"
#include "engine/sound_decoding.h"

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
    static constexpr std::int32_t vorbisMode = 1;  // ".ogg": decoded after loading

    std::int32_t mode = vorbisMode;
    // Threads that decode the sounds after loading, at low priority; with none, each
    // sound is decoded only when it is first waited for or once hurryDecoding is called.
    std::int32_t decodingThreads = 1;
    MappedFile monoFile;
    MappedFile stereoFile;
    LargeArray<std::int16_t> monoData;
    LargeArray<std::int16_t> stereoData;
    std::int32_t monoBytes = 0;
    std::int32_t stereoBytes = 0;
    std::span<SoundEntry> entries;
    std::span<const SoundId> ids;
    std::unique_ptr<SoundDecoding> decoding;  // Ogg Vorbis banks from load to unload

    // Paths without extension. Maps and checks both files, and starts decoding Ogg
    // Vorbis banks. A file found missing or damaged ends the program through
    // fatalDataError, here or when waitForSound or reportDamage finds it.
    void load(const SoundTable& table, const std::filesystem::path& monoPath, const std::filesystem::path& stereoPath);
    // Returns once the sound's samples are in place, decoding them on this thread when
    // no other has begun them. Only the game thread plays sounds, so only it waits.
    void waitForSound(std::uint32_t index) const;
    // Ends the program through fatalDataError once the decoding has found a damaged
    // file; otherwise returns at once.
    void reportDamage() const;
    // The decoding threads start at low priority, out of the way of the program's
    // start; once it has started, this adds one of normal priority.
    void hurryDecoding();
    std::uint32_t findSound(SoundId id) const;
    std::vector<std::uint32_t> findSounds(std::span<const SoundId> soundIds) const;
    void unload();
};

// Opens an Ogg Vorbis bank file with reader and checks it against the generated
// channel count and decoded size. Returns null when it matches, else the reason for
// the failure. Damage inside the file shows when it is decoded.
const char* openVorbisBank(VorbisReader& reader, const MappedFile& file, std::int32_t channels,
                           std::int32_t expectedBytes);
