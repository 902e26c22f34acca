/*
 * Tests the platform layer. mapFile stops the process with exit code 1 and a three-line report
 * when a data file is missing, empty or shorter than the expected size; otherwise it maps the
 * expected number of bytes, or the whole file when the expected size is 0. unmapFile can be called
 * twice. The tests also cover large arrays, how the user folder is chosen from XDG_DATA_HOME, then
 * HOME, then the current folder, and how the frame clock differs from secondsSinceSetup.
 */
#include "engine/platform.h"

#include "tests/engine/scoped_variable.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
// A scratch folder per test, removed afterwards.
class PlatformFiles : public testing::Test {
protected:
    void SetUp() override {
        // The folder name includes the process id, so test binaries running at the same time do
        // not share it; tests in one process reuse the name, and TearDown removes the folder after
        // each test.
        folder = fs::temp_directory_path() / ("brimfall-platform-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path writeBytes(const char* name, std::size_t count) {
        const fs::path file = folder / name;
        std::ofstream out(file, std::ios::binary);
        // Byte i holds the value i cast to char, so byte 99 of a longer file reads 99.
        for (std::size_t i = 0; i < count; ++i) out.put(static_cast<char>(i));
        return file;
    }

    // The report's three lines, exactly, as a regular expression.
    std::string report(const fs::path& file, const std::string& reason) {
        // The pattern is anchored at both ends, so no extra output is allowed. The file name and
        // reason come first, then an empty line, then the advice with the full path in
        // parentheses. The literal dots and parentheses are escaped so they match themselves.
        return fmt::format("^{} {}\\.\n\nMissing or damaged data files\\. Try reinstalling\\. \\({}\\)\n$",
                           file.filename().string(), reason, file.string());
    }

    fs::path folder;
};
}  // namespace

TEST_F(PlatformFiles, MissingFileCannotBeOpened) {
    const fs::path file = folder / "textures.lz4";
    // The file is never written, so opening fails before any size check.
    EXPECT_EXIT(mapFile(file, 0), testing::ExitedWithCode(1), report(file, "cannot be opened"));
}

TEST_F(PlatformFiles, EmptyFileCannotBeMapped) {
    const fs::path file = writeBytes("empty.bin", 0);
    // A zero-byte file gets as far as mapping and fails there.
    EXPECT_EXIT(mapFile(file, 0), testing::ExitedWithCode(1), report(file, "cannot be mapped into memory"));
}

TEST_F(PlatformFiles, ShortFileIsTruncated) {
    const fs::path file = writeBytes("short.bin", 99);
    // One byte short of 100 is reported with both sizes in the message.
    EXPECT_EXIT(mapFile(file, 100), testing::ExitedWithCode(1),
                report(file, "is 99 bytes where 100 were expected, so it is truncated or corrupt"));
}

TEST_F(PlatformFiles, LongerFileMapsTheExpectedBytes) {
    // A 101-byte file with an expected size of 100 maps only the first 100 bytes.
    MappedFile mapped = mapFile(writeBytes("long.bin", 101), 100);
    ASSERT_NE(mapped.data, nullptr);
    EXPECT_EQ(mapped.size, 100u);
    EXPECT_EQ(mapped.data[99], 99);
    unmapFile(mapped);
    // Releasing the mapping resets data and size, which is what lets a second unmapFile do
    // nothing.
    EXPECT_EQ(mapped.data, nullptr);
    EXPECT_EQ(mapped.size, 0u);
    unmapFile(mapped);  // a second release does nothing
}

TEST_F(PlatformFiles, WholeFileWithoutExpectedSize) {
    // An expected size of 0 means the whole file, so size is 7 here.
    MappedFile mapped = mapFile(writeBytes("whole.bin", 7), 0);
    EXPECT_EQ(mapped.size, 7u);
    unmapFile(mapped);
}

TEST(PlatformMemory, ALargeArrayHoldsWhatIsWrittenToItsLastElement) {
    constexpr std::size_t count = 3 * 1024 * 1024 + 7;  // more than one large page, not a whole number of them
    LargeArray<std::int16_t> values = makeLargeArray<std::int16_t>(count);
    ASSERT_NE(values, nullptr);
    // A step of 4093 touches elements spread across every page of the array without writing all
    // three million of them.
    for (std::size_t i = 0; i < count; i += 4093) values[i] = static_cast<std::int16_t>(i);
    values[count - 1] = -5;
    for (std::size_t i = 0; i < count; i += 4093) ASSERT_EQ(values[i], static_cast<std::int16_t>(i)) << i;
    EXPECT_EQ(values[count - 1], -5);
    // Asking for zero elements returns a null array.
    EXPECT_EQ(makeLargeArray<std::int16_t>(0), nullptr);
}

TEST(PlatformFolders, UserFolderUnderDataHome) {
    {
        ScopedVariable dataHome("XDG_DATA_HOME", "/data/home");
        // XDG_DATA_HOME is used as the base, then the two names are added in order.
        EXPECT_EQ(userFolderPath("Pellow Games", "Brimfall"), fs::path("/data/home/Pellow Games/Brimfall"));
    }
    // An empty XDG_DATA_HOME is treated like an unset one, so HOME/.local/share is used instead.
    ScopedVariable dataHome("XDG_DATA_HOME", "");
    {
        ScopedVariable home("HOME", "/home/someone");
        EXPECT_EQ(userFolderPath("Pellow Games", "Brimfall"),
                  fs::path("/home/someone/.local/share/Pellow Games/Brimfall"));
    }
    // With HOME unset as well, the folder falls back to the current working folder.
    ScopedVariable home("HOME", nullptr);
    EXPECT_EQ(userFolderPath("a", "b"), fs::current_path() / "a" / "b");
}

TEST(PlatformFolders, ExecutableFolderHoldsThisTest) {
    // The test binary itself is found in the folder that executableFolder returns.
    EXPECT_TRUE(fs::exists(executableFolder() / "engine_tests"));
}

TEST(PlatformInfo, CodeFiveAndStable) {
    const PlatformInfo& info = platformInfo();
    EXPECT_EQ(info.platform, 5);
    // platformInfo returns the same object on every call, not a new copy.
    EXPECT_EQ(&platformInfo(), &info);
}

// Reading the time since set-up leaves the frame clock as the last tick set it.
TEST(PlatformClock, SecondsSinceSetupLeaveTheFrameClockAlone) {
    setupClock();
    Clock::tick();
    const double now = Clock::now, delta = Clock::delta;
    sleepMilliseconds(5);
    // 0.004 instead of 0.005 leaves room for timer rounding, while still showing that
    // secondsSinceSetup read the real clock after the sleep.
    EXPECT_GE(secondsSinceSetup(), now + 0.004);
    EXPECT_EQ(Clock::now, now);
    EXPECT_EQ(Clock::delta, delta);
    // timeStamp follows wall-clock seconds, so it stays within one second of std::time.
    EXPECT_NEAR(static_cast<double>(timeStamp()), static_cast<double>(std::time(nullptr)), 1.0);
}

TEST(PlatformClock, TicksMeasureElapsedTime) {
    setupClock();
    Clock::tick();
    sleepMilliseconds(20);
    Clock::tick();
    // After a 20 ms sleep, the tick's delta is at least 19 ms, which allows for timer rounding.
    EXPECT_GE(Clock::delta, 0.019);
    // now counts from setupClock, so it is always at least as large as the latest delta.
    EXPECT_GE(Clock::now, Clock::delta);
}
