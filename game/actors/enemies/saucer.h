// A landed alien saucer: a fixed target that only blasts can hurt (single hits of
// 0.7 or less do nothing). Destroyed, it explodes and leaves a smoking wreck; the
// golden saucer has its own pictures and a harmless explosion.
#pragma once

#include <cstdint>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"

class World;
struct LevelObject;

class Saucer final : public Actor {
public:
    Saucer(World& world, const LevelObject& object);
    // Enters the body as a fixed one.
    void registerBody();

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Saucer; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }

    bool golden() const { return golden_ != 0; }
    bool destroyed() const { return destroyed_ != 0; }

private:
    // The explosion, the wreck and its smoke; the saucer leaves the world.
    void destroy();

    World* world_;
    Body body_;
    Health health_;
    std::uint8_t golden_;
    std::uint8_t destroyed_ = 0;
};
