#include "game/world/drawing/camera_rig.h"

#include "engine/camera2d.h"
#include "engine/input.h"
#include "game/world/core/spatial_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const Vec2 view{800, 600};

struct RigFixture : ::testing::Test {
    SpatialIndex index;
    Input input;
    CameraRig rig;
    CameraModeIndices modes;

    void build(Vec2 levelSize) {
        index.worldSize = levelSize;
        rig.index = &index;
        rig.input = &input;
        modes = createCameraModes(rig, view);
    }
    CameraController& mode(std::int32_t i) { return *rig.modes[i]; }
};

// Keeps moving by a whole unit per update.
struct DriftingCamera : CameraController {
    int updates = 0;
    void setTarget(Vec2, bool) override {}
    void update() override {
        ++updates;
        position.x += 1.0f;
    }
};

}  // namespace

TEST_F(RigFixture, ModesAreAddedInOrderWithTargetTrackCurrent) {
    build({4000, 3000});
    EXPECT_EQ(modes.targetTrack, 0);
    EXPECT_EQ(modes.manual, 1);
    EXPECT_EQ(modes.freeLook, 2);
    EXPECT_EQ(rig.current(), rig.modes[0].get());
    EXPECT_EQ(mode(1).viewSize, view);
    EXPECT_EQ(mode(1).levelSize, (Vec2{4000, 3000}));
    rig.currentIndex = 2;
    rig.cycle();
    EXPECT_EQ(rig.currentIndex, 0);
    CameraRig empty;
    empty.cycle();
    EXPECT_EQ(empty.current(), nullptr);
}

TEST_F(RigFixture, TargetTrackSettlesOnTheTargetAndLeansToTheViewCentreBeforeTheMouseMoves) {
    build({4000, 3000});
    rig.setTargetAll({2000, 1500});
    rig.settle(1.0f, view);
    // Before any mouse movement the pointer is the view centre, so the target ends centred.
    EXPECT_NEAR(mode(0).outputPosition().x, 1600.0f, 0.1f);
    EXPECT_NEAR(mode(0).outputPosition().y, 1200.0f, 0.1f);
    // The manual mode eases to its own copy of the target.
    EXPECT_NEAR(mode(1).position.x, 1600.0f, 0.1f);
}

TEST_F(RigFixture, TargetTrackLooksAheadTowardsTheMouse) {
    build({4000, 3000});
    rig.setTargetAll({2000, 1500});
    rig.settle(1.0f, view);
    InputEvent move;
    move.type = InputEventType::MouseMove;
    input.events.push_back(move);
    input.pointer = {800, 300};  // the right edge of the view, level with the centre
    rig.update(1.1f, view);
    // One step: a third of ((target on screen (400, 300) x 2.4 + pointer) / 3.4 - view / 2).
    EXPECT_NEAR(mode(0).position.x, 1600.0f + ((400.0f * 2.4f + 800.0f) / 3.4f - 400.0f) / 3.0f, 0.1f);
    EXPECT_NEAR(mode(0).position.y, 1200.0f, 0.1f);
    input.events.clear();
    // The pointer keeps leading once a movement was seen: settled where the weighted
    // mean of the target's screen place and the pointer is the view centre.
    rig.settle(2.0f, view);
    EXPECT_NEAR(mode(0).outputPosition().x, 2000.0f - 560.0f / 2.4f, 0.1f);
    EXPECT_NEAR(mode(0).outputPosition().y, 1200.0f, 0.1f);
}

TEST_F(RigFixture, ClampKeepsTheViewInsideTheLevel) {
    build({800, 600});
    for (Vec2 target : {Vec2{0, 0}, Vec2{5000, 5000}, Vec2{-300, 200}}) {
        rig.setTargetAll(target);
        rig.settle(1.0f, view);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(mode(i).outputPosition(), (Vec2{0, 0})) << i;
    }
    // A level narrower than the view shows from its far edge: a negative corner.
    index.worldSize = {500, 2000};
    rig.setTargetAll({250, 1000});
    rig.update(2.0f, view);
    EXPECT_EQ(mode(0).outputPosition().x, -300.0f);
}

