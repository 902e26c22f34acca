// The world's short visual effects: dust, smoke, splashes, blood, blasts and
// flashes. Each is a record with a type, a start time, a position and a few
// parameters; the renderer draws it from its age alone, and the world drops it once
// its type's lifetime has passed.
#pragma once

#include "engine/maths.h"

#include <cstdint>
#include <vector>

class SpriteSet;
struct SpriteBatch;
struct VirtualScreen;
struct Camera2D;

enum class EffectType : std::uint8_t {
    Scuff,
    GroundSpray,
    ImpactPuff,
    Explosion,
    Smoke,
    BlastSmoke,
    Dust,
    Splash,
    WheelDust,
    BloodSpray,
    BloodPool,
    Spark,
    Ripple,
    Flash,
};

inline constexpr int effectTypeCount = 14;

// Seconds an effect of the type lives; 0 for a value outside the enumeration.
double effectLifetime(EffectType type);

struct Effect {
    EffectType type = EffectType::Scuff;
    double startTime = 0.0;  // world time; may lie ahead, the renderer waits for it
    // Also the effect's private random numbers: the renderer reads its fractional parts.
    Vec2 position;
    Vec2 direction;  // blood only
    std::uint8_t surface = 0;  // ground type under it; for blood the kind of body hit
    std::uint32_t colourIndex = 0;  // remains type of a bleeding actor: the blood colour
    std::uint8_t variant = 0;  // the look of a blast, 0-4
};

class EffectList {
public:
    std::vector<Effect> effects;  // insertion order, except where expire refills a slot

    // Every add operation starts its records at world time t and appends them.
    // A shot hitting the ground of the given ground type (0 off the grid).
    void addImpact(double t, Vec2 p, std::uint8_t ground);
    void addBlast(double t, Vec2 p, std::uint8_t variant);
    void addSmoke(double t, Vec2 p);
    void addDust(double t, Vec2 p);
    void addFlash(double t);
    void addSplash(double t, Vec2 p);
    void addWheelDust(double t, Vec2 p, std::uint8_t ground);
    // 3 to 5 ripples within r of p, appearing over 0.6 s.
    void addPuffs(double t, Vec2 p, float r);
    // A shot hitting a body: kind 14, 15 or 16 bleeds when remainsType is not 0.
    void addBloodSpray(double t, Vec2 p, Vec2 dir, Vec2 offset, std::uint8_t kind, std::uint32_t remainsType,
                       std::uint8_t withPool);
    // Drops every record older than its lifetime; the last record fills the freed slot.
    void expire(double now);
    void clear() { effects.clear(); }

    // Queues the sprites of every started effect into the batch: world effects
    // through the camera's view transform, the view flash in screen space.
    void draw(const SpriteSet& sprites, double now, const VirtualScreen& screen, const Camera2D& camera,
              SpriteBatch& batch) const;

private:
    void add(EffectType type, double t, Vec2 p, std::uint8_t surface = 0);
};
