// The shot of a soldier's gun: it flies its full range and hits by the team rule.
#pragma once

#include "game/actors/explosions/projectile.h"

class Bullet final : public Projectile {
public:
    using Projectile::Projectile;

    void draw(SpriteSet& sprites) override;
    void onHitGround(Vec2 point) override;
    SoundSet impactSounds(CollisionLayer layer) override;
};
