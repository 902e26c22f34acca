// Whole small levels: a squad against a saucer that hosts an enemy generator, with
// the win and lose triggers of the game's levels.
#include <gtest/gtest.h>

#include "tests/support/actors/enemy_scene.h"
#include "game/actors/enemies/alien.h"
#include "game/actors/squad/soldier.h"
#include "game/world/levels/property_key.h"

namespace {

constexpr std::uint32_t saucerId = 10, saucerSpawnId = 11, saucerGeneratorId = 12, generatorsGoneId = 13, squadGoneId = 15;
constexpr Vec2 saucerAt{700, 500};

// The saucer's body reaches from x 509 to 894 and y 418 to 666; the squad stands
// to its left, out of sight of the spawn mark above it, and the aliens' path leads
// round to where they see it.
Level saucerLevel(std::string_view program, int soldiers) {
    std::vector<LevelObject> objects{
        placed(LevelObjectType::Saucer, saucerId, saucerAt, {{PropertyKey::StartingHealth, "1"}}),
        placed(LevelObjectType::Mark, saucerSpawnId, {700, 250}),
        placed(LevelObjectType::LinkedMark, 17, {600, 250}, {{PropertyKey::NextMark, "18"}}),
        placed(LevelObjectType::Mark, 18, {350, 300}),
        placed(LevelObjectType::EnemyGenerator, saucerGeneratorId, {0, 0},
               {{PropertyKey::Host, "10"},
                {PropertyKey::SpawnMark, "11"},
                {PropertyKey::GeneratorPathMark, "17"},
                {PropertyKey::FirstProgram, program}}),
        placed(LevelObjectType::TriggerDestroyEnemyGenerators, generatorsGoneId, {0, 0}),
        placed(LevelObjectType::TriggerWin, 14, {0, 0}, {{PropertyKey::InputTrigger, "13"}}),
        placed(LevelObjectType::TriggerStayAlive, squadGoneId, {0, 0}),
        placed(LevelObjectType::TriggerLose, 16, {0, 0}, {{PropertyKey::InputTrigger, "15"}}),
    };
    for (int k = 0; k < soldiers; ++k)
        objects.push_back(placed(LevelObjectType::PlayerStartMark, std::uint32_t(20 + k), {380, 560.0f + 30.0f * float(k)}));
    Level level = openLevel(std::move(objects));
    level.startGrenades = 3;
    return level;
}

}  // namespace

TEST(EnemyLevel, AGrenadeDestroysTheSaucerAndItsGeneratorAndWinsTheLevel) {
    EnemyScene scene(saucerLevel("spawn Alien 2 1, delay 30", 2));
    Soldier* thrower = scene.first<Soldier>(ActorKind::Soldier);
    ASSERT_NE(thrower, nullptr);
    thrower->aimAt({520, 560});
    thrower->throwGrenade();
    EXPECT_TRUE(scene.runUntil(5.0f, [&] { return scene.world.state != LevelState::Playing; }));
    EXPECT_EQ(scene.world.state, LevelState::Completed);
    EXPECT_EQ(scene.count(ActorKind::Saucer), 0u);
    EXPECT_EQ(scene.count(ActorKind::EnemyGenerator), 0u) << "the generator went with its host";
}

TEST(EnemyLevel, AliensThatWipeOutTheSquadLoseTheLevel) {
    EnemyScene scene(saucerLevel("spawn Alien 30 0.5", 2));
    EXPECT_TRUE(scene.runUntil(120.0f, [&] { return scene.world.state != LevelState::Playing; }));
    EXPECT_EQ(scene.world.state, LevelState::Failed);
    for (Actor* soldier : scene.all(ActorKind::Soldier)) EXPECT_LE(soldier->health()->value(), 0.0f);
    EXPECT_EQ(scene.count(ActorKind::Saucer), 1u);
}
