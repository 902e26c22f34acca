/*
 * Runs a level headlessly for tests. The constructor wires the world to the run's own clock and
 * message lines, starts the level and records where each actor with a body began. step hands
 * control over, ticks the world and drops start positions of actors that tick removed. run,
 * runUntil and playOut repeat step against world time. The other helpers act on the world
 * directly, with blasts, deadly hits and moved soldiers, and most then step until the effect
 * shows.
 */
#include "tests/content/levels/level_play.h"

#include <unordered_set>

#include "content/cutscenes.h"
#include "engine/random.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/level_objects/pickup.h"
#include "game/actors/squad/soldier.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "game/world/levels/level_start.h"

namespace {

// More than any health in the game, so one hit is deadly, thresholds included.
constexpr float deadlyHit = 100.0f;

}  // namespace

LevelPlay::LevelPlay(const Level& level) : level(level) {
    // The same draws in every run, whatever ran before in the program.
    seedRandom(1);
    world.frameClock = &clock;
    world.messageLines = &messageLines;
    startLevel(world, level, recruits);
    // Only actors that have a body get a start position.
    for (const auto& actor : world.actors)
        if (const Body* body = actor->body()) startPositions_.emplace_back(actor.get(), body->position());
}

const LevelObject* LevelPlay::levelObject(std::uint32_t id) const {
    for (const LevelObject& object : level.objects)
        if (object.id == id) return &object;
    return nullptr;
}

CutscenePlaybackActor* LevelPlay::scene(std::string_view script) const {
    for (auto* scene : all<CutscenePlaybackActor>(ActorKind::CutscenePlayback))
        if (scene->script && scene->script->name == script) return scene;
    return nullptr;
}

std::size_t LevelPlay::living(ActorKind kind) const {
    std::size_t count = 0;
    for (const auto& actor : world.actors)
        if (actor->kind() == kind && actor->health() && actor->health()->value() > 0.0f) ++count;
    return count;
}

std::size_t LevelPlay::livingEnemies() const {
    std::size_t count = 0;
    for (const ActorKind kind : enemyKinds) count += living(kind);
    return count;
}

std::vector<Soldier*> LevelPlay::squad() const { return world.soldiers.soldiers(); }

Soldier* LevelPlay::player() const { return dynamic_cast<Soldier*>(world.controller.controlled); }

// Control is handed over before the tick so that tick sees it. forgetRemoved runs after, so
// startPositions_ never keeps a pointer to an actor the tick removed.
void LevelPlay::step() {
    control.handOver(world, world.controller);
    world.tick();
    forgetRemoved();
}

void LevelPlay::forgetRemoved() {
    std::unordered_set<const Actor*> present;
    for (const auto& actor : world.actors) present.insert(actor.get());
    std::erase_if(startPositions_, [&](const auto& entry) { return !present.contains(entry.first); });
}

// Steps while time is short of end, so it can overshoot by up to one step. Zero or negative
// seconds takes no step.
void LevelPlay::run(float seconds) {
    const float end = world.time + seconds;
    while (world.time < end) step();
}

// done is checked before every step and once after the last. A done that is already true returns
// true with no step. False comes only once time has reached end with done still false.
bool LevelPlay::runUntil(float seconds, const std::function<bool()>& done) {
    const float end = world.time + seconds;
    while (!done()) {
        if (world.time >= end) return false;
        step();
    }
    return true;
}

// Returns the state whether or not the level ended within the time.
LevelState LevelPlay::playOut(float seconds) {
    runUntil(seconds, [this] { return world.state != LevelState::Playing; });
    return world.state;
}

void LevelPlay::blastAt(Vec2 point) { spawnBlast(world, point, BlastDesc::standard()); }

// Every saucer is blasted in the same step, then it waits up to 2 s for all generators to go; a
// timeout is not reported.
void LevelPlay::destroySaucers() {
    for (Actor* saucer : all(ActorKind::Saucer)) blastAt(saucer->body()->position());
    runUntil(2.0f, [this] { return all(ActorKind::EnemyGenerator).empty(); });
}

bool LevelPlay::take(std::uint32_t pickupId) {
    const Pickup* pickup = placed<Pickup>(pickupId);
    if (!pickup || !player()) return false;
    placePlayer(pickup->body_.position());
    // Success means the pickup was gone within 2 s of the player standing on it.
    return runUntil(2.0f, [&] { return placed<Pickup>(pickupId) == nullptr; });
}

void LevelPlay::collectMoney() {
    for (const LevelObject& object : level.objects)
        if (object.type == LevelObjectType::PickupMoney) take(object.id);
}

void LevelPlay::hit(Actor* actor) { actor->health()->damage(deadlyHit); }

void LevelPlay::hitEnemies() {
    for (const ActorKind kind : enemyKinds)
        for (Actor* enemy : all(kind))
            if (enemy->health()->value() > 0.0f) hit(enemy);
}

// hitEnemies runs inside the check, so enemies spawned while waiting are also hit each step. The
// run only counts as done once no enemy lives and no generator is left.
bool LevelPlay::killEnemies(float seconds) {
    return runUntil(seconds, [this] {
        hitEnemies();
        return livingEnemies() == 0 && all(ActorKind::EnemyGenerator).empty();
    });
}

void LevelPlay::killSquad() {
    for (Soldier* soldier : squad()) hit(soldier);
}

void LevelPlay::placePlayer(Vec2 point) {
    Soldier* soldier = player();
    soldier->body()->setPosition(point);
    soldier->moveTo(point);
}

// The other soldiers line up 20, 40 and so on to the east. The player is placed last, on point
// itself.
void LevelPlay::placeSquad(Vec2 point) {
    float offset = 20.0f;
    for (Soldier* soldier : squad()) {
        if (soldier == player()) continue;
        soldier->body()->setPosition(point + Vec2{offset, 0});
        soldier->moveTo(point + Vec2{offset, 0});
        offset += 20.0f;
    }
    placePlayer(point);
}
