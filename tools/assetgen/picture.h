// A rendered picture in straight (not premultiplied) RGBA8, rows from the top.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/frame_spec.h"

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint8_t alpha(int x, int y) const { return rgba[(std::size_t(y) * width + x) * 4 + 3]; }
};

// Draws one frame with its painter; the seed makes its random details repeatable.
Picture renderFrame(const FrameSpec& spec, std::uint64_t seed);

// Runs job(i) for i in [0, count) on a few threads; each job writes only its own slot.
void parallelFor(int count, void (*job)(int, void*), void* context);

template <typename F>
void parallelFor(int count, F& job) {
    parallelFor(count, [](int i, void* c) { (*static_cast<F*>(c))(i); }, &job);
}
