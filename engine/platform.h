// The thin layer between the game and the operating system: clock, sleep,
// memory-mapped data files, the fatal data-error report and the game's folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

struct Clock {
    static inline double now = 0.0;    // seconds since setupClock, as of the last tick
    static inline double delta = 0.0;  // seconds between the last two ticks
    static void tick();
};
void setupClock();
double secondsSinceSetup();
void sleepMilliseconds(std::uint32_t ms);

struct MappedFile {
    const std::uint8_t* data = nullptr;
    std::uint64_t size = 0;
};

// Maps the first expectedSize bytes (the whole file when 0) read-only; every failure
// ends the program through fatalDataError.
MappedFile mapFile(const std::filesystem::path& file, std::uint64_t expectedSize);
void unmapFile(MappedFile& mapped);

// Reports a missing or damaged data file on standard error and exits with code 1.
[[noreturn]] void fatalDataError(const std::filesystem::path& file, std::string_view reason);

std::filesystem::path executableFolder();
std::filesystem::path userFolderPath(std::string_view company, std::string_view product);
