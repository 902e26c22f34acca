// The shot of an alien (and of a bursting rolling ball): it stops at its aim point,
// spares aliens and brains, and leaves an impact mark where it lands on dry ground.
#pragma once

#include <cstdint>

#include "game/actors/explosions/projectile.h"

class AlienShot final : public Projectile {
public:
    // Every alien shot flies alike: weak, short and stopping at its aim point.
    static constexpr ProjectileParams params{0.1f, 230.0f, 400.0f, 0};

    // The creator registers the body and adds the shot to the world.
    AlienShot(World& world, Actor* owner, Vec2 start, Vec2 target, std::uint8_t impactVariant);

    void draw(SpriteSet& sprites) override;
    void onHitGround(Vec2 point) override;
    SoundSet impactSounds(CollisionLayer layer) override;
    SoundSet missSounds() override;

    std::uint8_t impactVariant() const { return impactVariant_; }

private:
    std::uint8_t impactVariant_;
};
