/*
 * Checks mines: which kinds of actor arm one, and how the trigger distance relates to each mine's
 * random radius. It also covers the random fuse between arming and the blast, arming by damage,
 * chains between nearby mines, and arming before the first tick. Each test lays mines through
 * layMine and reads the outcome from the world after ticks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/mine.h"
#include "game/actors/props/decal.h"
#include "game/world/levels/level.h"
#include "tests/support/actors/laid_mine.h"
#include "tests/support/actors/target_actor.h"
#include "tests/support/actors/world_census.h"

TEST(Mine, UnitsSetItOffButThingsPassingOverDoNot) {
    struct Case {
        ActorKind kind;
        bool arms;
    };
    for (const Case c : {Case{ActorKind::Soldier, true}, Case{ActorKind::Vehicle, true}, Case{ActorKind::Alien, true},
                         Case{ActorKind::Brain, true}, Case{ActorKind::FurBall, true}, Case{ActorKind::Robot, true},
                         Case{ActorKind::Sheep, true}, Case{ActorKind::Grenade, false},
                         Case{ActorKind::Pickup, false}, Case{ActorKind::Blast, false},
                         Case{ActorKind::Projectile, false}}) {
        // A fresh world for each case, so one kind's result cannot carry into the next.
        World world;
        Mine* mine = layMine(world, {100, 100});
        // 10 from the mine, well inside any trigger radius of 24 to 30.
        spawn<TargetActor>(world, c.kind, CollisionLayer::Creature, Vec2{110, 100});
        world.tick();
        EXPECT_EQ(mine->armed(), c.arms) << int(c.kind);
    }
}

TEST(Mine, WithinTwentyFourAlwaysBeyondThirtyNeverBetweenByItsOwnRadius) {
    // 23 always lies inside the random radius and 31 always outside, while 27 depends on the
    // radius drawn, so each gap runs 20 times.
    for (const float gap : {23.0f, 27.0f, 31.0f}) {
        for (int i = 0; i < 20; ++i) {
            World world;
            Mine* mine = layMine(world, {100, 100});
            EXPECT_GE(mine->triggerRadius(), 24.0f);
            EXPECT_LE(mine->triggerRadius(), 30.0f);
            // A 2 x 2 unit whose nearest edge lies `gap` from the mine.
            spawn<TargetActor>(world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{100 + gap + 1, 100},
                               Vec2{2, 2});
            world.tick();
            // At a gap of 27 the result is checked against the radius this mine drew.
            EXPECT_EQ(mine->armed(), mine->triggerRadius() > gap) << gap;
        }
    }
}

TEST(Mine, ExplodesItsFuseAfterArmingEvenWhenTheUnitWalksAway) {
    World world;
    Mine* mine = layMine(world, {100, 100});
    TargetActor* soldier = spawn<TargetActor>(world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{100, 100});
    world.tick();
    ASSERT_TRUE(mine->armed());
    const float armedAt = world.time, fuse = mine->fuseDelay();
    EXPECT_GE(fuse, 0.1f);
    EXPECT_LE(fuse, 0.225f);
    // Moving the unit away after arming does not stop the fuse.
    soldier->body_.setPosition({800, 800});
    // Ticks until the mine is gone, checking that no blast exists before then.
    while (!placesOf<Mine>(world).empty()) {
        EXPECT_EQ(countKind(world, ActorKind::Blast), 0u);
        world.tick();
    }
    EXPECT_GT(world.time, armedAt + fuse);
    // The blast comes after the fuse and within one and a half steps of it.
    EXPECT_LT(world.time, armedAt + fuse + 1.5f * world.stepDuration());
    EXPECT_EQ(countKind(world, ActorKind::Blast), 1u);
    const std::vector<Decal*> scorch = actorsOf<Decal>(world);
    ASSERT_EQ(scorch.size(), 1u);
    // The scorch decal is drawn at scale 0.45 and alpha 0.3.
    EXPECT_EQ(scorch[0]->scale(), 0.45f);
    EXPECT_FLOAT_EQ(scorch[0]->alpha(), 0.3f);
    for (const Body* body : world.spatialIndex.dynamicBodies())
        EXPECT_NE(body->layer, CollisionLayer::Mine) << "its body leaves with it";
}

TEST(Mine, WeakHitsAddUpUntilItsHealthReachesZero) {
    World world;
    Mine* mine = layMine(world, {100, 100});
    // Half the damage leaves health above zero, so the mine stays unarmed.
    mine->health()->damage(0.5f);
    world.tick();
    EXPECT_FALSE(mine->armed());
    mine->health()->damage(0.5f);
    world.tick();
    EXPECT_TRUE(mine->armed()) << "at exactly 0";
}

TEST(Mine, OneExplosionSetsOffTheMinesAroundItInAChain) {
    World world;
    // The first three mines stand 80 apart; the fourth is 340 past the third.
    Mine* first = layMine(world, {100, 100});
    layMine(world, {180, 100});
    layMine(world, {260, 100});
    Mine* apart = layMine(world, {600, 100});
    first->health()->damage(1.0f);
    while (placesOf<Mine>(world).size() == 4) world.tick();
    EXPECT_EQ(placesOf<Mine>(world), (std::vector<Vec2>{{180, 100}, {260, 100}, {600, 100}})) << "the first goes alone";
    runUntil(world, 3.0f);
    // By 3 s the chain has taken both neighbours, while the distant mine is untouched.
    EXPECT_EQ(placesOf<Mine>(world), (std::vector<Vec2>{{600, 100}}));
    EXPECT_FALSE(apart->armed());
}

TEST(Mine, ArmedAtWorldTimeZeroItIsArmedAgainOneStepLater) {
    World world;
    Mine* mine = layMine(world, {100, 100});
    spawn<TargetActor>(world, ActorKind::Alien, CollisionLayer::Creature, Vec2{100, 100});
    // A direct think before any tick does not arm the mine, though the alien stands on it; the
    // next tick does.
    mine->think();
    EXPECT_FALSE(mine->armed());
    world.tick();
    EXPECT_TRUE(mine->armed());
}
