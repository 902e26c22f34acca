// The shot of a brain: short, stopping at its aim point, sparing aliens and brains,
// and leaving a goo splat where it lands on dry ground.
#pragma once

#include "game/actors/explosions/projectile.h"

class BrainShot final : public Projectile {
public:
    static constexpr ProjectileParams params{0.15f, 160.0f, 400.0f, 0};

    // The creator registers the body and adds the shot to the world.
    BrainShot(World& world, Actor* owner, Vec2 start, Vec2 target);

    void draw(SpriteSet& sprites) override;
    void onHitGround(Vec2 point) override;
    SoundSet impactSounds(CollisionLayer layer) override;
    SoundSet missSounds() override;
};
