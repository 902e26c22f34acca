#include "tools/assetgen/noise.h"

#include <algorithm>
#include <cmath>

double lattice(int x, int y, int cell, std::uint32_t seed, int repeatX, int repeatY) {
    const int periodX = repeatX / cell, periodY = repeatY / cell;
    x = ((x % periodX) + periodX) % periodX;
    y = ((y % periodY) + periodY) % periodY;
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double valueNoise(double x, double y, int cell, std::uint32_t seed, int repeatX, int repeatY) {
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy, cell, seed, repeatX, repeatY), b = lattice(ix + 1, iy, cell, seed, repeatX, repeatY);
    const double c = lattice(ix, iy + 1, cell, seed, repeatX, repeatY);
    const double d = lattice(ix + 1, iy + 1, cell, seed, repeatX, repeatY);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double fbm(double x, double y, std::uint32_t seed, int repeat) {
    double sum = 0, weight = 0.5, total = 0;
    for (int cell : {64, 32, 16, 8, 4}) {
        sum += valueNoise(x, y, cell, seed + cell, repeat, repeat) * weight;
        total += weight;
        weight *= 0.6;
    }
    return sum / total;
}

double smoothStep(double edge0, double edge1, double v) {
    const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
