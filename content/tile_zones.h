// What each terrain tile is for movement: three lists of rectangles, in the tile's
// own units from its top-left corner, that the spawner turns into static colliders.
#pragma once

#include "engine/maths.h"

#include <cstdint>
#include <vector>

struct TileZones {
    std::vector<Rect> deepWater;  // collision layer 15
    std::vector<Rect> shore;      // collision layer 16
    std::vector<Rect> land;       // collision layer 17

    bool empty() const { return deepWater.empty() && shore.empty() && land.empty(); }
};

// The zones of a tile id, built on first use and kept until exit. Ids without
// zones (19, 23, 38, 39 and every id above 59) share one record of empty lists.
const TileZones& tileZones(std::uint32_t tileId);
