#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/props/decal.h"
#include "game/actors/squad/grenade.h"
#include "tests/support/actors/target_actor.h"
#include "tests/support/actors/world_census.h"

namespace {

Grenade* throwGrenade(World& world, Vec2 from, Vec2 to) {
    auto grenade = std::make_unique<Grenade>(world, from, to);
    Grenade* raw = grenade.get();
    raw->registerBody();
    world.addActor(std::move(grenade));
    return raw;
}

bool has(const World& world, ActorKind kind) {
    return std::any_of(world.actors.begin(), world.actors.end(), [&](const auto& a) { return a->kind() == kind; });
}

// Steps until the grenade has gone and returns the world time it went at.
float stepUntilGone(World& world) {
    while (has(world, ActorKind::Grenade)) world.tick();
    return world.time;
}

}  // namespace

// It flies 90 units a second of world time, each step from the step's beginning,
// towards its aim and no further than 140: it lands on a near aim and 140 along the
// way to a far one, in the step its flight time ends.
TEST(Grenade, FliesNinetyUnitsASecondUpTo140) {
    const Vec2 from{10, 20};
    for (const float aim : {300.0f, 140.0f, 45.0f}) {
        World world;
        world.tick();  // thrown in the course of the game, not at its start
        const Vec2 way{0.6f, 0.8f};
        Grenade* grenade = throwGrenade(world, from, from + way * aim);
        const float thrown = world.time;
        const float range = std::min(aim, 140.0f);
        while (!grenade->landed()) {
            world.tick();
            const float flown = std::min(90.0f * (world.time - thrown), range);
            EXPECT_NEAR(length(grenade->body()->position() - from), flown, 1e-3f) << aim << " at " << world.time;
        }
        EXPECT_LT(length(grenade->body()->position() - (from + way * range)), 1e-3f) << aim;
        EXPECT_GE(world.time - thrown, range / 90.0f) << aim;
        EXPECT_LT(world.time - thrown, range / 90.0f + world.stepDuration()) << aim;
    }
}

TEST(Grenade, WhereItLandsDecidesWhetherItSinksOrExplodesByItsFuse) {
    struct Case {
        CollisionLayer ground;
        bool sinks;
    };
    for (const Case c : {Case{CollisionLayer::None, false}, Case{CollisionLayer::DeepWater, true},
                         Case{CollisionLayer::Shore, true}, Case{CollisionLayer::Raft, false}}) {
        World world;
        if (c.ground != CollisionLayer::None)
            spawn<TargetActor>(world, ActorKind::None, c.ground, Vec2{100, 0}, Vec2{100, 100});
        const float landTime = throwGrenade(world, {0, 0}, {100, 0})->landTime();
        const float gone = stepUntilGone(world);
        EXPECT_EQ(has(world, ActorKind::Blast), !c.sinks) << int(c.ground);
        EXPECT_EQ(actorsOf<Decal>(world).size(), c.sinks ? 0u : 1u) << int(c.ground);
        // A sunk grenade leaves in the step it lands; the others wait for their fuse.
        EXPECT_NEAR(gone, c.sinks ? landTime : 23.0f / 9.0f, world.stepDuration()) << int(c.ground);
        for (const Body* body : world.spatialIndex.dynamicBodies())
            EXPECT_NE(body->owner->kind(), ActorKind::Grenade) << "its body leaves the index with it";
    }
}

TEST(Grenade, AnEnemyOnItSetsItOffButASoldierDoesNot) {
    for (const ActorKind kind : {ActorKind::Alien, ActorKind::Sheep, ActorKind::Soldier}) {
        World world;
        spawn<TargetActor>(world, kind, CollisionLayer::Creature, Vec2{50, 0});
        const Grenade* grenade = throwGrenade(world, {0, 0}, {50, 0});
        const float landTime = grenade->landTime();
        const float gone = stepUntilGone(world);
        if (kind == ActorKind::Soldier) EXPECT_GT(gone, 23.0f / 9.0f);
        else EXPECT_LT(gone, landTime + world.stepDuration()) << "in the step it lands";
        EXPECT_TRUE(has(world, ActorKind::Blast));
    }
}

TEST(Grenade, ThrownAtItsOwnFeetLandsInItsFirstStep) {
    World world;
    Grenade* grenade = throwGrenade(world, {10, 10}, {10, 10});
    world.tick();
    EXPECT_TRUE(grenade->landed());
    EXPECT_EQ(grenade->body()->position(), (Vec2{10, 10}));
}
