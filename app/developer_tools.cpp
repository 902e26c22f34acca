/*
 * Runs two developer checks outside normal play. runSoak loads one registry level and steps its
 * world up to 3600 times while a scripted pilot moves, throws, drives, splits the team and takes
 * damage at fixed step counts. runLevelCheck starts each registry level in turn in the shared play
 * world, prints unresolved trigger links and unparsed script commands, then prints the catalogue's
 * missing names and resets the world.
 */
#include "app/developer_tools.h"

#include "app/front_end.h"
#include "app/level_loading.h"
#include "app/level_lookup.h"
#include "backend/app.h"
#include "content/level_registry.h"
#include "engine/random.h"
#include "game/actors/enemies/enemy_generator.h"
#include "game/actors/level_objects/board.h"
#include "game/actors/vehicles/raft.h"
#include "game/world/core/geometry.h"
#include "game/world/core/health.h"
#include "game/world/levels/catalogue_check.h"
#include "game/world/levels/level_start.h"
#include "game/world/levels/trigger.h"

#include <fmt/core.h>

namespace {
// The triggers that watch one other trigger through an id.
bool watchesOneTrigger(LevelObjectType type) {
    switch (type) {
    case LevelObjectType::TriggerWin:
    case LevelObjectType::TriggerLose:
    case LevelObjectType::TriggerLogicalNot:
    case LevelObjectType::TriggerDelay:
    case LevelObjectType::TriggerSwitch: return true;
    default: return false;
    }
}

// Watching triggers whose id names a trigger the link pass did not find.
int unresolvedTriggerLinks(const World& world) {
    int count = 0;
    for (const std::unique_ptr<Actor>& actor : world.actors) {
        // Only the five watching trigger types reach the cast to WatchingTrigger; the switch above
        // decides which they are.
        if (actor->kind() != ActorKind::Trigger || !watchesOneTrigger(actor->trigger()->levelType())) continue;
        const auto& watching = static_cast<const WatchingTrigger&>(*actor);
        // A zero id watches nothing and is not counted; a non-zero id with no watched trigger is
        // counted.
        if (watching.watchedId != 0 && !watching.watched) ++count;
    }
    return count;
}

// Every command of the level's generator programs and board scripts that does not
// parse: play leaves them out without a word.
std::vector<std::string> unparsedCommands(const Level& level) {
    std::vector<std::string> lines;
    for (const LevelObject& object : level.objects) {
        // Each object gives at most one list, from whichever parser matches its type; objects of
        // other types add nothing.
        std::vector<std::string> found;
        if (object.type == LevelObjectType::EnemyGenerator) found = unparsedGeneratorCommands(object);
        if (object.type == LevelObjectType::BoardPlaybackActor) found = unparsedBoardCommands(object);
        lines.insert(lines.end(), found.begin(), found.end());
    }
    return lines;
}

constexpr int soakSteps = 3600;

Actor* firstOfKind(const World& world, ActorKind kind) {
    for (const std::unique_ptr<Actor>& actor : world.actors)
        if (actor->kind() == kind) return actor.get();
    return nullptr;
}

Vec2 positionOf(Actor& actor) { return actor.body()->position(); }

// The nearest living alien within 300 of the unit gets a grenade, which the soak does not pay for.
void throwAtNearestAlien(Controllable& unit) {
    const Vec2 from = unit.body()->position();
    Actor* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors) {
        if (actor->kind() != ActorKind::Alien || actor->health()->value() <= 0.0f) continue;
        const float d = distance(positionOf(*actor), from);
        // Dead aliens are skipped. Only a strictly closer alien replaces the current one, so on a
        // tie the earlier actor is kept.
        if (!nearest || d < nearestDistance) {
            nearest = actor.get();
            nearestDistance = d;
        }
    }
    if (!nearest || nearestDistance >= 300.0f) return;
    unit.aimAt(positionOf(*nearest));
    // freeGrenades is 1 only around the throw call and goes back to 0 right after it.
    frontEnd.session.playWorld.freeGrenades = 1;
    unit.throwGrenade();
    frontEnd.session.playWorld.freeGrenades = 0;
}

