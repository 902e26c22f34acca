#include "engine/vorbis_reader.h"

#include <mutex>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

// stb_vorbis rewrites one shared checksum table on every open and reads it while it
// looks for pages (the stream's length, a seek), so those steps take turns across
// all readers; the decoding itself runs side by side.
std::mutex checksumTable;

}  // namespace

void VorbisReader::Closer::operator()(stb_vorbis* stream) const { stb_vorbis_close(stream); }

bool VorbisReader::open(const MappedFile& file) {
    const std::lock_guard lock(checksumTable);
    int error = 0;
    stream.reset(stb_vorbis_open_memory(file.data, static_cast<int>(file.size), &error, nullptr));
    nextFrame = 0;
    return stream != nullptr;
}

std::int32_t VorbisReader::channels() const { return stb_vorbis_get_info(stream.get()).channels; }

std::uint64_t VorbisReader::frames() {
    const std::lock_guard lock(checksumTable);
    return stb_vorbis_stream_length_in_samples(stream.get());
}

bool VorbisReader::decode(std::uint64_t firstFrame, std::span<std::int16_t> out) {
    if (out.empty()) return true;
    if (!stream) return false;
    const int count = channels();
    if (firstFrame != nextFrame) {
        const std::lock_guard lock(checksumTable);
        if (stb_vorbis_seek(stream.get(), static_cast<unsigned int>(firstFrame)) == 0) return false;
    }
    // Until the stream stands somewhere known again.
    nextFrame = ~std::uint64_t{0};
    std::uint64_t filled = 0;
    while (filled < out.size()) {
        const int frames = stb_vorbis_get_samples_short_interleaved(stream.get(), count, out.data() + filled,
                                                                    static_cast<int>(out.size() - filled));
        if (frames == 0) return false;
        filled += static_cast<std::uint64_t>(frames) * static_cast<std::uint64_t>(count);
    }
    nextFrame = firstFrame + out.size() / static_cast<std::uint64_t>(count);
    return true;
}
