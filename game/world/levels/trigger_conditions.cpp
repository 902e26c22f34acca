/*
 * Builds the condition triggers, each of which computes its state from the world: living-actor
 * counts by kind, a rectangle query on the spatial index, the world's money, a watched actor's
 * health, a pickup, a checkpoint chain and a vehicle's run-over count. Triggers that watch
 * particular actors resolve ids in link and drop pointers in onActorRemoved. TriggerPickup and
 * TriggerRunOverCount also latch a value so their answer survives that removal. TriggerCheckpoints
 * is the only one here that keeps thinking, removing collected marks and activating the next.
 */
#include "game/world/levels/trigger_conditions.h"

#include "game/world/core/actor_id_map.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/body.h"
#include "game/world/core/world.h"
#include "game/world/levels/property_key.h"

#include <algorithm>

namespace {

bool anyActorOfKind(const World& world, ActorKind kind) {
    return std::any_of(world.actors.begin(), world.actors.end(),
                       [&](const std::unique_ptr<Actor>& a) { return a->kind() == kind; });
}

// A non-pickup actor never counts as taken. A pickup counts as taken once pickupTakenTime differs
// from -1.
bool isTaken(const Actor& pickup) {
    return pickup.kind() == ActorKind::Pickup && pickupTakenTime(pickup) != -1.0f;
}

}  // namespace

TriggerCheckpoints::TriggerCheckpoints(World& world, const LevelObject& object)
    : Trigger(world, object), firstMarkId(object.intProperty(PropertyKey::FirstCheckpoint)) {}

void TriggerCheckpoints::link(const ActorIdMap& ids) {
    current = nullptr;
    Actor* first = ids.find(firstMarkId);
    // If property 14 names nothing or names an actor that is not a checkpoint mark, count mode (1)
    // is used, and state only checks whether any mark is left.
    if (!first || first->kind() != ActorKind::CheckpointMark) {
        mode = 1;
        return;
    }
    current = first;
    mode = 0;
    // The marks of the chain whose next links are resolved already; a chain that
    // runs back into itself is walked once.
    const std::size_t longestChain = world->actors.size();
    Actor* mark = first;
    // With 5 actors and a chain A to B to A, this activates A, B, A, B, A and then stops at walked
    // 5.
    for (std::size_t walked = 0; mark && walked < longestChain; ++walked) {
        activateCheckpoint(*mark);
        mark = checkpointNext(*mark);
    }
}

void TriggerCheckpoints::onActorRemoved(Actor* removed) {
    if (removed == current) current = nullptr;
}

float TriggerCheckpoints::think() {
    // Count mode needs no stepping and returns -1 as the base class does. Chain mode returns 0
    // below to keep being stepped.
    if (mode == 1) return -1.0f;
    if (current && checkpointCollected(*current)) {
        // The next link is read before the mark is removed, and the body leaves the spatial index
        // before the actor leaves the world. At most one mark is advanced per step.
        Actor* next = checkpointNext(*current);
        world->spatialIndex.remove(current->body());
        world->removeActor(current);
        current = next;
    }
    if (current) activateCheckpoint(*current);
    return 0.0f;
}

bool TriggerCheckpoints::state() {
    // In chain mode, current becomes null when the chain runs out or when its current mark is
    // removed by other code through onActorRemoved.
    return mode == 0 ? current == nullptr : !anyActorOfKind(*world, ActorKind::CheckpointMark);
}

bool TriggerDestroyEnemyGenerators::state() { return countLiving(*world, ActorKind::EnemyGenerator) == 0; }

TriggerEnergy::TriggerEnergy(World& world, const LevelObject& object)
    : Trigger(world, object),
      targetId(object.intProperty(PropertyKey::WatchedActor)),
      text(object.textProperty(PropertyKey::ObjectiveText)),
      objective(object.boolProperty(PropertyKey::Objective)) {}

void TriggerEnergy::link(const ActorIdMap& ids) { target = ids.find(targetId); }

void TriggerEnergy::onActorRemoved(Actor* removed) {
    if (removed == target) target = nullptr;
}

// A target removed from the world reads as dead, as does one that link never found.
bool TriggerEnergy::state() { return target && isLiving(*target); }

TriggerEnter::TriggerEnter(World& world, const LevelObject& object)
    : Trigger(world, object),
      areaX(object.floatProperty(PropertyKey::X, 0.0f)),
      areaY(object.floatProperty(PropertyKey::Y, 0.0f)),
      areaWidth(object.floatProperty(PropertyKey::AreaWidth, 0.0f)),
      areaHeight(object.floatProperty(PropertyKey::AreaHeight, 0.0f)),
      text(object.textProperty(PropertyKey::ObjectiveText)),
      objective(object.boolProperty(PropertyKey::Objective)) {}

