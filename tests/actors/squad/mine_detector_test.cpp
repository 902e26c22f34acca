#include <gtest/gtest.h>

#include "game/actors/squad/mine_detector.h"
#include "actors/target_actor.h"

TEST(MineDetector, BeepsOncePerNewMineAndRestsBetweenBeeps) {
    World world;
    MineDetector detector;
    auto* mine1 = spawn<TargetActor>(world, ActorKind::Mine, CollisionLayer::Mine, Vec2{100, 0});
    auto* mine2 = spawn<TargetActor>(world, ActorKind::Mine, CollisionLayer::Mine, Vec2{-100, 0});
    world.time = 1.0f;
    detector.update(world, {});
    EXPECT_EQ(detector.enabled, 0);
    EXPECT_TRUE(detector.current.empty()) << "off: no scan";
    detector.enabled = 1;
    detector.update(world, {});
    EXPECT_EQ(detector.newest, mine1);
    EXPECT_FLOAT_EQ(detector.lastBeep, 1.0f);
    world.time = 1.3f;
    detector.update(world, {});
    EXPECT_EQ(detector.newest, mine1) << "resting after the beep";
    world.time = 1.35f;
    detector.update(world, {});
    EXPECT_EQ(detector.newest, nullptr) << "both seen before: no beep";
    world.time = 1.4f;
    detector.update(world, Vec2{500, 0});  // out of range of both
    detector.update(world, Vec2{0, 0});
    EXPECT_EQ(detector.newest, mine1) << "a mine that comes back beeps again";
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine1, 100.0f), 1.0f);
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine2, 100.0f), 0.5f);
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine2, 140.0f), 0.25f);
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine2, 160.0f), 0.0f);
    world.time = 1.55f;
    EXPECT_NEAR(detector.markerAlpha(world, mine1, 100.0f), 1.0f, 1e-5f);
    world.time = 1.8f;
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine1, 100.0f), 0.5f);
    detector.onActorRemoved(mine1);
    EXPECT_EQ(detector.newest, nullptr);
    EXPECT_EQ(detector.current, std::vector<Actor*>{mine2});
}
