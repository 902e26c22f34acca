// A ring of the master's output frames for a listener on another thread (the video
// capture). The audio thread writes and never waits: frames that do not fit are
// counted as dropped.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

struct StereoFrame {
    float left;
    float right;
};

struct OutputTap {
    std::vector<StereoFrame> ring;
    std::atomic<std::uint64_t> written{0};  // advanced by the writer only
    std::atomic<std::uint64_t> framesRead{0};  // advanced by the reader only (read names the operation)
    std::atomic<std::uint64_t> dropped{0};

    // Sizes the ring; call while the tap is not installed.
    void reset(std::uint64_t frames);
    // interleaved holds 2 x count values.
    void write(const float* interleaved, std::uint64_t count);
    std::uint64_t read(StereoFrame* out, std::uint64_t count);
};
