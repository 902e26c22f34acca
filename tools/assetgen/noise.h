// Value noise for painting texel by texel: the same on every machine, and
// repeating every `repeat` texels so that pictures laid edge to edge join.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>

// A random value in [0, 1] at each lattice point of cells `cell` texels wide.
double lattice(int x, int y, int cell, std::uint32_t seed, int repeatX = 256, int repeatY = 256);

// The value at (fx, fy), in lattice units, smoothly interpolated between the four
// lattice points around it, at(i, j) giving each point's value.
template <typename Lattice>
double interpolated(double fx, double fy, Lattice at) {
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Smoothly interpolated lattice values; cell must divide repeatX and repeatY.
double valueNoise(double x, double y, int cell, std::uint32_t seed, int repeatX = 256, int repeatY = 256);

// Five octaves of noise(cell), cells 64 down to 4, each finer one weaker.
template <typename Noise>
double octaves(Noise noise) {
    double sum = 0, weight = 0.5, total = 0;
    for (int cell : {64, 32, 16, 8, 4}) {
        sum += noise(cell) * weight;
        total += weight;
        weight *= 0.6;
    }
    return sum / total;
}

// Five octaves of value noise, cells 64 down to 4; repeat must be a multiple of 64.
double fbm(double x, double y, std::uint32_t seed, int repeat = 256);

// 0 below edge0, 1 above edge1, a smooth S between.
double smoothStep(double edge0, double edge1, double v);
