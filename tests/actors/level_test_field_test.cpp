#include "content/level_registry.h"
#include "game/world/levels/level_start.h"

#include <gtest/gtest.h>

#include "tests/support/world/level_scene.h"
#include "tests/support/world/replay_check.h"
#include "tests/support/world/stand_ins.h"

// The built-in test level with the game's own actor classes, as "--test" plays it.
TEST(TestField, SpawnsAndStepsHeadlessForAMinute) {
    const Level& level = *testLevel();
    ManualClock clock;
    NumberedRoster roster;
    World world;
    world.frameClock = &clock;
    startLevel(world, level, roster);
    EXPECT_EQ(roster.requests, std::vector<std::int32_t>{1});
    EXPECT_EQ(world.winTrigger, nullptr);
    EXPECT_EQ(world.loseTrigger, nullptr);
    // Every tile of the field is grass: one land collider each, then the four walls.
    std::size_t land = 0, walls = 0;
    for (const auto& actor : world.actors) {
        const Body* body = actor->body();
        if (body && body->layer == CollisionLayer::Land) ++land;
        if (body && body->layer == CollisionLayer::Border) ++walls;
    }
    EXPECT_EQ(land, 81u);
    EXPECT_EQ(walls, 4u);
    for (int step = 0; step < 3600; ++step) world.tick();
    EXPECT_EQ(world.state, LevelState::Playing);
    EXPECT_NEAR(world.time, 60.0f, 0.01f);
}

// The squad's patrol on the test level ends alike from the same seed and orders,
// here and in a fresh process.
TEST(TestField, ReplaysAlikeFromTheSameSeedAndOrders) { expectReproducibleReplay(*testLevel(), squadPatrol(7)); }

// The digest sees what the seed and the orders change, so the replay check can fail.
TEST(TestField, ReplayDigestFollowsTheSeedAndTheOrders) {
    const ReplayDigest patrol = replay(*testLevel(), squadPatrol(7));
    EXPECT_NE(patrol.hash, replay(*testLevel(), squadPatrol(8)).hash);
    EXPECT_NE(patrol.hash, replay(*testLevel(), ReplayScript{7, 1200, {}}).hash);
}
