/*
 * Flies a thrown grenade in a straight line at a fixed speed until its landing time. On landing it
 * checks the surface, sinking with a splash in water or else lying on the ground. A landed grenade
 * explodes when its fuse time passes or a triggering unit's body covers its point. Both sinking
 * and exploding take the body out of the index and the actor out of the world. draw fakes the arc
 * with a sine height over the flight.
 */
#include "game/actors/squad/grenade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/actors/squad/aim.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/props/decal.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/health.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/terrain_surface.h"
#include "game/world/core/world.h"

namespace {

constexpr float flightSpeed = 90.0f;
constexpr float longestThrow = 140.0f;
// Counted from the throw regardless of flight; e.g. a 140-unit throw lands after about 1.56 s and
// then lies about a second before the fuse ends.
constexpr float fuseSeconds = 23.0f / 9.0f;

// Soldiers and vehicles are not in this set, so they do not set it off.
constexpr std::uint64_t triggeringKinds = kindBit(ActorKind::Alien) | kindBit(ActorKind::Brain) |
                                          kindBit(ActorKind::FurBall) | kindBit(ActorKind::Robot) |
                                          kindBit(ActorKind::Sheep);

}  // namespace

Grenade::Grenade(World& world, Vec2 start, Vec2 target)
    : world_(&world),
      body_(this, CollisionLayer::Missile, std::make_unique<StaticMover>(start)),
      moveFilter_(&world.spatialIndex),
      direction_(target - start),
      throwTime_(world.time),
      landTime_(world.time + std::min(length(target - start), longestThrow) / flightSpeed),
      fuseTime_(world.time + fuseSeconds) {
    body_.addCenteredBox(4.0f, 4.0f);
}

void Grenade::registerBody() { world_->spatialIndex.addDynamic(&body_); }

Health* Grenade::health() { return &nullHealth(); }

float Grenade::think() {
    const float now = world_->time;
    // The world's time has already moved on by the step it flies now, so its flight
    // left counts from the step's beginning (never from before the throw): that way it
    // covers its whole range, and lands in the step its flight time ends.
    const float stepBegan = std::max(now - world_->stepDuration(), throwTime_);
    const float remaining = landTime_ - stepBegan;
    if (remaining > 0.0f) {
        // Example: with a 0.1 s step and 0.05 s of flight left at its start, it moves 4.5 units
        // instead of 9, so the distance flown never goes past the clamped throw length.
        const float step = flightSpeed * std::min(world_->stepDuration(), remaining);
        body_.setPosition(body_.position() + unitOrZero(direction_) * step);
    }
    // Nothing else happens before landTime, so a grenade in flight cannot be set off.
    if (now < landTime_) return 0.0f;
    if (!landed_) {
        land();
        // A sunk grenade has already removed itself and must not reach the fuse check.
        if (sunk_) return 0.0f;
    }
    // Checked from the landing step on, including that same step.
    if (now > fuseTime_ || steppedOn()) explode();
    return 0.0f;
}

void Grenade::land() {
    landed_ = 1;
    const Vec2 position = body_.position();
    const SurfaceClass surface = surfaceAround(world_->spatialIndex, position, 5.0f);
    static constexpr SoundId wetLanding[] = {1042, 1043, 1044};
    static constexpr SoundId bounce[] = {1037, 1038, 1039, 1040, 1041};
    (surface != 0 ? soundsOf(wetLanding) : soundsOf(bounce)).playAt(position, 1.0f);
    if (surface == 1 || surface == 2) {
        sunk_ = 1;
        world_->effects.addSplash(world_->time, position);
        leave();
    }
}

bool Grenade::steppedOn() const {
    for (Body* body : world_->spatialIndex.queryPoint(body_.position()))
        if (body->owner && kindInMask(body->owner->kind(), triggeringKinds)) return true;
    return false;
}

void Grenade::explode() {
    spawnBlast(*world_, body_.position(), BlastDesc::standard());
    spawnScorchDecal(*world_, body_.position(), 1.0f, 1.0f);
    leave();
}

void Grenade::leave() {
    world_->spatialIndex.remove(&body_);
    world_->removeActor(this);
}

void Grenade::draw(SpriteSet& sprites) {
    if (sunk_) return;
    const float flight = landTime_ - throwTime_;
    const float now = world_->time;
    // Height rises from 0 to 1 at mid-flight and back to 0 at landing, then stays 0 because time
    // is clamped at landTime; a zero-length throw has no arc.
    const float height = flight > 0.0f ? std::sin(std::numbers::pi_v<float> * (std::min(now, landTime_) - throwTime_) / flight) : 0.0f;
    sprites.drawGrenade(world_->viewTransform, body_.position(), height, 45.0f * flight, now - throwTime_);
}
