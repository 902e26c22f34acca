/*
 * Tests for laser turrets that join into a fence with partner turrets. Each active beam burns
 * soldiers, vehicles and sheep standing on it, leaves aliens alone, and hums in a loop. fence
 * builds two turrets that name each other through different partner slots. FenceScene adds a sound
 * bus, lookup of turrets by placement index, and units with 100 health on a chosen collision
 * layer. The tests cover the damage done, the beam's sparks, a turret destroyed into a smoking
 * barrier, a turret with no partner, and one with no health.
 */
#include <gtest/gtest.h>

#include "actors/enemy_scene.h"
#include "game/actors/enemies/laser_turret.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/smoke_emitter.h"
#include "game/world/levels/property_key.h"
#include "world/sound_test_bus.h"

namespace {

constexpr SoundId hum = 1068;

// Turrets 1 and 2 at either end of a fence along y = 400 that name each other.
Level fence(std::string_view health = "3") {
    // Turret 1 names its partner in slot 0 and turret 2 in slot 3. This is why the tests check
    // beamActive(0) on the first turret and beamActive(3) on the second.
    return openLevel({placed(LevelObjectType::LaserTurret, 1, {200, 400},
                             {{PropertyKey::StartingHealth, health}, {PropertyKey::FirstPartnerTurret, "2"}}),
                      placed(LevelObjectType::LaserTurret, 2, {600, 400},
                             {{PropertyKey::StartingHealth, "3"}, {PropertyKey::FirstPartnerTurret + 3, "1"}})});
}

struct FenceScene : EnemyScene {
    // The bus is built with these sound ids, so the tests can query what each turret's hum voice
    // is playing.
    SoundTestBus sound{{1068, 1110, 1111, 1122}};
    using EnemyScene::EnemyScene;
    // Turrets are indexed in placement order, so 0 is turret 1 and 1 is turret 2.
    LaserTurret* turret(std::size_t k) const { return all<LaserTurret>(ActorKind::LaserTurret)[k]; }
    TargetActor* unitOn(ActorKind kind, CollisionLayer layer, Vec2 at) {
        TargetActor* unit = spawn<TargetActor>(world, kind, layer, at);
        // 100 health lets the damage from beams be read off exactly.
        unit->health_ = Health(100.0f, 0.0f);
        return unit;
    }
};

}  // namespace

TEST(LaserTurret, AFenceBurnsSoldiersVehiclesAndSheepOnItsBeamAndHums) {
    FenceScene scene(fence());
    EXPECT_TRUE(scene.turret(0)->beamActive(0));
    EXPECT_TRUE(scene.turret(1)->beamActive(3));
    TargetActor* soldier = scene.unitOn(ActorKind::Soldier, CollisionLayer::Soldier, {400, 400});
    TargetActor* car = scene.unitOn(ActorKind::Vehicle, CollisionLayer::Vehicle, {300, 395});
    TargetActor* sheep = scene.unitOn(ActorKind::Sheep, CollisionLayer::Creature, {500, 405});
    TargetActor* alien = scene.unitOn(ActorKind::Alien, CollisionLayer::Creature, {250, 400});
    TargetActor* offBeam = scene.unitOn(ActorKind::Soldier, CollisionLayer::Soldier, {400, 450});
    scene.world.tick();
    // 100 − 96 = 4: both turrets' beams cover the line, and each burns 2 per step. The car at y
    // 395 and the sheep at y 405 still count as on the beam.
    for (TargetActor* unit : {soldier, car, sheep}) EXPECT_FLOAT_EQ(unit->health()->value(), 96.0f) << "two beams";
    // The alien is on the beam's line but is not hurt. The soldier at y 450 is off the line.
    EXPECT_EQ(alien->health()->value(), 100.0f);
    EXPECT_EQ(offBeam->health()->value(), 100.0f);
    for (std::size_t k : {0u, 1u}) {
        EXPECT_EQ(scene.sound.playing(scene.turret(k)->hum()), hum);
        EXPECT_TRUE(scene.sound.voice(scene.turret(k)->hum()).loop.load());
    }
    const LaserBeam& beam = scene.turret(0)->beam(0);
    // The beam's 16 sparks all lie on y = 400, between the two turrets.
    ASSERT_EQ(beam.segments.size(), 16u);
    for (const LaserSegment& spark : beam.segments) {
        EXPECT_EQ(spark.point.y, 400.0f);
        EXPECT_GE(spark.point.x, 200.0f);
        EXPECT_LE(spark.point.x, 600.0f);
    }
}

