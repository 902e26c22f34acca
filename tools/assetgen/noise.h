// Value noise for painting texel by texel: the same on every machine, and
// repeating every `repeat` texels so that pictures laid edge to edge join.
#pragma once

#include <cstdint>

// A random value in [0, 1] at each lattice point of cells `cell` texels wide.
double lattice(int x, int y, int cell, std::uint32_t seed, int repeatX = 256, int repeatY = 256);

// Smoothly interpolated lattice values; cell must divide repeatX and repeatY.
double valueNoise(double x, double y, int cell, std::uint32_t seed, int repeatX = 256, int repeatY = 256);

// Five octaves of value noise, cells 64 down to 4; repeat must be a multiple of 64.
double fbm(double x, double y, std::uint32_t seed, int repeat = 256);

// 0 below edge0, 1 above edge1, a smooth S between.
double smoothStep(double edge0, double edge1, double v);
