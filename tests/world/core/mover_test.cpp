/*
 * Tests movers and the point chaser. advance returns a non-negative time on arrival and -1 while
 * still on the way, and predict looks ahead without moving. A follow mover changes its speed while
 * it chases a steered point.
 */
#include "game/world/core/mover.h"

#include <gtest/gtest.h>

TEST(Mover, SeekMoverReportsTheTimeItUsed) {
    SeekMover mover({0, 0}, 100.0f);
    mover.setTarget({10, 0});
    // At 100 a second the 10 units take 0.1 s, so a 0.25 s prediction already reaches the target.
    EXPECT_EQ(mover.predict(0.25f), (Vec2{10, 0}));
    EXPECT_EQ(mover.position(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(mover.advance(0.25f), 0.1f);
    EXPECT_EQ(mover.position(), (Vec2{10, 0}));
}

TEST(Mover, SeekMoverWithoutSpeedOnlyArrivesWhereItIs) {
    SeekMover mover({0, 0}, 0.0f);
    mover.setTarget({10, 0});
    EXPECT_EQ(mover.advance(1.0f), -1.0f);
    mover.stop();
    // stop sets the target to the current position, so the mover arrives at once and returns 0.
    EXPECT_EQ(mover.advance(1.0f), 0.0f);
}

TEST(Mover, StaticMoverAlwaysArrives) {
    StaticMover mover({5, 5});
    mover.setTarget({100, 0});
    // Returns the whole 0.3 s and never moves toward the target.
    EXPECT_EQ(mover.advance(0.3f), 0.3f);
    EXPECT_EQ(mover.position(), (Vec2{5, 5}));
}

TEST(Mover, FollowMoverAcceleratesAndSlowsNearItsPoint) {
    FollowMover mover({0, 0}, 50.0f, 5.0f, std::make_unique<SteeringPoint>());
    mover.setTarget({1000, 0});
    for (float expected : {5.0f, 10.0f, 15.0f}) {
        // Speed grows by 5 on each 0.01 s step.
        mover.advance(0.01f);
        EXPECT_FLOAT_EQ(mover.speed(), expected);
    }
    mover.setSpeed(50.0f);
    mover.setPosition({960, 0});  // 40 units away: 50 * 40 / 100
    mover.advance(0.01f);
    EXPECT_FLOAT_EQ(mover.speed(), 20.0f);
}

TEST(Mover, FollowMoverArrivesWithinTheArrivalRadius) {
    // The chased point walks slowly, so it stays about 3 units ahead; radius 5.
    float time = 0.0f;
    auto chaser = std::make_unique<PointChaser>(&time, 0.0f, 5.0f);
    FollowMover mover({0, 0}, 1.0f, 1.0f, std::move(chaser));
    mover.setTargetImmediate({3, 0});
    // Inside the 5-unit radius the mover counts as arrived and returns the full 0.1 s.
    EXPECT_EQ(mover.advance(0.1f), 0.1f);
    EXPECT_GT(mover.position().x, 0.0f);
    EXPECT_LT(mover.position().x, 3.0f);
}

TEST(Mover, PointChaserFirstUpdateOnlyRecordsTheTime) {
    float time = 5.0f;
    PointChaser chaser(&time, 10.0f, 1.0f);
    chaser.reset({0, 0});
    chaser.setTarget({100, 0});
    chaser.update();
    // The first update has no earlier time to measure from, so the point stays at (0, 0).
    EXPECT_EQ(chaser.point(), (Vec2{0, 0}));
    time = 6.0f;
    chaser.update();
    // One second at speed 10 moves the point 10 units toward (100, 0).
    EXPECT_EQ(chaser.point(), (Vec2{10, 0}));
}
