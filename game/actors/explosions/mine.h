// A hidden landmine. A unit coming within its trigger radius, or a hit that takes
// its health to 0, arms it; a fraction of a second later it explodes as a standard
// blast, which arms the mines around it in turn. It is never drawn: the squad
// finds mines with the mine detector.
#pragma once

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"

class World;
struct LevelObject;

class Mine final : public Actor {
public:
    Mine(World& world, const LevelObject& object);
    // Enters the body as a moving one.
    void registerBody();

    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Mine; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }

    float triggerRadius() const { return triggerRadius_; }
    float fuseDelay() const { return fuseDelay_; }
    bool armed() const { return triggeredAt_ != 0.0f; }

private:
    bool unitWithinReach() const;
    void explode();

    World* world_;
    Body body_;
    Health health_{1.0f, 0.0f};
    float triggerRadius_;
    float fuseDelay_;
    float triggeredAt_ = 0.0f;  // world time of arming; 0 while unarmed
};
