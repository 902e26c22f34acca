/*
 * Tests the marker a dead soldier leaves and the muzzle flash, each added to a World and stepped
 * with tick or runSteps. isStatic looks for the body in the spatial index 10 above its position,
 * showing whether the marker has registered as a fixed body.
 */
#include <gtest/gtest.h>

#include "game/actors/squad/dead_soldier_marker.h"
#include "game/actors/squad/muzzle_flash.h"
#include "tests/support/actors/target_actor.h"

namespace {

bool isStatic(World& world, Body* body) {
    for (Body* found : world.spatialIndex.queryPoint(body->position() + Vec2{0, -10}))
        if (found == body) return true;
    return false;
}

}  // namespace

// A comrade 10 units away keeps the marker from placing. Once he moves off, it tries again only
// after half a second, which the 30 steps cover.
TEST(DeadSoldierMarker, BecomesSolidOnceTheComradeHasSteppedOut) {
    World world;
    auto* comrade = spawn<TargetActor>(world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{110, 100});
    auto* marker = static_cast<DeadSoldierMarker*>(
        world.addActor(std::make_unique<DeadSoldierMarker>(world, Vec2{100, 100})));
    EXPECT_FALSE(marker->placed());
    world.tick();
    EXPECT_FALSE(marker->placed());
    comrade->body()->setPosition({300, 300});
    world.tick();
    EXPECT_FALSE(marker->placed()) << "tries again only half a second later";
    runSteps(world, 30);
    EXPECT_TRUE(marker->placed());
    EXPECT_TRUE(isStatic(world, marker->body()));
    // Removing the actor and ticking takes its body out of the index, so the same point then finds
    // nothing.
    world.removeActor(marker);
    world.tick();
    EXPECT_TRUE(world.spatialIndex.queryPoint({100, 90}).empty());
}

// Barrier, mine and mark bodies at the same spot do not block it. The marker places in its
// constructor and is never added to the world, so its body is removed by hand.
TEST(DeadSoldierMarker, PropsAndMarksDoNotPreventIt) {
    World world;
    spawn<TargetActor>(world, ActorKind::None, CollisionLayer::Barrier, Vec2{100, 100});
    spawn<TargetActor>(world, ActorKind::Mine, CollisionLayer::Mine, Vec2{100, 100});
    spawn<TargetActor>(world, ActorKind::Mark, CollisionLayer::Mark, Vec2{100, 100});
    DeadSoldierMarker marker(world, {100, 100});
    EXPECT_TRUE(marker.placed());
    world.spatialIndex.remove(marker.body());
}

TEST(MuzzleFlash, FollowsItsShooterAndLeavesAfterSixHundredths) {
    World world;
    auto* shooter = spawn<TargetActor>(world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{0, 0});
    auto* flash = static_cast<MuzzleFlash*>(world.addActor(std::make_unique<MuzzleFlash>(world, shooter, Vec2{0, 20})));
    shooter->body()->setPosition({10, 0});
    world.tick();
    EXPECT_EQ(flash->position(), (Vec2{10, 20}));
    // The flash is still present after these steps; the next tick passes six hundredths and
    // removes it, leaving only the shooter.
    runSteps(world, 2);  // 0.05 s
    EXPECT_EQ(world.actors.size(), 2u);
    world.tick();
    EXPECT_EQ(world.actors.size(), 1u);
}
