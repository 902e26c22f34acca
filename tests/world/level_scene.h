// A world with small stand-in actor classes, for spawning levels made in a test.
// Level objects of the enemy, mine, sheep, pickup, checkpoint, vehicle, impostor,
// generator and saucer types become probes of the matching kind, and start marks
// become probe soldiers; test-only property keys set what the triggers read.
#pragma once

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/world/core/actor_id_map.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/levels/level_start.h"
#include "game/world/levels/spawner.h"
#include "game/world/core/world.h"
#include "game/world/core/world_services.h"

namespace probe_key {
// Property keys 200 to 208 that createProbe reads from a level object; each line gives the value's
// type, and its default where there is one.
constexpr std::uint32_t health = 200;       // float, default 1
constexpr std::uint32_t takenTime = 201;    // float, default -1
constexpr std::uint32_t penned = 202;       // boolean
constexpr std::uint32_t vehicleState = 203; // integer
constexpr std::uint32_t runOvers = 204;     // integer
constexpr std::uint32_t golden = 205;       // boolean
constexpr std::uint32_t collected = 206;    // boolean
// link resolves this to the next field, and only if the actor found is a checkpoint mark.
constexpr std::uint32_t next = 207;         // integer: id of the next checkpoint
constexpr std::uint32_t inDeepWater = 208;  // boolean
}  // namespace probe_key

class ProbeActor;

// Every probe alive, so that tests can find them by object id.
inline std::vector<ProbeActor*>& liveProbes() {
    // A function-local static, created on first use and shared by every test in the process.
    static std::vector<ProbeActor*> probes;
    return probes;
}

// Every kind of actor the scene spawns is this class; its fields hold what the queries set in
// ProbeClasses::install read back.
class ProbeActor final : public Actor {
public:
    // The level object id; soldiers keep 0.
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
    // Set in link from nextId and cleared by onActorRemoved.
    ProbeActor* next = nullptr;
    // When set, link appends this probe's id, so a test can see the order in which links run.
    std::vector<std::string>* linkLog = nullptr;
    // Soldiers only.
    std::int32_t startSlot = 0;
    SoldierRecord record;
    bool posed = false;

    // Health starts at healthValue, with 0 as its second value, and the body stays at the position
    // through a StaticMover.
    ProbeActor(ActorKind kind, Vec2 position, float healthValue, CollisionLayer layer)
        : kind_(kind), health_(healthValue, 0.0f), body_(this, layer, std::make_unique<StaticMover>(position)) {
        // A 20 x 20 box centred on the position.
        body_.addCenteredBox(20.0f, 20.0f);
        // Registered here and removed in the destructor, so liveProbes holds only probes that have
        // not been destroyed.
        liveProbes().push_back(this);
    }
    ~ProbeActor() override { std::erase(liveProbes(), this); }

    void link(const ActorIdMap& ids) override {
        Actor* found = ids.find(nextId);
        // An id that names no actor, or names an actor that is not a checkpoint mark, leaves next
        // null.
        next = found && found->kind() == ActorKind::CheckpointMark ? static_cast<ProbeActor*>(found) : nullptr;
        if (linkLog) linkLog->push_back(std::to_string(id));
    }
    void onActorRemoved(Actor* removed) override {
        // Keeps next from pointing at a checkpoint that has been removed.
        if (removed == next) next = nullptr;
    }
    // Returns -1 from every think call and does nothing else.
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return kind_; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
};

// A linear search of the live probes that returns the first match or nullptr; every soldier keeps
// id 0.
inline ProbeActor* probeWithId(std::int32_t id) {
    for (ProbeActor* p : liveProbes())
        if (p->id == id) return p;
    return nullptr;
}

// Precondition: the actor must be a ProbeActor, because the static_cast is not checked.
inline const ProbeActor& asProbe(const Actor& actor) { return static_cast<const ProbeActor&>(actor); }

