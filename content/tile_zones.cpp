/*
 * Answers, for a tile id, which parts of the tile are deep water, shore and land. A set of
 * shoreline ids have hand-placed rectangles in their own cases. Other ids below 60, apart from
 * four named ones, get a whole-tile land record from landTile, and the rest share one empty
 * record. Every record is a function-local static, so it is built on the first call that needs it,
 * and the returned reference stays valid for the rest of the run.
 */
#include "content/tile_zones.h"

#include <array>

namespace {

// The single empty record that every id without zones gets back, so all such ids return the same
// address.
const TileZones& noZones() {
    static const TileZones zones;
    return zones;
}

// Size of landTile's table: ids 0 to 59. tileZones sends only ids below this to landTile, which
// indexes the table without a check of its own.
constexpr std::uint32_t zonedTileCount = 60;

// Plain grass, sand and snow tiles: land over the whole tile, one record per id.
const TileZones& landTile(std::uint32_t tileId) {
    // The lambda runs once, on the first call, and fills all 60 records alike. Records for ids
    // that tileZones answers in its own cases are built but never returned.
    static const std::array<TileZones, zonedTileCount> records = [] {
        std::array<TileZones, zonedTileCount> built;
        for (TileZones& zones : built) zones.land = {{0, 0, 256, 256}};
        return built;
    }();
    return records[tileId];
}

}  // namespace

