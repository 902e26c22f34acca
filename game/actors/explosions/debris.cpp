/*
 * Builds the debris presets and animates each thrown piece. piece() draws its random columns left
 * to right, and chip() shares one set of low, fast columns. At birth a Debris draws its direction,
 * its fade time and, for a known list, a frame. think() moves the ground position out from the
 * spawn until the flight time ends, reads the surface under it once on landing, and removes the
 * piece at the end of its lifetime. draw() takes the lift, fade and sort key from the age alone.
 */
#include "game/actors/explosions/debris.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/random.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"

namespace {

// A preset's column: base + spread x a fresh random float; a fixed value (spread
// 0) draws nothing.
struct Range {
    float base;
    float spread = 0.0f;
};

// A fixed column leaves the random sequence untouched, so presets with fewer spreads draw fewer
// values.
float pick(Range range) { return range.spread == 0.0f ? range.base : range.base + range.spread * randomUnit(); }

// The columns are drawn from left to right.
DebrisDesc piece(Range baseScale, Range liftDivisor, Range speed, Range lifetime, Range height, Range flightTime,
                 std::uint8_t list, std::uint16_t restSortKey) {
    DebrisDesc desc;
    desc.baseScale = pick(baseScale);
    desc.liftDivisor = pick(liftDivisor);
    desc.speed = pick(speed);
    desc.lifetime = pick(lifetime);
    desc.height = pick(height);
    desc.flightTime = pick(flightTime);
    desc.list = list;
    desc.restSortKey = restSortKey;
    return desc;
}

// The low, fast chips of blasts on the ground and of buildings: they vanish in the air.
DebrisDesc chip(std::uint8_t list, std::uint16_t restSortKey) {
    // The lifetime is at most 0.7 + 0.5 = 1.2 s, which does not exceed the 1.2 s flight time, so
    // these pieces are never read as landed.
    return piece({0.8f, 0.2f}, {0.35f, 0.5f}, {500.0f, 50.0f}, {0.7f, 0.5f}, {20.0f}, {1.2f}, list, restSortKey);
}

constexpr std::uint16_t flyingSortKey = 25;
constexpr std::uint16_t wetSortKey = 3;
constexpr std::uint16_t shadowSortKey = 12;

}  // namespace

DebrisDesc alienDebris() {
    return piece({0.75f, 0.2f}, {1.0f, 1.0f}, {250.0f, 50.0f}, {2.0f, 1.0f}, {30.0f, 20.0f}, {0.7f, 0.2f}, 0, 13);
}

DebrisDesc brainDebris() {
    return piece({0.5f, 0.2f}, {1.0f, 1.0f}, {300.0f, 50.0f}, {2.0f, 1.0f}, {30.0f, 20.0f}, {0.7f, 0.2f}, 1, 13);
}

DebrisDesc sheepDebris() {
    return piece({0.5f, 0.2f}, {1.0f, 1.0f}, {300.0f, 50.0f}, {2.0f, 1.0f}, {30.0f, 60.0f}, {0.7f, 0.2f}, 2, 13);
}

DebrisDesc furBallDebris() {
    return piece({1.0f}, {1.0f, 1.0f}, {200.0f, 50.0f}, {2.0f, 1.0f}, {50.0f, 30.0f}, {1.4f, 0.2f}, 3, 13);
}

DebrisDesc buildingDebris() { return chip(4, 16); }

DebrisDesc carDebris() {
    return piece({1.0f}, {1.0f, 1.0f}, {600.0f, 50.0f}, {2.0f, 1.0f}, {50.0f, 30.0f}, {0.7f, 0.2f}, 5, 13);
}

DebrisDesc tankDebris() {
    return piece({1.0f}, {1.0f, 1.0f}, {400.0f, 50.0f}, {3.0f, 1.0f}, {50.0f, 30.0f}, {0.7f, 0.2f}, 6, 13);
}

DebrisDesc robotDebris() {
    return piece({1.0f}, {1.0f, 1.0f}, {400.0f, 50.0f}, {5.0f, 1.0f}, {80.0f, 20.0f}, {1.0f, 0.5f}, 7, 13);
}

DebrisDesc saucerDebris(bool golden) {
    return piece({0.5f, 0.2f}, {1.0f, 1.0f}, {600.0f, 50.0f}, {3.0f, 1.0f}, {80.0f, 60.0f}, {1.0f, 0.2f},
                 golden ? 9 : 8, 16);
}

