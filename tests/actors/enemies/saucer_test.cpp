/*
 * Checks the saucer enemy in a small open level. Hits at or below its damage threshold leave its
 * health alone. Destroying it spawns a blast, a blocking wreck and a smoke emitter. A level action
 * fired by a money trigger removes only the golden saucer. Each case builds an EnemyScene from
 * placed objects, advances it with ticks or timed runs, and reads state off the actors it finds by
 * kind.
 */
#include <gtest/gtest.h>

#include "actors/enemy_scene.h"
#include "actors/target_actor.h"
#include "game/actors/enemies/saucer.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/smoke_emitter.h"
#include "game/actors/props/prop.h"
#include "game/world/core/health.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/levels/property_key.h"

namespace {

// Shared placement point; the smoke emitter and the nearby unit are checked against offsets from
// it.
constexpr Vec2 at{500, 500};

// A saucer with id 1 at the shared point, carrying the given properties.
LevelObject saucerObject(std::vector<ObjectProperty> properties) {
    return placed(LevelObjectType::Saucer, 1, at, std::move(properties));
}

}  // namespace

TEST(Saucer, OnlyHitsAboveItsThresholdHurtIt) {
    EnemyScene scene(openLevel({saucerObject({{PropertyKey::StartingHealth, "3"}})}));
    Saucer* saucer = scene.first<Saucer>(ActorKind::Saucer);
    EXPECT_EQ(saucer->body()->rects, spriteShapes(66));
    // Twenty hits of 0.7 add up to 14, far more than the starting 3. Health still reading 3 after
    // the tick shows each hit is dropped by the threshold rather than summed.
    for (int k = 0; k < 20; ++k) saucer->health()->damage(0.7f);
    scene.world.tick();
    EXPECT_FLOAT_EQ(saucer->health()->value(), 3.0f) << "rifle hits do nothing";
    // A single hit of 2.0 gets past the threshold and takes the health from 3 to 1, leaving the
    // saucer alive.
    saucer->health()->damage(2.0f);
    scene.world.tick();
    EXPECT_FLOAT_EQ(saucer->health()->value(), 1.0f);
    EXPECT_FALSE(saucer->destroyed());
}

TEST(Saucer, DestroyedItExplodesAndLeavesASmokingWreckThatBlocks) {
    struct Case {
        const char* golden;
        SpriteId wreck;
        float unitHealthAfter;
    };
    // Each case pairs a golden property value with the expected wreck sprite and the nearby unit's
    // health afterwards. A plain saucer's blast takes 3 from the unit's 1, leaving -2, while a
    // golden one leaves it at 1.
    for (const Case c : {Case{"0", 67, 1.0f - 3.0f}, Case{"true", 69, 1.0f}}) {
        // Without property 5 its health is 0: it goes in its first think.
        EnemyScene scene(openLevel({saucerObject({{PropertyKey::Golden, c.golden}})}));
        // A sheep-kind unit 60 to the right, inside the blast's reach, whose health measures the
        // blast's damage.
        TargetActor* unit = spawn<TargetActor>(scene.world, ActorKind::Sheep, CollisionLayer::Creature, at + Vec2{60, 0});
        scene.world.tick();
        EXPECT_EQ(scene.count(ActorKind::Saucer), 0u);
        EXPECT_EQ(scene.world.firstTimeCounts[3], 1u) << "the destroyed-enemy event";
        EXPECT_EQ(actorsOf<Blast>(scene.world).size(), 1u);
        const std::vector<Barrier*> wrecks = actorsOf<Barrier>(scene.world);
        ASSERT_EQ(wrecks.size(), 1u);
        EXPECT_EQ(wrecks[0]->picture(), c.wreck);
        const std::vector<SmokeEmitter*> smoke = actorsOf<SmokeEmitter>(scene.world);
        ASSERT_EQ(smoke.size(), 1u);
        // The emitter sits 40 along y from the saucer's point, at (500, 540).
        EXPECT_EQ(smoke[0]->position(), (at + Vec2{0, 40}));
        const Rect part = wrecks[0]->body()->placedRect(wrecks[0]->body()->rects.at(0));
        // Queries a point one unit inside the wreck's first placed rectangle, so the lookup
        // returns the wreck's body only if it was registered.
        const std::vector<Body*> there = scene.world.spatialIndex.queryPoint({part.x + 1, part.y + 1});
        EXPECT_TRUE(std::any_of(there.begin(), there.end(), [&](const Body* b) { return b->owner == wrecks[0]; }))
            << "the wreck is entered in the index";
        EXPECT_EQ(wrecks[0]->body()->layer, CollisionLayer::Barrier);
        // Half a second gives the blast's delayed damage time to land on the unit.
        scene.run(0.5f);
        EXPECT_FLOAT_EQ(unit->health_.value(), c.unitHealthAfter) << "golden " << c.golden;
    }
}

TEST(Saucer, TheLevelActionFindsTheGoldenSaucerAndDestroysItOnItsTrigger) {
    // Two saucers with 20 health each, only the first one golden. The money trigger with id 3 is
    // the action's input.
    EnemyScene scene(
        openLevel({saucerObject({{PropertyKey::StartingHealth, "20"}, {PropertyKey::Golden, "1"}}),
                   placed(LevelObjectType::Saucer, 2, {1200, 500}, {{PropertyKey::StartingHealth, "20"}}),
                   placed(LevelObjectType::TriggerMoney, 3, {0, 0}, {{PropertyKey::MoneyNeeded, "1"}}),
                   placed(LevelObjectType::DestroyGoldenSaucer, 4, {0, 0}, {{PropertyKey::InputTrigger, "3"}})}));
    // No money yet, so the trigger has not fired and both saucers remain.
    scene.run(1.0f);
    EXPECT_EQ(scene.count(ActorKind::Saucer), 2u);
    // Reaching the needed 1 money fires trigger 3, which sets the action going.
    scene.world.money = 1;
    scene.run(1.0f);
    const std::vector<Saucer*> left = scene.all<Saucer>(ActorKind::Saucer);
    ASSERT_EQ(left.size(), 1u);
    // The survivor is the plain saucer, so the action picked out the golden one rather than any
    // saucer.
    EXPECT_FALSE(left[0]->golden());
}
