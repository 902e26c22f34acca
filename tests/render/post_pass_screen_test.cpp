/*
 * Checks the post pass that a RenderScene draws its offscreen picture through: the crop,
 * saturation and brightness settings on scene.fsq, and resizing for a tiny window. Each colour
 * test covers the virtual screen with one flat colour and reads pixels back from the window.
 */
#include "tests/support/render/render_scene.h"

#include "engine/virtual_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The whole virtual screen in one colour of the atlas.
void fillScreen(RenderScene& scene, const AtlasSprite& frame) {
    Sprite s = spriteAt(frame, {0, 0}, Anchor::Left | Anchor::Top);
    // A 16-texel frame scaled by 50 and 37.5 covers the whole 800 x 600 view.
    s.transform.scale(800.0f / 16, 600.0f / 16);
    scene.batch.add(s);
    scene.flushBatch();
}

// Allows one step of rounding per colour channel and ignores alpha.
bool near(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

TEST(PostPass, CropBlacksOutTopAndBottomRows) {
    RenderScene scene(800, 600);
    scene.fsq.crop = 0.1f;
    const auto pixels = scene.frame([&] { fillScreen(scene, greenSquare); });
    // A crop of 0.1 blacks out 0.1 × 600 = 60 rows at the top and 60 at the bottom. The reads sit
    // two rows either side of rows 60 and 540.
    EXPECT_EQ(scene.at(pixels, 400, 58), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(scene.at(pixels, 400, 62), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(scene.at(pixels, 400, 537), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(scene.at(pixels, 400, 541), (Rgba{0, 0, 0, 255}));
}

TEST(PostPass, SaturationZeroIsGreyAndBrightnessScales) {
    RenderScene scene(800, 600);
    scene.fsq.saturation = 0.0f;
    auto pixels = scene.frame([&] { fillScreen(scene, redSquare); });
    EXPECT_PRED2(near, scene.at(pixels, 400, 300), (Rgba{79, 79, 79, 255}));  // 0.3086 × 255
    scene.fsq.saturation = 1.0f;
    scene.fsq.brightness = 0.5f;
    pixels = scene.frame([&] { fillScreen(scene, redSquare); });
    // Brightness scales alpha along with red.
    EXPECT_PRED2(near, scene.at(pixels, 400, 300), (Rgba{128, 0, 0, 128}));
}

// A window one pixel wide fits a picture less than a pixel high; the offscreen
// image still has to be a render target.
TEST(PostPass, TinyWindowKeepsACompleteOffscreenImage) {
    RenderScene scene(64, 64);
    VirtualScreen screen;
    screen.update({1, 1}, 1.0f, {});
    testing::internal::CaptureStderr();
    // Passes only if resizing to a content size below one pixel writes nothing to standard error.
    scene.fsq.resize(screen.contentSize, screen.dpiScale, screen.bars);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
