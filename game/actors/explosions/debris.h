// The pieces that explosions and dying units throw: each flies from its spawn point
// along an arc in a random direction, lands, lies a while and fades out. Debris
// takes no part in collisions and cannot be hurt.
#pragma once

#include <cstdint>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/terrain_surface.h"

class World;

struct DebrisDesc {
    float baseScale = 1.0f;    // scale of the piece at rest
    float liftDivisor = 1.0f;  // larger gives a flatter flight that grows less
    float speed = 0.0f;        // world units per second
    float lifetime = 0.0f;     // seconds from spawn to removal
    float height = 0.0f;       // top of the arc, before the divisor
    float flightTime = 0.0f;   // seconds
    std::uint8_t list = 0;     // the sprite set's debris list, 0-14
    std::uint16_t restSortKey = 13;  // once landed on dry ground
};

// A preset fills a fresh description, drawing its random values as it goes.
using DebrisPreset = DebrisDesc (*)();

DebrisDesc alienDebris();
DebrisDesc brainDebris();
DebrisDesc sheepDebris();
DebrisDesc furBallDebris();
DebrisDesc buildingDebris();
DebrisDesc carDebris();
DebrisDesc tankDebris();
DebrisDesc robotDebris();
DebrisDesc saucerDebris(bool golden);
DebrisDesc laserTurretDebris();
// The standard blast's pieces on dry ground and near water.
DebrisDesc groundDebris();
DebrisDesc waterDebris();

class Debris final : public Actor {
public:
    // The creator adds it to the world; its body never enters the index.
    Debris(World& world, Vec2 spawn, const DebrisDesc& desc);

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::None; }
    Health* health() override;
    Body* body() override { return &body_; }

    const DebrisDesc& desc() const { return desc_; }
    Vec2 direction() const { return direction_; }
    // Where the piece is on the ground now; it is drawn raised by its arc.
    Vec2 position() const { return position_; }
    bool landed() const { return landed_ != 0; }
    SurfaceClass landedSurface() const { return landedSurface_; }
    float fadeTime() const { return fadeTime_; }

private:
    float age() const;
    // 0 at spawn and landing, 1 / liftDivisor half-way through the flight.
    float arc(float age) const;
    float alpha(float age) const;
    bool inWater() const { return landed_ && landedSurface_ != 0; }

    World* world_;
    Body body_;
    DebrisDesc desc_;
    Vec2 direction_;
    Vec2 position_;
    float birthTime_;
    float fadeTime_;
    // A random draw; the piece's frame is it modulo its list's size, which only the
    // sprite set knows.
    std::uint32_t frame_ = 0;
    std::uint8_t landed_ = 0;
    SurfaceClass landedSurface_ = 0;
};

// Throws count pieces of the preset from the position into the world.
void spawnDebris(World& world, Vec2 position, DebrisPreset preset, std::int32_t count);
