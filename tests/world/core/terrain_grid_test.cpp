/*
 * Checks TerrainGrid built over the shared tile type table with 256-pixel tiles. It covers the
 * half-open play area, the mapping of points to row-major cell indices, and the ground type at a
 * point, which depends on the tile id and on where in the tile the point falls. Ids beyond the
 * table, and cells past a short tile list, give ground 0.
 */
#include "game/world/core/terrain_grid.h"

#include "content/atlas.h"

#include <gtest/gtest.h>

namespace {

TerrainGrid gridOf(std::int32_t columns, std::int32_t rows, std::vector<std::uint16_t> tiles) {
    TerrainGrid grid;
    grid.init(&tileTypeTable());
    // Tiles are 256 by 256, so the play area is columns times 256 wide and rows times 256 high.
    grid.setMap(columns, rows, 256, 256, tiles);
    return grid;
}

}  // namespace

TEST(TerrainGrid, ContainsIsHalfOpen) {
    const TerrainGrid grid = gridOf(2, 3, std::vector<std::uint16_t>(6, 0));
    EXPECT_TRUE(grid.contains({0, 0}));
    EXPECT_TRUE(grid.contains({511.9f, 767.9f}));
    EXPECT_FALSE(grid.contains({512, 10}));
    EXPECT_FALSE(grid.contains({10, 768}));
    EXPECT_FALSE(grid.contains({-0.5f, 10}));
    EXPECT_FALSE(grid.contains({10, -0.5f}));
    EXPECT_EQ(grid.pixelWidth, 512.0f);
    EXPECT_EQ(grid.pixelHeight, 768.0f);
}

TEST(TerrainGrid, CellOfAPointBelowThePlayArea) {
    // A 2048 x 2100 world on 8 x 9 tiles: (1000, 2200) is column 3, row 8.
    const TerrainGrid grid = gridOf(8, 9, std::vector<std::uint16_t>(72, 0));
    // 1000 / 256 truncates to column 3 and 2200 / 256 to row 8; with 8 columns the index is 3 + 8
    // * 8 = 67.
    EXPECT_EQ(grid.cellIndex({1000, 2200}), 3 + 8 * 8);
    EXPECT_EQ(grid.indexOf(3, 8), 67);
    EXPECT_TRUE(grid.contains({1000, 2200}));
}

TEST(TerrainGrid, GroundByShape) {
    struct Case {
        std::uint16_t tile;
        Vec2 fraction;
        GroundType expected;
    };
    const Case cases[] = {
        {0, {0.5f, 0.5f}, 3},   {9, {0.5f, 0.5f}, 1},    {9, {0.1f, 0.5f}, 3},   {8, {0.5f, 0.5f}, 1},
        {8, {0.5f, 0.9f}, 3},   {27, {0.1f, 0.9f}, 4},   {32, {0.3f, 0.3f}, 9},  {47, {0.9f, 0.1f}, 9},
        {50, {0.5f, 0.5f}, 8},  {60, {0.5f, 0.5f}, 6},   {25, {0.2f, 0.5f}, 3},  {25, {0.3f, 0.5f}, 4},
        {24, {0.8f, 0.5f}, 3},  {22, {0.5f, 0.2f}, 3},   {18, {0.5f, 0.8f}, 3},  {18, {0.5f, 0.5f}, 4},
        {26, {0.41f, 0.45f}, 3}, {26, {0.9f, 0.9f}, 4},  {21, {0.9f, 0.9f}, 4},  {21, {0.1f, 0.1f}, 3},
        {16, {0.1f, 0.1f}, 4},  {16, {0.9f, 0.9f}, 3},   {23, {0.1f, 0.1f}, 3},  {23, {0.5f, 0.5f}, 4},
        {7, {0.05f, 0.05f}, 3}, {7, {0.5f, 0.2f}, 1},    {7, {0.9f, 0.9f}, 3},
    };
    for (const Case& c : cases) {
        const TerrainGrid grid = gridOf(1, 1, {c.tile});
        // The fraction is scaled to pixels inside the single 256-pixel tile.
        EXPECT_EQ(grid.groundAt(c.fraction * 256.0f), c.expected) << "tile " << c.tile << " at " << c.fraction.x << ","
                                                                  << c.fraction.y;
    }
}

TEST(TerrainGrid, IdsOutsideTheTableAreNoGround) {
    for (std::uint16_t tile : {62, 100, 65535}) EXPECT_EQ(gridOf(1, 1, {tile}).groundAt({10, 10}), 0) << tile;
    EXPECT_EQ(tileTypeTable().size(), 62u);
    EXPECT_EQ(tileTypeTable().classify(4294967295u, 0.5f, 0.5f), 0);
    // A picture's atlas index is not the tile id for every entry: 39 keeps its own index, while 40
    // and 61 point elsewhere.
    EXPECT_EQ(tileTypeTable().find(40)->picture, &atlasSprites[613]);
    EXPECT_EQ(tileTypeTable().find(39)->picture, &atlasSprites[39]);
    EXPECT_EQ(tileTypeTable().find(61)->picture, &atlasSprites[634]);
}

TEST(TerrainGrid, ShortTileListNeverReadsPastItsEnd) {
    // Level data with fewer ids than the grid: the missing cells are no ground.
    const TerrainGrid grid = gridOf(3, 3, {0, 0});
    // Only cells 0 and 1 have ids; (700, 700) is cell 8 of 9, past the list, and (-5, 700) lies
    // outside the grid.
    EXPECT_EQ(grid.groundAt({100, 100}), 3);
    EXPECT_EQ(grid.groundAt({700, 700}), 0);
    EXPECT_EQ(grid.groundAt({-5, 700}), 0);
}
