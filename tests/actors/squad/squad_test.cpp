/*
 * Tests a squad started by SquadScene on a flat level. It covers forming one chain and keeping its
 * spacing on a move order, a free soldier shooting the nearest visible alien, followers copying
 * the player's fire, death with its marker and control hand-over, ending the hand-over wait on a
 * new level, and sinking in deep water. Results come from soldier fields, target health and counts
 * of leftover actors of kind None.
 */
#include <gtest/gtest.h>

#include "game/world/core/geometry.h"
#include "game/world/core/terrain_collider.h"
#include "actors/squad_scene.h"
#include "actors/target_actor.h"

namespace {

// Dead soldier markers stand on the barrier layer; remains lie on layer 0 without rectangles.
int countMarks(World& world, CollisionLayer layer) {
    // Counts bodied actors of kind None on the given layer; markers and remains differ only in
    // that layer.
    int n = 0;
    for (const auto& actor : world.actors)
        n += actor->kind() == ActorKind::None && actor->body() && actor->body()->layer == layer;
    return n;
}
int markers(World& world) { return countMarks(world, CollisionLayer::Barrier); }
int remains(World& world) { return countMarks(world, CollisionLayer::None); }

}  // namespace

TEST(Squad, FourFormOneChainBehindThePlayerAndKeepTheirSpacing) {
    SquadScene scene;
    ASSERT_EQ(scene.squad().size(), 4u);
    Soldier* player = scene.controlled();
    ASSERT_EQ(player, scene.squad()[0]);
    scene.run(3.0f);
    // After 3 s every soldier shares the player's team, and exactly one has no leader; each of the
    // others has the player at the head of its chain.
    int heads = 0;
    for (Soldier* s : scene.squad()) {
        EXPECT_EQ(s->teamNumber, player->teamNumber);
        if (!s->leader) ++heads;
        else EXPECT_TRUE(s->hasPlayerLeader());
    }
    EXPECT_EQ(heads, 1);
    EXPECT_EQ(player->teamMembers().size(), 4u);

    // The move target lies 600 right and 200 down. After 6 s each follower must be 20 to 80 from
    // its leader, and the squad centre within 200 of the player.
    scene.world.controller.moveTo(player->body()->position() + Vec2{600, 200});
    scene.run(6.0f);
    EXPECT_GT(player->body()->position().x, 700.0f);
    for (Soldier* s : scene.squad()) {
        if (!s->leader) continue;
        const float gap = distance(s->body()->position(), s->leader->body()->position());
        EXPECT_LE(gap, 80.0f);
        EXPECT_GE(gap, 20.0f);
    }
    Vec2 centre;
    EXPECT_TRUE(scene.control.squadCentre(scene.world.controller, centre));
    EXPECT_LT(distance(centre, player->body()->position()), 200.0f);
}

TEST(Squad, AFreeSoldierShootsTheNearestVisibleEnemy) {
    Level level = squadLevel(2);
    // objects[1] is the second start mark; moving it to x 700 puts that soldier 500 right of the
    // first and out of its chain.
    level.objects[1].x = 700.0f;
    SquadScene scene(level);
    Soldier* loner = scene.squad()[1];
    scene.run(0.5f);
    auto* near = spawn<TargetActor>(scene.world, ActorKind::Alien, CollisionLayer::Creature, Vec2{700, 420});
    auto* far = spawn<TargetActor>(scene.world, ActorKind::Alien, CollisionLayer::Creature, Vec2{700, 460});
    auto* sheep = spawn<TargetActor>(scene.world, ActorKind::Sheep, CollisionLayer::Creature, Vec2{760, 300});
    // near gets 100 health, so it lives through the shooting and its lost health counts the hits.
    near->remains_ = 2;
    near->health_ = Health(100.0f, 0.0f);
    scene.run(1.0f);  // the first decision may wait up to 1.4 s
    EXPECT_TRUE(loner->isFiring());
    EXPECT_EQ(loner->gun.aim, near->body()->position());
    scene.run(2.0f);
    const float taken = 100.0f - near->health()->value();
    EXPECT_GT(taken, 0.0f);
    // Adding 1e-3 before fmod keeps a total of exactly n times 0.22 (4 hits: 0.88) from wrapping
    // to just under 0.22 by rounding. The 2e-3 tolerance then accepts any whole number of hits.
    EXPECT_NEAR(std::fmod(taken + 1e-3f, 0.22f), 0.0f, 2e-3f) << "each hit takes a rank 0 bullet's 0.22";
    // The farther alien and the sheep keep their full health of 1.
    EXPECT_FLOAT_EQ(far->health()->value(), 1.0f);
    EXPECT_FLOAT_EQ(sheep->health()->value(), 1.0f) << "sheep are no target";
    EXPECT_GT(remains(scene.world), 0);
}

