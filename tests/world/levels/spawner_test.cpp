/*
 * Checks spawnLevel through Scene. Actors are added in this order: level-object actors in object
 * order, terrain colliders per tile, four border walls, then one soldier per start mark, and a
 * LevelSpawned event is raised. It also checks the tile-zone colliders, the wall rectangles,
 * soldier records from the roster, the link pass over the id map, and how the first win and lose
 * triggers drive the level state.
 */
#include "game/world/levels/spawner.h"

#include <gtest/gtest.h>

#include "game/world/core/terrain_collider.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"
#include "tests/world/level_scene.h"

namespace {

using T = LevelObjectType;

// Terrain and border colliders are plain actors of kind None with a body, so filtering on that
// kind and the body's layer picks them out in actor order.
std::vector<const Body*> collidersOn(const World& world, CollisionLayer layer) {
    std::vector<const Body*> bodies;
    for (const auto& actor : world.actors)
        if (actor->kind() == ActorKind::None && actor->body() && actor->body()->layer == layer)
            bodies.push_back(actor->body());
    return bodies;
}

}  // namespace

TEST(Spawner, ActorOrderObjectsTilesWallsSoldiers) {
    Level level = levelWith({
        object(T::Alien, 10),
        object(T::PlayerStartMark, 11),
        object(T::Enemy, 12),  // no class: skipped
        object(static_cast<T>(200), 13),
        object(T::TriggerWin, 14),
        object(T::Brain, 15),
    });
    level.gridWidth = 2;
    level.gridHeight = 1;
    level.tiles = {27, 60};
    Scene scene(level);
    const auto& actors = scene.world.actors;
    // Alien, TriggerWin and Brain get object actors. The classless Enemy and type 200 get none,
    // and the start mark yields only the soldier at the end. Tile 27 yields the one collider,
    // followed by four walls.
    ASSERT_EQ(actors.size(), 3u + 1u + 4u + 1u);
    EXPECT_EQ(actors[0]->kind(), ActorKind::Alien);
    EXPECT_EQ(actors[1]->kind(), ActorKind::Trigger);
    EXPECT_EQ(actors[2]->kind(), ActorKind::Brain);
    EXPECT_EQ(actors[3]->body()->layer, CollisionLayer::DeepWater) << "tile 60 has no zones";
    for (int wall = 4; wall < 8; ++wall) EXPECT_EQ(actors[wall]->body()->layer, CollisionLayer::Border);
    EXPECT_EQ(actors[8]->kind(), ActorKind::Soldier);
    EXPECT_EQ(scene.world.soldiersAtStart, 1);
    ASSERT_EQ(scene.world.events.size(), 1u);
    EXPECT_EQ(scene.world.events[0].type, WorldEvent::LevelSpawned);
}

TEST(Spawner, TerrainCollidersFollowTheTileZones) {
    Level level = levelWith({});
    level.gridWidth = 3;
    level.gridHeight = 2;
    // Tiles are 256 units square and laid out row by row, so index 5 of this 3-wide grid, tile 27,
    // sits at (512, 256).
    level.tiles = {0, 16, 19, 65535, 23, 27};
    Scene scene(level);
    const auto land = collidersOn(scene.world, CollisionLayer::Land);
    const auto shore = collidersOn(scene.world, CollisionLayer::Shore);
    const auto deep = collidersOn(scene.world, CollisionLayer::DeepWater);
    ASSERT_EQ(land.size(), 2u);
    ASSERT_EQ(shore.size(), 1u);
    ASSERT_EQ(deep.size(), 2u);
    // Row by row, and within a tile deep water, shore, land.
    EXPECT_EQ(land[0]->position(), Vec2(0, 0));
    EXPECT_EQ(land[0]->rects, (std::vector<Rect>{{0, 0, 256, 256}}));
    EXPECT_EQ(deep[0]->position(), Vec2(256, 0));
    EXPECT_EQ(deep[0]->rects.size(), 2u);
    EXPECT_EQ(shore[0]->rects.size(), 7u);
    EXPECT_EQ(land[1]->rects.size(), 8u);
    EXPECT_EQ(deep[1]->position(), Vec2(512, 256));
    EXPECT_EQ(scene.world.actors[0]->body(), land[0]);
    EXPECT_EQ(scene.world.actors[1]->body(), deep[0]);
    EXPECT_EQ(scene.world.actors[3]->body(), land[1]);
    EXPECT_EQ(scene.world.actors[4]->body(), deep[1]);
    // The colliders are in the index's static cells.
    EXPECT_FALSE(scene.world.spatialIndex.queryPoint({600, 300}).empty());
}

TEST(Spawner, BorderWallsOfThePlayArea) {
    Level level = levelWith({});
    level.worldWidth = 2048.0f;
    level.worldHeight = 600.0f;
    level.tiles.assign(16, 60);  // no terrain colliders
    Scene scene(level);
    const auto walls = collidersOn(scene.world, CollisionLayer::Border);
    ASSERT_EQ(walls.size(), 4u);
    // For a 2048 by 600 area, the top and bottom walls are 20 thick, span x from -10 to 2058, and
    // are centred on y 0 and y 600. The side walls run from y 10 to 600 between them, centred on x
    // 0 and x 2048.
    const Rect expected[] = {{-10, -10, 2068, 20}, {-10, 590, 2068, 20}, {-10, 10, 20, 590}, {2038, 10, 20, 590}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(walls[i]->rects.size(), 1u);
        EXPECT_EQ(walls[i]->placedRect(walls[i]->rects[0]), expected[i]) << "wall " << i;
    }
}

