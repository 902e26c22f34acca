/*
 * Two xorshift generators over file-level state words, and a stateless hash of a position and a
 * seed; seedRandom rebuilds only the 128-bit state, from that hash.
 */
#include "engine/random.h"

namespace {
std::uint32_t s128[4] = {123456789u, 362436069u, 521288629u, 393894966u};
std::uint32_t s96[3] = {123456789u, 362436069u, 521288629u};
}  // namespace

std::uint32_t xorshift128() {
    const std::uint32_t t = s128[0] ^ (s128[0] << 11);
    s128[0] = s128[1];
    s128[1] = s128[2];
    s128[2] = s128[3];
    s128[3] = s128[3] ^ (s128[3] >> 19) ^ t ^ (t >> 8);
    return s128[3];
}

std::uint32_t xorshift96() {
    const std::uint32_t s = s96[0] ^ (s96[0] << 16);
    const std::uint32_t u = s ^ (s >> 5);
    const std::uint32_t t = u ^ (u << 1);
    s96[0] = s96[1];
    s96[1] = s96[2];
    s96[2] = t ^ s96[0] ^ s96[1];
    return s96[2];
}

std::uint32_t hashU32Pair(std::uint32_t position, std::uint32_t seed) {
    std::uint32_t m = position * 0xB5297A4Du + seed;
    m ^= m >> 8;
    m += 0x68E31DA4u;
    m ^= m << 8;
    m *= 0x1B56C4E9u;
    return m ^ (m >> 8);
}

void seedRandom(std::uint32_t seed) {
    // Each word is made odd so the state is never all zero, a state in which xorshift would give
    // only zeros.
    for (std::uint32_t i = 0; i < 4; ++i) s128[i] = hashU32Pair(i + 1, seed) | 1u;
}
