/*
 * Fires AlienShot actors from a TargetActor alien and checks where they land and whom they hurt.
 * fire builds a shot, registers its body and hands it to the world, in that order. marks()
 * collects the ImpactMark actors that landings leave behind.
 */
#include <gtest/gtest.h>

#include "tests/support/actors/target_actor.h"
#include "tests/support/actors/world_census.h"
#include "game/actors/enemies/alien_shot.h"
#include "game/actors/explosions/impact_mark.h"

namespace {

struct AlienShotTest : ::testing::Test {
    World world;
    TargetActor* alien = spawn<TargetActor>(world, ActorKind::Alien, CollisionLayer::Creature, Vec2{0, 0});

    void fire(Vec2 from, Vec2 to) {
        auto shot = std::make_unique<AlienShot>(world, alien, from, to, 1);
        shot->registerBody();
        world.addActor(std::move(shot));
    }
    std::vector<ImpactMark*> marks() const { return actorsOf<ImpactMark>(world); }
};

}  // namespace

TEST_F(AlienShotTest, LandsAtItsAimPointLeavingABurnMarkOnDryGroundOnly) {
    fire({100, 100}, {200, 100});
    runSteps(world, 20);
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_EQ(marks()[0]->variant(), 1);
    EXPECT_NEAR(marks()[0]->body()->position().x, 200.0f, 400.0f / 60.0f) << "within a step of its aim";

    // A 10 x 10 shore body at 500, 509 lies close to the second shot's aim at 500, 500, so that
    // landing leaves no mark and the count stays at 1.
    spawn<TargetActor>(world, ActorKind::None, CollisionLayer::Shore, Vec2{500, 509}, Vec2{10, 10});
    fire({400, 500}, {500, 500});
    runSteps(world, 20);
    EXPECT_EQ(marks().size(), 1u) << "shore water within 10 leaves none";
}

TEST_F(AlienShotTest, HurtsTheSquadButPassesOverAliensAndBrains) {
    struct Case {
        ActorKind kind;
        float health;
    };
    // Each case puts a fresh victim in the path of a shot from 250 to 350. Squad kinds lose 0.1 of
    // their health, while Alien and Brain lose none. The victim is then taken out of the index and
    // the world, and a tick runs so the next case starts without it.
    for (const Case c : {Case{ActorKind::Soldier, 0.9f}, Case{ActorKind::Sheep, 0.9f}, Case{ActorKind::Robot, 0.9f},
                         Case{ActorKind::Alien, 1.0f}, Case{ActorKind::Brain, 1.0f}}) {
        TargetActor* victim = spawn<TargetActor>(world, c.kind, CollisionLayer::Creature, Vec2{300, 0});
        fire({250, 0}, {350, 0});
        runSteps(world, 20);
        EXPECT_FLOAT_EQ(victim->health_.value(), c.health) << int(c.kind);
        world.spatialIndex.remove(victim->body());
        world.removeActor(victim);
        world.tick();
    }
}
