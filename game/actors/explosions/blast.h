// An explosion: it shows its fireball, hurts every actor within its radius once
// after a short delay, and removes itself when its lifetime is over.
#pragma once

#include <cstdint>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/sound/sound_set.h"

class World;

struct BlastDesc {
    float damage = 0.0f;
    float radius = 0.0f;
    float lifetime = 0.0f;  // seconds the blast actor lives
    std::int32_t debrisCount = 0;
    std::uint8_t variant = 0;  // look of the fireball, 0-4
    SoundSet sounds;            // one of them plays at the explosion

    // Grenades, mines, bombs, shells and barrels.
    static BlastDesc standard();
};

class Blast final : public Actor {
public:
    Blast(World& world, Vec2 position, const BlastDesc& desc);
    // Enters the body as a moving one.
    void registerBody();

    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Blast; }
    Health* health() override;
    Body* body() override { return &body_; }

private:
    World* world_;
    Body body_;
    BlastDesc desc_;
    float birthTime_;
    float damageDelay_;
    std::uint8_t damageDone_ = 0;
};
