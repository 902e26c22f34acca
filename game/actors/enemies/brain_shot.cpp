/*
 * Adds the brain shot's own effects to the shared projectile flight, which runs on the params it
 * passes to Projectile: a goo mark where it meets the ground, splash sounds on hard targets and on
 * a miss, flesh sounds on living targets, and a shot sprite until it is done.
 */
#include "game/actors/enemies/brain_shot.h"

#include "game/actors/explosions/impact_mark.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"

namespace {

constexpr std::uint8_t gooSplat = 3;
constexpr SoundId splashes[] = {942, 943};

}  // namespace

BrainShot::BrainShot(World& world, Actor* owner, Vec2 start, Vec2 target)
    : Projectile(world, owner, start, target, params) {}

void BrainShot::onHitGround(Vec2 point) { markImpact(*world_, gooSplat, point); }

SoundSet BrainShot::impactSounds(CollisionLayer layer) {
    static constexpr SoundId flesh[] = {939, 940, 941};
    // Layers not listed here, such as barriers, barrels or water, give an empty sound set.
    switch (layer) {
    case CollisionLayer::Building:
    case CollisionLayer::Turret:
    case CollisionLayer::Saucer:
    case CollisionLayer::Vehicle: return soundsOf(splashes);
    case CollisionLayer::Soldier:
    case CollisionLayer::Creature:
    case CollisionLayer::Robot: return soundsOf(flesh);
    default: return {};
    }
}

SoundSet BrainShot::missSounds() { return soundsOf(splashes); }

void BrainShot::draw(SpriteSet& sprites) {
    // A finished shot draws nothing.
    if (done_) return;
    sprites.drawShot(world_->viewTransform, body_.position());
}
