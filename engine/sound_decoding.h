// The decoding of the Ogg Vorbis sound banks after they are loaded. Background threads
// first check each file's pages, then decode the sounds longest first; a sound wanted
// before its turn is decoded at once on the thread that wants it, or waited for while
// another thread has it in hand. Each sound is decoded from its own first frame
// straight into its place in its bank's data, which nothing else writes.
// The threads started with the decoding run at low priority, so that on few cores the
// program's start is not slowed by sounds it does not need yet; once it has started,
// hurry adds one of normal priority.
#pragma once

#include "engine/vorbis_reader.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

struct SoundEntry;

// One bank file as the decoding sees it.
struct DecodingBank {
    std::filesystem::path fileName;
    MappedFile file;
    std::int16_t* data = nullptr;  // the decoded bank: a sound's values start at its byteOffset
    VorbisReader requests;         // opened; decodes for the threads that wait for a sound
};

class SoundDecoding {
public:
    // banks[0] holds the mono sounds, banks[1] the stereo ones.
    SoundDecoding(std::span<const SoundEntry> entries, std::array<DecodingBank, 2> banks, std::int32_t threads);
    SoundDecoding(const SoundDecoding&) = delete;
    SoundDecoding& operator=(const SoundDecoding&) = delete;

    // Adds a background thread of normal priority; only the first call does.
    void hurry();
    // Returns once the sound's values are in place; false when its file turned out damaged.
    bool waitFor(std::uint32_t sound);
    // Null while no damage was found. Otherwise waits until the background threads
    // have finished and returns the damaged file, the mono one when both are.
    const std::filesystem::path* damagedFile();

private:
    enum class State : std::uint8_t { Waiting, Running, Done, Damaged };

    // Jobs 0 and 1 check the pages of banks 0 and 1; job 2 + k decodes sound k.
    static constexpr std::uint32_t firstSoundJob = 2;

    std::size_t bankOf(std::uint32_t job) const;
    bool claim(std::uint32_t job);
    void run(std::uint32_t job, VorbisReader& reader);
    bool await(std::uint32_t job);
    void startThread(bool lowPriority);
    void decodeInBackground(const std::stop_token& stop);

    std::span<const SoundEntry> entries;
    std::array<DecodingBank, 2> banks;
    std::vector<std::uint32_t> order;  // the checks, then the sounds longest first
    std::vector<std::atomic<State>> states;
    std::array<std::atomic<bool>, 2> damaged{};
    std::mutex mutex;
    std::condition_variable changed;
    std::int32_t running = 0;  // background threads not yet finished; guarded by mutex
    bool hurried = false;
    std::mutex requests;       // the banks' request readers serve one thread at a time
    std::vector<std::jthread> threads;  // last: they stop and join before the rest goes
};
