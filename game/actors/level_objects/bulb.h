// A lamp that shows a trigger's state: lit or unlit from its placed state and,
// when a trigger is linked, following that trigger every step. Nothing collides
// with it and it cannot be hurt.
#pragma once

#include <cstdint>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"

class World;
struct LevelObject;

class Bulb final : public Actor {
public:
    Bulb(World& world, const LevelObject& object);

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Bulb; }
    Health* health() override;
    Body* body() override { return &body_; }
    // A removed trigger leaves the bulb in its last state.
    void onActorRemoved(Actor* removed) override;

    bool lit() const { return lit_ != 0; }

private:
    World* world_;
    Body body_;
    std::int32_t triggerId_;
    TriggerInterface* trigger_ = nullptr;
    std::uint8_t lit_;
};
