/*
 * Waits until duration seconds of world time have passed since it was made, then sets the time
 * scale back to 1 and removes itself.
 */
#include "game/actors/level_objects/time_scale_restorer.h"

#include "game/world/core/health.h"
#include "game/world/core/world.h"

TimeScaleRestorer::TimeScaleRestorer(World& world, float duration)
    : world(&world), startTime(world.time), duration(duration) {}

Health* TimeScaleRestorer::health() { return &nullHealth(); }

float TimeScaleRestorer::think() {
    if (world->time > startTime + duration) {
        world->timeScale = 1.0f;
        world->removeActor(this);
    }
    return 0.0f;
}
