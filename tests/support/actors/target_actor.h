// A unit stand-in for the actor tests: a kind, a body on a layer and a health.
#pragma once

#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"

class TargetActor final : public Actor {
public:
    ActorKind kind_;
    Body body_;
    Health health_{1.0f, 0.0f};
    std::uint8_t remains_ = 0;

    TargetActor(ActorKind kind, CollisionLayer layer, Vec2 position, Vec2 size = {20, 20})
        : kind_(kind), body_(this, layer, std::make_unique<StaticMover>(position)) {
        body_.addCenteredBox(size.x, size.y);
    }
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return kind_; }
    std::uint8_t remainsType() const override { return remains_; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
};

// Builds an actor, enters its body as a moving one and hands it to the world.
template <class T, class... Args>
T* spawn(World& world, Args&&... args) {
    auto actor = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = actor.get();
    world.spatialIndex.addDynamic(raw->body());
    world.addActor(std::move(actor));
    return raw;
}

inline void runSteps(World& world, int steps) {
    for (int i = 0; i < steps; ++i) world.tick();
}
