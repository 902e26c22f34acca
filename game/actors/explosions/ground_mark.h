// What the short-lived ground marks share: they lie for a lifetime drawn at birth,
// fade out over its last part and then remove themselves. They never collide (their
// bodies stay out of the index) and cannot be hurt.
#pragma once

#include "game/world/core/actor.h"
#include "game/world/core/body.h"

class World;

class GroundMark : public Actor {
public:
    float think() override;
    ActorKind kind() const override { return ActorKind::None; }
    Health* health() override;
    Body* body() override { return &body_; }

    float age() const;
    // 1 until the fade begins, then down to 0 at the end of the lifetime.
    float alpha() const;
    float lifetime() const { return lifetime_; }
    float fadeTime() const { return fadeTime_; }

protected:
    GroundMark(World& world, Vec2 position);

    World* world_;
    Body body_;
    float birthTime_;
    float lifetime_ = 0.0f;
    float fadeTime_ = 0.0f;
};
