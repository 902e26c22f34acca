/*
 * Tests writePng, which takes four-byte pixels in blue-green-red order and writes three-channel
 * RGB, and checks that the video and image capture hooks refuse to start on this platform with a
 * message on stderr.
 */
#include "engine/image_writer.h"
#include "engine/video_capture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace fs = std::filesystem;

namespace {

fs::path scratch(const char* name) {
    // A per-process folder keeps parallel runs apart; the first test removes it with remove_all on
    // the grandparent of the file.
    return fs::temp_directory_path() / ("brimfall-png-" + std::to_string(getpid())) / "deeper" / name;
}

TEST(WritePng, OnePixelTurnsBgrIntoRgb) {
    const fs::path file = scratch("one.png");
    const std::uint8_t pixel[4] = {10, 20, 30, 40};
    ASSERT_TRUE(writePng(file, pixel, 1, 1, 4));
    int w = 0, h = 0, n = 0;
    unsigned char* rgb = stbi_load(file.c_str(), &w, &h, &n, 0);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(n, 3);
    // Input bytes 10, 20, 30 read back reversed, and the fourth byte, 40, is dropped since the
    // file has three channels.
    EXPECT_EQ(rgb[0], 30);
    EXPECT_EQ(rgb[1], 20);
    EXPECT_EQ(rgb[2], 10);
    stbi_image_free(rgb);
    fs::remove_all(file.parent_path().parent_path());
}

TEST(WritePng, NothingToWriteAndUnwritableFile) {
    const fs::path file = scratch("none.png");
    const std::uint8_t pixel[4] = {};
    testing::internal::CaptureStderr();
    // A width of 0 fails with a message and creates no file.
    EXPECT_FALSE(writePng(file, pixel, 0, 1, 4));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Nothing to write to '" + file.string() + "'.\n");
    EXPECT_FALSE(fs::exists(file));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writePng("/proc/no/such.png", pixel, 1, 1, 4));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not write '/proc/no/such.png'.\n");
}

TEST(CaptureHooks, StartsReportThatNothingIsRecorded) {
    VideoCapture video;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(video.start("capture.mp4", 1024, 768, 44100));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Video capture is implemented on Apple platforms only.\n");
    // The refused video capture still exposes an attachment, with id 0.
    EXPECT_EQ(video.attachment().id, 0u);
    ImageCapture image;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(image.start());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Image capture is implemented on Apple platforms only.\n");
}

}  // namespace
