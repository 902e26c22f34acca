// What a unit stands on: a raft, deep water or the shore, and since when. Soldiers
// and vehicles keep one and renew it every step from the bodies at their position.
#pragma once

#include <cstdint>

#include "engine/maths.h"

class Actor;
class SpatialIndex;

struct SurfaceProbe {
    std::uint8_t onRaft = 0;
    Actor* raft = nullptr;  // the owner of the raft body found, null when none
    std::uint8_t inDeepWater = 0;
    std::uint8_t onShore = 0;
    std::uint8_t wet = 0;  // in deep water or on the shore, and not on a raft
    // World times at which the current spells began; -1 when there is none. The
    // probe never resets wetSince: its owner does.
    float deepWaterSince = -1.0f;
    float shoreSince = -1.0f;
    float wetSince = -1.0f;
    float raftSince = -1.0f;
};

// Renews the probe at the point; true when it is in deep water and not on a raft.
bool probeSurface(SurfaceProbe& probe, const SpatialIndex& index, Vec2 point, float now);
