/*
 * Tests the two level actions, the golden-saucer strike and the hit on all enemies, by building a
 * scene from level objects and stepping world time. Each action finds its trigger through its
 * InputTrigger property, which holds the id of another object; a money trigger turns on once world
 * money reaches its MoneyNeeded value, so the tests fire it by raising money. The action is the
 * world's first actor, and its kind and nextThink show whether it still waits, has acted or has
 * stopped.
 */
#include "game/world/levels/level_action.h"

#include <gtest/gtest.h>

#include "game/world/levels/property_key.h"
#include "tests/world/level_scene.h"

namespace {

using T = LevelObjectType;

// Reads the health of the probe placed with that id, so each test can compare it before and after
// the action.
float healthOf(std::int32_t id) { return probeWithId(id)->health_.value(); }

}  // namespace

TEST(LevelAction, DestroyGoldenSaucerStrikesWhenItsTriggerTurnsOn) {
    Scene scene(levelWith({
        object(T::DestroyGoldenSaucer, 1, {{PropertyKey::InputTrigger, "2"}}),
        object(T::TriggerMoney, 2, {{PropertyKey::MoneyNeeded, "10"}}),
        object(T::Saucer, 3, {{probe_key::health, "40"}}),
        object(T::Saucer, 4, {{probe_key::health, "40"}, {probe_key::golden, "1"}}),
    }));
    ASSERT_EQ(scene.world.actors[0]->kind(), ActorKind::LevelAction);
    // With money at 0 until 1 s, the golden saucer keeps its 40; once money is 10, the check by
    // 1.25 s takes it to 10, a hit of 30.
    scene.stepUntil(1.0f);
    EXPECT_EQ(healthOf(4), 40.0f);
    scene.world.money = 10;
    scene.stepUntil(1.25f);
    EXPECT_EQ(healthOf(4), 10.0f);
    EXPECT_EQ(healthOf(3), 40.0f) << "only the golden saucer";
    EXPECT_NE(scene.world.actors[0]->kind(), ActorKind::LevelAction) << "gone after acting";
}

TEST(LevelAction, DestroyGoldenSaucerWithoutGoldenSaucerNeverActs) {
    Scene scene(levelWith({object(T::DestroyGoldenSaucer, 1, {{PropertyKey::InputTrigger, "2"}}),
                           object(T::TriggerLogicalAnd, 2), object(T::Saucer, 3, {{probe_key::health, "40"}})}));
    scene.stepUntil(2.0f);
    EXPECT_EQ(healthOf(3), 40.0f);
    EXPECT_EQ(scene.world.actors[0]->nextThink, -1.0f) << "inert, but still in the world";
}

TEST(LevelAction, DestroyGoldenSaucerForgetsASaucerDestroyedFirst) {
    Scene scene(levelWith({object(T::DestroyGoldenSaucer, 1, {{PropertyKey::InputTrigger, "2"}}),
                           object(T::TriggerMoney, 2, {{PropertyKey::MoneyNeeded, "10"}}),
                           object(T::Saucer, 3, {{probe_key::golden, "true"}})}));
    // One tick lets the action take the saucer before it is removed; the removal must clear that
    // pointer, so the later trigger has nothing to hit.
    scene.world.tick();
    scene.world.removeActor(probeWithId(3));
    scene.world.money = 10;
    scene.stepUntil(1.0f);
    EXPECT_EQ(static_cast<DestroyGoldenSaucer&>(*scene.world.actors[0]).saucer, nullptr);
    EXPECT_EQ(scene.world.actors[0]->nextThink, -1.0f);
}

TEST(LevelAction, KillAllEnemyHurtsTheEnemiesOnly) {
    Scene scene(levelWith({
        object(T::KillAllEnemy, 1, {{PropertyKey::InputTrigger, "2"}}),
        object(T::TriggerMoney, 2, {{PropertyKey::MoneyNeeded, "10"}}),
        object(T::Alien, 3, {{probe_key::health, "5"}}),
        object(T::Brain, 4, {{probe_key::health, "5"}}),
        object(T::FurBall, 5, {{probe_key::health, "5"}}),
        object(T::Robot, 6, {{probe_key::health, "5"}}),
        object(T::EnemyGenerator, 7, {{probe_key::health, "5"}}),
        object(T::Saucer, 8, {{probe_key::health, "5"}}),
        object(T::Mine, 9, {{probe_key::health, "5"}}),
    }));
    scene.world.tick();
    auto& action = *scene.world.actors[0];
    EXPECT_FLOAT_EQ(action.nextThink, scene.world.time + 1.0f) << "asks again a world second later";
    scene.world.money = 10;
    // Stepping to the next check with money 10 fires the action: each enemy drops from 5 to 2, a
    // hit of 3, while the generator, saucer and mine keep 5.
    scene.stepUntil(action.nextThink);
    for (std::int32_t id : {3, 4, 5, 6}) EXPECT_EQ(healthOf(id), 2.0f) << id;
    for (std::int32_t id : {7, 8, 9}) EXPECT_EQ(healthOf(id), 5.0f) << id;
}

TEST(LevelAction, KillAllEnemyWithoutTriggerNeverActs) {
    Scene scene(levelWith({object(T::KillAllEnemy, 1, {{PropertyKey::InputTrigger, "3"}}),
                           object(T::Alien, 3, {{probe_key::health, "5"}})}));
    scene.stepUntil(2.0f);
    EXPECT_EQ(healthOf(3), 5.0f) << "id 3 is no trigger";
}
