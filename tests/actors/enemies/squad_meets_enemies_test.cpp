// Small levels in which a squad meets brains, a robot and a laser fence, and in
// which a level action strikes every kind of enemy.
#include <gtest/gtest.h>

#include <map>

#include "actors/enemy_scene.h"
#include "game/actors/enemies/brain.h"
#include "game/actors/explosions/impact_mark.h"
#include "game/actors/enemies/robot.h"
#include "game/actors/squad/soldier.h"
#include "game/world/core/geometry.h"
#include "game/world/levels/property_key.h"
#include "world/sound_test_bus.h"

namespace {

// Appends one player start mark per soldier, with ids from 20 upwards, stacked along y by the
// spacing. For example, three soldiers at (300, 570) with spacing 22 get ids 20 to 22 at y 570,
// 592 and 614.
void addSquad(std::vector<LevelObject>& objects, int soldiers, Vec2 at, float spacing = 40.0f) {
    for (int k = 0; k < soldiers; ++k)
        objects.push_back(
            placed(LevelObjectType::PlayerStartMark, std::uint32_t(20 + k), at + Vec2{0, spacing * float(k)}));
}

// Lowest health among the soldiers; with no soldiers it returns 1.0.
float weakestSoldier(const EnemyScene& scene) {
    float weakest = 1.0f;
    for (Actor* soldier : scene.all(ActorKind::Soldier)) weakest = std::min(weakest, soldier->health()->value());
    return weakest;
}

}  // namespace

TEST(SquadMeetsEnemies, ABrainFlockComesForTheSquadAndFiresBrainShotsAtIt) {
    std::vector<LevelObject> objects;
    std::uint32_t id = 1;
    // Eight brains with ids 1 to 8, packed within 25 of (850, 600) on each axis.
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{25, 0}, Vec2{-25, 0}, Vec2{0, 25}, Vec2{0, -25}, Vec2{25, 25},
                              Vec2{-25, -25}, Vec2{25, -25}})
        objects.push_back(placed(LevelObjectType::Brain, id++, Vec2{850, 600} + offset));
    addSquad(objects, 3, {300, 570}, 22.0f);
    EnemyScene scene(openLevel(objects));
    // True when the point lies within 30 of any soldier's body; used to count a splat as a near
    // miss.
    const auto nearSquad = [&](Vec2 point) {
        for (Actor* soldier : scene.all(ActorKind::Soldier))
            if (distance(point, soldier->body()->position()) < 30.0f) return true;
        return false;
    };
    std::size_t shots = 0, atSoldiers = 0, hitsOrNearMisses = 0;
    std::map<const Brain*, float> counted;  // the attack of each brain whose shot was counted
    bool flocked = false;
    // Stops at 15 seconds of world time, or as soon as no brain is left.
    while (scene.world.time < 15.0f && scene.count(ActorKind::Brain) > 0) {
        // The weakest health and the impact mark count are taken before the tick, so only changes
        // made in this step are counted.
        const float weakest = weakestSoldier(scene);
        const std::size_t marks = actorsOf<ImpactMark>(scene.world).size();
        scene.world.tick();
        const std::vector<Brain*> brains = scene.all<Brain>(ActorKind::Brain);
        for (const Brain* brain : brains) {
            // A shot is counted once per attack. The attack start time is stored per brain, and a
            // different start marks a new shot.
            if (!brain->shotFired() || counted[brain] == brain->attackStart()) continue;
            counted[brain] = brain->attackStart();
            ++shots;
            // Adds 1 only when the brain has a target and that target is a soldier.
            atSoldiers += brain->target() && brain->target()->kind() == ActorKind::Soldier;
        }
        // Only brain shots hurt the squad here; a miss splats within its aim's scatter.
        hitsOrNearMisses += weakestSoldier(scene) < weakest;
        const std::vector<ImpactMark*> landed = actorsOf<ImpactMark>(scene.world);
        // Marks past the snapshot count were added in this step; each one landing near a soldier
        // counts as a near miss.
        for (std::size_t k = marks; k < landed.size(); ++k)
            hitsOrNearMisses += nearSquad(landed[k]->body()->position());
        // Set in any step where all eight brains are alive, chasing and have at least one
        // neighbour. Once set, it stays set for the rest of the loop.
        flocked |= brains.size() == 8 && std::all_of(brains.begin(), brains.end(), [&](Brain* brain) {
                       return brain->state() == BrainState::Chasing && brain->neighbours().size() >= 1;
                   });
    }
    EXPECT_TRUE(flocked) << "the flock chases the squad together, each with neighbours";
    EXPECT_GE(shots, 1u);
    EXPECT_EQ(atSoldiers, shots) << "every shot is fired at a soldier";
    EXPECT_GE(hitsOrNearMisses, 1u);
}

