/*
 * Gives the soldier's projectile its picture, its ground-impact effect and hit sounds chosen by
 * the struck body's layer; flying and hitting come from the Projectile base.
 */
#include "game/actors/squad/bullet.h"

#include "engine/random.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/world.h"

SoundSet Bullet::impactSounds(CollisionLayer layer) {
    static constexpr SoundId flesh[] = {1012, 1013, 1014};
    static constexpr SoundId walls[] = {1096, 1097, 1098};
    static constexpr SoundId saucer[] = {1077, 1078, 1079};
    static constexpr SoundId metal[] = {1080, 1081, 1082, 1083};
    switch (layer) {
    case CollisionLayer::Soldier:
    case CollisionLayer::Creature: return soundsOf(flesh);
    case CollisionLayer::Building:
    case CollisionLayer::Turret: return soundsOf(walls);
    // Saucer hits pick the saucer or the metal set on a fresh random draw each time.
    case CollisionLayer::Saucer: return randomUnit() >= 0.5f ? soundsOf(saucer) : soundsOf(metal);
    case CollisionLayer::Robot:
    case CollisionLayer::Vehicle: return soundsOf(metal);
    // Any other layer gets a default-constructed set.
    default: return {};
    }
}

void Bullet::onHitGround(Vec2 point) { world_->effects.addImpact(world_->time, point, groundTypeAt(*world_, point)); }

void Bullet::draw(SpriteSet& sprites) {
    // Once done_ is set the bullet is no longer drawn, even while it is still in the world.
    if (done_) return;
    sprites.drawBobbingShot(world_->viewTransform, body_.position(), 0, world_->time);
}
