// Puts the world's time scale back to 1 once a time pickup's effect has run out.
#pragma once

#include "game/world/core/actor.h"

class World;

class TimeScaleRestorer final : public Actor {
public:
    World* world;
    float startTime;
    float duration;  // world seconds

    TimeScaleRestorer(World& world, float duration);

    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::TimeScaleRestorer; }
    Health* health() override;
    Body* body() override { return nullptr; }
};