TEST(SquadMeetsEnemies, RifleBulletsCannotHurtARobotButAGrenadeDestroysIt) {
    // Beyond the robot's blasting reach and within the rifle's.
    std::vector<LevelObject> objects{placed(LevelObjectType::Robot, 1, {455, 600})};
    // One soldier 155 to the left of the robot, at the same height.
    addSquad(objects, 1, {300, 600});
    Level level = openLevel(objects);
    // One grenade, for the throw that follows the rifle fire.
    level.startGrenades = 1;
    EnemyScene scene(level);
    Soldier* soldier = scene.first<Soldier>(ActorKind::Soldier);
    Robot* robot = scene.first<Robot>(ActorKind::Robot);
    // Aiming comes before firing, so the bullets head for the robot's position.
    soldier->aimAt(robot->position());
    // The only sounds that can play: a bullet striking a robot.
    SoundTestBus hits{{1080, 1081, 1082, 1083}};
    soldier->startFiring();
    scene.run(3.0f);
    soldier->stopFiring();
    EXPECT_GT(hits.starts(), 5u) << "the bullets strike the robot";
    // Health still at 1.0 after more than five strikes shows the rifle bullets take nothing from
    // it.
    EXPECT_EQ(robot->health()->value(), 1.0f);
    // Aims again at the robot's current position before the throw.
    soldier->aimAt(robot->position());
    soldier->throwGrenade();
    // Allows up to four seconds for the grenade to land and the robot to be removed.
    EXPECT_TRUE(scene.runUntil(4.0f, [&] { return scene.count(ActorKind::Robot) == 0; }));
    EXPECT_EQ(scene.world.firstTimeCounts[2], 1u);
}

TEST(SquadMeetsEnemies, ASoldierWalkingThroughALaserFenceIsBurned) {
    // Two turrets on x 500, 600 apart, each with 3 health; turret 1 names turret 2 as its partner.
    std::vector<LevelObject> objects{
        placed(LevelObjectType::LaserTurret, 1, {500, 300},
               {{PropertyKey::StartingHealth, "3"}, {PropertyKey::FirstPartnerTurret, "2"}}),
        placed(LevelObjectType::LaserTurret, 2, {500, 900}, {{PropertyKey::StartingHealth, "3"}})};
    addSquad(objects, 1, {300, 600});
    EnemyScene scene(openLevel(objects));
    Soldier* soldier = scene.first<Soldier>(ActorKind::Soldier);
    // The walk from x 300 to x 700 has to cross x 500, the line between the turrets.
    soldier->moveTo({700, 600});
    EXPECT_TRUE(scene.runUntil(5.0f, [&] { return soldier->health()->value() <= 0.0f; }));
    // Within 15 of x 500, so the soldier burned while crossing rather than somewhere else.
    EXPECT_NEAR(soldier->body()->position().x, 500.0f, 15.0f) << "on the beam";
}

TEST(SquadMeetsEnemies, KillAllEnemyDestroysAliensBrainsFurBallsAndRobots) {
    // Trigger 2 needs 10 money and feeds kill-all action 1. A saucer with 5 health is placed among
    // the four walking kinds.
    EnemyScene scene(openLevel({placed(LevelObjectType::KillAllEnemy, 1, {0, 0}, {{PropertyKey::InputTrigger, "2"}}),
                                placed(LevelObjectType::TriggerMoney, 2, {0, 0}, {{PropertyKey::MoneyNeeded, "10"}}),
                                placed(LevelObjectType::Alien, 3, {200, 200}),
                                placed(LevelObjectType::Brain, 4, {600, 200}),
                                placed(LevelObjectType::FurBall, 5, {1000, 200}),
                                placed(LevelObjectType::Robot, 6, {1400, 200}),
                                placed(LevelObjectType::Saucer, 7, {800, 800}, {{PropertyKey::StartingHealth, "5"}})}));
    // Half a second without money leaves the trigger unfired and every enemy in place.
    scene.run(0.5f);
    scene.world.money = 10;
    // Runs for 1.1 s after the money arrives, so the trigger and the action both get to act.
    scene.run(1.1f);
    for (ActorKind kind : {ActorKind::Alien, ActorKind::Brain, ActorKind::FurBall, ActorKind::Robot})
        EXPECT_EQ(scene.count(kind), 0u) << int(kind);
    // Entries 0, 1, 2 and 4 of the first-time counts must each be 1; entry 3 is not checked here.
    for (std::size_t subject : {0u, 1u, 2u, 4u}) EXPECT_EQ(scene.world.firstTimeCounts[subject], 1u) << subject;
    EXPECT_EQ(scene.count(ActorKind::Saucer), 1u) << "saucers are not struck";
    EXPECT_EQ(scene.count(ActorKind::LevelAction), 0u) << "the action went after acting";
}
