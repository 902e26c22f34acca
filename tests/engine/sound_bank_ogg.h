// Small Ogg Vorbis banks for the sound bank's tests: encoded with the encoder that
// writes the game's banks, damaged in the ways a file on disk can be, and decoded
// whole from the stream's start as the reference for every other decode.
#pragma once

#include "engine/ogg_pages.h"
#include "engine/vorbis_reader.h"
#include "tools/assetgen/ogg_vorbis_encoder.h"

#include <gtest/gtest.h>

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

// Noise fills many pages.
inline std::vector<std::int16_t> noise(std::size_t frames) {
    std::vector<std::int16_t> values(frames);
    std::uint32_t state = 1;
    for (std::int16_t& value : values) {
        state = state * 1664525u + 1013904223u;
        value = static_cast<std::int16_t>(state >> 18);
    }
    return values;
}

inline MappedFile inMemory(const std::vector<std::uint8_t>& bytes) { return {bytes.data(), bytes.size()}; }

// Where each page of the file starts.
inline std::vector<std::size_t> oggPageStarts(const std::vector<std::uint8_t>& file) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at + 27 <= file.size();) {
        starts.push_back(at);
        const std::uint8_t segments = file[at + 26];
        std::size_t body = 0;
        for (std::uint8_t s = 0; s < segments; ++s) body += file[at + 27 + s];
        at += 27 + segments + body;
    }
    return starts;
}

// The file without some of the pages in its middle: still a stream of the same
// stated length, but its audio stops short.
inline std::vector<std::uint8_t> withoutMiddlePages(const std::vector<std::uint8_t>& file) {
    const std::vector<std::size_t> starts = oggPageStarts(file);
    EXPECT_GT(starts.size(), 8u) << "the stream needs pages to drop";
    std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(starts[3]));
    cut.insert(cut.end(), file.begin() + static_cast<std::ptrdiff_t>(starts[starts.size() - 2]), file.end());
    return cut;
}

// The file with its last page claiming `frames` frames, its checksum made to hold:
// every page is intact, but the audio ends before the stated length.
inline std::vector<std::uint8_t> withStatedFrames(std::vector<std::uint8_t> file, std::uint64_t frames) {
    const std::size_t last = oggPageStarts(file).back();
    for (int i = 0; i < 8; ++i) file[last + 6 + i] = static_cast<std::uint8_t>(frames >> (8 * i));
    const std::span<const std::uint8_t> page(file.data() + last, file.size() - last);
    const std::uint32_t checksum = oggPageChecksum(page);
    for (int i = 0; i < 4; ++i) file[last + 22 + i] = static_cast<std::uint8_t>(checksum >> (8 * i));
    return file;
}

// The whole stream decoded from its start: what the game's banks always held.
inline std::vector<std::int16_t> decodeFromStart(const std::vector<std::uint8_t>& file) {
    VorbisReader reader;
    EXPECT_TRUE(reader.open(inMemory(file)));
    std::vector<std::int16_t> values(reader.frames() * static_cast<std::uint64_t>(reader.channels()));
    EXPECT_TRUE(reader.decode(0, values));
    return values;
}
