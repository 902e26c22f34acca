// Value noise for one terrain tile. The lattice points on the tile's edges are the
// same for every tile and repeat with it, so that any two tiles laid side by side
// join; every point inside is the tile's own, so that a field of tiles shows no
// pattern repeating with the tiles.
#pragma once

#include <cstdint>

class TileNoise {
public:
    TileNoise(int tile, int width, int height);

    // Value noise in [0, 1] at (x, y), which must be the texel's coordinates or
    // whole multiples of them, so that the tile's edges fall on lattice lines;
    // cell must divide the tile's sides.
    double value(double x, double y, int cell, std::uint32_t seed) const;
    // Five octaves of it, cells 64 down to 4; the tile's sides must be multiples of 64.
    double fbm(double x, double y, std::uint32_t seed) const;

private:
    std::uint32_t own;
    int width, height;
};
