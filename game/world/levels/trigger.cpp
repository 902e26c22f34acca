/*
 * Builds the shared trigger behaviour: the base class, the single-input watching trigger, the
 * factory that picks a trigger class from a level object's type, and helpers for linking ids and
 * counting living actors. Constructors only read properties. link then turns stored ids into
 * trigger pointers through the ActorIdMap, and onActorRemoved clears any pointer to an actor that
 * goes away. A watching trigger reads its input's state through world->triggerStates, but asks for
 * its input's description and objective flag directly, under an Answering mark.
 */
#include "game/world/levels/trigger.h"

#include "game/world/core/actor_id_map.h"
#include "game/world/core/health.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger_conditions.h"
#include "game/world/levels/trigger_logic.h"
#include "game/world/core/world.h"

// Only a pointer to the world is kept, so the world must outlive every trigger built on it.
Trigger::Trigger(World& world, const LevelObject& object) : world(&world), type(object.type) {}

WatchingTrigger::WatchingTrigger(World& world, const LevelObject& object)
    : Trigger(world, object), watchedId(object.intProperty(PropertyKey::InputTrigger)) {}

// An id of 0, an unknown id or a non-trigger actor leaves watched null. State, description and
// objective then fall back to their empty answers.
void WatchingTrigger::link(const ActorIdMap& ids) { watched = linkedTrigger(ids, watchedId); }

void WatchingTrigger::onActorRemoved(Actor* removed) {
    // The comparison is by trigger interface because that is what watched holds. Clearing it stops
    // later reads from reaching a removed actor.
    if (removed->trigger() == watched) watched = nullptr;
}

bool WatchingTrigger::state() { return world->triggerStates.evaluate(watched); }

std::string WatchingTrigger::description() {
    if (!watched || answering()) return {};
    // The mark lasts only for the nested call. With A watching B and B watching A, A marks itself
    // and asks B, B marks itself and asks A, and A then sees answering() and returns empty instead
    // of recursing without end.
    const Answering mark(*this);
    return watched->description();
}

bool WatchingTrigger::isObjective() {
    if (!watched || answering()) return false;
    const Answering mark(*this);
    return watched->isObjective();
}

TriggerInterface* linkedTrigger(const ActorIdMap& ids, std::int32_t id) {
    // 0 means "no link" and is answered without a lookup.
    if (id == 0) return nullptr;
    Actor* actor = ids.find(id);
    return actor ? actor->trigger() : nullptr;
}

bool isLiving(Actor& actor) {
    const Health* health = actor.health();
    // An actor without health, such as any trigger, never counts as living, and neither does one
    // whose health is exactly 0.
    return health && health->value() > 0.0f;
}

std::int32_t countLiving(const World& world, ActorKind kind) {
    std::int32_t count = 0;
    // The whole actor list is walked on every call, so the cost grows with the actor count.
    // TriggerKillAllEnemy therefore caches its result.
    for (const std::unique_ptr<Actor>& actor : world.actors)
        if (actor->kind() == kind && isLiving(*actor)) ++count;
    return count;
}

namespace {

template <class T>
std::unique_ptr<Actor> make(World& world, const LevelObject& object) {
    // Converts each concrete trigger to the unique_ptr<Actor> the factory returns.
    return std::make_unique<T>(world, object);
}

}  // namespace

std::unique_ptr<Actor> createTriggerActor(World& world, const LevelObject& object) {
    switch (object.type) {
    case LevelObjectType::TriggerCheckpoints: return make<TriggerCheckpoints>(world, object);
    case LevelObjectType::TriggerDelay: return make<TriggerDelay>(world, object);
    case LevelObjectType::TriggerDelayRandom: return make<TriggerDelayRandom>(world, object);
    case LevelObjectType::TriggerDestroyEnemyGenerators: return make<TriggerDestroyEnemyGenerators>(world, object);
    case LevelObjectType::TriggerEnergy: return make<TriggerEnergy>(world, object);
    case LevelObjectType::TriggerEnter: return make<TriggerEnter>(world, object);
    case LevelObjectType::TriggerKillAllEnemy: return make<TriggerKillAllEnemy>(world, object);
    case LevelObjectType::TriggerLogicalAnd: return make<TriggerLogicalAnd>(world, object);
    case LevelObjectType::TriggerLogicalNot: return make<TriggerLogicalNot>(world, object);
    case LevelObjectType::TriggerLogicalOr: return make<TriggerLogicalOr>(world, object);
    case LevelObjectType::TriggerLose: return make<TriggerLose>(world, object);
    case LevelObjectType::TriggerMoney: return make<TriggerMoney>(world, object);
    case LevelObjectType::TriggerPickup: return make<TriggerPickup>(world, object);
    case LevelObjectType::TriggerRemoveMines: return make<TriggerRemoveMines>(world, object);
    case LevelObjectType::TriggerRunOverCount: return make<TriggerRunOverCount>(world, object);
    case LevelObjectType::TriggerSheepAlive: return make<TriggerSheepAlive>(world, object);
    case LevelObjectType::TriggerSheepInPen: return make<TriggerSheepInPen>(world, object);
    case LevelObjectType::TriggerStayAlive: return make<TriggerStayAlive>(world, object);
    case LevelObjectType::TriggerSwitch: return make<TriggerSwitch>(world, object);
    case LevelObjectType::TriggerTimeLimit: return make<TriggerTimeLimit>(world, object);
    case LevelObjectType::TriggerWin: return make<TriggerWin>(world, object);
    // Any type not listed above yields null, so callers must check the result.
    default: return nullptr;
    }
}
