/*
 * Tests for createHazardActor, and for how a bulb follows its input trigger. The factory is
 * expected to build bulbs, mines, saucers and laser turrets, and to put each body into the spatial
 * index. Bulbs and mines go into the dynamic list; saucers and turrets are found by a point query
 * but are not in that list. The bulb tests check its placed lit state, and how it follows a
 * trigger on and off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/enemy_scene.h"
#include "game/actors/enemies/hazard_factory.h"
#include "game/actors/level_objects/bulb.h"
#include "game/world/levels/property_key.h"

namespace {

bool isDynamic(const World& world, const Body* body) {
    const std::vector<Body*>& dynamic = world.spatialIndex.dynamicBodies();
    return std::find(dynamic.begin(), dynamic.end(), body) != dynamic.end();
}

bool isStatic(const World& world, const Body* body) {
    // The point query at the body's own position finds bodies placed statically, while the dynamic
    // check rules out the other list.
    const std::vector<Body*> found = world.spatialIndex.queryPoint(body->position());
    return !isDynamic(world, body) && std::find(found.begin(), found.end(), body) != found.end();
}

Bulb* bulbOf(const EnemyScene& scene) { return scene.first<Bulb>(ActorKind::Bulb); }

}  // namespace

TEST(HazardFactory, BuildsBulbsTurretsMinesAndSaucersWithTheirBodiesEntered) {
    World world;
    // The world has no level, so its size is set by hand before bodies are entered at (300, 300).
    world.spatialIndex.worldSize = {1000, 1000};
    const auto build = [&](LevelObjectType type) {
        return createHazardActor(world, placed(type, 1, {300, 300}, {{PropertyKey::StartingHealth, "2"}}));
    };
    const std::unique_ptr<Actor> bulb = build(LevelObjectType::Bulb);
    const std::unique_ptr<Actor> mine = build(LevelObjectType::Mine);
    const std::unique_ptr<Actor> saucer = build(LevelObjectType::Saucer);
    const std::unique_ptr<Actor> turret = build(LevelObjectType::LaserTurret);
    ASSERT_TRUE(bulb && mine && saucer && turret);
    EXPECT_EQ(bulb->kind(), ActorKind::Bulb);
    EXPECT_TRUE(bulb->body()->rects.empty());
    EXPECT_TRUE(isDynamic(world, bulb->body()));
    EXPECT_EQ(mine->kind(), ActorKind::Mine);
    EXPECT_TRUE(isDynamic(world, mine->body()));
    EXPECT_EQ(saucer->kind(), ActorKind::Saucer);
    EXPECT_TRUE(isStatic(world, saucer->body()));
    EXPECT_EQ(turret->kind(), ActorKind::LaserTurret);
    EXPECT_TRUE(isStatic(world, turret->body()));
    // An alien is not a hazard, so the factory returns null for it.
    EXPECT_EQ(build(LevelObjectType::Alien), nullptr);
    // Bodies are taken out of the index while their actors are still alive, before the unique_ptrs
    // release them.
    for (Actor* actor : {bulb.get(), mine.get(), saucer.get(), turret.get()}) world.spatialIndex.remove(actor->body());
}

TEST(Bulb, ShowsItsPlacedStateWithoutATrigger) {
    for (const char* placedState : {"1", "true", "yes"}) {
        // Property 52 names a mark, which is no trigger: the bulb keeps its placed state.
        EnemyScene scene(openLevel({placed(LevelObjectType::Bulb, 1, {100, 100},
                                           {{PropertyKey::Lit, placedState}, {PropertyKey::InputTrigger, "2"}}),
                                    placed(LevelObjectType::Mark, 2, {200, 200})}));
        // "1" and "true" mean lit, while "yes" is not read as lit.
        const bool lit = std::string_view(placedState) != "yes";
        EXPECT_EQ(bulbOf(scene)->lit(), lit);
        scene.run(1.0f);
        EXPECT_EQ(bulbOf(scene)->lit(), lit);
    }
}

TEST(Bulb, FollowsItsTriggerOnAndOffAndKeepsItsStateWhenTheTriggerGoes) {
    EnemyScene scene(openLevel(
        {placed(LevelObjectType::Bulb, 1, {100, 100}, {{PropertyKey::Lit, "1"}, {PropertyKey::InputTrigger, "2"}}),
         placed(LevelObjectType::TriggerMoney, 2, {0, 0}, {{PropertyKey::MoneyNeeded, "10"}})}));
    // Money 0 is below the 10 needed, so the first tick turns the bulb off even though it was
    // placed lit.
    scene.world.tick();
    EXPECT_FALSE(bulbOf(scene)->lit());
    scene.world.money = 10;
    scene.world.tick();
    EXPECT_TRUE(bulbOf(scene)->lit()) << "in the same step as the trigger";
    scene.world.money = 0;
    scene.world.tick();
    EXPECT_FALSE(bulbOf(scene)->lit());
    scene.world.money = 10;
    scene.world.tick();
    // The trigger is removed while it is on. After that the bulb keeps the on state even though
    // the money drops back to 0.
    scene.world.removeActor(scene.first(ActorKind::Trigger));
    scene.world.tick();
    scene.world.money = 0;
    scene.run(0.5f);
    EXPECT_TRUE(bulbOf(scene)->lit());
}