DebrisDesc laserTurretDebris() {
    return piece({0.6f, 0.2f}, {0.35f, 1.0f / 6.0f}, {500.0f, 50.0f}, {0.7f, 0.5f}, {15.0f}, {1.0f}, 10, 16);
}

DebrisDesc groundDebris() { return chip(11, 13); }

DebrisDesc waterDebris() { return chip(14, 13); }

Debris::Debris(World& world, Vec2 spawn, const DebrisDesc& desc)
    : world_(&world), body_(this, CollisionLayer::None, std::make_unique<StaticMover>(spawn)), desc_(desc) {
    const float r1 = randomUnit();
    // r1 is drawn first, so x takes the first draw and y the second. Each component lies within
    // half a unit of 0 and the vector is not normalised, so the distance flown scales with its
    // length.
    direction_ = {0.5f - r1, 0.5f - randomUnit()};
    position_ = spawn;
    birthTime_ = world.time;
    fadeTime_ = 0.1f + 0.2f * randomUnit();
    // Pieces on other lists consume no draw and keep frame 0.
    if (desc.list < debrisListCount) frame_ = xorshift128();
}

Health* Debris::health() { return &nullHealth(); }

float Debris::age() const { return world_->time - birthTime_; }

float Debris::think() {
    const float now = age();
    if (now > desc_.lifetime) {
        world_->removeActor(this);
        // The piece has already left the world when this returns.
        return -1.0f;
    }
    // The body never moves, so its position is the spawn. The piece moves against its direction
    // and stops when the flight ends. E.g. at 0.5 s with speed 500 and direction (0.2, -0.1), the
    // offset is (100, -50) and the piece sits at spawn + (-100, 50).
    position_ = body_.position() - direction_ * (std::min(desc_.flightTime, now) * desc_.speed);
    // The surface is read once, at the resting point; a piece removed before its flight ends never
    // reads it.
    if (now > desc_.flightTime && !landed_) {
        landedSurface_ = surfaceAt(world_->spatialIndex, position_);
        landed_ = 1;
    }
    return 0.0f;
}

float Debris::arc(float age) const {
    // A piece without flight time never leaves the ground.
    if (!(desc_.flightTime > 0.0f)) return 0.0f;
    // sin(pi t / flightTime) is 0 at spawn, 1 half-way and 0 at landing, then stays 0 because t is
    // clamped. A divisor of 0.35 gives a peak of about 2.86.
    return std::sin(std::min(desc_.flightTime, age) * std::numbers::pi_v<float> / desc_.flightTime) /
           desc_.liftDivisor;
}

float Debris::alpha(float age) const {
    const float remaining = desc_.lifetime - age;
    // Only the last fadeTime_ seconds fade. E.g. with a lifetime of 2 and a fade of 0.2, at age
    // 1.9 the remaining 0.1 gives 0.5.
    if (remaining >= fadeTime_) return 1.0f;
    if (remaining <= 0.0f) return 0.0f;
    return remaining / fadeTime_;
}

// A list without frames draws nothing, not even the shadow.
void Debris::draw(SpriteSet& sprites) {
    const std::int32_t n = sprites.listSize(desc_.list);
    if (n == 0) return;
    const float now = age();
    const float lift = arc(now);
    float alpha = this->alpha(now);
    // The rest key applies only once the flight time has passed; water overrides both keys below.
    std::uint16_t sortKey = now > desc_.flightTime ? desc_.restSortKey : flyingSortKey;
    const Transform2D& view = world_->viewTransform;
    // A piece in water is drawn at a quarter of its alpha and throws no shadow.
    if (inWater()) {
        sortKey = wetSortKey;
        alpha *= 0.25f;
    } else {
        sprites.drawSizedSprite(view, position_, sprites.debrisShadow, alpha, 1.0f, shadowSortKey);
    }
    // The piece is raised by height x lift and scaled by baseScale + lift. n is positive here, so
    // the modulo is well defined.
    sprites.drawFromList(view, {position_.x, position_.y - desc_.height * lift}, desc_.list,
                         std::int32_t(frame_ % std::uint32_t(n)), lift + desc_.baseScale, sortKey, alpha);
}

void spawnDebris(World& world, Vec2 position, DebrisPreset preset, std::int32_t count) {
    // A count of zero or less adds nothing; every piece calls the preset afresh.
    for (std::int32_t i = 0; i < count; ++i) world.addActor(std::make_unique<Debris>(world, position, preset()));
}