TEST_F(RigFixture, ShakeOffsetsBothAxesUntilItsDurationEnds) {
    build({100000, 100000});
    ManualCamera& manual = static_cast<ManualCamera&>(mode(1));
    manual.setTarget({50000, 50000}, true);
    manual.time = 10.0f;
    manual.startShake(1.0f, 40.0f, 0.6f);
    for (float t : {10.0f, 10.1f, 10.35f, 10.59f}) {
        manual.time = t;
        manual.applyShakeAndClamp();
        const float e = 10.0f * std::sin(40.0f * t) * std::cos((t - 10.0f) / 0.6f * std::numbers::pi_v<float> / 2.0f);
        EXPECT_NEAR(manual.output.x - manual.position.x, e, 1e-2f) << t;
        EXPECT_EQ(manual.output.x - manual.position.x, manual.output.y - manual.position.y);
    }
    manual.time = 10.6f;
    manual.applyShakeAndClamp();
    EXPECT_EQ(manual.output, manual.position);
    EXPECT_EQ(manual.shakeStart, 10.0f);
}

TEST_F(RigFixture, HoldSnapsTheManualViewOntoThePointKeptInsideTheLevel) {
    build({3000, 2000});
    ManualCamera& manual = static_cast<ManualCamera&>(mode(1));
    manual.setTarget({1500, 1000}, true);
    EXPECT_EQ(manual.position, (Vec2{1100, 700}));
    manual.setTarget({100, 1900}, true);
    EXPECT_EQ(manual.target, (Vec2{400, 1700}));
    EXPECT_EQ(manual.position, (Vec2{0, 1400}));
    // Without snap it eases a third of the way per update.
    manual.setTarget({1500, 1000}, false);
    manual.update();
    EXPECT_EQ(manual.position, (Vec2{1100.0f / 3.0f, 1400.0f - 700.0f / 3.0f}));
    manual.clamp = 0;
    manual.setTarget({-50, 0}, true);
    EXPECT_EQ(manual.position, (Vec2{-450, -300}));
}

TEST_F(RigFixture, FreeLookPansByThePointer) {
    build({2400, 1800});
    input.pointer = {800, 600};
    rig.settle(1.0f, view);
    EXPECT_NEAR(mode(2).position.x, 1600.0f, 0.1f);
    EXPECT_NEAR(mode(2).position.y, 1200.0f, 0.1f);
    mode(2).setTarget({0, 0}, true);  // ignored
    EXPECT_NEAR(mode(2).position.x, 1600.0f, 0.1f);
}

TEST_F(RigFixture, FreeLookRecoversFromAViewWithoutSize) {
    // Modes may be added before the screen has a size, or a window may shrink to
    // nothing on one axis: the view must not poison the mode for good.
    index.worldSize = {2400, 1800};
    rig.index = &index;
    rig.input = &input;
    modes = createCameraModes(rig, {0, 0});
    rig.update(0.5f, {800, 0});
    EXPECT_TRUE(std::isfinite(mode(2).position.x));
    EXPECT_TRUE(std::isfinite(mode(2).position.y));
    input.pointer = {800, 600};
    rig.settle(1.0f, view);
    EXPECT_NEAR(mode(2).position.x, 1600.0f, 0.1f);
    EXPECT_NEAR(mode(2).position.y, 1200.0f, 0.1f);
}

TEST_F(RigFixture, SettleGivesUpAfter240Repetitions) {
    build({100000, 100000});
    auto drifting = std::make_unique<DriftingCamera>();
    DriftingCamera* d = drifting.get();
    rig.add(std::move(drifting), view);
    d->updates = 0;
    rig.settle(0.0f, view);
    EXPECT_EQ(d->updates, 240);
}

TEST_F(RigFixture, ApplyToWritesTheCurrentOutputAtZoomOne) {
    build({4000, 3000});
    rig.setTargetAll({2000, 1500});
    rig.settle(1.0f, view);
    Camera2D camera;
    camera.zoom = 2.0f;
    rig.applyTo(camera);
    EXPECT_EQ(camera.zoom, 1.0f);
    EXPECT_EQ(camera.targetZoom, 1.0f);
    EXPECT_EQ(camera.translation, (Vec2{} - mode(0).outputPosition()));
    EXPECT_EQ(camera.targetTranslation, camera.translation);
    const Vec2 p = mode(0).screenToWorld({10, 20});
    EXPECT_EQ(mode(0).worldToScreen(p, 0.0f), (Vec2{10, 20}));
    EXPECT_EQ(mode(0).worldToScreen(p, 0.0f), (Vec2{10, 20}));
}
