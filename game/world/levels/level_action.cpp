/*
 * Level actions wait for their input trigger and then act once on other actors. The base class
 * finds the trigger at link time and drops it when the actor carrying it leaves.
 * DestroyGoldenSaucer also holds one golden saucer and drops it the same way. Each think() checks
 * the trigger state, acts, then removes the action from the world. A missing saucer or trigger
 * ends the action without acting.
 */
#include "game/world/levels/level_action.h"

#include "game/world/core/actor_id_map.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/health.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"
#include "game/world/core/world.h"

LevelAction::LevelAction(World& world, const LevelObject& object)
    : world(&world), triggerId(object.intProperty(PropertyKey::InputTrigger)) {}

void LevelAction::link(const ActorIdMap& ids) { trigger = linkedTrigger(ids, triggerId); }

void LevelAction::onActorRemoved(Actor* removed) {
    // Forgets the trigger when the actor carrying it leaves, so think() stops at its null check
    // instead of reading a removed trigger.
    if (trigger && removed->trigger() == trigger) trigger = nullptr;
}

Health* LevelAction::health() { return &nullHealth(); }

void DestroyGoldenSaucer::link(const ActorIdMap& ids) {
    LevelAction::link(ids);
    for (Actor* actor : ids.actors()) {
        // Stops at the first golden saucer in the map's actor order; any later golden saucer is
        // ignored.
        if (actor->kind() == ActorKind::Saucer && saucerGolden(*actor)) {
            saucer = actor;
            return;
        }
    }
}

void DestroyGoldenSaucer::onActorRemoved(Actor* removed) {
    if (removed == saucer) saucer = nullptr;
    LevelAction::onActorRemoved(removed);
}

float DestroyGoldenSaucer::think() {
    if (!saucer || !trigger) return -1.0f;
    // A trigger that is off gives 0.2, the only positive result here; -1 comes from every path
    // where the action is done or cannot act.
    if (!world->triggerStates.evaluate(trigger)) return 0.2f;
    // A saucer without health takes no damage, yet the action still removes itself.
    if (Health* health = saucer->health()) health->damage(30.0f);
    world->removeActor(this);
    return -1.0f;
}

float KillAllEnemy::think() {
    if (!trigger) return -1.0f;
    if (!world->triggerStates.evaluate(trigger)) return 1.0f;
    constexpr std::uint64_t enemies = kindBit(ActorKind::Alien) | kindBit(ActorKind::Brain) |
                                      kindBit(ActorKind::FurBall) | kindBit(ActorKind::Robot);
    // Damage may add actors (remains, debris), so the list is read afresh each time.
    for (std::size_t i = 0; i < world->actors.size(); ++i) {
        // Indexing by i and reading size() on each pass also visits actors added during the loop,
        // so a new enemy of these kinds is hurt too.
        Actor& actor = *world->actors[i];
        if (!kindInMask(actor.kind(), enemies)) continue;
        if (Health* health = actor.health()) health->damage(3.0f);
    }
    world->removeActor(this);
    return -1.0f;
}

std::unique_ptr<Actor> createLevelAction(World& world, const LevelObject& object) {
    switch (object.type) {
    case LevelObjectType::DestroyGoldenSaucer: return std::make_unique<DestroyGoldenSaucer>(world, object);
    case LevelObjectType::KillAllEnemy: return std::make_unique<KillAllEnemy>(world, object);
    default: return nullptr;
    }
}
