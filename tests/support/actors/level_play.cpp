/*
 * Records which actor the spawner built for each placed object of a level by swapping the
 * program-wide factory table for one whose entries pass through a recorder. LevelPlay looks placed
 * actors up by object id through that record. Each step runs the frame given to it, drops records
 * of actors that left the world, and notes when cut-scenes start. The acting helpers are built
 * from blasts, deadly hits, moves and steps.
 */
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "content/cutscenes.h"
#include "content/level_registry.h"
#include "engine/random.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/vehicles/vehicle.h"
#include "game/world/core/health.h"
#include "game/world/core/player_control.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "game/world/levels/level_start.h"
#include "game/world/levels/trigger.h"
#include "tests/support/world/placed.h"

namespace {

// The static factory can reach an instance only through this pointer, so it refers to the most
// recently constructed one.
SpawnedActors* noting = nullptr;

// The kinds that a level's kill-all trigger waits for.
constexpr ActorKind enemyKinds[] = {ActorKind::Alien, ActorKind::Brain, ActorKind::FurBall, ActorKind::Robot};

}  // namespace

// game_ keeps the game's own table, and every non-empty entry is then pointed at note. Empty
// entries stay empty, so types that build nothing still build nothing.
SpawnedActors::SpawnedActors() : game_(actorClasses()) {
    for (ActorFactory& factory : actorClasses().byType)
        if (factory) factory = &note;
    noting = this;
}

SpawnedActors::~SpawnedActors() { stopNoting(); }

// The flag makes a second call, such as the destructor's after an explicit stop, leave the table
// and the pointer as they are.
void SpawnedActors::stopNoting() {
    if (!noting_) return;
    actorClasses() = game_;
    noting = nullptr;
    noting_ = false;
}

std::unique_ptr<Actor> SpawnedActors::note(World& world, const LevelObject& object) {
    // The first object of a level is built into an emptied world.
    if (world.actors.empty()) noting->byId_.clear();
    // Builds through the kept factory for the object's type, indexed by the type's integer value.
    // A null result is not recorded.
    std::unique_ptr<Actor> actor = noting->game_.byType[static_cast<std::size_t>(object.type)](world, object);
    if (actor) noting->byId_[object.id] = actor.get();
    return actor;
}

// The map may still hold the address of a removed actor. Matching it against the world's live
// actors turns such an entry into null instead of a dangling pointer.
Actor* SpawnedActors::present(const World& world, std::uint32_t id) const {
    const auto found = byId_.find(id);
    if (found == byId_.end()) return nullptr;
    const bool inWorld = std::any_of(world.actors.begin(), world.actors.end(),
                                     [&](const std::unique_ptr<Actor>& a) { return a.get() == found->second; });
    return inWorld ? found->second : nullptr;
}

// The set of live addresses is built once, so each entry is checked without a scan. step calls
// this after every frame.
void SpawnedActors::forgetRemoved(const World& world) {
    std::unordered_set<const Actor*> inWorld;
    for (const auto& actor : world.actors) inWorld.insert(actor.get());
    std::erase_if(byId_, [&](const auto& entry) { return !inWorld.contains(entry.second); });
}

// World is declared last, so it is built after the parts it points to and destroyed before them.
struct LevelPlay::Headless {
    NumberedRoster recruits{""};
    PlayerControl control;
    // Headless, speech bubbles and the like stand still.
    ManualClock clock;
    FakeLines messageLines;
    World world;
};

// For example, "grass-join.xml" loses its suffix and becomes "grass_join". The cast keeps isalnum
// defined for bytes above 127.
std::string levelKey(std::string_view fileName) {
    std::string_view stem = fileName;
    if (stem.ends_with(".xml")) stem.remove_suffix(4);
    std::string key;
    for (const char c : stem) key += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return key;
}

std::string levelKey(std::uint32_t index) { return levelKey(levelAt(index)->fileName); }

// The member order matters. headless_ and ownSpawned_ come before the references, so world and
// spawned_ bind to objects that already exist. The recorder is in place before startLevel builds
// the placed objects.
LevelPlay::LevelPlay(std::uint32_t index, std::uint32_t seed)
    : headless_(std::make_unique<Headless>()),
      ownSpawned_(std::make_unique<SpawnedActors>()),
      world(headless_->world),
      level(*levelAt(index)),
      spawned_(*ownSpawned_),
      frame_([this] {
          headless_->control.handOver(world, world.controller);
          world.tick();
      }) {
    seedRandom(seed);
    world.frameClock = &headless_->clock;
    world.messageLines = &headless_->messageLines;
    startLevel(world, level, headless_->recruits);
    // Later spawns, the generators' included, are none of the placed objects.
    spawned_.stopNoting();
    headless_->control.handOver(world, world.controller);
}

