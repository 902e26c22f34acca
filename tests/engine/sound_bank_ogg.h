// Encodes small Ogg Vorbis banks for the sound bank's tests, with the encoder
// that writes the game's banks.
#pragma once

#include "tools/assetgen/ogg_vorbis_encoder.h"

#include <cstdint>
#include <vector>

// interleaved holds frames x channels values at 44100 Hz.
inline std::vector<std::uint8_t> encodeOggVorbis(const std::vector<std::int16_t>& interleaved, int channels) {
    std::vector<float> values(interleaved.size());
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = float(interleaved[i]) / 32768.0f;
    OggVorbisEncoder encoder(channels, 1);
    encoder.write(values.data(), values.size() / std::size_t(channels));
    return encoder.finish();
}
