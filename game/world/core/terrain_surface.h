// The water state of a point or circle, read from the terrain and raft bodies there.
#pragma once

#include "engine/maths.h"

#include <cstdint>

class SpatialIndex;

// 0 dry, 1 deep water, 2 shore water, 3 on a raft.
using SurfaceClass = std::uint8_t;

// A raft wins over shore water, and shore water over deep water.
SurfaceClass surfaceAt(const SpatialIndex& index, Vec2 point);
SurfaceClass surfaceAround(const SpatialIndex& index, Vec2 centre, float radius);
