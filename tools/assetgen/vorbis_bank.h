// Writes a bank of sounds as one Ogg Vorbis stream and reads it back the way the
// game does, so the generated table holds the decoded sizes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/synth.h"

// Encodes the sounds back to back; `serial` fixes the stream's serial number.
std::vector<std::uint8_t> encodeVorbisBank(const std::vector<const Sound*>& sounds, int channels, int serial);

struct DecodedBank {
    int channels = 0;
    std::int64_t frames = 0;         // the stream's stated length per channel
    std::vector<std::int16_t> data;  // every decoded value
};

DecodedBank decodeVorbisBank(const std::vector<std::uint8_t>& file);