TEST(Spawner, OneSoldierPerStartMarkWithItsRecord) {
    Scene scene(levelWith({
        object(T::PlayerStartMark, 1, {{PropertyKey::SquadSlot, "3"}, {PropertyKey::Posed, "true"}}, {10, 20}),
        object(T::Alien, 2),
        object(T::PlayerStartMark, 3, {}, {30, 40}),
        object(T::PlayerStartMark, 4, {{PropertyKey::SquadSlot, "2"}}, {50, 60}),
    }));
    // The roster is asked once, for as many records as there are start marks.
    EXPECT_EQ(scene.roster.requests, std::vector<std::int32_t>{3});
    std::vector<const ProbeActor*> soldiers;
    for (const auto& actor : scene.world.actors)
        if (actor->kind() == ActorKind::Soldier) soldiers.push_back(&asProbe(*actor));
    ASSERT_EQ(soldiers.size(), 3u);
    // Soldiers follow start-mark order. A mark without SquadSlot gets slot 0, and records r1 to r3
    // are handed out in the same order.
    const std::int32_t slots[] = {3, 0, 2};
    const char* names[] = {"r1", "r2", "r3"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(soldiers[k]->startSlot, slots[k]);
        EXPECT_EQ(soldiers[k]->record.name, names[k]);
    }
    EXPECT_TRUE(soldiers[0]->posed);
    EXPECT_FALSE(soldiers[1]->posed);
    EXPECT_EQ(soldiers[2]->body_.position(), Vec2(50, 60));
    EXPECT_EQ(scene.world.soldiersAtStart, 3);
}

TEST(Spawner, NoStartMarkAsksForNoRecords) {
    Scene scene(levelWith({object(T::Alien, 1)}));
    EXPECT_EQ(scene.roster.requests, std::vector<std::int32_t>{0});
    EXPECT_EQ(scene.world.soldiersAtStart, 0);
}

TEST(Spawner, LinkPassInObjectOrderAndSharedIdsLinkTheLaterActor) {
    std::vector<std::string> linked;
    ProbeClasses probes;
    // Every alien built here records its link in `linked`.
    static std::vector<std::string>* log = nullptr;
    log = &linked;
    actorClasses().byType[static_cast<std::size_t>(T::Alien)] = [](World& world, const LevelObject& o) {
        auto actor = createProbe(world, o);
        static_cast<ProbeActor&>(*actor).linkLog = log;
        return actor;
    };
    // Ids 30, 10, 20, 10: the second 10 replaces the first in the id map, whose actor order
    // becomes 30, 20, 10, and the link log follows that order. Both id-10 actors are still
    // spawned.
    Level level = levelWith({object(T::Alien, 30), object(T::Alien, 10), object(T::Alien, 20), object(T::Alien, 10)});
    SceneClock clock;
    FakeRoster roster;
    World world;
    world.frameClock = &clock;
    world.spatialIndex.worldSize = {1024, 1024};
    spawnLevel(world, level, roster);
    EXPECT_EQ(linked, (std::vector<std::string>{"30", "20", "10"}));
    EXPECT_EQ(asProbe(*world.actors[1]).id, 10);
    EXPECT_EQ(asProbe(*world.actors[3]).id, 10);
}

TEST(Spawner, WinAndLoseTriggersFoundWherePlaced) {
    Scene scene(levelWith({
        object(T::TriggerLose, 1),
        object(T::Alien, 2),
        object(T::TriggerWin, 3),
        object(T::TriggerWin, 4),
    }));
    // Of the two TriggerWin objects, the first placed (actor 2) becomes winTrigger.
    EXPECT_EQ(scene.world.loseTrigger, scene.world.actors[0]->trigger());
    EXPECT_EQ(scene.world.winTrigger, scene.world.actors[2]->trigger());
}

TEST(Spawner, LevelWithoutWinOrLoseKeepsPlaying) {
    Scene scene(levelWith({object(T::TriggerLogicalAnd, 1)}));
    EXPECT_EQ(scene.world.winTrigger, nullptr);
    EXPECT_EQ(scene.world.loseTrigger, nullptr);
    // With neither trigger present, nothing ends the level, even after two seconds of steps.
    scene.stepUntil(2.0f);
    EXPECT_EQ(scene.world.state, LevelState::Playing);
}

TEST(Spawner, LevelStateTurnsCompletedOrFailedThroughTheTriggers) {
    // An And without inputs is always on, an Or without inputs always off.
    Scene won(levelWith({object(T::TriggerLogicalAnd, 1), object(T::TriggerWin, 2, {{PropertyKey::InputTrigger, "1"}}),
                         object(T::TriggerLose, 3, {{PropertyKey::InputTrigger, "1"}})}));
    // Win and lose both watch the always-on And, so only the order of their tests decides the
    // outcome.
    won.world.tick();
    EXPECT_EQ(won.world.state, LevelState::Completed) << "the win test goes first";
    EXPECT_EQ(won.world.won, 1);

    Scene lost(levelWith({object(T::TriggerLogicalAnd, 1), object(T::TriggerLogicalOr, 2),
                          object(T::TriggerWin, 3, {{PropertyKey::InputTrigger, "2"}}),
                          object(T::TriggerLose, 4, {{PropertyKey::InputTrigger, "1"}})}));
    // Here the win watches the always-off Or and the lose watches the And, so the step ends Failed
    // and won stays 0.
    lost.world.tick();
    EXPECT_EQ(lost.world.state, LevelState::Failed);
    EXPECT_EQ(lost.world.won, 0);
    EXPECT_TRUE(lost.world.triggerStates.empty()) << "the cache is emptied after every step";
}
