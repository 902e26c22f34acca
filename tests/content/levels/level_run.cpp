/*
 * Starts a registry level as the game does and plays it frame by frame for tests. The constructor
 * seeds the program-wide generator, gives the world a clock that always reads 0.0, and starts the
 * level while every factory of the actor table is swapped for one that records each placed
 * object's actor by id. A watcher actor then prunes that record as actors leave. Each step hands
 * player control over, ticks the world and notes the first world time at which each cut-scene was
 * seen started. The helper actions act only through the world's own damage, blasts and movement.
 */
#include "tests/content/levels/level_run.h"

#include "content/cutscenes.h"
#include "content/level_registry.h"
#include "engine/random.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/vehicles/vehicle.h"
#include "game/world/core/health.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "game/world/levels/level_start.h"
#include "game/world/levels/spawner.h"

#include <gtest/gtest.h>

namespace {

class StillClock final : public FrameClock {
public:
    double now() const override { return 0.0; }
};

StillClock stillClock;

// While a level spawns, every factory of the game's table goes through this one,
// which notes the actor of each object id.
struct SpawnNotes {
    ActorClasses game;
    std::unordered_map<std::uint32_t, Actor*>* byId;
};
// Non-null only while startNoted runs startLevel, which is the only time noteSpawn can be called.
SpawnNotes* spawnNotes = nullptr;

// Forwards to the game's own factory for the object's type. A null actor is not recorded, so
// object() stays null for types that build nothing.
std::unique_ptr<Actor> noteSpawn(World& world, const LevelObject& object) {
    std::unique_ptr<Actor> actor = spawnNotes->game.byType[static_cast<std::size_t>(object.type)](world, object);
    if (actor) (*spawnNotes->byId)[object.id] = actor.get();
    return actor;
}

void startNoted(World& world, const Level& level, SquadRoster& roster,
                std::unordered_map<std::uint32_t, Actor*>& byId) {
    ActorClasses& classes = actorClasses();
    SpawnNotes notes{classes, &byId};
    for (ActorFactory& factory : classes.byType)
        if (factory) factory = &noteSpawn;
    spawnNotes = &notes;
    startLevel(world, level, roster);
    spawnNotes = nullptr;
    classes = notes.game;
}

// Forgets the ids of the actors that leave the world, before a new actor can take
// a freed address.
class RemovalWatch final : public Actor {
public:
    explicit RemovalWatch(std::unordered_map<std::uint32_t, Actor*>& byId) : byId_(byId) {}
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::None; }
    Health* health() override { return nullptr; }
    Body* body() override { return nullptr; }
    void onActorRemoved(Actor* removed) override { std::erase_if(byId_, [&](const auto& e) { return e.second == removed; }); }

private:
    std::unordered_map<std::uint32_t, Actor*>& byId_;
};

bool isEnemy(ActorKind kind) {
    return kind == ActorKind::Alien || kind == ActorKind::Brain || kind == ActorKind::FurBall ||
           kind == ActorKind::Robot;
}

bool isLiving(Actor& actor) { return actor.health() && actor.health()->value() > 0.0f; }

}  // namespace

LevelRun::LevelRun(std::uint32_t index, std::uint32_t seed) : level(*levelAt(index)) {
    seedRandom(seed);
    world.frameClock = &stillClock;
    // The watcher is added after start through addActor, so it never enters byId_ itself.
    startNoted(world, level, roster_, byId_);
    world.addActor(std::make_unique<RemovalWatch>(byId_));
    // Control is handed over once here so the first step already has a controlled unit.
    control_.handOver(world, world.controller);
}

