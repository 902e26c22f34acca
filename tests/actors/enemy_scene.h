// A small open level spawned through the game's own actor classes, for the enemy
// tests: placed objects from the test, a squad only where it places start marks,
// and helpers to find and count the actors of a kind.
#pragma once

#include <string_view>
#include <vector>

#include "actors/squad_scene.h"
#include "actors/target_actor.h"
#include "actors/world_census.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "game/world/levels/level_start.h"
#include "game/world/levels/property_key.h"

inline LevelObject placed(LevelObjectType type, std::uint32_t id, Vec2 at, std::vector<ObjectProperty> properties = {}) {
    return LevelObject{type, id, at.x, at.y, 0, 0, std::move(properties)};
}

// A mark of a chain; without a next id the chain ends there.
inline LevelObject linkedMark(std::uint32_t id, Vec2 at, std::string_view next = {}) {
    std::vector<ObjectProperty> properties;
    if (!next.empty()) properties.push_back({PropertyKey::NextMark, next});
    return placed(LevelObjectType::LinkedMark, id, at, std::move(properties));
}

inline Level openLevel(std::vector<LevelObject> objects, Vec2 size = {1600, 1200}) {
    Level level;
    level.fileName = "enemies.xml";
    level.worldWidth = size.x;
    level.worldHeight = size.y;
    level.objects = std::move(objects);
    return level;
}

class StoppedClock final : public FrameClock {
public:
    double now() const override { return 0.0; }
};

struct EnemyScene {
    SquadRosterStub roster;
    StoppedClock clock;
    World world;

    explicit EnemyScene(const Level& level) {
        world.frameClock = &clock;
        startLevel(world, level, roster);
    }

    template <class T = Actor>
    std::vector<T*> all(ActorKind kind) const {
        std::vector<T*> found;
        for (const auto& actor : world.actors)
            if (actor->kind() == kind) found.push_back(static_cast<T*>(actor.get()));
        return found;
    }
    template <class T = Actor>
    T* first(ActorKind kind) const {
        const std::vector<T*> found = all<T>(kind);
        return found.empty() ? nullptr : found.front();
    }
    std::size_t count(ActorKind kind) const { return countKind(world, kind); }

    // A stand-in unit of the kind on the creature layer.
    TargetActor* addUnit(ActorKind kind, Vec2 at, Vec2 size = {20, 20}) {
        return spawn<TargetActor>(world, kind, CollisionLayer::Creature, at, size);
    }
    TargetActor* addWall(Vec2 at, Vec2 size) {
        return spawn<TargetActor>(world, ActorKind::None, CollisionLayer::Building, at, size);
    }
    TargetActor* addDeepWater(Vec2 at, Vec2 size) {
        return spawn<TargetActor>(world, ActorKind::None, CollisionLayer::DeepWater, at, size);
    }

    void run(float seconds) { runFor(world, seconds); }
    // Steps until the condition holds or the time is up; whether it holds.
    template <class Condition>
    bool runUntil(float seconds, Condition condition) {
        const float end = world.time + seconds;
        while (!condition()) {
            if (world.time >= end) return false;
            world.tick();
        }
        return true;
    }
};
