/*
 * Tests that a soldier standing on a raft becomes its passenger and is carried by the same step
 * the raft moves. Firing from the raft pushes it with the recoil, and the raft keeps drifting
 * after the firing stops. Moving the soldier away takes it off the raft.
 */
#include <gtest/gtest.h>

#include "game/actors/vehicles/raft.h"
#include "game/world/core/health.h"
#include "tests/support/actors/squad_scene.h"

namespace {

// Registers the raft's body before the world takes ownership, then casts the world's returned
// pointer back to Raft.
Raft* addRaft(World& world, Vec2 position) {
    auto raft = std::make_unique<Raft>(world, LevelObject{LevelObjectType::Raft, 90, position.x, position.y, 3, 0, {}});
    raft->registerBody();
    return static_cast<Raft*>(world.addActor(std::move(raft)));
}

}  // namespace

TEST(Raft, ASoldierAboardJoinsPushesItWhileFiringAndLeavesIt) {
    SquadScene scene(squadLevel(1));
    Raft* raft = addRaft(scene.world, {600, 600});
    Soldier* soldier = scene.controlled();
    soldier->body()->setPosition({600, 600});
    soldier->moveTo({600, 600});
    scene.frame();
    ASSERT_EQ(raft->passengers, std::vector<Actor*>{soldier});
    EXPECT_FALSE(soldier->surface.inDeepWater);
    soldier->aimAt({600, 500});
    soldier->startFiring();
    scene.frame();
    // Recoil 1 / 0.15 (the player's fire interval) away from the aim; an eighth of it
    // pushes, less the drag, for one step.
    const float pushed = raft->body()->position().y - 600.0f;
    // With numbers: 6.667 × 0.125 = 0.833 a second, divided by the 1.008 drag and by 60 steps,
    // gives about 0.0138 units for this frame.
    EXPECT_NEAR(pushed, 1.0f / 0.15f * 0.125f / 1.008f / 60.0f, 1e-4f);
    EXPECT_TRUE(raft->impulses.empty());
    EXPECT_EQ(soldier->body()->position(), (Vec2{600, 600 + pushed}));
    EXPECT_EQ(soldier->motion.carried, (Vec2{0, pushed}));

    soldier->stopFiring();
    scene.frame();
    EXPECT_GT(raft->body()->position().y, 600.0f + pushed) << "it keeps drifting";
    EXPECT_EQ(soldier->facing, 0.0f) << "being carried is no walking of its own";

    soldier->body()->setPosition({300, 300});
    soldier->moveTo({300, 300});
    scene.frame();
    EXPECT_TRUE(raft->passengers.empty());
    EXPECT_EQ(soldier->raft, nullptr);
}
