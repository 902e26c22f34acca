/*
 * Checks how VirtualScreen fits the 800 x 600 view into a window framebuffer and maps pointer
 * input back into the view. The helper runs one update with no insets, and each test reads the
 * fields that update leaves: view and content size, bars as each side's share of the window, and
 * the window size. Pointer positions are clamped to the picture, while deltas are only divided by
 * its scale.
 */
#include "engine/virtual_screen.h"

#include <gtest/gtest.h>

namespace {
VirtualScreen fitted(Vec2 framebuffer, float dpiScale) {
    VirtualScreen screen;
    screen.update(framebuffer, dpiScale, {});
    return screen;
}
}  // namespace

TEST(VirtualScreen, LetterboxFits) {
    struct Case {
        Vec2 framebuffer;
        float dpiScale;
        Vec2 content;
        Vec2 bars;
    };
    // A bar is one side's share of the window. At 1600 x 600 and scale 1 the picture is 800 wide,
    // leaving 400 pixels either side: 400 / 1600 = 0.25. At 2000 x 1200 and scale 2 it is 1600 x
    // 1200, leaving 200 either side: 0.1.
    const Case cases[] = {
        {{1024, 768}, 1, {800, 600}, {0, 0}},      // the default window: same aspect
        {{1024, 768}, 2, {800, 600}, {0, 0}},      // same aspect at any scale
        {{2048, 1536}, 2, {800, 600}, {0, 0}},
        {{1600, 600}, 1, {800, 600}, {0.25f, 0}},  // wide: bars left and right
        {{2000, 1200}, 2, {800, 600}, {0.1f, 0}},
        {{800, 1200}, 1, {800, 600}, {0, 0.25f}},  // tall: bars top and bottom
    };
    for (const Case& c : cases) {
        // Names a failing case by its window size and scale, since every case runs in one loop.
        SCOPED_TRACE(testing::Message() << c.framebuffer.x << "x" << c.framebuffer.y << " @" << c.dpiScale);
        const VirtualScreen s = fitted(c.framebuffer, c.dpiScale);
        EXPECT_EQ(s.viewSize, (Vec2{800, 600}));
        EXPECT_EQ(s.contentSize, c.content);
        EXPECT_FLOAT_EQ(s.bars.x, c.bars.x);
        EXPECT_FLOAT_EQ(s.bars.y, c.bars.y);
        EXPECT_EQ(s.windowSize, c.framebuffer);
    }
}

TEST(VirtualScreen, PointerMappingClampsBarsToTheEdges) {
    const VirtualScreen wide = fitted({1600, 600}, 1);
    EXPECT_EQ(wide.mapPointer({100, 300}), (Vec2{0, 300}));
    EXPECT_EQ(wide.mapPointer({1200, 300}), (Vec2{800, 300}));
    EXPECT_EQ(wide.mapPointer({800, 300}), (Vec2{400, 300}));
    EXPECT_EQ(wide.mapPointer({1500, -20}), (Vec2{800, 0}));
    const VirtualScreen wideHighDpi = fitted({2000, 1200}, 2);  // 200-pixel bars, a 1600 x 1200 picture
    EXPECT_EQ(wideHighDpi.mapPointer({100, 0}), (Vec2{0, 0}));
    // (1000 - 200) / 2 = 400 and 600 / 2 = 300: the bar is taken off before dividing by the scale.
    EXPECT_EQ(wideHighDpi.mapPointer({1000, 600}), (Vec2{400, 300}));
    EXPECT_EQ(wideHighDpi.mapDelta({16, -12}), (Vec2{8, -6}));  // scaled by the picture, not offset by the bars

    const VirtualScreen tall = fitted({800, 1200}, 1);
    EXPECT_EQ(tall.mapPointer({400, 100}), (Vec2{400, 0}));
    EXPECT_EQ(tall.mapPointer({400, 600}), (Vec2{400, 300}));

    const VirtualScreen exact = fitted({1024, 768}, 1);
    // The scale here is 1024 / 800 = 1.28, so 512 maps to 400 and the delta -128 maps to -100.
    EXPECT_EQ(exact.mapPointer({512, 384}), (Vec2{400, 300}));
    EXPECT_EQ(exact.mapPointer({1024, 768}), (Vec2{800, 600}));
    EXPECT_EQ(exact.mapDelta({-128, 96}), (Vec2{-100, 75}));
}

TEST(VirtualScreen, FillWidthFollowsTheWindowHeight) {
    VirtualScreen s;
    s.mode = FitMode::FillWidth;
    // Fill width keeps the view 800 wide and takes its height from the window's shape: 1600 / 1600
    // × 800 = 800, so there are no bars.
    s.update({1600, 1600}, 2, {0, 10, 0, 20});
    EXPECT_EQ(s.viewSize, (Vec2{800, 800}));
    EXPECT_EQ(s.contentSize, (Vec2{800, 800}));
    EXPECT_EQ(s.bars, (Vec2{}));
    EXPECT_EQ(s.insets.top, 10.0f);
    EXPECT_EQ(s.insets.bottom, 20.0f);
    // x is 800 / 2 = 400. y 1700 lies past the 1600-pixel window, so it ends at the view's bottom
    // edge, 800.
    EXPECT_EQ(s.mapPointer({800, 1700}), (Vec2{400, 800}));
}
