// Reading the generated asset files the way the game does.
#pragma once

#include <lz4.h>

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
