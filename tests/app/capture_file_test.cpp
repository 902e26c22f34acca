#include "app/capture_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace {
struct TempFolder {
    // Each test runs in a process of its own, so the process id keeps folders apart.
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("capture_file_test_" + std::to_string(getpid()));
    TempFolder() { std::filesystem::create_directories(path / "clips"); }
    ~TempFolder() { std::filesystem::remove_all(path); }
    void touch(const char* name) const { std::ofstream(path / name).put('x'); }
};
}  // namespace

TEST(CaptureFile, FirstFreeNumberInFourDigitsRelativeToTheStartFolder) {
    const TempFolder folder;
    EXPECT_EQ(chooseCaptureFile(folder.path, "clips/clip.mp4"), folder.path / "clips/clip0001.mp4");
    folder.touch("clips/clip0001.mp4");
    folder.touch("clips/clip0003.mp4");
    EXPECT_EQ(chooseCaptureFile(folder.path, "clips/clip.mp4"), folder.path / "clips/clip0002.mp4");
}

TEST(CaptureFile, AbsolutePathAndNoExtension) {
    const TempFolder folder;
    EXPECT_EQ(chooseCaptureFile("/elsewhere", folder.path / "take"), folder.path / "take0001");
}

TEST(CaptureFile, NoneLeftWhenAllNumbersAreTaken) {
    const TempFolder folder;
    for (int i = 1; i <= 9999; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "v%04d.mkv", i);
        folder.touch(name);
    }
    EXPECT_EQ(chooseCaptureFile(folder.path, "v.mkv"), std::nullopt);
}

// A name the file system refuses (here one past the longest file name) cannot be
// looked up; the search must not end the program over it.
TEST(CaptureFile, NameThatCannotBeLookedUpDoesNotStopTheSearch) {
    const TempFolder folder;
    const std::string longStem(251, 'a');
    std::optional<std::filesystem::path> file;
    EXPECT_NO_THROW(file = chooseCaptureFile(folder.path, longStem + ".mp4"));
    EXPECT_EQ(file, folder.path / (longStem + "0001.mp4"));
}
