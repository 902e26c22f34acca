// One open Ogg Vorbis file in memory, decoded a stretch at a time into interleaved
// 16-bit values. A reader is used by one thread at a time; readers of the same file
// share nothing, so threads decode side by side, each with its own.
#pragma once

#include "engine/platform.h"

#include <cstdint>
#include <memory>
#include <span>

struct stb_vorbis;

class VorbisReader {
public:
    // False when the file is not an Ogg Vorbis stream. The file stays mapped while the reader is open.
    bool open(const MappedFile& file);
    std::int32_t channels() const;
    // The stream's stated length in frames, from its last page.
    std::uint64_t frames();
    // Fills out, whole frames, with the stream from firstFrame on: the same values a
    // decode from the stream's start gives there. False when the stream ends or breaks
    // first, or was never opened.
    bool decode(std::uint64_t firstFrame, std::span<std::int16_t> out);

private:
    struct Closer {
        void operator()(stb_vorbis* stream) const;
    };
    std::unique_ptr<stb_vorbis, Closer> stream;
    std::uint64_t nextFrame = 0;  // where the stream stands: a decode from here needs no seek
};
