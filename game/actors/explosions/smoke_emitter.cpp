/*
 * Each think adds one smoke effect at the fixed position and returns a delay drawn uniformly
 * between the minimum and maximum intervals.
 */
#include "game/actors/explosions/smoke_emitter.h"

#include "engine/random.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"

SmokeEmitter::SmokeEmitter(World& world, Vec2 position, float minInterval, float maxInterval)
    : world_(&world), position_(position), minInterval_(minInterval), maxInterval_(maxInterval) {}

Health* SmokeEmitter::health() { return &nullHealth(); }

float SmokeEmitter::think() {
    world_->effects.addSmoke(world_->time, position_);
    return minInterval_ + (maxInterval_ - minInterval_) * randomUnit();
}
