/*
 * Takes its start state from the level object. Once link has found a trigger, think overwrites
 * that state from the trigger, and draw uses the 0 or 1 state as the index into the two bulb
 * sprites.
 */
#include "game/actors/level_objects/bulb.h"

#include "game/world/core/health.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"

Bulb::Bulb(World& world, const LevelObject& object)
    : world_(&world),
      body_(this, CollisionLayer::Item, std::make_unique<StaticMover>(object.position())),
      triggerId_(object.intProperty(PropertyKey::InputTrigger)),
      lit_(object.boolProperty(PropertyKey::Lit) ? 1 : 0) {}

Health* Bulb::health() { return &nullHealth(); }

void Bulb::link(const ActorIdMap& ids) { trigger_ = linkedTrigger(ids, triggerId_); }

void Bulb::onActorRemoved(Actor* removed) {
    if (trigger_ && removed->trigger() == trigger_) trigger_ = nullptr;
}

float Bulb::think() {
    // Without a trigger, lit_ keeps its placed value for good. lit_ is always 0 or 1, so it is a
    // valid sprite index.
    if (trigger_) lit_ = world_->triggerStates.evaluate(trigger_) ? 1 : 0;
    return 0.0f;
}

void Bulb::draw(SpriteSet& sprites) {
    sprites.drawSprite(world_->viewTransform, body_.position(), sprites.bulbSprites[lit_], 16, 1.0f, 1.0f);
}