// This form borrows everything, and headless_ and ownSpawned_ stay null.
LevelPlay::LevelPlay(World& world, const Level& level, SpawnedActors& spawned, std::function<void()> frame)
    : world(world), level(level), spawned_(spawned), frame_(std::move(frame)) {}

LevelPlay::~LevelPlay() = default;

const LevelObject* LevelPlay::levelObject(std::uint32_t id) const { return objectWithId(level, id); }

// A missing actor or body fails the check without stopping the test, and the origin is returned so
// the test can go on.
Vec2 LevelPlay::positionOf(std::uint32_t id) const {
    Actor* actor = placed(id);
    EXPECT_TRUE(actor && actor->body()) << "object " << id;
    return actor && actor->body() ? actor->body()->position() : Vec2{};
}

// This works as positionOf does, with 0 returned for a missing actor or health.
float LevelPlay::healthOf(std::uint32_t id) const {
    Actor* actor = placed(id);
    EXPECT_TRUE(actor && actor->health()) << "object " << id;
    return actor && actor->health() ? actor->health()->value() : 0.0f;
}

std::size_t LevelPlay::count(ActorKind kind) const { return all(kind).size(); }

std::size_t LevelPlay::living(ActorKind kind) const { return static_cast<std::size_t>(countLiving(world, kind)); }

// This is a linear filter over the world's actors, keeping the four kinds listed above that
// isLiving accepts.
std::vector<Actor*> LevelPlay::livingEnemies() const {
    std::vector<Actor*> enemies;
    for (const auto& actor : world.actors)
        if (std::ranges::find(enemyKinds, actor->kind()) != std::end(enemyKinds) && isLiving(*actor))
            enemies.push_back(actor.get());
    return enemies;
}

std::vector<Soldier*> LevelPlay::squad() const { return world.soldiers.soldiers(); }

// The dynamic cast gives null when nothing is controlled or the controlled unit is not a Soldier.
Soldier* LevelPlay::player() const { return dynamic_cast<Soldier*>(world.controller.controlled); }

// Returns the first playback actor whose script has that name. Actors without a script are
// skipped.
CutscenePlaybackActor* LevelPlay::scene(std::string_view script) const {
    for (auto* scene : all<CutscenePlaybackActor>(ActorKind::CutscenePlayback))
        if (scene->script && scene->script->name == script) return scene;
    return nullptr;
}

// The map's transparent comparator lets a string_view be looked up without building a string.
float LevelPlay::sceneStart(std::string_view script) const {
    const auto found = sceneStarts_.find(script);
    return found == sceneStarts_.end() ? -1.0f : found->second;
}

const FakeLines& LevelPlay::captions() const { return headless_->messageLines; }

bool LevelPlay::ended() const { return world.state != LevelState::Playing && world.state != LevelState::Cutscene; }

// For example, if a step lasts 0.02 s, then 3 steps give 0.06 s.
float LevelPlay::steps(int count) const { return static_cast<float>(count) * world.stepDuration(); }

// Enemies are shot before the frame, so that frame's tick acts on the hits. Records are pruned
// after it, before the scenes are read.
void LevelPlay::step() {
    if (shooting_) shootEnemies();
    frame_();
    spawned_.forgetRemoved(world);
    noteScenes();
}

// try_emplace keeps the first time recorded, so later steps of a running scene do not move its
// start.
void LevelPlay::noteScenes() {
    for (auto* scene : all<CutscenePlaybackActor>(ActorKind::CutscenePlayback))
        if (scene->started && scene->script) sceneStarts_.try_emplace(std::string(scene->script->name), world.time);
}

// Zero or negative seconds run no step. Otherwise steps stop at the first one that brings world
// time to or past the end.
void LevelPlay::run(float seconds) {
    const float end = world.time + seconds;
    while (world.time < end) step();
}

