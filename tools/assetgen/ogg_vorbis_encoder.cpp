/*
 * Encodes float samples into one Ogg Vorbis stream that is kept in memory. The constructor sets up
 * a VBR encoder at a fixed rate and quality, then pushes the three header packets and flushes them
 * onto their own pages. write splits the interleaved input into per-channel buffers in chunks, and
 * encodeWritten runs libvorbis's block, analysis and bitrate loop, which moves each finished page
 * into file_ through page_. finish marks the end of the stream, flushes the remaining pages and
 * moves the bytes out, so it belongs after the last write.
 */
#include "tools/assetgen/ogg_vorbis_encoder.h"

#include <algorithm>
#include <stdexcept>

namespace {
// The rate handed to libvorbis. Input to write is taken to be at this rate, and nothing here
// resamples it.
constexpr long sampleRate = 44100;
// The VBR quality on libvorbis's scale, which runs from -0.1 to 1.
constexpr float quality = 0.4f;
// The most frames given to one vorbis_analysis_buffer call. For example, 10000 frames go in as
// 4096, 4096 and 1808.
constexpr std::size_t chunkFrames = 4096;
}  // namespace

OggVorbisEncoder::OggVorbisEncoder(int channels, int serial) : channels_(channels) {
    vorbis_info_init(&info_);
    // info_ is cleared here because a constructor that throws never runs the destructor.
    if (vorbis_encode_init_vbr(&info_, channels, sampleRate, quality) != 0) {
        vorbis_info_clear(&info_);
        throw std::runtime_error("vorbis encoder set-up failed");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, serial);

    ogg_packet header, commentHeader, codeHeader;
    // The identification, comment and codebook headers can only be made once the analysis state
    // exists, so this call must follow vorbis_analysis_init.
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &commentHeader);
    ogg_stream_packetin(&stream_, &codeHeader);
    // The headers stand on pages of their own, before any audio.
    while (ogg_stream_flush(&stream_, &page_) != 0) appendPage();
}

OggVorbisEncoder::~OggVorbisEncoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
}

void OggVorbisEncoder::write(const float* interleaved, std::size_t frames) {
    for (std::size_t start = 0; start < frames; start += chunkFrames) {
        const std::size_t count = std::min(chunkFrames, frames - start);
        // The buffer comes back planar, with one float array per channel, each holding at least
        // count frames.
        float** buffer = vorbis_analysis_buffer(&dsp_, int(count));
        // Deinterleaves the input. Frame start+i of channel c sits at index (start+i)*channels_+c,
        // so with 2 channels, frame 5 of channel 1 is at index 11.
        for (std::size_t i = 0; i < count; ++i)
            for (int c = 0; c < channels_; ++c) buffer[c][i] = interleaved[(start + i) * channels_ + c];
        encodeWritten(int(count));
    }
}

std::vector<std::uint8_t> OggVorbisEncoder::finish() {
    // The remaining blocks drain through the same loop after the end mark.
    encodeWritten(0);  // 0 marks the end of the stream
    while (ogg_stream_flush(&stream_, &page_) != 0) appendPage();
    // file_ is moved out, so the encoder no longer holds the bytes.
    return std::move(file_);
}

void OggVorbisEncoder::encodeWritten(int frames) {
    vorbis_analysis_wrote(&dsp_, frames);
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
        // No packet is taken here; bitrate management hands the packets out below.
        vorbis_analysis(&block_, nullptr);
        vorbis_bitrate_addblock(&block_);
        ogg_packet packet;
        // ogg_stream_pageout only yields a page once one is full, so pages leave as they fill. The
        // partial last page waits for the flush in finish.
        while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
            ogg_stream_packetin(&stream_, &packet);
            while (ogg_stream_pageout(&stream_, &page_) != 0) appendPage();
        }
    }
}

void OggVorbisEncoder::appendPage() {
    // Each Ogg page is stored as its header immediately followed by its body.
    file_.insert(file_.end(), page_.header, page_.header + page_.header_len);
    file_.insert(file_.end(), page_.body, page_.body + page_.body_len);
}