// Aggregate initialisation fills deepWater, shore and land in that order, so each case lists its
// rectangles as three brace groups in that order. Read as x, y, width, height, case 18 stacks deep
// water at y 0 to 128, shore at 128 to 192 and land at 192 to 256.
const TileZones& tileZones(std::uint32_t tileId) {
    switch (tileId) {
    case 16: {
        static const TileZones zones{
            {{0, 0, 128, 96}, {0, 96, 96, 48}},
            {{128, 0, 64, 80}, {128, 80, 48, 16}, {96, 96, 64, 16}, {96, 112, 48, 32}, {0, 144, 112, 32},
             {0, 176, 32, 16}, {112, 144, 16, 16}},
            {{192, 0, 64, 80}, {176, 80, 80, 16}, {160, 96, 96, 16}, {144, 112, 112, 32}, {128, 144, 128, 16},
             {112, 160, 144, 16}, {32, 176, 224, 16}, {0, 192, 256, 64}}};
        return zones;
    }
    case 17: {
        static const TileZones zones{
            {{112, 0, 144, 80}, {144, 80, 112, 48}},
            {{64, 0, 48, 80}, {112, 80, 32, 64}, {80, 80, 32, 32}, {144, 128, 112, 32}, {192, 160, 64, 32},
             {160, 160, 32, 16}, {96, 112, 16, 16}},
            {{0, 0, 64, 80}, {0, 112, 96, 32}, {0, 80, 80, 32}, {0, 144, 144, 16}, {0, 160, 160, 16},
             {0, 176, 192, 16}, {0, 192, 256, 64}, {96, 128, 16, 16}}};
        return zones;
    }
    case 18: {
        static const TileZones zones{{{0, 0, 256, 128}}, {{0, 128, 256, 64}}, {{0, 192, 256, 64}}};
        return zones;
    }
    case 20: {
        static const TileZones zones{
            {{0, 128, 64, 128}, {64, 160, 64, 96}},
            {{0, 64, 64, 64}, {64, 80, 32, 80}, {96, 96, 32, 64}, {128, 112, 32, 144}, {160, 128, 16, 128},
             {176, 208, 16, 48}},
            {{0, 0, 256, 64}, {64, 64, 192, 16}, {96, 80, 160, 16}, {128, 96, 128, 16}, {160, 112, 96, 16},
             {176, 128, 80, 80}, {192, 208, 64, 48}}};
        return zones;
    }
    case 21: {
        static const TileZones zones{
            {{144, 128, 112, 128}, {112, 144, 32, 112}},
            {{144, 64, 112, 64}, {112, 96, 32, 48}, {48, 176, 64, 80}, {80, 128, 32, 48}, {64, 160, 16, 16},
             {96, 112, 16, 16}, {128, 80, 16, 16}},
            {{0, 0, 256, 64}, {0, 64, 144, 16}, {0, 80, 128, 16}, {0, 96, 112, 16}, {0, 112, 96, 16},
             {0, 128, 80, 32}, {0, 160, 64, 16}, {0, 176, 48, 80}}};
        return zones;
    }
    case 22: {
        // The reverse of case 18: land on top at y 0 to 64, shore from 64 to 112, and deep water
        // from 112 to 256.
        static const TileZones zones{{{0, 112, 256, 144}}, {{0, 64, 256, 48}}, {{0, 0, 256, 64}}};
        return zones;
    }
    case 24: {
        // Vertical bands: deep water for x 0 to 144, shore from 144 to 192, land from 192 to 256.
        // Case 25 mirrors it, with land at 0 to 64, shore at 64 to 112 and deep water at 112 to
        // 256.
        static const TileZones zones{{{0, 0, 144, 256}}, {{144, 0, 48, 256}}, {{192, 0, 64, 256}}};
        return zones;
    }
    case 25: {
        static const TileZones zones{{{112, 0, 144, 256}}, {{64, 0, 48, 256}}, {{0, 0, 64, 256}}};
        return zones;
    }
    case 26: {
        static const TileZones zones{
            {{208, 112, 48, 144}, {208, 0, 48, 112}, {0, 224, 176, 32}},
            {{0, 0, 208, 32}, {128, 32, 80, 32}, {176, 64, 32, 192}, {0, 32, 128, 16}, {0, 48, 48, 176},
             {48, 176, 128, 48}, {48, 144, 32, 32}},
            {{48, 48, 80, 16}, {48, 64, 128, 80}, {80, 144, 96, 32}}};
        return zones;
    }
    case 27: {
        // Deep water over the whole tile, with empty shore and land lists.
        static const TileZones zones{{{0, 0, 256, 256}}, {}, {}};
        return zones;
    }
    case 28: {
        // The first deep-water rectangle reaches 16 units into the tile above.
        static const TileZones zones{
            {{0, -16, 128, 272}, {128, 128, 128, 128}, {128, 80, 48, 48}},
            {{128, 0, 64, 80}, {176, 80, 80, 48}, {192, 48, 16, 32}, {208, 64, 48, 16}},
            {{192, 0, 64, 48}, {208, 48, 48, 16}}};
        return zones;
    }
    case 29: {
        static const TileZones zones{
            {{128, 0, 128, 256}, {0, 128, 128, 128}, {96, 96, 32, 32}},
            {{64, 0, 64, 96}, {0, 64, 64, 64}, {64, 96, 32, 32}, {48, 48, 16, 16}},
            {{0, 0, 64, 48}, {0, 48, 48, 16}}};
        return zones;
    }
    case 30: {
        static const TileZones zones{
            {{0, 0, 144, 256}, {144, 0, 112, 144}, {144, 144, 32, 32}},
            {{144, 176, 48, 80}, {176, 144, 80, 32}, {192, 176, 64, 16}, {192, 192, 16, 16}},
            {{208, 192, 48, 16}, {192, 208, 64, 48}}};
        return zones;
    }
    case 31: {
        static const TileZones zones{
            {{0, 0, 256, 112}, {128, 112, 128, 144}, {96, 112, 32, 32}},
            {{0, 112, 96, 32}, {64, 144, 64, 112}, {0, 144, 64, 48}, {48, 192, 16, 16}},
            {{0, 192, 48, 16}, {0, 208, 64, 48}}};
        return zones;
    }
    // These four ids are below 60 yet return the shared empty record, so they yield no rectangles
    // at all.
    case 19:
    case 23:
    case 38:
    case 39:
        return noZones();
    default:
        return tileId < zonedTileCount ? landTile(tileId) : noZones();
    }
}
