/*
 * createMarkActor builds marks from level objects: it picks the subclass by object type and enters
 * the body in the spatial index before returning the actor. Plain, pen, linked and start marks
 * never think. Linked marks and checkpoints resolve ids to other marks in link and drop those
 * pointers in onActorRemoved. A checkpoint waits for its trigger, then watches the controlled unit
 * until it comes within 30 units, plays a sound, and removes itself on the next think.
 */
#include "game/actors/level_objects/mark.h"

#include "game/actors/squad/sounds_of.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/geometry.h"
#include "game/world/core/health.h"
#include "game/world/levels/level.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/trigger_interface.h"
#include "game/world/core/world.h"
#include "game/world/levels/property_key.h"

namespace {

constexpr float collectRadius = 30.0f;

// The counter is never reset, so numbering continues across levels: the first two start marks ever
// built without a slot get 1 and 2, and the next level's first gets 3.
std::int32_t nextStartSlot() {
    static std::int32_t counter = 0;
    return ++counter;
}

}  // namespace

Mark::Mark(World& world, const LevelObject& object)
    : world_(&world), body_(this, CollisionLayer::Mark, std::make_unique<StaticMover>(object.position())) {
    body_.addCenteredBox(20.0f, 20.0f);
}

Health* Mark::health() { return &nullHealth(); }

LinkedMark::LinkedMark(World& world, const LevelObject& object)
    : Mark(world, object), nextId(object.intProperty(PropertyKey::NextMark)) {}

void LinkedMark::link(const ActorIdMap& ids) {
    Actor* found = ids.find(nextId);
    // Linked, pen and start marks all report kind Mark, so any of them can be the successor, but a
    // checkpoint cannot.
    next = found && found->kind() == ActorKind::Mark ? found : nullptr;
}

void LinkedMark::onActorRemoved(Actor* removed) {
    if (removed == next) next = nullptr;
}

PlayerStartMark::PlayerStartMark(World& world, const LevelObject& object)
    : Mark(world, object),
      slot(object.intProperty(PropertyKey::SquadSlot)),
      flag(object.boolProperty(PropertyKey::Posed)) {
    if (slot == 0) slot = nextStartSlot();
}

CheckpointMark::CheckpointMark(World& world, const LevelObject& object)
    : Mark(world, object),
      nextId(object.intProperty(PropertyKey::NextCheckpoint)),
      triggerId(object.intProperty(PropertyKey::InputTrigger)) {}

void CheckpointMark::link(const ActorIdMap& ids) {
    // Both pointers are cleared first, so a repeated link call keeps nothing from the previous
    // one.
    next = nullptr;
    trigger_ = nullptr;
    Actor* found = ids.find(nextId);
    if (found && found->kind() == ActorKind::CheckpointMark) next = static_cast<CheckpointMark*>(found);
    // The trigger is taken from whatever actor has the id. waiting is set only when a trigger is
    // found, so a checkpoint without one can be collected from the start.
    if (Actor* t = ids.find(triggerId)) trigger_ = t->trigger();
    if (trigger_) waiting = true;
}

float CheckpointMark::think() {
    if (waiting) {
        if (!trigger_ || world_->triggerStates.evaluate(trigger_)) waiting = false;
        return 0.0f;
    }
    if (collected) {
        // Removal comes one think after the collecting one, so the checkpoint stops drawing and
        // plays its sound first.
        world_->spatialIndex.remove(&body_);
        world_->removeActor(this);
        return -1.0f;
    }
    // Only the unit under the player's control can collect it; with no unit controlled, nothing
    // happens.
    if (Controllable* unit = world_->controller.controlled) {
        if (withinRadius(unit->body()->position(), position(), collectRadius)) {
            static constexpr SoundId collectSounds[] = {1164, 1165, 1166};
            collected = true;
            soundsOf(collectSounds).playAt(position(), 1.0f);
        }
    }
    return 0.0f;
}

void CheckpointMark::onActorRemoved(Actor* removed) {
    if (removed == next) next = nullptr;
    if (trigger_ && removed->trigger() == trigger_) trigger_ = nullptr;
}

void CheckpointMark::draw(SpriteSet& sprites) {
    if (waiting || collected) return;
    // The animation runs at 15 frames a second over a 14-frame cycle: at time 2.0 the frame is 30
    // % 14 = 2.
    sprites.drawCheckpoint(world_->viewTransform, position(), std::int32_t(world_->time * 15.0f) % 14);
}

Actor* markWithId(const ActorIdMap& ids, std::int32_t id) {
    Actor* found = ids.find(id);
    return found && found->kind() == ActorKind::Mark ? found : nullptr;
}

std::unique_ptr<Actor> createMarkActor(World& world, const LevelObject& object) {
    std::unique_ptr<Mark> mark;
    switch (object.type) {
    case LevelObjectType::Mark: mark = std::make_unique<Mark>(world, object); break;
    case LevelObjectType::SheepPenMark: mark = std::make_unique<SheepPenMark>(world, object); break;
    case LevelObjectType::LinkedMark:
    case LevelObjectType::RiverMark: mark = std::make_unique<LinkedMark>(world, object); break;
    case LevelObjectType::PlayerStartMark: mark = std::make_unique<PlayerStartMark>(world, object); break;
    case LevelObjectType::CheckpointMark: mark = std::make_unique<CheckpointMark>(world, object); break;
    default: return nullptr;
    }
    // The body is registered here, so callers do not register mark bodies themselves.
    world.spatialIndex.addDynamic(mark->body());
    return mark;
}
