// The game's sounds: two banks decoded whole into memory, and the generated table
// that says where each sound lies in them.
#pragma once

#include <cstdint>

using SoundId = std::uint32_t;

struct SoundEntry {
    std::uint8_t channels;     // 1 in the mono bank, 2 in the stereo bank
    std::uint64_t valueCount;  // i16 values: frames x channels
    std::uint64_t byteOffset;  // start in the decoded data of its bank
    std::int16_t* samples;     // set when the bank is loaded
};
