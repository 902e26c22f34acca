// The program-wide random source and the recruit-name generator. Both start from
// fixed words and are never reseeded, so a run repeats for the same calls.
#pragma once

#include <cstdint>

std::uint32_t xorshift128();
std::uint32_t xorshift96();
void seedRandom(std::uint32_t seed);
std::uint32_t hashU32Pair(std::uint32_t position, std::uint32_t seed);

// A draw as a float in [0, 1]: 0 gives 0 and 4294967295 exactly 1.
inline float unitFloat(std::uint32_t value) { return static_cast<float>(static_cast<double>(value) / 4294967295.0); }
inline float randomUnit() { return unitFloat(xorshift128()); }
