#include "engine/sound_bank.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

const char* decodeVorbisBank(const MappedFile& file, std::int32_t channels, std::int32_t expectedBytes,
                             std::unique_ptr<std::int16_t[]>& data) {
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_memory(file.data, static_cast<int>(file.size), &error, nullptr);
    if (stream == nullptr) {
        return "cannot be decoded";
    }
    const auto streamChannels = static_cast<std::int32_t>(stb_vorbis_get_info(stream).channels);
    const std::uint64_t streamValues =
        static_cast<std::uint64_t>(channels) * stb_vorbis_stream_length_in_samples(stream);
    const auto expectedValues = static_cast<std::uint64_t>(expectedBytes / 2);
    if (streamChannels != channels || streamValues != expectedValues) {
        stb_vorbis_close(stream);
        return "does not match the generated code";
    }
    data = std::make_unique_for_overwrite<std::int16_t[]>(expectedValues);
    std::uint64_t filled = 0;
    while (filled < expectedValues) {
        const int frames = stb_vorbis_get_samples_short_interleaved(stream, channels, data.get() + filled,
                                                                    static_cast<int>(expectedValues - filled));
        if (frames == 0) {
            stb_vorbis_close(stream);
            data.reset();
            return "is truncated or corrupt";
        }
        filled += static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(channels);
    }
    stb_vorbis_close(stream);
    return nullptr;
}
