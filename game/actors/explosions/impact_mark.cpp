/*
 * Builds impact marks whose lifetime and frame depend on the variant, and leaves none where water
 * lies near the hit.
 */
#include "game/actors/explosions/impact_mark.h"

#include "engine/random.h"
#include "game/world/core/terrain_surface.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/world.h"

namespace {

// The sprite set's six impact-mark frames serve variant 3; the others have one picture.
std::int32_t frameCount(std::uint8_t variant) { return variant == 3 ? 6 : 1; }

float lifetimeOf(std::uint8_t variant) {
    // A lifetime of 0 leaves nothing remaining, so the first think removes the mark.
    if (variant == 0) return 0.0f;
    if (variant == 2) return 0.1f + randomUnit();
    // Every variant other than 0 and 2 lives 6 + 4r seconds.
    return 6.0f + 4.0f * randomUnit();
}

}  // namespace

ImpactMark::ImpactMark(World& world, std::uint8_t variant, Vec2 position)
    : GroundMark(world, position), variant_(variant) {
    lifetime_ = lifetimeOf(variant);
    fadeTime_ = 0.5f + 0.5f * randomUnit();
    const std::int32_t n = frameCount(variant);
    // n is always at least 1 here, so a random value is drawn for every variant; for
    // single-picture variants the modulo 1 gives frame 0.
    if (n > 0) frame_ = std::int32_t(xorshift128() % std::uint32_t(n));
}

void ImpactMark::draw(SpriteSet& sprites) {
    sprites.drawImpactMark(world_->viewTransform, body_.position(), variant_, frame_, alpha());
}

void markImpact(World& world, std::uint8_t variant, Vec2 point) {
    // The check runs before construction, so a skipped mark draws no random values.
    if (surfaceAround(world.spatialIndex, point, 10.0f) != 0) return;
    world.addActor(std::make_unique<ImpactMark>(world, variant, point));
}
