/*
 * Checks the quad that appendBoxVertices emits for a box, with and without glow, and the screen,
 * translation and scale that canvasParams derives from a Camera2D.
 */
#include "engine/box_batch.h"
#include "engine/camera2d.h"
#include "engine/canvas_pass.h"

#include <gtest/gtest.h>

namespace {

TEST(BoxVertices, QuadCoversBoxGrownByGlow) {
    Box box;
    box.position = {10, 20};
    box.size = {100, 50};
    std::vector<BoxVertex> v;
    appendBoxVertices(box, v);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].vertex0, (Vec2{0, 50}));
    EXPECT_EQ(v[1].vertex0, (Vec2{100, 50}));
    EXPECT_EQ(v[2].vertex0, (Vec2{100, 0}));
    EXPECT_EQ(v[3].vertex0, (Vec2{0, 0}));
    box.glow = {4, 0.5f};
    v.clear();
    appendBoxVertices(box, v);
    // A glow of 4 grows the quad by 4 on every side: (0, 50) becomes (-4, 54) and (100, 0) becomes
    // (104, -4), while the box position stays (10, 20).
    EXPECT_EQ(v[0].vertex0, (Vec2{-4, 54}));
    EXPECT_EQ(v[2].vertex0, (Vec2{104, -4}));
    EXPECT_EQ(v[3].position, (Vec2{10, 20}));
}

TEST(CanvasParams, CentredOnCamera) {
    Camera2D camera;
    const CanvasParams p = canvasParams({800, 600}, camera);
    EXPECT_EQ(p.screen[0], 800);
    EXPECT_EQ(p.screen[1], 600);
    EXPECT_FLOAT_EQ(p.translate[0], -400);
    EXPECT_FLOAT_EQ(p.translate[1], -300);
    EXPECT_FLOAT_EQ(p.scale[0], 1);
    EXPECT_FLOAT_EQ(p.size, 32);
    camera.translation = {10, 0};
    camera.shakeOffset = {0, 5};
    camera.zoom = 2;
    camera.zoomFactor = 1.5f;
    const CanvasParams q = canvasParams({800, 600}, camera);
    // The translate subtracts half the screen times the zoom factor alone, 400 × 1.5 and 300 ×
    // 1.5, from translation 10 and shake 5, while the scale is zoom times factor, 2 × 1.5 = 3.
    EXPECT_FLOAT_EQ(q.translate[0], 10 - 600);
    EXPECT_FLOAT_EQ(q.translate[1], 5 - 450);
    EXPECT_FLOAT_EQ(q.scale[1], 3);
}

}  // namespace
