/*
 * Pickup holds the shared life of a collectable. It has a static item body shaped from its
 * sprite's rects, can stay hidden until a trigger turns on, checks for a touching unit each think,
 * and passes that unit to the subclass's onPickedUp. Each subclass decides who may take it and
 * what taking does: grenades, money, a hint, a carried object, a rank boost for every living
 * soldier, or a change of time scale. createPickupActor picks the subclass by object type. A taken
 * pickup is either removed, or kept inactive and undrawn.
 */
#include "game/actors/level_objects/pickup.h"

#include <algorithm>

#include "content/atlas.h"
#include "game/actors/level_objects/time_scale_restorer.h"
#include "game/actors/squad/soldier.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"

namespace {

constexpr float defaultSize = 32.0f;
constexpr std::uint32_t grenadesPickupCode = 1;

const AtlasSprite* frame(int index) { return &atlasSprites[index]; }

}  // namespace

Pickup::Pickup(World& world, const LevelObject& object, const AtlasSprite* sprite)
    : world(&world),
      body_(this, CollisionLayer::Item, std::make_unique<StaticMover>(object.position())),
      sprite(sprite),
      showTriggerId(object.intProperty(PropertyKey::InputTrigger)),
      keepAfterTaken(object.boolProperty(PropertyKey::KeepWhenTaken)) {
    // A sprite with no shapes gets a 32 by 32 box centred on the position; otherwise each shape
    // rect is added as it is.
    const std::vector<Rect>& shapes = spriteShapes(object.spriteId);
    if (shapes.empty()) body_.addCenteredBox(defaultSize, defaultSize);
    for (const Rect& rect : shapes) body_.addRect(rect);
}

Health* Pickup::health() { return &nullHealth(); }

void Pickup::link(const ActorIdMap& ids) {
    showTrigger = linkedTrigger(ids, showTriggerId);
    // Without a trigger, the body enters the index at link time. With one, it stays out of the
    // index until think sees the trigger on.
    if (!showTrigger) activate();
}

void Pickup::activate() {
    world->spatialIndex.addDynamic(&body_);
    active = 1;
    takenTime = -1.0f;
}

float Pickup::think() {
    // takenTime is -1 until the pickup is taken, so afterwards think does nothing. A kept pickup
    // stays in the world with active set to 0.
    if (takenTime != -1.0f) return 0.0f;
    if (active) {
        Controllable* unit = findToucher();
        // onPickedUp may refuse, for example when a unit not controlled by the player touches
        // money. The pickup then waits for the next touch.
        if (unit && onPickedUp(*unit)) {
            takenTime = world->time;
            if (keepAfterTaken) active = 0;
            else world->removeActor(this);
        }
    } else if (!showTrigger || world->triggerStates.evaluate(showTrigger)) {
        activate();
    }
    return 0.0f;
}

// Scans each placed rect for bodies whose owner is controllable. A player-controlled unit is
// returned at once; otherwise the last other unit found is returned, so the player wins when both
// touch it.
Controllable* Pickup::findToucher() {
    Controllable* found = nullptr;
    for (const Rect& rect : body_.rects) {
        const Rect placed = body_.placedRect(rect);
        for (Body* other : world->spatialIndex.queryRect({placed.x, placed.y}, {placed.w, placed.h})) {
            Controllable* unit = other->owner ? other->owner->controllable() : nullptr;
            if (!unit) continue;
            if (unit->isPlayerControlled()) return unit;
            found = unit;
        }
    }
    return found;
}

void Pickup::draw(SpriteSet& sprites) {
    if (takenTime != -1.0f || !active || !sprite) return;
    sprites.drawSprite(world->viewTransform, body_.position(), sprites.resolve(sprite), 16, scale, 1.0f);
}

void Pickup::onActorRemoved(Actor* removed) {
    if (showTrigger && removed->trigger() == showTrigger) showTrigger = nullptr;
}

PickupGrenades::PickupGrenades(World& world, const LevelObject& object) : Pickup(world, object, frame(284)) {
    scale = 0.9f;
}

bool PickupGrenades::onPickedUp(Controllable& unit) {
    if (!unit.isPlayerControlled()) return false;
    world->grenades += 3;
    unit.say(VoiceEvent::Grenades);
    // Also pushes a pickup-taken event carrying the grenades code onto the world's event list.
    WorldEvent event;
    event.type = WorldEvent::PickupTaken;
    event.pickupCode = grenadesPickupCode;
    world->events.push_back(event);
    return true;
}

