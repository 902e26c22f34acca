// A small open level spawned through the game's own actor classes, for the enemy
// tests: placed objects from the test, a squad only where it places start marks,
// and helpers to find and count the actors of a kind.
#pragma once

#include <string_view>
#include <vector>

#include "tests/support/actors/target_actor.h"
#include "tests/support/actors/world_census.h"
#include "tests/support/world/placed.h"
#include "tests/support/world/stand_ins.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"

// A mark of a chain; without a next id the chain ends there.
LevelObject linkedMark(std::uint32_t id, Vec2 at, std::string_view next = {});

Level openLevel(std::vector<LevelObject> objects, Vec2 size = {1600, 1200});

struct EnemyScene {
    NumberedRoster roster{"recruit"};
    ManualClock clock;
    World world;

    explicit EnemyScene(const Level& level);

    template <class T = Actor>
    std::vector<T*> all(ActorKind kind) const {
        return actorsOfKind<T>(world, kind);
    }
    template <class T = Actor>
    T* first(ActorKind kind) const {
        const std::vector<T*> found = all<T>(kind);
        return found.empty() ? nullptr : found.front();
    }
    std::size_t count(ActorKind kind) const { return countKind(world, kind); }

    // A stand-in unit of the kind on the creature layer.
    TargetActor* addUnit(ActorKind kind, Vec2 at, Vec2 size = {20, 20});
    TargetActor* addWall(Vec2 at, Vec2 size);
    TargetActor* addDeepWater(Vec2 at, Vec2 size);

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
