/*
 * Swaps the game's actor factories and queries for probe actors that do nothing on think but carry
 * the fields that a level object's test properties set. ProbeClasses copies the class and query
 * tables, installs the probes and writes the copies back when it is destroyed. Scene declares it
 * first, so the tables are in place before the level spawns and are restored only after the world
 * is gone. Each probe adds itself to a process-wide list so tests can find it by object id.
 */
#include "tests/support/world/level_scene.h"

#include <algorithm>
#include <memory>

#include "game/world/core/actor_id_map.h"
#include "game/world/levels/level_start.h"

namespace {

// Every probe alive, so that tests can find them by object id.
std::vector<ProbeActor*>& liveProbes() {
    // The list holds raw pointers: each probe adds itself when constructed and erases itself when
    // destroyed, so it never holds a dead probe.
    static std::vector<ProbeActor*> probes;
    return probes;
}

ActorKind probeKindOf(LevelObjectType type) {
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
    // Any other type, the mark type included, becomes a plain mark kind.
    default: return ActorKind::Mark;
    }
}

}  // namespace

std::unique_ptr<Actor> createProbe(World& world, const LevelObject& object) {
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
    // The body enters the spatial index before the caller takes ownership of the probe.
    world.spatialIndex.addDynamic(probe->body());
    return probe;
}

namespace {

std::unique_ptr<Actor> createProbeSoldier(World& world, Vec2 position, std::int32_t startSlot, SoldierRecord record,
                                          bool posed) {
    auto soldier = std::make_unique<ProbeActor>(ActorKind::Soldier, position, 1.0f, CollisionLayer::Soldier);
    soldier->startSlot = startSlot;
    soldier->record = std::move(record);
    soldier->posed = posed;
    world.spatialIndex.addDynamic(soldier->body());
    return soldier;
}

void installProbes() {
    ActorClasses& classes = actorClasses();
    for (LevelObjectType type :
         {LevelObjectType::Alien, LevelObjectType::Brain, LevelObjectType::FurBall, LevelObjectType::Robot,
          LevelObjectType::Mine, LevelObjectType::Sheep, LevelObjectType::PickupGrenades,
          LevelObjectType::CheckpointMark, LevelObjectType::Car, LevelObjectType::RecruitImpostor,
          LevelObjectType::EnemyGenerator, LevelObjectType::Saucer, LevelObjectType::Mark})
        classes.byType[static_cast<std::size_t>(type)] = &createProbe;
    // Start marks get no per-type factory; the soldier factory set next builds probe soldiers
    // instead.
    classes.byType[static_cast<std::size_t>(LevelObjectType::PlayerStartMark)] = nullptr;
    classes.soldier = &createProbeSoldier;
    ActorQueries& q = actorQueries();
    // The queries read probe fields directly, so every actor they are asked about is expected to
    // be a probe built here.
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

}  // namespace

ProbeActor::ProbeActor(ActorKind kind, Vec2 position, float healthValue, CollisionLayer layer)
    : kind_(kind), health_(healthValue, 0.0f), body_(this, layer, std::make_unique<StaticMover>(position)) {
    body_.addCenteredBox(20.0f, 20.0f);
    liveProbes().push_back(this);
}

ProbeActor::~ProbeActor() { std::erase(liveProbes(), this); }

void ProbeActor::link(const ActorIdMap& ids) {
    Actor* found = ids.find(nextId);
    // Only a checkpoint mark is kept as the next link; an unknown id or an actor of another kind
    // leaves next null.
    next = found && found->kind() == ActorKind::CheckpointMark ? static_cast<ProbeActor*>(found) : nullptr;
    // Appending its own id lets a test see the order in which the world linked its probes.
    if (linkLog) linkLog->push_back(std::to_string(id));
}

ProbeActor* probeWithId(std::int32_t id) {
    // The scan runs in construction order, so when ids repeat the oldest living probe wins.
    for (ProbeActor* p : liveProbes())
        if (p->id == id) return p;
    return nullptr;
}

// The tables are copied before installProbes changes them, and the destructor writes those copies
// back.
ProbeClasses::ProbeClasses() : savedClasses_(actorClasses()), savedQueries_(actorQueries()) { installProbes(); }

ProbeClasses::~ProbeClasses() {
    actorClasses() = savedClasses_;
    actorQueries() = savedQueries_;
}

Level levelWith(std::vector<LevelObject> objects) {
    Level level;
    level.fileName = "scene.xml";
    level.gridWidth = 4;
    level.gridHeight = 4;
    level.tileWidth = 256;
    level.tileHeight = 256;
    level.worldWidth = 1024.0f;
    level.worldHeight = 1024.0f;
    // There is one tile entry for each of the 16 cells, all tile 0; four tiles of 256 make the
    // 1024-unit world.
    level.tiles.assign(16, 0);
    level.objects = std::move(objects);
    return level;
}

Scene::Scene(const Level& level) {
    // The clock is attached before startLevel runs.
    world.frameClock = &clock;
    startLevel(world, level, roster);
}

void Scene::stepUntil(float time, const std::function<void()>& eachStep) {
    // The callback runs before each tick. If the world's time has already reached the target,
    // neither the callback nor a tick runs.
    while (world.time < time) {
        if (eachStep) eachStep();
        world.tick();
    }
}