// Drive the first vehicle, ride the first raft, or walk to the first teleport.
// True when the world has any of them, so the unit got an order.
bool orderTowardsScriptedGoal(Controllable& unit) {
    Actor* vehicle = firstOfKind(frontEnd.session.playWorld, ActorKind::Vehicle);
    Actor* raft = firstOfKind(frontEnd.session.playWorld, ActorKind::Raft);
    // Vehicle and raft orders can both be given in one call, the raft's last, so with both present
    // the raft's move or aim is the later order.
    if (vehicle) {
        if (vehicle->controllable() == &unit) {
            // Already driving: head for (200, 200) and fire towards it.
            unit.moveTo({200.0f, 200.0f});
            unit.aimAt({200.0f, 200.0f});
            unit.startFiring();
        } else {
            unit.moveTo(positionOf(*vehicle));
            unit.enterVehicle();
        }
    }
    if (raft) {
        // An empty raft is walked to; once it carries anyone, the unit aims 400 units to its right
        // and fires.
        if (static_cast<Raft*>(raft)->passengers.empty()) {
            unit.moveTo(positionOf(*raft));
        } else {
            unit.aimAt(positionOf(*raft) + Vec2{400.0f, 0.0f});
            unit.startFiring();
        }
    }
    if (vehicle || raft) return true;
    // The teleport is sought only when the world has neither a vehicle nor a raft.
    Actor* teleport = firstOfKind(frontEnd.session.playWorld, ActorKind::Teleport);
    if (teleport) unit.moveTo(positionOf(*teleport));
    return teleport != nullptr;
}

bool isDriving(const Controllable& unit) {
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
        if (actor->kind() == ActorKind::Vehicle && actor->controllable() == &unit) return true;
    return false;
}

Vec2 randomWorldPoint() {
    const Vec2 size = frontEnd.session.playWorld.spatialIndex.worldSize;
    const float x = unitFloat(xorshift128()) * size.x;
    const float y = unitFloat(xorshift128()) * size.y;
    return {x, y};
}

void soakStep(int i) {
    World& world = frontEnd.session.playWorld;
    // Control is handed over at each step before the unit is read, so the orders below go to
    // whichever unit the controller holds now.
    frontEnd.session.playerControl.handOver(world, world.controller);
    Controllable* unit = world.controller.controlled;
    if (unit) {
        if (i > 0 && i % 120 == 0) throwAtNearestAlien(*unit);
        // Goal orders come every 8 steps, and the random walk every 180 steps gives way to one. At
        // step 180, 180 % 8 is 4, so no goal order is made and the unit wanders. At step 360 a
        // goal order, if any goal exists, takes the walk's place.
        const bool ordered = i % 8 == 0 && orderTowardsScriptedGoal(*unit);
        if (i % 180 == 0 && !ordered) unit->moveTo(randomWorldPoint());
        if (i > 0 && i % 900 == 0) unit->splitTeam();
        // 10 damage at steps 600, 1200 and so on up to 3000. Before step 2400 a driving unit is
        // spared, so steps 2400 and 3000 always hit.
        if (i > 0 && i % 600 == 0 && (i >= 2400 || !isDriving(*unit))) unit->health()->damage(10.0f);
    }
    // The world ticks at each step, with or without a controlled unit.
    world.tick();
}
}  // namespace

void runSoak(const std::string& name) {
    createPlayCameraModes();
    const int index = findLevelIndex(name);
    if (index < 0) {
        fmt::print(stderr, "No level named '{}'. Levels are:\n", name);
        printLevelList();
        return;
    }
    PlaySession& session = frontEnd.session;
    session.testMode = false;
    // A found index is at least 0, so an index in range comes back unchanged: 3 of 10 levels gives
    // 13 % 10 = 3.
    session.currentLevelIndex = (index + levelCount()) % levelCount();
    session.currentLevel = *levelAt(session.currentLevelIndex);
    loadCurrentLevel();
    // A signal to end the game ends the soak too, instead of after its last step.
    for (int i = 0; i < soakSteps && !quitRequested(); ++i) soakStep(i);
}

void runLevelCheck() {
    World& world = frontEnd.session.playWorld;
    for (int i = 0; i < levelCount(); ++i) {
        const Level& level = *levelAt(i);
        // Recruits for the start marks join a roster of the check's own.
        Roster checkRoster(frontEnd.appContext.nextRecruitId);
        // Each level is started in the one play world, in registry order; the world is reset only
        // after the loop.
        startLevel(world, level, checkRoster);
        const int unresolved = unresolvedTriggerLinks(world);
        if (unresolved != 0) fmt::print("{} {} UNRESOLVED\n", level.fileName, unresolved);
        for (const std::string& line : unparsedCommands(level)) fmt::print("{}: {}\n", level.fileName, line);
    }
    // The catalogue is checked once, after all levels, with one line per missing name.
    for (const std::string& line : missingCatalogueNames("brimfall")) fmt::print("{}\n", line);
    world.reset();
}