// The condition is checked before each step, so a condition already true returns true without
// stepping. Time is checked only while the condition fails, so a condition met on the last step
// still counts.
bool LevelPlay::runUntil(float seconds, const std::function<bool()>& done) {
    const float end = world.time + seconds;
    while (!done()) {
        if (world.time >= end) return false;
        step();
    }
    return true;
}

bool LevelPlay::runToEnd(float seconds) {
    return runUntil(seconds, [this] { return ended(); });
}

void LevelPlay::blastAt(Vec2 point) { spawnBlast(world, point, BlastDesc::standard()); }

void LevelPlay::hit(Actor& actor, float damage) { actor.health()->damage(damage); }

std::size_t LevelPlay::shootEnemies() {
    const std::vector<Actor*> enemies = livingEnemies();
    for (Actor* enemy : enemies) hit(*enemy);
    return enemies.size();
}

// Shooting happens inside the condition, so every check first hits each living enemy. The
// following step lets the world act on those hits.
bool LevelPlay::killEnemies(float seconds) {
    return runUntil(seconds, [this] {
        shootEnemies();
        return livingEnemies().empty() && count(ActorKind::EnemyGenerator) == 0;
    });
}

void LevelPlay::killSquad() {
    for (Soldier* soldier : squad()) hit(*soldier);
}

// Only living saucers get a blast. The result of the 3 s wait is not returned.
void LevelPlay::destroySaucers() {
    for (Actor* saucer : all(ActorKind::Saucer))
        if (isLiving(*saucer)) blastAt(saucer->body()->position());
    runUntil(3.0f, [this] { return count(ActorKind::EnemyGenerator) == 0; });
}

// Generators are counted after the blasts but before any step. With 2 generators, the wait ends
// once every listed saucer is gone and at most 1 generator is left.
void LevelPlay::destroySaucers(const std::vector<std::uint32_t>& saucers) {
    if (saucers.empty()) return;
    for (const std::uint32_t id : saucers) blastAt(positionOf(id));
    const std::size_t generators = count(ActorKind::EnemyGenerator);
    const bool gone = runUntil(3.0f, [&] {
        for (const std::uint32_t id : saucers)
            if (placed(id)) return false;
        return count(ActorKind::EnemyGenerator) < generators;
    });
    EXPECT_TRUE(gone) << "the saucers and their generators went";
}

void LevelPlay::put(Soldier& soldier, Vec2 point) {
    soldier.body()->setPosition(point);
    soldier.stop();
}

// If no unit is controlled after 60 s, nothing is moved.
void LevelPlay::put(Vec2 point) {
    // A cut-scene holds the squad; the unit is back when it ends.
    runUntil(60.0f, [&] { return world.controller.controlled != nullptr; });
    Controllable* unit = world.controller.controlled;
    if (!unit) return;
    unit->body()->setPosition(point);
    unit->stop();
}

// With four soldiers, the three others stand at +20, +40 and +60 in x from the point. The player
// is put last, at the point itself.
void LevelPlay::placeSquad(Vec2 point) {
    float offset = 20.0f;
    for (Soldier* soldier : squad()) {
        if (soldier == player()) continue;
        put(*soldier, point + Vec2{offset, 0});
        offset += 20.0f;
    }
    put(*player(), point);
}

// The move order is given once. A null player, such as one driving, never counts as arrived.
bool LevelPlay::walkTo(Vec2 point, float seconds) {
    world.controller.moveTo(point);
    return runUntil(seconds, [&] {
        const Soldier* unit = player();
        return unit && length(unit->body_.position() - point) < 12.0f;
    });
}

// player() must be non-null here. The driver is told to enter first, then put 40 units along +y
// from the vehicle.
bool LevelPlay::board(Vehicle& vehicle) {
    Soldier& driver = *player();
    driver.enterVehicle();
    put(driver, vehicle.position() + Vec2{0, 40});
    return runUntil(3.0f, [&] { return world.controller.controlled == &vehicle; });
}

// An unknown or already removed pickup returns false without stepping.
bool LevelPlay::take(std::uint32_t pickupId) {
    Actor* pickup = placed(pickupId);
    if (!pickup) return false;
    put(pickup->body()->position());
    return runUntil(2.0f, [&] { return placed(pickupId) == nullptr; });
}

// Pickups go in level order, and each result of take is ignored.
void LevelPlay::collectMoney() {
    for (const LevelObject& object : level.objects)
        if (object.type == LevelObjectType::PickupMoney) take(object.id);
}