PickupHint::PickupHint(World& world, const LevelObject& object) : Pickup(world, object, frame(358)) { scale = 0.7f; }

bool PickupHint::onPickedUp(Controllable& unit) {
    if (!unit.isPlayerControlled()) return false;
    unit.say(VoiceEvent::Hint);
    return true;
}

PickupMoney::PickupMoney(World& world, const LevelObject& object)
    : Pickup(world, object, frame(427)), amount(object.intProperty(PropertyKey::MoneyAmount)) {}

bool PickupMoney::onPickedUp(Controllable& unit) {
    if (!unit.isPlayerControlled()) return false;
    world->money += amount;
    unit.say(VoiceEvent::Money);
    return true;
}

PickupPortable::PickupPortable(World& world, const LevelObject& object) : Pickup(world, object, nullptr) {
    spriteId = object.spriteId;
}

void PickupPortable::draw(SpriteSet& sprites) {
    if (takenTime != -1.0f || !active) return;
    sprites.drawProp(world->viewTransform, body_.position(), spriteId, 16, 1.0f, 1.0f);
}

// Any unit may take it, not only the player's.
bool PickupPortable::onPickedUp(Controllable& unit) {
    // A unit that cannot carry the object refuses it, and the pickup stays in place.
    if (!unit.carry(this)) return false;
    unit.say(VoiceEvent::Portable);
    return true;
}

PickupRankBoost::PickupRankBoost(World& world, const LevelObject& object) : Pickup(world, object, frame(499)) {}

bool PickupRankBoost::onPickedUp(Controllable& unit) {
    if (!unit.isPlayerControlled()) return false;
    bool promoted = false;
    for (const std::unique_ptr<Actor>& actor : world->actors) {
        if (actor->kind() != ActorKind::Soldier || actor->health()->value() <= 0.0f) continue;
        SoldierRecord& record = static_cast<Soldier&>(*actor).record;
        const SoldierRank rank = promoteRank(record.rank);
        // promoted becomes true if any soldier's rank changed, and that choice picks the message.
        // Soldiers at zero health or below are skipped.
        promoted = promoted || rank != record.rank;
        record.rank = rank;
    }
    unit.say(VoiceEvent::RankBoost);
    world->showMessage(promoted ? "All skills boosted!" : "All skills already at max!", 2.5f);
    return true;
}

PickupTime::PickupTime(World& world, const LevelObject& object, float factor)
    : Pickup(world, object, frame(480)), factor(factor) {}

// A new time pickup replaces the running one, restorer and all.
bool PickupTime::onPickedUp(Controllable& unit) {
    if (!unit.isPlayerControlled()) return false;
    unit.say(factor > 1.0f ? VoiceEvent::TimeFast : VoiceEvent::TimeSlow);
    // The factor is clamped to the range 0.1 to 100, so both 3 and 0.3 pass unchanged.
    world->timeScale = factor < 0.1f ? 0.1f : std::min(factor, 100.0f);
    for (const std::unique_ptr<Actor>& actor : world->actors)
        if (actor->kind() == ActorKind::TimeScaleRestorer) world->removeActor(actor.get());
    // The restorer is given 10 / factor: about 3.3 for the fast pickup at 3 and about 33.3 for the
    // slow one at 0.3.
    world->addActor(std::make_unique<TimeScaleRestorer>(*world, 10.0f / factor));
    return true;
}

std::unique_ptr<Actor> createPickupActor(World& world, const LevelObject& object) {
    switch (object.type) {
    case LevelObjectType::PickupGrenades: return std::make_unique<PickupGrenades>(world, object);
    case LevelObjectType::PickupHint: return std::make_unique<PickupHint>(world, object);
    case LevelObjectType::PickupMoney: return std::make_unique<PickupMoney>(world, object);
    case LevelObjectType::PickupPortable: return std::make_unique<PickupPortable>(world, object);
    case LevelObjectType::PickupRankBoost: return std::make_unique<PickupRankBoost>(world, object);
    case LevelObjectType::PickupTimeFast: return std::make_unique<PickupTime>(world, object, 3.0f);
    case LevelObjectType::PickupTimeSlow: return std::make_unique<PickupTime>(world, object, 0.3f);
    default: return nullptr;
    }
}
