// A world with small stand-in actor classes, for spawning levels made in a test.
// Level objects of the enemy, mine, sheep, pickup, checkpoint, vehicle, impostor,
// generator and saucer types become probes of the matching kind, and start marks
// become probe soldiers; test-only property keys set what the triggers read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/world/core/actor_queries.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"
#include "game/world/levels/spawner.h"
#include "tests/support/world/placed.h"
#include "tests/support/world/stand_ins.h"

class ActorIdMap;

namespace probe_key {
constexpr std::uint32_t health = 200;       // float, default 1
constexpr std::uint32_t takenTime = 201;    // float, default -1
constexpr std::uint32_t penned = 202;       // boolean
constexpr std::uint32_t vehicleState = 203; // integer
constexpr std::uint32_t runOvers = 204;     // integer
constexpr std::uint32_t golden = 205;       // boolean
constexpr std::uint32_t collected = 206;    // boolean
constexpr std::uint32_t next = 207;         // integer: id of the next checkpoint
constexpr std::uint32_t inDeepWater = 208;  // boolean
}  // namespace probe_key

// Where a scene's objects stand unless a test places them.
constexpr Vec2 sceneSpot{100, 100};

class ProbeActor final : public Actor {
public:
    std::int32_t id = 0;
    ActorKind kind_;
    Health health_;
    Body body_;
    float takenTime = -1.0f;
    bool penned = false;
    std::int32_t vehicleState = 0;
    std::int32_t runOvers = 0;
    bool golden = false;
    bool collected = false;
    bool activated = false;
    bool inDeepWater = false;
    std::int32_t nextId = 0;
    ProbeActor* next = nullptr;
    std::vector<std::string>* linkLog = nullptr;
    // Soldiers only.
    std::int32_t startSlot = 0;
    SoldierRecord record;
    bool posed = false;

    ProbeActor(ActorKind kind, Vec2 position, float healthValue, CollisionLayer layer);
    ~ProbeActor() override;

    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override {
        if (removed == next) next = nullptr;
    }
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return kind_; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
};

inline const ProbeActor& asProbe(const Actor& actor) { return static_cast<const ProbeActor&>(actor); }

// The living probe built for the placed object of that id; null when there is none.
ProbeActor* probeWithId(std::int32_t id);

// The probes' factory, the one the scene's class table holds for each probed type.
std::unique_ptr<Actor> createProbe(World& world, const LevelObject& object);

// Puts the probes in place of the game's classes for its lifetime.
class ProbeClasses {
public:
    ProbeClasses();
    ~ProbeClasses();
    ProbeClasses(const ProbeClasses&) = delete;
    ProbeClasses& operator=(const ProbeClasses&) = delete;

private:
    ActorClasses savedClasses_;
    ActorQueries savedQueries_;
};

// An open 4 x 4 grass level of 256-unit tiles around the given objects.
Level levelWith(std::vector<LevelObject> objects);

// A world prepared the way the level start prepares it, then spawned.
struct Scene {
    ProbeClasses probes;
    ManualClock clock;
    NumberedRoster roster;
    World world;

    explicit Scene(const Level& level);

    void stepUntil(float time, const std::function<void()>& eachStep = {});
};