Actor* LevelRun::object(std::uint32_t id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

Vec2 LevelRun::positionOf(std::uint32_t id) const {
    Actor* actor = object(id);
    EXPECT_TRUE(actor && actor->body()) << "object " << id;
    return actor && actor->body() ? actor->body()->position() : Vec2{};
}

float LevelRun::healthOf(std::uint32_t id) const {
    Actor* actor = object(id);
    EXPECT_TRUE(actor && actor->health()) << "object " << id;
    return actor && actor->health() ? actor->health()->value() : 0.0f;
}

std::vector<Soldier*> LevelRun::squad() const { return world.soldiers.soldiers(); }

Soldier* LevelRun::controlled() const { return dynamic_cast<Soldier*>(world.controller.controlled); }

std::size_t LevelRun::living(ActorKind kind) const {
    std::size_t n = 0;
    for (const auto& actor : world.actors) n += actor->kind() == kind && isLiving(*actor) ? 1 : 0;
    return n;
}

std::size_t LevelRun::count(ActorKind kind) const {
    std::size_t n = 0;
    for (const auto& actor : world.actors) n += actor->kind() == kind ? 1 : 0;
    return n;
}

void LevelRun::step() {
    // Handing over before each tick matches the front end's order.
    control_.handOver(world, world.controller);
    world.tick();
    noteScenes();
}

void LevelRun::run(float seconds) {
    // The last step may carry world.time past end by up to one step.
    const float end = world.time + seconds;
    while (world.time < end) step();
}

// The condition is tested before the deadline, so one that already holds returns true without
// stepping, even with zero seconds.
bool LevelRun::runUntil(float seconds, const std::function<bool()>& condition) {
    const float end = world.time + seconds;
    while (!condition()) {
        if (world.time >= end) return false;
        step();
    }
    return true;
}

bool LevelRun::runToEnd(float seconds) {
    return runUntil(seconds,
                    [&] { return world.state != LevelState::Playing && world.state != LevelState::Cutscene; });
}

float LevelRun::sceneStart(std::string_view script) const {
    const auto found = sceneStarts_.find(script);
    return found == sceneStarts_.end() ? -1.0f : found->second;
}

void LevelRun::noteScenes() {
    for (const auto& actor : world.actors) {
        if (actor->kind() != ActorKind::CutscenePlayback) continue;
        const auto& scene = static_cast<const CutscenePlaybackActor&>(*actor);
        // try_emplace keeps the first time a scene was seen started; later steps leave it as it
        // is.
        if (scene.started && scene.script) sceneStarts_.try_emplace(std::string(scene.script->name), world.time);
    }
}

void LevelRun::hit(Actor& actor, float damage) { actor.health()->damage(damage); }

void LevelRun::blastAt(Vec2 point) { spawnBlast(world, point, BlastDesc::standard()); }

void LevelRun::destroySaucers(const std::vector<std::uint32_t>& saucers) {
    if (saucers.empty()) return;
    // A saucer that is already gone fails positionOf's expectation and is blasted at {0, 0}.
    for (const std::uint32_t id : saucers) blastAt(positionOf(id));
    const std::size_t generators = count(ActorKind::EnemyGenerator);
    // The generator count is taken before any stepping. The wait ends only when every saucer has
    // left and at least one generator fewer remains, e.g. 3 generators falling to 2.
    const bool gone = runUntil(3.0f, [&] {
        for (const std::uint32_t id : saucers)
            if (object(id)) return false;
        return count(ActorKind::EnemyGenerator) < generators;
    });
    EXPECT_TRUE(gone) << "the saucers and their generators went";
}

std::size_t LevelRun::killEnemies() {
    // The enemies are gathered before any hit lands, so the list stays fixed while damage is
    // dealt.
    std::vector<Actor*> enemies;
    for (const auto& actor : world.actors)
        if (isEnemy(actor->kind()) && isLiving(*actor)) enemies.push_back(actor.get());
    for (Actor* enemy : enemies) hit(*enemy, 100.0f);
    return enemies.size();
}

void LevelRun::killSquad() {
    for (Soldier* soldier : squad()) hit(*soldier, 100.0f);
}

void LevelRun::put(Soldier& soldier, Vec2 point) {
    soldier.body()->setPosition(point);
    soldier.stop();
}

bool LevelRun::walkTo(Vec2 point, float seconds) {
    world.controller.moveTo(point);
    return runUntil(seconds, [&] {
        const Soldier* unit = controlled();
        // The condition compares against the soldier who is controlled at each check, not the one
        // who was controlled when the walk began.
        return unit && length(unit->body_.position() - point) < 12.0f;
    });
}

bool LevelRun::board(Vehicle& vehicle) {
    // A controlled soldier must exist here; he is set 40 units along y from the vehicle's
    // position.
    Soldier& driver = *controlled();
    driver.enterVehicle();
    put(driver, vehicle.position() + Vec2{0, 40});
    return runUntil(3.0f, [&] { return world.controller.controlled == &vehicle; });
}
