/*
 * Hashes each lattice point to a value in [0, 1], wrapping coordinates by the repeat period so the
 * noise tiles; valueNoise and fbm build on that hash through the header's templates.
 */
#include "tools/assetgen/noise.h"

#include <algorithm>
#include <cmath>

double lattice(int x, int y, int cell, std::uint32_t seed, int repeatX, int repeatY) {
    const int periodX = repeatX / cell, periodY = repeatY / cell;
    // Adding the period before the second modulo wraps negatives: with repeat 256 and cell 64 the
    // period is 4, so x = -1 becomes 3.
    x = ((x % periodX) + periodX) % periodX;
    y = ((y % periodY) + periodY) % periodY;
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double valueNoise(double x, double y, int cell, std::uint32_t seed, int repeatX, int repeatY) {
    return interpolated(x / cell, y / cell, [&](int i, int j) { return lattice(i, j, cell, seed, repeatX, repeatY); });
}

double fbm(double x, double y, std::uint32_t seed, int repeat) {
    // Adding cell to the seed gives each octave different values.
    return octaves([&](int cell) { return valueNoise(x, y, cell, seed + cell, repeat, repeat); });
}

double smoothStep(double edge0, double edge1, double v) {
    const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
