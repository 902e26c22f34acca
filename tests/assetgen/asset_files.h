// Reading the generated asset files the way the game does.
#pragma once

#include <lz4.h>

#include "content/atlas.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string gameFile(const char* name) { return std::string(BRIMFALL_GAME_DIR) + "/" + name; }

// Decodes a raw LZ4 block into `size` bytes; returns the decoder's result.
inline int decodeLz4(const std::vector<std::uint8_t>& block, std::vector<std::uint8_t>& out, int size) {
    out.assign(std::size_t(size), 0);
    return LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(out.data()),
                               int(block.size()), size);
}

// The decoded texture atlas, read once.
inline const std::vector<std::uint8_t>& atlasTexels() {
    static const std::vector<std::uint8_t> texels = [] {
        std::vector<std::uint8_t> out;
        decodeLz4(readFile(gameFile("textures.lz4")), out, 4 * 2048 * 2048 * 4);
        return out;
    }();
    return texels;
}

// A texel of a frame's trimmed rectangle; x and y may reach into its margin.
inline const std::uint8_t* texel(const AtlasSprite& s, int x, int y) {
    return &atlasTexels()[(std::size_t(s.layer) * 2048 * 2048 + std::size_t(s.atlasY + y) * 2048 + s.atlasX + x) * 4];
}

// Alpha of the untrimmed picture at (x, y): 0 outside the trimmed rectangle.
inline int sourceAlpha(const AtlasSprite& s, int x, int y) {
    x -= s.trimX;
    y -= s.trimY;
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    return texel(s, x, y)[3];
}

// The frames that nothing in the game reaches: 1 x 1 and transparent.
inline bool unreached(int index) {
    constexpr int ranges[][2] = {{41, 42},   {49, 50},   {146, 146}, {154, 154}, {231, 231}, {279, 279}, {292, 292},
                                 {294, 296}, {356, 357}, {402, 407}, {419, 423}, {425, 426}, {442, 443}, {464, 465},
                                 {484, 495}, {507, 507}, {509, 510}, {551, 554}, {585, 587}, {606, 606}, {654, 657},
                                 {666, 668}, {710, 723}, {725, 725}, {809, 809}, {818, 828}, {845, 846}, {864, 869}};
    for (const auto& r : ranges)
        if (index >= r[0] && index <= r[1]) return true;
    return false;
}
