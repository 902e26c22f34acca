/*
 * Builds a fixed saucer body from its picture's rectangles, with starting health taken from the
 * level and a hit threshold of 0.7. Each think checks the health, and the first time it is 0 or
 * less, destroy runs. destroy logs the event, spawns the blast, puts a static Barrier wreck and
 * its smoke in place, and then removes the saucer's body and the saucer itself.
 */
#include "game/actors/enemies/saucer.h"

#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/smoke_emitter.h"
#include "game/actors/props/prop.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"

namespace {

constexpr std::uint8_t saucerSubject = 3;

// The golden flag picks both the body's picture and the wreck's picture.
SpriteId saucerPicture(bool golden) { return golden ? 68 : 66; }
SpriteId wreckPicture(bool golden) { return golden ? 69 : 67; }

}  // namespace

Saucer::Saucer(World& world, const LevelObject& object)
    : world_(&world),
      body_(this, CollisionLayer::Saucer, std::make_unique<StaticMover>(object.position())),
      health_(object.floatProperty(PropertyKey::StartingHealth, 0.0f), 0.7f),
      golden_(object.boolProperty(PropertyKey::Golden) ? 1 : 0) {
    for (const Rect& rect : spriteShapes(saucerPicture(golden_))) body_.addRect(rect);
}

void Saucer::registerBody() { world_->spatialIndex.addStatic(&body_); }

float Saucer::think() {
    // destroyed_ keeps destroy to a single run even if think comes again before removal.
    if (health_.value() <= 0.0f && !destroyed_) destroy();
    return 0.0f;
}

void Saucer::destroy() {
    destroyed_ = 1;
    world_->events.push_back(
        {WorldEvent::EnemyDestroyed, 0, saucerSubject, std::uint8_t(world_->firstTime(saucerSubject) ? 1 : 0), 0});
    const Vec2 position = body_.position();
    auto blast = std::make_unique<Blast>(*world_, position, BlastDesc::saucer(golden_));
    blast->registerBody();
    world_->addActor(std::move(blast));
    auto wreck = std::make_unique<Barrier>(*world_, position, wreckPicture(golden_));
    // The wreck's body is entered in the index as static before the wreck joins the world.
    world_->spatialIndex.addStatic(wreck->body());
    world_->addActor(std::move(wreck));
    world_->addActor(std::make_unique<SmokeEmitter>(*world_, position + Vec2{0, 40}, 0.5f, 1.5f));
    // The body leaves the index, so nothing collides with the saucer after its removal.
    world_->spatialIndex.remove(&body_);
    world_->removeActor(this);
}

void Saucer::draw(SpriteSet& sprites) { sprites.drawSaucer(world_->viewTransform, body_.position(), golden_, 0); }
