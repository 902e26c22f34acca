/*
 * Tests Camera2D's mapping between world and screen, its shake, its smoothing toward targets, and
 * wheel zoom and dragging handled through Input and PointerCapture. Every test uses an 800 × 600
 * screen and a fresh camera, and event builds input events with the left button set.
 */
#include "engine/camera2d.h"

#include "engine/input.h"
#include "engine/pointer_capture.h"

#include <gtest/gtest.h>

namespace {
const Vec2 screen{800, 600};

InputEvent event(InputEventType type, Vec2 delta = {}, Vec2 scroll = {}) {
    InputEvent e;
    e.type = type;
    e.delta = delta;
    e.scroll = scroll;
    e.button = MouseButton::Left;
    return e;
}
}  // namespace

TEST(Camera2D, ViewAndInverse) {
    Camera2D camera;
    camera.translation = {-100, -50};
    EXPECT_EQ(camera.worldToScreen(screen, {100, 50}), (Vec2{0, 0}));
    EXPECT_EQ(camera.screenToWorld(screen, {0, 0}), (Vec2{100, 50}));
    camera.zoom = 2;
    // Screen position is (world + translation) × zoom: (300 − 100) × 2 = 400 and (200 − 50) × 2 =
    // 300.
    EXPECT_EQ(camera.screenToWorld(screen, {400, 300}), (Vec2{300, 200}));
    EXPECT_EQ(camera.viewTransform(screen).diagonalScale(), (Vec2{2, 2}));
}

TEST(Camera2D, ZoomPulseKeepsTheScreenCentreNearlyStill) {
    Camera2D camera;
    camera.zoomFactor = 1.01f;  // a pulse stays within about a hundredth of the zoom
    const Vec2 centre = camera.worldToScreen(screen, {400, 300});
    EXPECT_NEAR(centre.x, 400.0f, 0.05f);
    EXPECT_NEAR(centre.y, 300.0f, 0.05f);
    // The factor scales about the screen centre: the world origin lands at (0 − 400) × 1.01 + 400
    // = −4.
    EXPECT_NEAR(camera.worldToScreen(screen, {0, 0}).x, -4.0f, 0.05f);
}

TEST(Camera2D, ShakeEndsExactlyAtItsDuration) {
    Camera2D camera;
    camera.startShake(10.0, 4.0f, 0.5);
    camera.updateShake(10.25);
    EXPECT_NE(camera.shakeOffset, (Vec2{}));
    // Started at time 10 with duration 0.5, so at 10.5 the offset must be exactly zero rather than
    // nearly.
    camera.updateShake(10.5);
    EXPECT_EQ(camera.shakeOffset, (Vec2{}));
    // Kind 1 pulses the zoom factor and leaves the offset at zero; stopShake puts the factor back
    // to 1.
    camera.shakeKind = 1;
    camera.updateShake(10.1);
    EXPECT_NE(camera.zoomFactor, 1.0f);
    EXPECT_EQ(camera.shakeOffset, (Vec2{}));
    camera.stopShake();
    EXPECT_EQ(camera.zoomFactor, 1.0f);
}

TEST(Camera2D, SmoothingApproachesTargets) {
    Camera2D camera;
    camera.targetTranslation = {100, 0};
    camera.targetZoom = 2;
    camera.smooth(std::log(2.0), 1.0f);
    // These arguments close exactly half the gap, 100 to 50, consistent with a remaining share of
    // e^(−ln 2) = 0.5.
    EXPECT_FLOAT_EQ(camera.translation.x, 50.0f);
    EXPECT_GT(camera.zoom, 1.0f);
    EXPECT_LT(camera.zoom, 1.1f);  // the zoom follows ten times more slowly
    camera.snapToTarget();
    EXPECT_EQ(camera.zoom, 2.0f);
}

TEST(Camera2D, WheelZoomClampsAndKeepsThePointUnderThePointer) {
    Camera2D camera;
    PointerCapture capture;
    Input input;
    input.pointer = {200, 100};
    const Vec2 before = camera.screenToWorld(screen, input.pointer);
    input.events = {event(InputEventType::MouseScroll, {}, {0, 1})};
    EXPECT_TRUE(camera.handleInput(capture, input, CameraControl::WheelZoom));
    EXPECT_FLOAT_EQ(camera.zoom, std::exp2(0.25f));
    const Vec2 after = camera.screenToWorld(screen, input.pointer);
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);

    // log2Zoom at its maximum reads as zoom 16, and a further step up stays there while still
    // reporting the event handled.
    camera.log2Zoom = camera.maxLog2Zoom;
    EXPECT_TRUE(camera.handleInput(capture, input, CameraControl::WheelZoom));
    EXPECT_EQ(camera.zoom, 16.0f);
    input.events = {event(InputEventType::MouseScroll, {}, {3, -0.0f})};  // -0 zooms out
    camera.handleInput(capture, input, CameraControl::WheelZoom);
    // Only the y sign decides, and −0 counts as downward: 4 − 0.25 = 3.75, with the x of 3
    // ignored.
    EXPECT_EQ(camera.log2Zoom, 3.75f);
    EXPECT_FALSE(camera.handleInput(capture, input, 0));
}

TEST(Camera2D, DragMovesTheTargetUnlessAWidgetIsHot) {
    Camera2D camera;
    camera.zoom = 2;
    PointerCapture capture;
    Input input;
    input.events = {event(InputEventType::MouseDown), event(InputEventType::MouseMove, {10, 4}),
                    event(InputEventType::MouseUp), event(InputEventType::MouseMove, {10, 4})};
    EXPECT_TRUE(camera.handleInput(capture, input, 0));
    // The drag of (10, 4) at zoom 2 moves the target by delta ÷ zoom, (5, 2); the move after the
    // release adds nothing.
    EXPECT_EQ(camera.targetTranslation, (Vec2{5, 2}));
    EXPECT_EQ(capture.active, 0u);

    // A hot widget makes the camera ignore the press, so the same events change nothing.
    capture.hot = 99;
    EXPECT_FALSE(camera.handleInput(capture, input, 0));
    EXPECT_EQ(camera.targetTranslation, (Vec2{5, 2}));
}
