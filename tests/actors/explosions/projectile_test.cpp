/*
 * Checks projectiles: the flight time from range, speed and target, where a shot lands, and
 * movement per step under time scaling. It also checks which actors a shot may hit by team, even
 * after its owner is removed. TestShot records landings into variables the test owns, and the
 * fixture's fire registers the shot's body and hands the shot to the world.
 */
#include <gtest/gtest.h>

#include "game/actors/explosions/projectile.h"
#include "tests/support/actors/target_actor.h"

namespace {

// The rifle flies its full range of 160 at speed 420 whatever the target, while shortShot flies at
// 400 and stops at its target.
const ProjectileParams rifle{0.22f, 160.0f, 420.0f, 1};
const ProjectileParams shortShot{0.1f, 230.0f, 400.0f, 0};

class TestShot final : public Projectile {
public:
    using Projectile::Projectile;
    // Pointers to the test's locals, since the world deletes the shot; null pointers record
    // nothing.
    int* landings = nullptr;  // outlive the shot, which the world deletes
    Vec2* landedAt = nullptr;
    void draw(SpriteSet&) override {}
    void onHitGround(Vec2 point) override {
        if (landings) ++*landings;
        if (landedAt) *landedAt = point;
    }
};

struct ProjectileTest : ::testing::Test {
    World world;

    TestShot* fire(Actor* owner, Vec2 from, Vec2 to, const ProjectileParams& params) {
        auto shot = std::make_unique<TestShot>(world, owner, from, to, params);
        TestShot* raw = shot.get();
        // The body is registered before the world takes ownership; the raw pointer stays valid
        // until the world removes the shot.
        raw->registerBody();
        world.addActor(std::move(shot));
        return raw;
    }
};

}  // namespace

TEST_F(ProjectileTest, FullRangeShotFliesItsWholeRange) {
    TestShot* shot = fire(nullptr, {0, 0}, {0, 10}, rifle);
    // 160 / 420 ≈ 0.381 s, though the target is only 10 away.
    EXPECT_FLOAT_EQ(shot->endTime() - world.time, 160.0f / 420.0f);
}

TEST_F(ProjectileTest, ShortShotStopsAtItsTarget) {
    TestShot* shot = fire(nullptr, {0, 0}, {0, 100}, shortShot);
    // 100 / 400 = 0.25 s.
    EXPECT_FLOAT_EQ(shot->endTime() - world.time, 100.0f / 400.0f);
}

TEST_F(ProjectileTest, LandsWhereItsFlightEndsToTheUnit) {
    struct Case {
        const ProjectileParams& params;
        Vec2 target;
        Vec2 landing;
    };
    // 100 / 400 s is 15 steps; 160 / 420 s ends inside a step.
    for (const Case c : {Case{shortShot, {0, 100}, {0, 100}}, Case{rifle, {0, 10}, {0, 160}}}) {
        Vec2 landedAt{-1, -1};
        world.tick();
        fire(nullptr, {0, 0}, c.target, c.params)->landedAt = &landedAt;
        // 40 steps outlast both flights. The rifle still lands at exactly 160, though its flight
        // ends inside a step.
        runSteps(world, 40);
        EXPECT_NEAR(landedAt.x, c.landing.x, 1e-3f);
        EXPECT_NEAR(landedAt.y, c.landing.y, 1e-3f);
    }
}

TEST_F(ProjectileTest, ShotAtItsOwnStartLandsInItsFirstThink) {
    int landings = 0;
    // The target equals the start, so the distance is zero.
    fire(nullptr, {50, 50}, {50, 50}, shortShot)->landings = &landings;
    world.tick();
    EXPECT_EQ(landings, 1);
    // The shot and its body are gone after that tick.
    EXPECT_TRUE(world.actors.empty());
    EXPECT_TRUE(world.spatialIndex.dynamicBodies().empty());
}

TEST_F(ProjectileTest, MovesByWorldTimeOfAStep) {
    // With time scale 3, one step of 1/60 s becomes 1/180 s of world time, so the shot moves 400 /
    // 180 ≈ 2.22.
    world.timeScale = 3.0f;
    TestShot* shot = fire(nullptr, {0, 0}, {0, 1000}, shortShot);
    world.tick();
    EXPECT_NEAR(shot->body()->position().y, 400.0f / 180.0f, 1e-4f);
}

TEST_F(ProjectileTest, SoldierBulletPassesSoldiersAndHitsSheep) {
    auto* shooter = spawn<TargetActor>(world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{0, 0});
    auto* comrade = spawn<TargetActor>(world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{0, 30});
    auto* sheep = spawn<TargetActor>(world, ActorKind::Sheep, CollisionLayer::Creature, Vec2{0, 60});
    // Fired from between the shooter and the comrade, so it passes the comrade at 30 before
    // reaching the sheep at 60.
    fire(shooter, {0, 20}, {0, 200}, rifle);
    runSteps(world, 10);
    EXPECT_FLOAT_EQ(comrade->health()->value(), 1.0f);
    // The sheep loses 0.22, the rifle's first parameter.
    EXPECT_FLOAT_EQ(sheep->health()->value(), 0.78f);
}

TEST_F(ProjectileTest, TeamRule) {
    struct Case {
        ActorKind shooter;
        ActorKind target;
        bool hits;
    };
    const Case cases[] = {
        {ActorKind::Soldier, ActorKind::Soldier, false}, {ActorKind::Soldier, ActorKind::Vehicle, true},
        {ActorKind::Alien, ActorKind::Brain, false},     {ActorKind::Brain, ActorKind::Alien, false},
        {ActorKind::Alien, ActorKind::FurBall, true},    {ActorKind::Robot, ActorKind::Robot, false},
        {ActorKind::Robot, ActorKind::Alien, true},      {ActorKind::None, ActorKind::Soldier, true},
    };
    for (const Case& c : cases) {
        // These actors stay outside the world; canHit is asked directly.
        TargetActor shooter(c.shooter, CollisionLayer::Soldier, {});
        TargetActor target(c.target, CollisionLayer::Soldier, {});
        // Rows with shooter None fire with no owner, and such a shot hits a soldier.
        TestShot shot(world, c.shooter == ActorKind::None ? nullptr : &shooter, {}, {0, 1}, rifle);
        EXPECT_EQ(shot.canHit(&target), c.hits) << int(c.shooter) << " at " << int(c.target);
    }
}

TEST_F(ProjectileTest, ShotOfARemovedOwnerKeepsItsTeam) {
    auto* shooter = spawn<TargetActor>(world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{0, 0});
    auto* comrade = spawn<TargetActor>(world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{0, 40});
    TestShot* shot = fire(shooter, {0, 20}, {0, 200}, rifle);
    // The shooter's body leaves the index before the shooter leaves the world.
    world.spatialIndex.remove(shooter->body());
    world.removeActor(shooter);
    runSteps(world, 10);
    // The owner pointer is cleared, yet the comrade is still spared.
    EXPECT_EQ(shot->owner(), nullptr);
    EXPECT_FLOAT_EQ(comrade->health()->value(), 1.0f);
}
