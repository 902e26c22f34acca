/*
 * Builds per-tile value noise that joins seamlessly: lattice points on a tile's edges use the
 * shared seed, while points inside add the tile's own offset.
 */
#include "tools/assetgen/tile_noise.h"

#include <algorithm>

#include "tools/assetgen/noise.h"

TileNoise::TileNoise(int tile, int width, int height)
    : own(1000u * std::uint32_t(tile + 1)), width(width), height(height) {}

double TileNoise::value(double x, double y, int cell, std::uint32_t seed) const {
    const int columns = width / cell, rows = height / cell;
    // Flattens edge points toward 0.5 on coarse cells: a cell of 64 gives 0.125, so shared edge
    // values stay within 0.5 ± 0.0625.
    const double calm = std::min(1.0, 8.0 / cell);
    const auto at = [&](int i, int j) {
        const bool onEdge = (i % columns + columns) % columns == 0 || (j % rows + rows) % rows == 0;
        if (!onEdge) return lattice(i, j, cell, seed + own, width, height);
        return 0.5 + calm * (lattice(i, j, cell, seed, width, height) - 0.5);
    };
    return interpolated(x / cell, y / cell, at);
}

double TileNoise::fbm(double x, double y, std::uint32_t seed) const {
    return octaves([&](int cell) { return value(x, y, cell, seed + cell); });
}
