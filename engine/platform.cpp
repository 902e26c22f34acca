/*
 * Linux side of the platform layer. It takes the clock from steady_clock and reads /proc for a
 * debugger and the executable's path. mmap serves both the read-only data files and the anonymous
 * large blocks, and the user folder follows the XDG data-home convention.
 */
#include "engine/platform.h"

#include <fmt/core.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Set at static initialisation, so secondsSinceSetup works even before setupClock, which only
// moves the zero point.
std::chrono::steady_clock::time_point clockStart = std::chrono::steady_clock::now();

// A tracer (debugger) shows as a non-zero TracerPid in the process status.
bool tracerAttached() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // atol skips the spaces or tab after the ten-character "TracerPid:" prefix.
        if (line.starts_with("TracerPid:")) return std::atol(line.c_str() + 10) != 0;
    }
    return false;
}

fs::path workingFolder() {
    std::error_code ec;
    // On failure the error code is set and the path is empty.
    return fs::current_path(ec);
}

// $XDG_DATA_HOME when it names an absolute folder, else ~/.local/share; empty when neither is known.
fs::path dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored.
    if (xdg && fs::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share";
    return {};
}
}  // namespace

void setupClock() { clockStart = std::chrono::steady_clock::now(); }

double secondsSinceSetup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clockStart).count();
}

void Clock::tick() {
    // Because Clock::now starts at 0, the first tick's delta is the whole time since setup.
    const double previous = now;
    now = secondsSinceSetup();
    delta = now - previous;
}

std::int64_t timeStamp() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::uint64_t systemRandom() {
    std::random_device source;
    return std::uint64_t{source()} << 32 | source();
}

void sleepMilliseconds(std::uint32_t ms) {
    // For example, 1500 ms becomes 1 s and 500000000 ns.
    timespec request{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // On an interruption nanosleep writes the time still left into request, so each retry sleeps
    // only the remainder.
    while (nanosleep(&request, &request) == -1 && errno == EINTR) {
    }
}

void lowerThisThreadsPriority() {
    // Only advice: a thread the system keeps at its priority still does its work.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

const PlatformInfo& platformInfo() {
    // A function-local static is filled once, even when threads race on the first call.
    static const PlatformInfo info{5, tracerAttached()};
    return info;
}

// No screen area is reserved here, so all four insets are 0.
SafeAreaInsets safeAreaInsets() { return {}; }

MappedFile mapFile(const fs::path& file, std::uint64_t expectedSize) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fatalDataError(file, "cannot be opened");
    struct stat info {};
    if (fstat(fd, &info) != 0) fatalDataError(file, "cannot be measured");
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);
    const std::uint64_t size = expectedSize != 0 ? expectedSize : fileSize;
    if (fileSize < size) {
        fatalDataError(file, fmt::format("is {} bytes where {} were expected, so it is truncated or corrupt",
                                         fileSize, size));
    }
    // A zero-length mapping fails here too, so an empty file "cannot be mapped".
    void* view = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (view == MAP_FAILED) fatalDataError(file, "cannot be mapped into memory");
    // The mapping stays valid after its descriptor is closed.
    close(fd);
    return {static_cast<const std::uint8_t*>(view), size};
}

void unmapFile(MappedFile& mapped) {
    // Because the record is reset below, a second unmap of the same record does nothing.
    if (!mapped.data) return;
    munmap(const_cast<std::uint8_t*>(mapped.data), mapped.size);
    mapped = {};
}

void* allocateLargeBlock(std::size_t bytes) {
    // A null block is never passed to the deleter, because unique_ptr skips it.
    if (bytes == 0) return nullptr;
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    // Only advice: where the system refuses it, the block is still there, in small pages.
    madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

// The byte count comes from makeLargeArray and matches the size mapped.
void LargeBlockRelease::operator()(void* block) const { munmap(block, bytes); }

void fatalDataError(const fs::path& file, std::string_view reason) {
    constexpr std::string_view title = "Missing or damaged data files";
    // For example, the text is "music.bin cannot be opened." followed by a blank line and the
    // title with "Try reinstalling.".
    const std::string message = fmt::format("{} {}.\n\n{}. Try reinstalling.", file.filename().string(), reason, title);
    fmt::print(stderr, "{} ({})\n", message, file.string());
    // No error box on this platform: standard error is the whole report.
    std::exit(1);
}

fs::path executableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When /proc cannot tell the path, the working folder is used.
    return ec ? workingFolder() : exe.parent_path();
}

fs::path userFolderPath(std::string_view company, std::string_view product) {
    fs::path base = dataHome();
    // Without any known home, the folder falls back to the working folder.
    if (base.empty()) base = workingFolder();
    return base / company / product;
}
