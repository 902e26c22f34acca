// What a soldier who died on dry ground leaves: a one-shot death animation that
// stays for the rest of the level and stands as a barrier once no unit overlaps it.
#pragma once

#include <cstdint>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"

class World;

class DeadSoldierMarker final : public Actor {
public:
    // The creator adds it to the world; the body registers itself once it can.
    DeadSoldierMarker(World& world, Vec2 position);

    float think() override;
    void draw(SpriteSet& sprites) override;
    void onRemoved() override;
    ActorKind kind() const override { return ActorKind::None; }
    Health* health() override;
    Body* body() override { return &body_; }

    // Enters the body as a fixed one unless a unit overlaps it.
    bool tryPlace();
    bool placed() const { return placed_ != 0; }
    std::int32_t variant() const { return variant_; }

private:
    World* world_;
    Body body_;
    std::int32_t variant_;
    float birthTime_;
    std::uint8_t placed_ = 0;
};