bool TriggerEnter::state() {
    for (Body* body : world->spatialIndex.queryRect({areaX, areaY}, {areaWidth, areaHeight})) {
        Actor* owner = body->owner;
        if (!owner) continue;
        const ActorKind kind = owner->kind();
        // Soldiers and vehicles count only while alive, and bodies without an owner are skipped.
        if ((kind == ActorKind::Soldier || kind == ActorKind::Vehicle) && isLiving(*owner)) return true;
        // Recruit impostors count whatever their health.
        if (kind == ActorKind::RecruitImpostor) return true;
    }
    return false;
}

bool TriggerKillAllEnemy::state() {
    const float t = world->time;
    // 0 means "never counted", so the first call always counts. Counted at t=2.0, the next recount
    // waits until t exceeds 2.5, and calls in between return the cached count.
    if (lastCountTime == 0.0f || t > lastCountTime + 0.5f) {
        enemyCount = countLiving(*world, ActorKind::Alien) + countLiving(*world, ActorKind::Brain) +
                     countLiving(*world, ActorKind::FurBall) + countLiving(*world, ActorKind::Robot);
        lastCountTime = t;
    }
    return enemyCount == 0;
}

TriggerMoney::TriggerMoney(World& world, const LevelObject& object)
    : Trigger(world, object),
      text(object.textProperty(PropertyKey::ObjectiveText)),
      objective(object.boolProperty(PropertyKey::Objective)),
      amount(object.intProperty(PropertyKey::MoneyNeeded)) {}

// An amount of 0 or below is met at once while the money is not negative.
bool TriggerMoney::state() { return world->money >= amount; }

TriggerPickup::TriggerPickup(World& world, const LevelObject& object)
    : Trigger(world, object),
      pickupId(object.intProperty(PropertyKey::WatchedPickup)),
      objective(object.boolProperty(PropertyKey::Objective)) {}

void TriggerPickup::link(const ActorIdMap& ids) { pickup = ids.find(pickupId); }

void TriggerPickup::onActorRemoved(Actor* removed) {
    if (removed != pickup) return;
    // Whether the pickup was taken is recorded at the moment of removal, so state keeps its answer
    // after the pointer is gone. A pickup removed untaken leaves taken at 0.
    if (removed->kind() == ActorKind::Pickup) taken = isTaken(*removed);
    pickup = nullptr;
}

// If link found no actor, pickup stays null and taken stays 0, so the trigger never turns on.
bool TriggerPickup::state() { return pickup ? isTaken(*pickup) : taken != 0; }

bool TriggerRemoveMines::state() { return countLiving(*world, ActorKind::Mine) == 0; }

TriggerRunOverCount::TriggerRunOverCount(World& world, const LevelObject& object)
    : Trigger(world, object),
      vehicleId(object.intProperty(PropertyKey::RunOverVehicle)),
      startId(object.intProperty(PropertyKey::InputTrigger)),
      text(object.textProperty(PropertyKey::ObjectiveText)),
      objective(object.boolProperty(PropertyKey::Objective)),
      countNeeded(object.intProperty(PropertyKey::RunOversNeeded)) {}

void TriggerRunOverCount::link(const ActorIdMap& ids) {
    vehicle = ids.find(vehicleId);
    start = linkedTrigger(ids, startId);
}

void TriggerRunOverCount::onActorRemoved(Actor* removed) {
    if (removed == vehicle) vehicle = nullptr;
    if (start && removed->trigger() == start) start = nullptr;
}

bool TriggerRunOverCount::state() {
    if (reached) return true;
    // A missing start trigger, or one removed since link, counts as started.
    const bool started = !start || world->triggerStates.evaluate(start);
    // reached latches. With countNeeded 3, the first call that sees 3 run-overs while started sets
    // it, and later calls return true even after the vehicle is removed.
    if (started && vehicle && vehicleRunOverCount(*vehicle) >= countNeeded) reached = 1;
    return reached != 0;
}

TriggerSheepAlive::TriggerSheepAlive(World& world, const LevelObject& object)
    : Trigger(world, object), sheepNeeded(object.intProperty(PropertyKey::SheepNeeded)) {}

// A sheepNeeded of 0 keeps this on even with no sheep.
bool TriggerSheepAlive::state() { return countLiving(*world, ActorKind::Sheep) >= sheepNeeded; }

bool TriggerSheepInPen::state() {
    return std::all_of(world->actors.begin(), world->actors.end(), [](const std::unique_ptr<Actor>& a) {
        // Dead sheep are ignored, so with no living sheep all_of is vacuously true.
        return a->kind() != ActorKind::Sheep || !isLiving(*a) || sheepPenned(*a);
    });
}

bool TriggerStayAlive::state() { return countLiving(*world, ActorKind::Soldier) == 0; }
