// The flash at a gun's muzzle: it rides along with the shooter for 0.06 s of world
// time and then removes itself. It has no body.
#pragma once

#include <cstdint>

#include "engine/maths.h"
#include "game/world/core/actor.h"

class World;

class MuzzleFlash final : public Actor {
public:
    // The creator adds it to the world.
    MuzzleFlash(World& world, Actor* owner, Vec2 offset);

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::None; }
    Health* health() override;
    Body* body() override { return nullptr; }
    void onActorRemoved(Actor* removed) override;

    Vec2 position() const { return position_; }

private:
    void follow();

    World* world_;
    Actor* owner_;
    Vec2 offset_;
    Vec2 position_;
    float birthTime_;
    std::uint32_t variant_ = 0;
};
