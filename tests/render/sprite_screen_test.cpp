#include "tests/support/render/render_scene.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgba black{0, 0, 0, 255};
constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba green{0, 255, 0, 255};

struct Fit {
    int windowWidth, windowHeight;
    int left, top, right, bottom;  // the picture area in window pixels, right and bottom exclusive
};

class Letterbox : public testing::TestWithParam<Fit> {};

// The whole virtual screen painted green shows where the picture lands.
TEST_P(Letterbox, PictureFillsAreaBetweenBars) {
    const Fit f = GetParam();
    RenderScene scene(f.windowWidth, f.windowHeight);
    const auto pixels = scene.frame([&] {
        Sprite s = spriteAt(greenSquare, {0, 0}, Anchor::Left | Anchor::Top);
        s.transform.scale(800.0f / 16, 600.0f / 16);
        scene.batch.add(s);
        scene.flushBatch();
    });
    scene.save(pixels, "letterbox_" + std::to_string(f.windowWidth) + "x" + std::to_string(f.windowHeight));
    const int midX = (f.left + f.right) / 2, midY = (f.top + f.bottom) / 2;
    EXPECT_EQ(scene.at(pixels, f.left, midY), green);
    EXPECT_EQ(scene.at(pixels, f.right - 1, midY), green);
    EXPECT_EQ(scene.at(pixels, midX, f.top), green);
    EXPECT_EQ(scene.at(pixels, midX, f.bottom - 1), green);
    if (f.left > 0) {
        EXPECT_EQ(scene.at(pixels, f.left - 1, midY), barColour);
        EXPECT_EQ(scene.at(pixels, f.right, midY), barColour);
    }
    if (f.top > 0) {
        EXPECT_EQ(scene.at(pixels, midX, f.top - 1), barColour);
        EXPECT_EQ(scene.at(pixels, midX, f.bottom), barColour);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         testing::Values(Fit{1024, 768, 0, 0, 1024, 768}, Fit{1600, 600, 400, 0, 1200, 600},
                                         Fit{800, 1200, 0, 300, 800, 900}),
                         [](const testing::TestParamInfo<Fit>& info) {
                             return std::to_string(info.param.windowWidth) + "x" +
                                    std::to_string(info.param.windowHeight);
                         });

// Virtual y 0 is the top of the window: a sprite anchored top-left at (0, 0)
// fills the top-left corner of the picture area and nothing below it.
TEST(SpriteScreen, TopLeftAnchorAtOriginIsTopLeftCorner) {
    RenderScene scene(1600, 600);
    const auto pixels = scene.frame([&] {
        scene.batch.add(spriteAt(redSquare, {0, 0}, Anchor::Left | Anchor::Top));
        scene.flushBatch();
    });
    scene.save(pixels, "top_left_1600x600");
    EXPECT_EQ(scene.at(pixels, 400, 0), red);
    EXPECT_EQ(scene.at(pixels, 415, 15), red);
    EXPECT_EQ(scene.at(pixels, 399, 0), barColour);
    EXPECT_EQ(scene.at(pixels, 416, 0), black);
    EXPECT_EQ(scene.at(pixels, 400, 16), black);
    EXPECT_EQ(scene.at(pixels, 400, 599), black);
}

// Every texel of a frame lands on its own pixel when drawn at scale 1.
TEST(SpriteScreen, TexelsLandExactly) {
    RenderScene scene(800, 600);
    const auto pixels = scene.frame([&] {
        scene.batch.add(spriteAt(ramp, {100, 200}, Anchor::Left | Anchor::Top));
        scene.flushBatch();
    });
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 32; ++x) EXPECT_EQ(scene.at(pixels, 100 + x, 200 + y), rampTexel(x, y)) << x << "," << y;
    EXPECT_EQ(scene.at(pixels, 99, 200), black);
    EXPECT_EQ(scene.at(pixels, 132, 200), black);
    EXPECT_EQ(scene.at(pixels, 100, 204), black);
}

// Overlapping sprites: the higher key covers the lower whatever the order of
// adding; with equal keys the one lower on the screen covers the other.
TEST(SpriteScreen, PaintersOrderByKeyThenY) {
    RenderScene scene(800, 600);
    const auto pixels = scene.frame([&] {
        scene.batch.add(spriteAt(redSquare, {100, 100}, Anchor::Left | Anchor::Top, 2));
        scene.batch.add(spriteAt(greenSquare, {108, 108}, Anchor::Left | Anchor::Top, 1));
        scene.batch.add(spriteAt(greenSquare, {200, 100}, Anchor::Left | Anchor::Top, 1));
        scene.batch.add(spriteAt(redSquare, {208, 108}, Anchor::Left | Anchor::Top, 2));
        scene.batch.add(spriteAt(redSquare, {300, 108}, Anchor::Left | Anchor::Top, 5));
        scene.batch.add(spriteAt(greenSquare, {308, 100}, Anchor::Left | Anchor::Top, 5));
        scene.flushBatch();
    });
    scene.save(pixels, "painters_order");
    EXPECT_EQ(scene.at(pixels, 110, 110), red);
    EXPECT_EQ(scene.at(pixels, 210, 110), red);
    EXPECT_EQ(scene.at(pixels, 310, 110), red);
    EXPECT_EQ(scene.at(pixels, 320, 104), green);
}

// A layer given more sprites than its capacity grows its buffers: all are drawn.
TEST(SpriteScreen, LayerGrowsPastItsCapacity) {
    RenderScene scene(800, 600);
    ASSERT_EQ(scene.batch.layers[0].capacity, 100u);
    const auto pixels = scene.frame([&] {
        for (int i = 0; i < 300; ++i)
            scene.batch.add(spriteAt(redSquare, {float(i % 25) * 32, float(i / 25) * 32}, Anchor::Left | Anchor::Top));
        scene.flushBatch();
    });
    EXPECT_EQ(scene.batch.layers[0].capacity, 300u);
    for (int i = 0; i < 300; i += 23) EXPECT_EQ(scene.at(pixels, (i % 25) * 32 + 8, (i / 25) * 32 + 8), red) << i;
    EXPECT_EQ(scene.at(pixels, 24 * 32 + 8, 11 * 32 + 8), red);
    EXPECT_EQ(scene.at(pixels, 8, 12 * 32 + 8), black);
}

// The vertex buffer takes fresh storage each frame as large as that frame's
// sprites: a frame with more sprites than the one before draws them all, one
// with fewer shows none of the earlier frame's.
TEST(SpriteScreen, EachFrameDrawsItsOwnCountOfSprites) {
    RenderScene scene(800, 600);
    for (const int count : {1, 60, 3, 100}) {
        const auto pixels = scene.frame([&] {
            for (int i = 0; i < count; ++i)
                scene.batch.add(spriteAt(redSquare, {float(i % 25) * 32, float(i / 25) * 32}, Anchor::Left | Anchor::Top));
            scene.flushBatch();
        });
        const int last = count - 1;
        EXPECT_EQ(scene.at(pixels, (last % 25) * 32 + 8, (last / 25) * 32 + 8), red) << count;
        EXPECT_EQ(scene.at(pixels, (count % 25) * 32 + 8, (count / 25) * 32 + 8), black) << count;
    }
}
}  // namespace
