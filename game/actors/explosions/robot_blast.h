// The explosion a robot sets off at its own position when a target comes close: a
// growing, fading sprite with a flash over the whole view, one of three sounds and
// a weak hit on everything within 140 units.
#pragma once

#include <cstdint>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"

class World;

class RobotBlast final : public Actor {
public:
    static constexpr float damage = 0.6f;
    static constexpr float radius = 140.0f;

    RobotBlast(World& world, Vec2 position);
    // Enters the body as a moving one; the robot then adds the blast to the world.
    void registerBody();

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Blast; }
    Health* health() override;
    Body* body() override { return &body_; }

    float lifetime() const { return lifetime_; }
    // 0 to 1 over the grow time; 1 when there is none.
    float growth(float age) const;
    float alpha(float age) const;

private:
    World* world_;
    Body body_;
    float birthTime_;
    float lifetime_;
    float damageDelay_;
    float growTime_;
    float fadeTime_;
    std::uint8_t damageDone_ = 0;
};