TEST(LaserTurret, ADestroyedTurretBecomesASmokingBarrierAndItsBeamsGoOut) {
    FenceScene scene(fence());
    TargetActor* soldier = scene.unitOn(ActorKind::Soldier, CollisionLayer::Soldier, {400, 400});
    scene.world.tick();
    LaserTurret* wreck = scene.turret(0);
    // A hit of 0.7 is below what affects the turret, so health stays at 3.
    wreck->health()->damage(0.7f);
    EXPECT_EQ(wreck->health()->value(), 3.0f) << "rifle hits do no harm";
    // A hit of 4 is more than the 3 health, so the next tick turns the turret into a wreck.
    wreck->health()->damage(4.0f);
    scene.world.tick();
    EXPECT_TRUE(wreck->destroyed());
    EXPECT_EQ(scene.count(ActorKind::LaserTurret), 2u) << "the wreck stays";
    EXPECT_EQ(wreck->body()->layer, CollisionLayer::Barrier);
    EXPECT_EQ(actorsOf<SmokeEmitter>(scene.world).size(), 1u);
    ASSERT_EQ(actorsOf<Blast>(scene.world).size(), 1u);
    // The blast made when the turret dies has the radius of the laser turret blast preset.
    EXPECT_EQ(actorsOf<Blast>(scene.world)[0]->desc().radius, BlastDesc::laserTurret().radius);
    for (std::size_t k : {0u, 1u}) EXPECT_EQ(scene.sound.playing(scene.turret(k)->hum()), 0) << "silent";
    const float health = soldier->health()->value();
    // The soldier stays still through half a second with no further damage.
    scene.run(0.5f);
    EXPECT_EQ(soldier->health()->value(), health) << "the fence is out";
}

TEST(LaserTurret, APartnerAtExactlyZeroKeepsTheOtherBeamBurning) {
    FenceScene scene(fence("0.75"));
    TargetActor* soldier = scene.unitOn(ActorKind::Soldier, CollisionLayer::Soldier, {400, 400});
    scene.world.tick();
    // A hit of 0.75 takes health from 0.75 to exactly 0, which still counts as destroyed.
    scene.turret(0)->health()->damage(0.75f);
    scene.world.tick();
    EXPECT_TRUE(scene.turret(0)->destroyed());
    EXPECT_TRUE(scene.turret(1)->beamActive(3));
    // The first tick burns 4 with two beams. The second burns only 2, from the partner's own beam.
    EXPECT_FLOAT_EQ(soldier->health()->value(), 96.0f - 2.0f) << "one beam left";
}

TEST(LaserTurret, WithoutPartnersItIsSilentAndWithoutHealthItIsAWreckAtOnce) {
    // Turret 1 names object 3 in partner slot 1, but object 3 is a mark, not a turret, so no beam
    // forms. Turret 4 has no StartingHealth.
    FenceScene scene(openLevel({placed(LevelObjectType::LaserTurret, 1, {200, 400},
                                       {{PropertyKey::StartingHealth, "3"}, {PropertyKey::FirstPartnerTurret + 1, "3"}}),
                                placed(LevelObjectType::Mark, 3, {600, 400}),
                                placed(LevelObjectType::LaserTurret, 4, {200, 700})}));
    scene.world.tick();
    // No slot gets a beam, so the hum is not playing.
    for (std::size_t i = 0; i < LaserTurret::beamCount; ++i) EXPECT_FALSE(scene.turret(0)->beamActive(i));
    EXPECT_EQ(scene.sound.playing(scene.turret(0)->hum()), 0);
    EXPECT_FALSE(scene.turret(0)->destroyed());
    EXPECT_TRUE(scene.turret(1)->destroyed()) << "no property 5";
}
