/*
 * Fills a world from a level in a fixed order. First come the placed objects, built through the
 * factory table, with each object id's actor recorded. Then come the terrain colliders of each
 * tile, the border walls sized from the world, and the squad soldiers from the roster. Last come
 * the link pass over the recorded actors and the search for the win and lose triggers. Soldiers
 * and colliders are never recorded in the id map, so they take no part in linking.
 */
#include "game/world/levels/spawner.h"

#include "content/tile_zones.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/terrain_collider.h"
#include "game/world/core/world.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "game/world/levels/level_action.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"
#include "game/world/sound/soundscape_actor.h"

#include <algorithm>

namespace {

void spawnObjects(World& world, const Level& level, ActorIdMap& ids) {
    const ActorClasses& classes = actorClasses();
    for (const LevelObject& object : level.objects) {
        const auto type = static_cast<std::uint32_t>(object.type);
        // A type number past the table's end is treated like a type without a factory, and so is a
        // factory that returns null: neither gives an actor or an id entry.
        const ActorFactory factory = type < classes.byType.size() ? classes.byType[type] : nullptr;
        if (!factory) continue;
        std::unique_ptr<Actor> actor = factory(world, object);
        if (!actor) continue;
        // The id map keeps the pointer that addActor returns, while the unique_ptr itself moves
        // into the world.
        ids.set(static_cast<std::int32_t>(object.id), world.addActor(std::move(actor)));
    }
}

void addCollider(World& world, Vec2 position, CollisionLayer layer, const std::vector<Rect>& rects) {
    auto collider = std::make_unique<TerrainCollider>(world, position, layer);
    for (const Rect& rect : rects) collider->body()->addRect(rect);
    collider->registerBody();
    world.addActor(std::move(collider));
}

void spawnTerrain(World& world, const Level& level) {
    for (std::int32_t row = 0; row < level.gridHeight; ++row) {
        for (std::int32_t column = 0; column < level.gridWidth; ++column) {
            // Level data with fewer ids than cells leaves the rest without zones.
            const std::size_t index = static_cast<std::size_t>(column + level.gridWidth * row);
            if (index >= level.tiles.size()) continue;
            const TileZones& zones = tileZones(level.tiles[index]);
            if (zones.empty()) continue;
            // Tiles are row-major: with gridWidth 10, row 2 column 3 is tile 23 and starts at (3 *
            // tileWidth, 2 * tileHeight).
            const Vec2 origin{static_cast<float>(column) * static_cast<float>(level.tileWidth),
                              static_cast<float>(level.tileHeight) * static_cast<float>(row)};
            // Each tile gets up to three colliders, one for each non-empty layer, and all of them
            // share the tile's origin.
            if (!zones.deepWater.empty()) addCollider(world, origin, CollisionLayer::DeepWater, zones.deepWater);
            if (!zones.shore.empty()) addCollider(world, origin, CollisionLayer::Shore, zones.shore);
            if (!zones.land.empty()) addCollider(world, origin, CollisionLayer::Land, zones.land);
        }
    }
}

// Walls 20 thick centred on the edges of the play area; the side walls run inside
// the bottom wall.
void spawnBorder(World& world) {
    const float w = world.spatialIndex.worldSize.x, h = world.spatialIndex.worldSize.y;
    addCollider(world, {-10, -10}, CollisionLayer::Border, {{0, 0, w + 20, 20}});
    addCollider(world, {-10, h - 10}, CollisionLayer::Border, {{0, 0, w + 20, 20}});
    // With h at 600, the side walls span y 10 to 600 and the bottom wall spans y 590 to 610; the
    // top wall covers y -10 to 10.
    addCollider(world, {-10, 10}, CollisionLayer::Border, {{0, 0, 20, h - 10}});
    addCollider(world, {w - 10, 10}, CollisionLayer::Border, {{0, 0, 20, h - 10}});
}

void spawnSquad(World& world, const Level& level, SquadRoster& roster) {
    const auto isStart = [](const LevelObject& o) { return o.type == LevelObjectType::PlayerStartMark; };
    const auto count = static_cast<std::int32_t>(std::count_if(level.objects.begin(), level.objects.end(), isStart));
    // The roster is asked for one record per start mark; any mark beyond the records it returns
    // gets a default record.
    std::vector<SoldierRecord> records = roster.assemble(count);
    const SoldierFactory soldier = actorClasses().soldier;
    std::size_t k = 0;
    for (const LevelObject& object : level.objects) {
        if (!isStart(object)) continue;
        SoldierRecord record = k < records.size() ? std::move(records[k]) : SoldierRecord{};
        // k advances before the factory check, so records stay paired with marks in level order.
        ++k;
        if (!soldier) continue;
        std::unique_ptr<Actor> actor =
            soldier(world, object.position(), object.intProperty(PropertyKey::SquadSlot), std::move(record),
                    object.boolProperty(PropertyKey::Posed));
        if (actor) world.addActor(std::move(actor));
    }
}

ActorClasses worldClasses() {
    ActorClasses classes;
    for (std::uint32_t type = static_cast<std::uint32_t>(LevelObjectType::TriggerCheckpoints);
         type <= static_cast<std::uint32_t>(LevelObjectType::TriggerWin); ++type)
        classes.set(static_cast<LevelObjectType>(type), &createTriggerActor);
    classes.set(LevelObjectType::DestroyGoldenSaucer, &createLevelAction);
    classes.set(LevelObjectType::KillAllEnemy, &createLevelAction);
    classes.set(LevelObjectType::SoundScapePlaybackActor, &createSoundScapePlaybackActor);
    classes.set(LevelObjectType::CutscenePlaybackActor, &createCutscenePlaybackActor);
    return classes;
}

}  // namespace

ActorClasses& actorClasses() {
    // Built on the first call; later calls return the same table, and callers may change it.
    static ActorClasses classes = worldClasses();
    return classes;
}

void spawnLevel(World& world, const Level& level, SquadRoster& roster) {
    ActorIdMap ids;
    spawnObjects(world, level, ids);
    spawnTerrain(world, level);
    spawnBorder(world);
    spawnSquad(world, level, roster);
    // The count is added to, not assigned: it takes every soldier-kind actor now in the world,
    // whether placed or built at a start mark.
    world.soldiersAtStart += static_cast<std::int32_t>(
        std::count_if(world.actors.begin(), world.actors.end(),
                      [](const std::unique_ptr<Actor>& a) { return a->kind() == ActorKind::Soldier; }));
    // Linking waits until all objects exist, so a link can point at an object placed later in the
    // level.
    for (Actor* actor : ids.actors()) actor->link(ids);
    world.findWinLoseTriggers();
    world.events.push_back(WorldEvent{});
}
