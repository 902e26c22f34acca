// The grenade a soldier throws: it arcs at 90 units per second over at most 140
// units, sinks if it lands in water, and otherwise explodes when its fuse runs out
// or an enemy or a sheep steps on it.
#pragma once

#include <cstdint>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/layer_filter.h"

class World;

class Grenade final : public Actor {
public:
    Grenade(World& world, Vec2 start, Vec2 target);
    // Enters the body as a moving one.
    void registerBody();

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Grenade; }
    Health* health() override;
    Body* body() override { return &body_; }
    LayerFilter* moveFilter() override { return &moveFilter_; }

    float landTime() const { return landTime_; }
    bool landed() const { return landed_ != 0; }
    bool sunk() const { return sunk_ != 0; }

private:
    void land();
    bool steppedOn() const;
    void explode();
    void leave();

    World* world_;
    Body body_;
    LayerFilter moveFilter_;
    Vec2 direction_;
    float throwTime_;
    float landTime_;
    float fuseTime_;
    std::uint8_t landed_ = 0;
    std::uint8_t sunk_ = 0;
};
