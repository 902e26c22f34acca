/*
 * Keeps the shared clock of ground marks: the age counts from the birth time, and alpha and
 * removal both follow from the lifetime left.
 */
#include "game/actors/explosions/ground_mark.h"

#include <algorithm>

#include "game/world/core/health.h"
#include "game/world/core/world.h"

GroundMark::GroundMark(World& world, Vec2 position)
    : world_(&world), body_(this, CollisionLayer::None, std::make_unique<StaticMover>(position)), birthTime_(world.time) {}

Health* GroundMark::health() { return &nullHealth(); }

float GroundMark::age() const { return world_->time - birthTime_; }

float GroundMark::alpha() const {
    const float remaining = lifetime_ - age();
    if (fadeTime_ <= remaining) return 1.0f;
    // Past the end of the lifetime the ratio turns negative and is clamped to 0.
    return std::max(remaining / fadeTime_, 0.0f);
}

float GroundMark::think() {
    const float remaining = lifetime_ - age();
    if (remaining <= 0.0f) {
        world_->removeActor(this);
        return -1.0f;
    }
    // A live mark returns the seconds it has left instead of 0.
    return remaining;
}
