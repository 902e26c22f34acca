// What the alien, the brain, the robot and the fur ball share: the placed path, a
// mark that leaves, the layers that stop their way, and the fur ball's sight.
#include <gtest/gtest.h>

#include "tests/support/actors/enemy_scene.h"
#include "tests/support/actors/target_actor.h"
#include "game/actors/enemies/fur_ball.h"
#include "game/actors/enemies/walking_enemy.h"
#include "game/world/levels/property_key.h"

namespace {

struct WalkingEnemyCase {
    const char* name;
    LevelObjectType type;
    ActorKind kind;
    bool keepsToLand;
};

const WalkingEnemyCase walkingEnemies[] = {
    {"alien", LevelObjectType::Alien, ActorKind::Alien, true},
    {"brain", LevelObjectType::Brain, ActorKind::Brain, false},
    {"robot", LevelObjectType::Robot, ActorKind::Robot, true},
    {"fur ball", LevelObjectType::FurBall, ActorKind::FurBall, false},
};

// The enemy walks a chain of two marks far to its right.
Level enemyOnAChain(LevelObjectType type) {
    return openLevel({placed(type, 1, {200, 600}, {{PropertyKey::PathMark, "10"}}), linkedMark(10, {900, 600}, "11"),
                      linkedMark(11, {1200, 600})});
}

}  // namespace

TEST(WalkingEnemy, LetsGoOfAMarkThatLeavesTheWorldAndWalksOn) {
    for (const WalkingEnemyCase& c : walkingEnemies) {
        SCOPED_TRACE(c.name);
        EnemyScene scene(enemyOnAChain(c.type));
        auto* enemy = scene.first<WalkingEnemy>(c.kind);
        Actor* mark = scene.first(ActorKind::Mark);
        ASSERT_NE(enemy, nullptr);
        ASSERT_EQ(enemy->currentMark(), mark) << "linked to the first mark of its placed path";
        scene.world.removeActor(mark);
        scene.world.tick();
        EXPECT_EQ(enemy->currentMark(), nullptr);
        scene.run(2.0f);
        EXPECT_EQ(scene.count(c.kind), 1u);
    }
}

TEST(WalkingEnemy, WaterStopsTheWalkersButNotTheBrainOrTheFurBall) {
    for (const WalkingEnemyCase& c : walkingEnemies) {
        SCOPED_TRACE(c.name);
        EnemyScene scene(openLevel({placed(c.type, 1, {200, 600})}));
        const LayerFilter* way = scene.first(c.kind)->moveFilter();
        EXPECT_TRUE(way->contains(CollisionLayer::Building));
        EXPECT_TRUE(way->contains(CollisionLayer::Vehicle));
        EXPECT_EQ(way->contains(CollisionLayer::DeepWater), c.keepsToLand);
        EXPECT_EQ(way->contains(CollisionLayer::Shore), c.keepsToLand);
    }
}

// Its sight is blocked by all that blocks its rolling, vehicles too, where the
// others see past a vehicle.
TEST(WalkingEnemy, AFurBallDoesNotSeeASheepBehindAVehicle) {
    EnemyScene scene(openLevel({placed(LevelObjectType::FurBall, 1, {200, 600})}));
    spawn<TargetActor>(scene.world, ActorKind::None, CollisionLayer::Vehicle, Vec2{450, 600}, Vec2{40, 400});
    scene.addUnit(ActorKind::Sheep, {700, 600});
    scene.run(1.0f);
    const auto* ball = scene.first<FurBall>(ActorKind::FurBall);
    EXPECT_EQ(ball->target(), nullptr);
    EXPECT_EQ(ball->state(), FurBallState::Idle);
}