inline ActorKind probeKindOf(LevelObjectType type) {
    switch (type) {
    case LevelObjectType::Alien: return ActorKind::Alien;
    case LevelObjectType::Brain: return ActorKind::Brain;
    case LevelObjectType::FurBall: return ActorKind::FurBall;
    case LevelObjectType::Robot: return ActorKind::Robot;
    case LevelObjectType::Mine: return ActorKind::Mine;
    case LevelObjectType::Sheep: return ActorKind::Sheep;
    case LevelObjectType::PickupGrenades: return ActorKind::Pickup;
    case LevelObjectType::CheckpointMark: return ActorKind::CheckpointMark;
    case LevelObjectType::Car: return ActorKind::Vehicle;
    case LevelObjectType::RecruitImpostor: return ActorKind::RecruitImpostor;
    case LevelObjectType::EnemyGenerator: return ActorKind::EnemyGenerator;
    case LevelObjectType::Saucer: return ActorKind::Saucer;
    // Any other type, Mark included, becomes a probe of kind Mark.
    default: return ActorKind::Mark;
    }
}

// Uses the Creature layer and health from the health key, or 1; every other test key falls back to
// its default when it is missing.
inline std::unique_ptr<Actor> createProbe(World& world, const LevelObject& object) {
    auto probe = std::make_unique<ProbeActor>(probeKindOf(object.type), object.position(),
                                              object.floatProperty(probe_key::health, 1.0f), CollisionLayer::Creature);
    probe->id = static_cast<std::int32_t>(object.id);
    probe->takenTime = object.floatProperty(probe_key::takenTime, -1.0f);
    probe->penned = object.boolProperty(probe_key::penned);
    probe->vehicleState = object.intProperty(probe_key::vehicleState);
    probe->runOvers = object.intProperty(probe_key::runOvers);
    probe->golden = object.boolProperty(probe_key::golden);
    probe->collected = object.boolProperty(probe_key::collected);
    probe->inDeepWater = object.boolProperty(probe_key::inDeepWater);
    probe->nextId = object.intProperty(probe_key::next);
    // The body joins the world's spatial index so that spatial queries can find the probe.
    world.spatialIndex.addDynamic(probe->body());
    return probe;
}

inline std::unique_ptr<Actor> createProbeSoldier(World& world, Vec2 position, std::int32_t startSlot,
                                                 SoldierRecord record, bool posed) {
    // Soldiers use the Soldier layer and health 1.
    auto soldier = std::make_unique<ProbeActor>(ActorKind::Soldier, position, 1.0f, CollisionLayer::Soldier);
    soldier->startSlot = startSlot;
    soldier->record = std::move(record);
    soldier->posed = posed;
    world.spatialIndex.addDynamic(soldier->body());
    return soldier;
}

// Hands out records named "r1", "r2", ... and remembers how many were asked for.
class FakeRoster final : public SquadRoster {
public:
    std::vector<std::int32_t> requests;
    // Returns records with ids 1 to count; a count of 0 gives an empty list but is still logged in
    // requests.
    std::vector<SoldierRecord> assemble(std::int32_t count) override {
        requests.push_back(count);
        std::vector<SoldierRecord> records;
        for (std::int32_t k = 1; k <= count; ++k)
            records.push_back({static_cast<std::uint64_t>(k), fmt::format("r{}", k), 0, 0});
        return records;
    }
};

class SceneClock final : public FrameClock {
public:
    // The frame clock always reports time 0.
    double now() const override { return 0.0; }
};

// Puts the probes in place of the game's classes for its lifetime.
class ProbeClasses {
public:
    // The global class and query tables are copied before install overwrites them, and the
    // destructor copies them back.
    ProbeClasses() : savedClasses_(actorClasses()), savedQueries_(actorQueries()) { install(); }
    ~ProbeClasses() {
        actorClasses() = savedClasses_;
        actorQueries() = savedQueries_;
    }
    // Copying is deleted, so only one object restores the saved tables.
    ProbeClasses(const ProbeClasses&) = delete;
    ProbeClasses& operator=(const ProbeClasses&) = delete;

private:
    static void install();
    ActorClasses savedClasses_;
    ActorQueries savedQueries_;
};

