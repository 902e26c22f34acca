/*
 * Decodes a whole bank file into one buffer of 16-bit values at once. It returns an error text, or
 * null when the buffer is filled. The file must match the generated channel count and length
 * exactly.
 */
#include "engine/sound_bank.h"

#include <mutex>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

struct StreamCloser {
    void operator()(stb_vorbis* stream) const { stb_vorbis_close(stream); }
};
using VorbisStream = std::unique_ptr<stb_vorbis, StreamCloser>;

// stb_vorbis rewrites one shared CRC table on every open and reads it while seeking
// for the stream's length, so the two bank threads take turns for that part; the
// long decoding runs in parallel.
std::mutex openingStreams;

VorbisStream openStream(const MappedFile& file, std::uint64_t& framesPerChannel) {
    const std::lock_guard lock(openingStreams);
    int error = 0;
    VorbisStream stream(stb_vorbis_open_memory(file.data, static_cast<int>(file.size), &error, nullptr));
    // A length of 0 is reported when the open fails.
    framesPerChannel = stream ? stb_vorbis_stream_length_in_samples(stream.get()) : 0;
    return stream;
}

}  // namespace

const char* decodeVorbisBank(const MappedFile& file, std::int32_t channels, std::int32_t expectedBytes,
                             std::unique_ptr<std::int16_t[]>& data) {
    std::uint64_t framesPerChannel = 0;
    const VorbisStream stream = openStream(file, framesPerChannel);
    if (!stream) {
        return "cannot be decoded";
    }
    const auto expectedValues = static_cast<std::uint64_t>(expectedBytes / 2);
    if (stb_vorbis_get_info(stream.get()).channels != channels ||
        static_cast<std::uint64_t>(channels) * framesPerChannel != expectedValues) {
        return "does not match the generated code";
    }
    data = std::make_unique_for_overwrite<std::int16_t[]>(expectedValues);
    std::uint64_t filled = 0;
    while (filled < expectedValues) {
        // stb_vorbis returns frames per channel, so filled advances by frames times channels
        // values.
        const int frames = stb_vorbis_get_samples_short_interleaved(stream.get(), channels, data.get() + filled,
                                                                    static_cast<int>(expectedValues - filled));
        if (frames == 0) {
            // A partly filled buffer is dropped, so on failure the caller never holds half a bank.
            data.reset();
            return "is truncated or corrupt";
        }
        filled += static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(channels);
    }
    return nullptr;
}
