/*
 * Classifies ground by splitting each tile into regions by its shape code. A point becomes a cell
 * index and a fraction within its tile. The cell's tile id selects a shape from the table, and
 * that shape's straight edges, corner circles or rings decide the ground kind at the fraction.
 */
#include "game/world/core/terrain_grid.h"

#include "content/atlas.h"

#include <cmath>
#include <limits>

namespace {

constexpr GroundType noGround = 0;
constexpr GroundType band = 1;
constexpr GroundType land = 3;
constexpr GroundType water = 4;
constexpr GroundType headquartersFloor = 6;
constexpr GroundType snow = 8;
constexpr GroundType sand = 9;

// Shape codes of the tile ids 0-61, in id order.
constexpr std::uint32_t tileShapes[] = {
    1,  1,  19, 20, 1,  1,  18, 17, 16, 15, 16, 15, 16, 15, 16, 15,  // 0-15 grass
    10, 9,  5,  13, 8,  7,  4,  11, 3,  2,  6,  0,  12, 11, 14, 13,  // 16-31 shore and river
    21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21,  // 32-47 sand
    22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22,                  // 48-59 snow
    23, 23,                                                          // 60-61 headquarters
};

// Tiles 0-39 are atlas frames 0-39; the later ones follow after the other pictures.
const AtlasSprite* pictureOf(std::uint32_t tileId) { return &atlasSprites[tileId < 40 ? tileId : tileId + 573]; }

float distanceTo(float fx, float fy, float cx, float cy) { return std::hypot(fx - cx, fy - cy); }

// Land inside a quarter-circle band around a corner distance r, a road band between.
GroundType ring(float r) { return r > 0.82f || r < 0.18f ? land : band; }

}  // namespace

TileTypeTable::TileTypeTable() {
    // There is one entry per shape code, so the table holds 62 types. Ids from 40 up take atlas
    // frames shifted by 573, so tile 40 draws frame 613.
    for (std::uint32_t id = 0; id < std::size(tileShapes); ++id) types_.push_back({pictureOf(id), tileShapes[id]});
}

GroundType TileTypeTable::classify(std::uint32_t tileId, float fx, float fy) const {
    const TileType* type = find(tileId);
    if (!type) return noGround;
    // These are the distances to corners A (0,0), B (1,0), C (0,1) and D (1,1). Each shape below
    // reads at most one of them.
    const float rA = distanceTo(fx, fy, 0, 0);
    const float rB = distanceTo(fx, fy, 1, 0);
    const float rC = distanceTo(fx, fy, 0, 1);
    const float rD = distanceTo(fx, fy, 1, 1);
    switch (type->shape) {
    case 1: return land;
    // Shapes 2-5 keep a land strip a quarter tile wide along one edge: for shape 2, fx 0.1 is land
    // and fx 0.3 is water.
    case 2: return fx < 0.25f ? land : water;
    case 3: return 1.0f - fx < 0.25f ? land : water;
    case 4: return fy < 0.25f ? land : water;
    case 5: return 1.0f - fy < 0.25f ? land : water;
    // Shape 6 is a land islet of radius 0.2 around (0.41, 0.45), with water all around it.
    case 6: return distanceTo(fx, fy, 0.41f, 0.45f) < 0.2f ? land : water;
    // Shapes 7-10 are water within 0.75 of one corner, and shapes 11-14 are land only within 0.25
    // of one corner. The tile centre lies 0.707 from every corner, so it is water under both shape
    // 7 and shape 11.
    case 7: return rD < 0.75f ? water : land;
    case 8: return rC < 0.75f ? water : land;
    case 9: return rB < 0.75f ? water : land;
    case 10: return rA < 0.75f ? water : land;
    case 11: return rA < 0.25f ? land : water;
    case 12: return rB < 0.25f ? land : water;
    case 13: return rC < 0.25f ? land : water;
    case 14: return rD < 0.25f ? land : water;
    // Shapes 15 and 16 are straight roads: land in the outer 0.18 on each side and band between,
    // so fx 0.5 is band.
    case 15: return fx > 0.82f || fx < 0.18f ? land : band;
    case 16: return fy > 0.82f || fy < 0.18f ? land : band;
    // Ring shapes measure from one corner. For shape 17 the centre lies 0.707 from A and is band,
    // while (0.9, 0.9) lies 1.27 away and is land.
    case 17: return ring(rA);
    case 18: return ring(rB);
    case 19: return ring(rD);
    case 20: return ring(rC);
    case 21: return sand;
    case 22: return snow;
    case 23: return headquartersFloor;
    // Shape 0, used by tile 27, and any unlisted code fall through to water.
    default: return water;
    }
}

const TileTypeTable& tileTypeTable() {
    // The table is built on the first call, and every caller shares it. Initialising a
    // function-local static is thread-safe.
    static const TileTypeTable table;
    return table;
}

void TerrainGrid::init(const TileTypeTable* table) {
    types = table;
    // Leaves an empty map: no columns or rows, a zero tile size and no ids.
    setMap(0, 0, 0, 0, {});
}

void TerrainGrid::setMap(std::int32_t columnCount, std::int32_t rowCount, std::int32_t width, std::int32_t height,
                         const std::vector<std::uint16_t>& tileIds) {
    columns = columnCount;
    rows = rowCount;
    tileWidth = width;
    tileHeight = height;
    // This is the pixel size of the whole map: 40 columns of 32 pixels make 1280.
    pixelWidth = static_cast<float>(columns * tileWidth);
    pixelHeight = static_cast<float>(rows * tileHeight);
    tiles = tileIds;
}

bool TerrainGrid::contains(Vec2 p) const {
    // Points on the right or bottom edge are outside: with 40 columns of 32 pixels, x 1280 gives
    // 40, which is not below 40.
    return 0.0f <= p.x && 0.0f <= p.y && p.x / static_cast<float>(tileWidth) < static_cast<float>(columns) &&
           p.y / static_cast<float>(tileHeight) < static_cast<float>(rows);
}

std::int32_t TerrainGrid::cellIndex(Vec2 p) const {
    // Tile coordinates come from truncation: x 70 with 32-pixel tiles is column 2. The row then
    // adds rows times columns to the index.
    const float column = std::trunc(p.x / static_cast<float>(tileWidth));
    const float row = std::trunc(p.y / static_cast<float>(tileHeight));
    const float index = column + row * static_cast<float>(columns);
    // A point far outside (or NaN) must not overflow the conversion; -1 is no cell.
    if (!(index >= 0.0f && index < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) return -1;
    return static_cast<std::int32_t>(index);
}

Vec2 TerrainGrid::tileFraction(Vec2 p) const {
    const float w = static_cast<float>(tileWidth), h = static_cast<float>(tileHeight);
    // For points inside the grid this gives fractions in [0, 1): x 70 leaves 6 after fmod, and
    // 6/32 is 0.1875.
    return {std::fmod(p.x, w) / w, std::fmod(p.y, h) / h};
}

std::uint32_t TerrainGrid::tileAt(std::int32_t index) const {
    // An out-of-range index gives the largest id, which the 62-entry table lacks, so classify
    // finds no type and returns noGround.
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size()) return std::numeric_limits<std::uint32_t>::max();
    return tiles[static_cast<std::size_t>(index)];
}

GroundType TerrainGrid::groundAt(Vec2 p) const {
    // Without a table, or off the grid, there is no ground. The contains test keeps cellIndex and
    // fmod to points inside the grid.
    if (!types || !contains(p)) return noGround;
    const Vec2 f = tileFraction(p);
    return types->classify(tileAt(cellIndex(p)), f.x, f.y);
}
