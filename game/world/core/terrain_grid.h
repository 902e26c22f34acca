// The level's tile grid: which tile lies where, and what kind of ground a point is.
// Water for movement is the terrain colliders' business; this answers only the
// ground kind that effects and vehicles use.
#pragma once

#include "engine/atlas_sprite.h"
#include "engine/maths.h"

#include <cstdint>
#include <vector>

// What kind of ground a point is: 0 none (a tile id outside the table), 1 the middle
// band of a road or ring tile, 3 land, 4 water, 6 headquarters floor, 8 snow, 9 sand.
using GroundType = std::uint8_t;

struct TileType {
    const AtlasSprite* picture;
    std::uint32_t shape;  // how classify splits the tile into ground kinds
};

// The 62 tile types, one per tile id. An id outside it is the shared empty tile.
class TileTypeTable {
public:
    TileTypeTable();

    const TileType* find(std::uint32_t tileId) const { return tileId < types_.size() ? &types_[tileId] : nullptr; }
    std::uint32_t size() const { return static_cast<std::uint32_t>(types_.size()); }
    // The ground at a point given as fractions (fx, fy) in [0, 1) of the tile.
    GroundType classify(std::uint32_t tileId, float fx, float fy) const;

private:
    std::vector<TileType> types_;
};

const TileTypeTable& tileTypeTable();

class TerrainGrid {
public:
    // Attaches the table and clears the map.
    void init(const TileTypeTable* table);
    void setMap(std::int32_t columnCount, std::int32_t rowCount, std::int32_t width, std::int32_t height,
                const std::vector<std::uint16_t>& tileIds);

    bool contains(Vec2 p) const;
    // Callers test contains first; a point outside the grid, or a cell beyond the
    // stored ids, counts as no ground all the same.
    GroundType groundAt(Vec2 p) const;
    std::int32_t cellIndex(Vec2 p) const;
    Vec2 tileFraction(Vec2 p) const;
    std::int32_t indexOf(std::int32_t column, std::int32_t row) const { return column + row * columns; }
    // The tile id of a cell; the empty tile for a cell beyond the stored ids.
    std::uint32_t tileAt(std::int32_t index) const;

    const TileTypeTable* types = nullptr;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::int32_t tileWidth = 0;
    std::int32_t tileHeight = 0;
    float pixelWidth = 0.0f;
    float pixelHeight = 0.0f;
    std::vector<std::uint16_t> tiles;
};
