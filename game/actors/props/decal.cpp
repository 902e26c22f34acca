/*
 * Places ground decals that either stay for good (lifetime 0) or count down from their birth time,
 * remove themselves when the time is up, and fade their opacity linearly over the last
 * fadeDuration seconds. spawnScorchDecal is the explosion entry point: it gives up near water and
 * otherwise adds a ten-minute scorch with one of three pictures.
 */
#include "game/actors/props/decal.h"

#include <algorithm>
#include <memory>

#include "engine/random.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"

Decal::Decal(World& world, Vec2 position, SpriteId picture, float opacity, float scale, float lifetime,
             std::uint16_t sortKey)
    : Decal(world, position, picture, opacity, scale, lifetime, sortKey, 0.5f + 0.5f * randomUnit()) {}

Decal::Decal(World& world, Vec2 position, SpriteId picture, float opacity, float scale, float lifetime,
             std::uint16_t sortKey, float fadeDuration)
    : world_(&world),
      position_(position),
      spriteId_(picture),
      sortKey_(sortKey),
      opacity_(opacity),
      scale_(scale),
      lifetime_(lifetime),
      birthTime_(world.time),
      fadeDuration_(fadeDuration) {}

float Decal::think() {
    if (lifetime_ == 0.0f) return -1.0f;
    // The time left is returned as the next wait; e.g. lifetime 600, born at 10, seen at 300,
    // returns 310.
    const float remaining = lifetime_ + birthTime_ - world_->time;
    if (remaining <= 0.0f) {
        world_->removeActor(this);
        return -1.0f;
    }
    return remaining;
}

float Decal::alpha() const {
    if (lifetime_ == 0.0f) return opacity_;
    const float left = lifetime_ + birthTime_ - world_->time;
    // Example: fade 0.8 s with 0.2 s left gives opacity × 0.25; the max keeps alpha from going
    // negative once the time is up but before removal.
    return fadeDuration_ > left ? opacity_ * std::max(left / fadeDuration_, 0.0f) : opacity_;
}

void Decal::draw(SpriteSet& sprites) {
    sprites.drawProp(world_->viewTransform, position_, spriteId_, sortKey_, scale_, alpha());
}

void spawnScorchDecal(World& world, Vec2 position, float scale, float opacity) {
    const auto wet = [](Body* body) {
        return body->layer == CollisionLayer::DeepWater || body->layer == CollisionLayer::Shore;
    };
    // Any deep-water or shore body within 50 units cancels the scorch entirely.
    if (world.spatialIndex.anyInRadius(position, 50.0f, wet)) return;
    static constexpr char pictures[] = "mno";
    const SpriteId picture = SpriteId(pictures[xorshift128() % 3u]);
    world.addActor(std::make_unique<Decal>(world, position, picture, opacity, scale, 600.0f, 6));
}
