#include "tests/content/levels/level_play.h"

#include "content/cutscenes.h"
#include "content/level_registry.h"
#include "engine/random.h"
#include "game/actors/explosions/blast.h"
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
SpawnNotes* spawnNotes = nullptr;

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

LevelPlay::LevelPlay(std::uint32_t index, std::uint32_t seed) : level(*levelAt(index)) {
    seedRandom(seed);
    world.frameClock = &stillClock;
    startNoted(world, level, roster_, byId_);
    world.addActor(std::make_unique<RemovalWatch>(byId_));
    control_.handOver(world, world.controller);
}

Actor* LevelPlay::object(std::uint32_t id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

Vec2 LevelPlay::positionOf(std::uint32_t id) const {
    Actor* actor = object(id);
    EXPECT_TRUE(actor && actor->body()) << "object " << id;
    return actor && actor->body() ? actor->body()->position() : Vec2{};
}

float LevelPlay::healthOf(std::uint32_t id) const {
    Actor* actor = object(id);
    EXPECT_TRUE(actor && actor->health()) << "object " << id;
    return actor && actor->health() ? actor->health()->value() : 0.0f;
}

std::vector<Soldier*> LevelPlay::squad() const { return world.soldiers.soldiers(); }

Soldier* LevelPlay::controlled() const { return dynamic_cast<Soldier*>(world.controller.controlled); }

std::size_t LevelPlay::living(ActorKind kind) const {
    std::size_t n = 0;
    for (const auto& actor : world.actors) n += actor->kind() == kind && isLiving(*actor) ? 1 : 0;
    return n;
}

std::size_t LevelPlay::count(ActorKind kind) const {
    std::size_t n = 0;
    for (const auto& actor : world.actors) n += actor->kind() == kind ? 1 : 0;
    return n;
}

void LevelPlay::step() {
    control_.handOver(world, world.controller);
    world.tick();
    noteScenes();
}

void LevelPlay::run(float seconds) {
    const float end = world.time + seconds;
    while (world.time < end) step();
}

bool LevelPlay::runUntil(float seconds, const std::function<bool()>& condition) {
    const float end = world.time + seconds;
    while (!condition()) {
        if (world.time >= end) return false;
        step();
    }
    return true;
}

bool LevelPlay::runToEnd(float seconds) {
    return runUntil(seconds,
                    [&] { return world.state != LevelState::Playing && world.state != LevelState::Cutscene; });
}

float LevelPlay::sceneStart(std::string_view script) const {
    const auto found = sceneStarts_.find(script);
    return found == sceneStarts_.end() ? -1.0f : found->second;
}

void LevelPlay::noteScenes() {
    for (const auto& actor : world.actors) {
        if (actor->kind() != ActorKind::CutscenePlayback) continue;
        const auto& scene = static_cast<const CutscenePlaybackActor&>(*actor);
        if (scene.started && scene.script) sceneStarts_.try_emplace(std::string(scene.script->name), world.time);
    }
}

void LevelPlay::hit(Actor& actor, float damage) { actor.health()->damage(damage); }

void LevelPlay::blastAt(Vec2 point) { spawnBlast(world, point, BlastDesc::standard()); }

void LevelPlay::destroySaucers(const std::vector<std::uint32_t>& saucers) {
    if (saucers.empty()) return;
    for (const std::uint32_t id : saucers) blastAt(positionOf(id));
    const std::size_t generators = count(ActorKind::EnemyGenerator);
    const bool gone = runUntil(3.0f, [&] {
        for (const std::uint32_t id : saucers)
            if (object(id)) return false;
        return count(ActorKind::EnemyGenerator) < generators;
    });
    EXPECT_TRUE(gone) << "the saucers and their generators went";
}

std::size_t LevelPlay::killEnemies() {
    std::vector<Actor*> enemies;
    for (const auto& actor : world.actors)
        if (isEnemy(actor->kind()) && isLiving(*actor)) enemies.push_back(actor.get());
    for (Actor* enemy : enemies) hit(*enemy, 100.0f);
    return enemies.size();
}

void LevelPlay::killSquad() {
    for (Soldier* soldier : squad()) hit(*soldier, 100.0f);
}

void LevelPlay::put(Soldier& soldier, Vec2 point) {
    soldier.body()->setPosition(point);
    soldier.stop();
}

bool LevelPlay::walkTo(Vec2 point, float seconds) {
    world.controller.moveTo(point);
    return runUntil(seconds, [&] {
        const Soldier* unit = controlled();
        return unit && length(unit->body_.position() - point) < 12.0f;
    });
}
