// The thin layer between the game and the operating system: clock, sleep,
// memory-mapped data files, large memory blocks, the fatal data-error report and
// the game's folders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

struct Clock {
    static inline double now = 0.0;    // seconds since setupClock, as of the last tick
    static inline double delta = 0.0;  // seconds between the last two ticks
    static void tick();
};
void setupClock();
double secondsSinceSetup();
// Calendar time in seconds.
std::int64_t timeStamp();
// A number from the system's random source, which the game's own generators, repeating
// for the same calls, never draw from.
std::uint64_t systemRandom();
// Sleeps the whole time even when a signal interrupts it.
void sleepMilliseconds(std::uint32_t ms);
// Lets the process's threads of normal priority run first whenever they compete for a
// core with the calling thread. There is no way back: the system does not let a
// process raise a priority without privileges.
void lowerThisThreadsPriority();

struct PlatformInfo {
    std::int32_t platform = 0;
    bool debuggerAttached = false;
};
// Filled once, on the first call; this platform's code is 5.
const PlatformInfo& platformInfo();

struct SafeAreaInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};
SafeAreaInsets safeAreaInsets();

// A read-only view of the first `size` bytes of a file; copying the record does not copy the view.
struct MappedFile {
    const std::uint8_t* data = nullptr;
    std::uint64_t size = 0;
};

// Maps the first expectedSize bytes (the whole file when 0) read-only; every failure
// ends the program through fatalDataError. A longer file is accepted.
MappedFile mapFile(const std::filesystem::path& file, std::uint64_t expectedSize);
// Releases the view; an empty record is left alone.
void unmapFile(MappedFile& mapped);

// Room for large data that is filled once and kept, such as decoded sounds and
// pictures. The system backs it with 2 MB pages where it can, so filling it takes a
// few page faults instead of one per 4 KB; on a virtual machine the faults cost more
// than the filling. A failure ends the program as a failed new does.
struct LargeBlockRelease {
    std::size_t bytes = 0;
    void operator()(void* block) const;
};
template <class T>
using LargeArray = std::unique_ptr<T[], LargeBlockRelease>;
void* allocateLargeBlock(std::size_t bytes);
template <class T>
LargeArray<T> makeLargeArray(std::size_t count) {
    return LargeArray<T>(static_cast<T*>(allocateLargeBlock(count * sizeof(T))), {count * sizeof(T)});
}

// Reports a missing or damaged data file on standard error and exits with code 1.
[[noreturn]] void fatalDataError(const std::filesystem::path& file, std::string_view reason);

// The running executable's folder, or the working folder when it cannot be told.
std::filesystem::path executableFolder();
// $XDG_DATA_HOME/company/product (default ~/.local/share); creates nothing.
std::filesystem::path userFolderPath(std::string_view company, std::string_view product);