inline void ProbeClasses::install() {
    ActorClasses& classes = actorClasses();
    for (LevelObjectType type :
         {LevelObjectType::Alien, LevelObjectType::Brain, LevelObjectType::FurBall, LevelObjectType::Robot,
          LevelObjectType::Mine, LevelObjectType::Sheep, LevelObjectType::PickupGrenades,
          LevelObjectType::CheckpointMark, LevelObjectType::Car, LevelObjectType::RecruitImpostor,
          LevelObjectType::EnemyGenerator, LevelObjectType::Saucer, LevelObjectType::Mark})
        classes.byType[static_cast<std::size_t>(type)] = &createProbe;
    // Player start marks get no per-type factory.
    classes.byType[static_cast<std::size_t>(LevelObjectType::PlayerStartMark)] = nullptr;
    classes.soldier = &createProbeSoldier;
    ActorQueries& q = actorQueries();
    // Each query reads the matching probe field, so a test sets it through the level object's
    // property.
    q.vehicleState = [](const Actor& a) { return asProbe(a).vehicleState; };
    q.vehicleRunOverCount = [](const Actor& a) { return asProbe(a).runOvers; };
    q.soldierInDeepWater = [](const Actor& a) { return asProbe(a).inDeepWater; };
    // Every soldier reports team 0.
    q.soldierTeamNumber = [](const Actor&) { return std::uint8_t{0}; };
    q.pickupTakenTime = [](const Actor& a) { return asProbe(a).takenTime; };
    q.sheepPenned = [](const Actor& a) { return asProbe(a).penned; };
    q.saucerGolden = [](const Actor& a) { return asProbe(a).golden; };
    q.checkpointCollected = [](const Actor& a) { return asProbe(a).collected; };
    q.checkpointNext = [](const Actor& a) -> Actor* { return asProbe(a).next; };
    q.activateCheckpoint = [](Actor& a) { static_cast<ProbeActor&>(a).activated = true; };
}

inline LevelObject object(LevelObjectType type, std::uint32_t id, std::vector<ObjectProperty> properties = {},
                          Vec2 position = {100, 100}) {
    // Objects default to (100, 100), so they share one place unless a test passes a position.
    return LevelObject{type, id, position.x, position.y, 3, 0, std::move(properties)};
}

// An open 4 x 4 grass level of 256-unit tiles around the given objects.
inline Level levelWith(std::vector<LevelObject> objects) {
    Level level;
    level.fileName = "scene.xml";
    level.gridWidth = 4;
    level.gridHeight = 4;
    level.tileWidth = 256;
    level.tileHeight = 256;
    level.worldWidth = 1024.0f;
    level.worldHeight = 1024.0f;
    // Sixteen cells of tile 0; the world size is 4 tiles of 256 units, 1024.
    level.tiles.assign(16, 0);
    level.objects = std::move(objects);
    return level;
}

// A world prepared the way the level start prepares it, then spawned.
struct Scene {
    // Declared first, so the probe classes are installed before the world spawns and are restored
    // only after the world, destroyed earlier in reverse order, is gone.
    ProbeClasses probes;
    // Declared before world, so the clock outlives the pointer the world keeps to it.
    SceneClock clock;
    FakeRoster roster;
    World world;

    explicit Scene(const Level& level) {
        world.frameClock = &clock;
        // Spawns the level through the installed probe factories, with roster as the squad roster.
        startLevel(world, level, roster);
    }

    // Runs eachStep, when given, before each tick until the world time reaches time; if it already
    // has, nothing runs.
    void stepUntil(float time, const std::function<void()>& eachStep = {}) {
        while (world.time < time) {
            if (eachStep) eachStep();
            world.tick();
        }
    }
};
