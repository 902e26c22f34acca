/*
 * Gives the alien shot its ground mark, sounds and look. Its flight comes from Projectile with the
 * shared AlienShot::params.
 */
#include "game/actors/enemies/alien_shot.h"

#include "game/actors/explosions/impact_mark.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"

AlienShot::AlienShot(World& world, Actor* owner, Vec2 start, Vec2 target, std::uint8_t impactVariant)
    : Projectile(world, owner, start, target, params), impactVariant_(impactVariant) {}

void AlienShot::onHitGround(Vec2 point) { markImpact(*world_, impactVariant_, point); }

// Hits on soldiers, creatures, buildings and vehicles play one of the splats; any other layer gets
// an empty set.
SoundSet AlienShot::impactSounds(CollisionLayer layer) {
    static constexpr SoundId splats[] = {1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064};
    switch (layer) {
    case CollisionLayer::Soldier:
    case CollisionLayer::Creature:
    case CollisionLayer::Building:
    case CollisionLayer::Vehicle: return soundsOf(splats);
    default: return {};
    }
}

SoundSet AlienShot::missSounds() {
    static constexpr SoundId fizzles[] = {1065, 1066, 1067};
    return soundsOf(fizzles);
}

// A finished shot draws nothing; the sprite bobs with the world's time.
void AlienShot::draw(SpriteSet& sprites) {
    if (done_) return;
    sprites.drawBobbingShot(world_->viewTransform, body_.position(), 1, world_->time);
}
