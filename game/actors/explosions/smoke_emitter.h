// Keeps a wreck smoking for the rest of the level: a smoke effect at its position
// at random intervals. It has no body and draws nothing itself.
#pragma once

#include "engine/maths.h"
#include "game/world/core/actor.h"

class World;

class SmokeEmitter final : public Actor {
public:
    // The creator adds it to the world; the first smoke rises at its first think.
    SmokeEmitter(World& world, Vec2 position, float minInterval, float maxInterval);

    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::None; }
    Health* health() override;
    Body* body() override { return nullptr; }

    Vec2 position() const { return position_; }

private:
    World* world_;
    Vec2 position_;
    float minInterval_;
    float maxInterval_;
};
