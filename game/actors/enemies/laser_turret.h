// A fixed post that stretches laser beams to up to four partner turrets. Every
// step each live beam burns every soldier, vehicle and sheep whose body it crosses;
// hits of 0.7 or less do the post no harm. Destroyed, it explodes and stays as a
// smoking wreck that blocks like a barrier, and its beams go out.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio_bus.h"
#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"

class World;
struct LevelObject;

// One spark of a beam, sliding back and forth over its whole length.
struct LaserSegment {
    Vec2 start;
    Vec2 direction;  // unit, from start to end; the raw difference when that is zero
    float length = 0.0f;
    float phase = 0.0f;  // random
    Vec2 point;

    LaserSegment(Vec2 from, Vec2 to);
    // Places the spark for the time t.
    void update(float t);
};

struct LaserBeam {
    Vec2 from;
    Vec2 to;
    std::vector<LaserSegment> segments;
    float lastHitTime = 0.0f;  // world time of the last step it hurt someone

    LaserBeam() = default;
    LaserBeam(Vec2 from, Vec2 to, std::size_t count);
    // Moves the sparks (they jump at random for 0.2 s after a hit) and burns the
    // soldiers, vehicles and sheep on the line.
    void update(World& world);
    void draw(SpriteSet& sprites, const Transform2D& view) const;
};

class LaserTurret final : public Actor {
public:
    static constexpr std::size_t beamCount = 4;

    LaserTurret(World& world, const LevelObject& object);
    // Enters the body as a fixed one.
    void registerBody();
    void clearBeams();

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::LaserTurret; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
    void onActorRemoved(Actor* removed) override;

    bool destroyed() const { return destroyed_ != 0; }
    bool beamActive(std::size_t i) const { return beamActive_[i] != 0; }
    const LaserBeam& beam(std::size_t i) const { return beams_[i]; }
    VoiceHandle hum() const { return voice_; }

private:
    // The blast, the wreck on the barrier layer and its smoke; the beams go out.
    void destroy();

    World* world_;
    Body body_;
    Health health_;
    std::uint8_t destroyed_ = 0;
    std::array<std::int32_t, beamCount> linkIds_{};
    std::array<Actor*, beamCount> partners_{};
    std::array<std::uint8_t, beamCount> beamActive_{};
    std::array<LaserBeam, beamCount> beams_;
    VoiceHandle voice_;
};
