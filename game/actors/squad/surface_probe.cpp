/*
 * Rebuilds a SurfaceProbe from the bodies at a point. It raises one flag per layer found and
 * starts that layer's spell timer the first time it appears. It clears the timers of surfaces that
 * were left. A raft overrides both water and shore. wetSince is filled from the earliest live
 * spell, and only while it is unset.
 */
#include "game/actors/squad/surface_probe.h"

#include <algorithm>

#include "game/world/core/spatial_index.h"

namespace {

void startSpell(float& since, float now) {
    // An existing start is kept, so a spell runs from its first step.
    if (since == -1.0f) since = now;
}

}  // namespace

bool probeSurface(SurfaceProbe& probe, const SpatialIndex& index, Vec2 point, float now) {
    probe.onRaft = probe.inDeepWater = probe.onShore = 0;
    probe.raft = nullptr;
    for (Body* body : index.queryPoint(point)) {
        switch (body->layer) {
        case CollisionLayer::Shore:
            probe.onShore = 1;
            startSpell(probe.shoreSince, now);
            break;
        case CollisionLayer::DeepWater:
            probe.inDeepWater = 1;
            startSpell(probe.deepWaterSince, now);
            break;
        case CollisionLayer::Raft:
            probe.onRaft = 1;
            probe.raft = body->owner;
            startSpell(probe.raftSince, now);
            break;
        default: break;
        }
    }
    if (probe.onRaft) {
        // On a raft the unit counts as dry. Water and shore spells end, and the function returns
        // false.
        probe.inDeepWater = probe.onShore = probe.wet = 0;
        probe.deepWaterSince = probe.shoreSince = -1.0f;
        return false;
    }
    probe.raftSince = -1.0f;
    if (!probe.inDeepWater) probe.deepWaterSince = -1.0f;
    if (!probe.onShore) probe.shoreSince = -1.0f;
    probe.wet = probe.inDeepWater || probe.onShore;
    if (probe.wet && probe.wetSince == -1.0f) {
        if (probe.deepWaterSince == -1.0f) probe.wetSince = probe.shoreSince;
        else if (probe.shoreSince == -1.0f) probe.wetSince = probe.deepWaterSince;
        else probe.wetSince = std::min(probe.deepWaterSince, probe.shoreSince);
    }
    return probe.inDeepWater;
}
