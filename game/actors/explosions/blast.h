// An explosion: it shows its fireball, plays one of its sounds, throws its debris,
// hurts every actor within its radius once after a short delay, and removes itself
// when its lifetime is over.
#pragma once

#include <cstdint>

#include "engine/maths.h"
#include "game/actors/explosions/debris.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/sound/sound_set.h"

class World;

// Fills the description of one piece a blast throws, given where it goes off.
using BlastDebrisPreset = DebrisDesc (*)(World& world, Vec2 position);

// Each preset draws its random values, in field order, when it is called.
struct BlastDesc {
    float damage = 0.0f;
    float radius = 0.0f;
    float lifetime = 0.0f;  // seconds the blast actor lives
    std::int32_t debrisCount = 0;
    BlastDebrisPreset debrisPreset = nullptr;  // null throws nothing
    SoundSet sounds;            // one of them plays at the explosion
    std::uint8_t variant = 0;  // look of the fireball, 0-4

    // Grenades, mines, bombs, shells and barrels; the pieces splash near water.
    static BlastDesc standard();
    static BlastDesc building();
    static BlastDesc robot();
    static BlastDesc car();
    static BlastDesc tank();
    // A golden saucer's blast hurts nothing and throws 20 golden pieces.
    static BlastDesc saucer(bool golden);
    static BlastDesc laserTurret();
    static BlastDesc furBall();
};

class Blast;

// Builds a blast, enters its body in the index and hands it to the world.
Blast* spawnBlast(World& world, Vec2 position, const BlastDesc& desc);

// Passes the damage to the health of every actor with a body the circle meets:
// each body once, however many of its rectangles lie inside.
void damageInRadius(World& world, Vec2 centre, float radius, float damage);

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

    const BlastDesc& desc() const { return desc_; }
    float damageDelay() const { return damageDelay_; }
    bool damageDone() const { return damageDone_ != 0; }

private:
    World* world_;
    Body body_;
    BlastDesc desc_;
    float birthTime_;
    float damageDelay_;
    std::uint8_t damageDone_ = 0;
};
