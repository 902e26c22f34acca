// Writes interleaved samples at 44100 Hz as one Ogg Vorbis stream. The asset
// generator encodes its sound banks with it, and the sound bank's tests their
// small banks, so both go through the same encoder settings.
#pragma once

#include <vorbis/vorbisenc.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class OggVorbisEncoder {
public:
    // `serial` fixes the stream's serial number, so that runs repeat byte for byte.
    OggVorbisEncoder(int channels, int serial);
    ~OggVorbisEncoder();
    OggVorbisEncoder(const OggVorbisEncoder&) = delete;
    OggVorbisEncoder& operator=(const OggVorbisEncoder&) = delete;

    // Appends `frames` frames of interleaved values in -1 to 1.
    void write(const float* interleaved, std::size_t frames);
    // Ends the stream (its last granule position is the exact length) and hands
    // over the whole file.
    std::vector<std::uint8_t> finish();

private:
    void encodeWritten(int frames);
    void appendPage();

    int channels_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    ogg_page page_;
    std::vector<std::uint8_t> file_;
};
