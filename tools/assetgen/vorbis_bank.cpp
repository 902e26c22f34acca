#include "tools/assetgen/vorbis_bank.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> encodeVorbisBank(const std::vector<const Sound*>& sounds, int channels, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, 0.4f) != 0) throw std::runtime_error("vorbis encoder setup failed");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::vector<std::uint8_t> out;
    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) appendPage(out, page);

    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) appendPage(out, page);
            }
        }
    };
    constexpr int chunk = 4096;
    for (const Sound* sound : sounds) {
        const int frames = sound->frames();
        for (int start = 0; start < frames; start += chunk) {
            const int n = std::min(chunk, frames - start);
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = sound->data[std::size_t(start + i) * channels + c];
            vorbis_analysis_wrote(&dsp, n);
            drain();
        }
    }
    vorbis_analysis_wrote(&dsp, 0);  // end of stream: the last granule position is the exact length
    drain();
    while (ogg_stream_flush(&stream, &page)) appendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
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
    while (filled < bank.data.size()) {
        int frames = stb_vorbis_get_samples_short_interleaved(v, bank.channels, bank.data.data() + filled,
                                                              int(std::min<std::size_t>(bank.data.size() - filled, INT_MAX)));
        if (frames <= 0) break;
        filled += std::size_t(frames) * bank.channels;
    }
    stb_vorbis_close(v);
    if (filled != bank.data.size()) throw std::runtime_error("the written bank decodes short");
    return bank;
}
