/*
 * Encodes sounds into one Ogg Vorbis stream, then decodes that stream with stb_vorbis to check
 * that it reads back to its full stated length.
 */
#include "tools/assetgen/vorbis_bank.h"

#include "tools/assetgen/ogg_vorbis_encoder.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

std::vector<std::uint8_t> encodeVorbisBank(const std::vector<const Sound*>& sounds, int channels, int serial) {
    OggVorbisEncoder encoder(channels, serial);
    for (const Sound* sound : sounds) encoder.write(sound->data.data(), std::size_t(sound->frames()));
    return encoder.finish();
}

DecodedBank decodeVorbisBank(const std::vector<std::uint8_t>& file) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(file.data(), int(file.size()), &error, nullptr);
    if (!v) throw std::runtime_error("the written bank cannot be decoded");
    DecodedBank bank;
    bank.channels = stb_vorbis_get_info(v).channels;
    bank.frames = stb_vorbis_stream_length_in_samples(v);
    bank.data.resize(std::size_t(bank.frames) * bank.channels);
    std::size_t filled = 0;
    // A call may return fewer frames than asked, so the loop keeps reading; the request is clamped
    // to INT_MAX because the call takes its count of shorts as an int.
    while (filled < bank.data.size()) {
        int frames = stb_vorbis_get_samples_short_interleaved(v, bank.channels, bank.data.data() + filled,
                                                              int(std::min<std::size_t>(bank.data.size() - filled, INT_MAX)));
        if (frames <= 0) break;
        filled += std::size_t(frames) * bank.channels;
    }
    stb_vorbis_close(v);
    // A short decode throws only after the decoder is closed, so the decoder is not left open.
    if (filled != bank.data.size()) throw std::runtime_error("the written bank decodes short");
    return bank;
}
