// The ball a robot throws: it rolls as it flies, hurts a unit it strikes, and
// bursts into ten alien shots where it strikes a building, turret, saucer or
// barrier or where its flight ends.
#pragma once

#include "game/actors/enemies/sphere_points.h"
#include "game/actors/explosions/projectile.h"

class RollingBall final : public Projectile {
public:
    // The creator registers the body and adds the ball to the world.
    RollingBall(World& world, Actor* owner, Vec2 start, Vec2 target, const ProjectileParams& params);

    float think() override;
    void draw(SpriteSet& sprites) override;
    void onHitActor(Body* hit, float distance) override;
    void onHitGround(Vec2 point) override;
    SoundSet impactSounds(CollisionLayer layer) override;
    SoundSet missSounds() override;

    const SpherePoints& sphere() const { return sphere_; }

private:
    // Ten alien shots of the ball's owner, spreading from around the point.
    void burst(Vec2 point);

    SpherePoints sphere_;
    Vec2 lastPosition_;  // where the previous think began
    Vec2 thinkStart_;
};