TEST(Squad, FollowersFireWithThePlayerAtThePlayersPoint) {
    SquadScene scene;
    scene.run(3.0f);
    auto* alien = spawn<TargetActor>(scene.world, ActorKind::Alien, CollisionLayer::Creature, Vec2{250, 150});
    alien->health_ = Health(100.0f, 0.0f);
    scene.world.controller.aimAt(alien->body()->position());
    scene.world.controller.startFiring();
    scene.run(1.5f);
    for (Soldier* s : scene.squad()) {
        EXPECT_TRUE(s->isFiring());
        EXPECT_EQ(s->gun.aim, alien->body()->position());
    }
    scene.run(1.0f);
    // More than 8 rank 0 hits (8 × 0.22 = 1.76) land within that second, while every soldier stays
    // unhurt.
    EXPECT_LT(alien->health()->value(), 100.0f - 0.22f * 8.0f);
    for (Soldier* s : scene.squad()) EXPECT_FLOAT_EQ(s->health()->value(), 1.0f) << "bullets pass comrades";
    scene.world.controller.stopFiring();
    scene.run(1.5f);  // down the chain one decision at a time
    for (Soldier* s : scene.squad()) EXPECT_FALSE(s->isFiring());
}

TEST(Squad, ADeadSoldierBlinksLeavesItsMarkerAndControlPasses) {
    SquadScene scene;
    scene.run(3.0f);
    Soldier* first = scene.controlled();
    Soldier* second = nullptr;
    for (Soldier* s : scene.squad())
        if (s->leader == first) second = s;
    ASSERT_NE(second, nullptr);
    // 1.5 exceeds the soldier's health of 1. Within 0.05 s control is released, the record is
    // marked dead and the squad list drops to 3. After 2.7 s more, one marker stands and control
    // goes to the soldier that followed the dead one.
    first->health()->damage(1.5f);
    scene.run(0.05f);
    EXPECT_EQ(scene.world.controller.controlled, nullptr);
    EXPECT_EQ(first->record.dead, 1);
    EXPECT_EQ(scene.squad().size(), 3u);
    scene.run(2.7f);
    EXPECT_EQ(markers(scene.world), 1);
    Soldier* next = scene.controlled();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, second);
    EXPECT_TRUE(next->isPlayerControlled());
}

TEST(Squad, AUnitKilledToExactlyZeroIsReleasedAtOnce) {
    SquadScene scene;
    scene.run(1.0f);
    Soldier* first = scene.controlled();
    // Damage of exactly 1 leaves health at 0, which still counts as death.
    first->health()->damage(1.0f);
    ASSERT_EQ(first->health()->value(), 0.0f);
    scene.run(0.05f);
    EXPECT_EQ(scene.world.controller.controlled, nullptr) << "no orders for a dead unit";
    scene.run(2.7f);
    ASSERT_NE(scene.controlled(), nullptr);
    EXPECT_NE(scene.controlled(), first) << "the next soldier takes over 2.6 s after the death";
}

// A level started during the wait for the next soldier: the new squad's first soldier
// takes control at once, whatever the world time of the old level was.
TEST(Squad, ANewLevelEndsTheHandOverWait) {
    SquadScene scene;
    scene.run(1.0f);
    scene.controlled()->health()->damage(1.5f);
    scene.run(0.05f);
    ASSERT_EQ(scene.world.controller.controlled, nullptr);
    // Control is still released when the new level starts; resetHandOver before handOver lets the
    // new squad's first soldier take control at once.
    startLevel(scene.world, squadLevel(), scene.roster);
    scene.control.resetHandOver();
    scene.control.handOver(scene.world, scene.world.controller);
    EXPECT_NE(scene.controlled(), nullptr);
}

TEST(Squad, ASoldierDyingInDeepWaterSinksWithoutAMarker) {
    SquadScene scene;
    auto pool = std::make_unique<TerrainCollider>(scene.world, Vec2{500, 500}, CollisionLayer::DeepWater);
    pool->body()->addRect({0, 0, 200, 200});
    pool->registerBody();
    scene.world.addActor(std::move(pool));
    Soldier* player = scene.controlled();
    // At (600, 600) the player stands in the pool. In deep water its walk speed drops to a quarter
    // of 190 and it cannot start firing, and its death leaves neither a marker nor remains.
    player->body()->setPosition({600, 600});
    scene.run(0.1f);
    EXPECT_TRUE(player->surface.inDeepWater);
    EXPECT_FLOAT_EQ(player->walkSpeed(), 190.0f * 0.25f);
    player->startFiring();
    EXPECT_FALSE(player->isFiring());
    player->health()->damage(2.0f);
    scene.run(3.0f);
    EXPECT_EQ(markers(scene.world), 0);
    EXPECT_EQ(remains(scene.world), 0);
}
