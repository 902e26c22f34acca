#include "tools/assetgen/picture.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <thread>

namespace {

// Paints the frame's picture into a surface `pad` texels larger on every side,
// scaled by `fit` about the object's position.
cairo_surface_t* paint(const FrameSpec& spec, std::uint64_t seed, int pad, double fit) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.width + 2 * pad, spec.height + 2 * pad);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_translate(cr, pad + spec.ox, pad + spec.oy);
    cairo_scale(cr, fit, fit);
    cairo_translate(cr, -spec.ox, -spec.oy);
    Canvas canvas{cr, spec.width, spec.height, spec.ox, spec.oy, spec.a, spec.b, spec.footprint, Rng{seed}};
    spec.paint(canvas);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

struct Bounds {
    double x0, y0, x1, y1;  // texels with visible alpha, in frame coordinates
};

Bounds visibleBounds(cairo_surface_t* surface, int pad) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    Bounds b{1e9, 1e9, -1e9, -1e9};
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) >= 16) {
                b = {std::min(b.x0, x - pad + 0.0), std::min(b.y0, y - pad + 0.0), std::max(b.x1, x - pad + 1.0),
                     std::max(b.y1, y - pad + 1.0)};
            }
    }
    return b;
}

// The largest scale (at most 1) about the position that keeps `b` one texel
// inside the frame; 1 where scaling cannot help.
double fitScale(const FrameSpec& spec, const Bounds& b) {
    double fit = 1;
    // Only a side that spills over limits the scale, and only if the position lies
    // on the frame's side of it.
    auto limit = [&fit](double origin, double reach, double allowed, bool spills) {
        if (spills && (reach - origin) * (allowed - origin) > 0) fit = std::min(fit, (allowed - origin) / (reach - origin));
    };
    limit(spec.ox, b.x0, 1, b.x0 < 1);
    limit(spec.ox, b.x1, spec.width - 1, b.x1 > spec.width - 1);
    limit(spec.oy, b.y0, 1, b.y0 < 1);
    limit(spec.oy, b.y1, spec.height - 1, b.y1 > spec.height - 1);
    return fit;
}

}  // namespace

Picture renderFrame(const FrameSpec& spec, std::uint64_t seed) {
    Picture picture;
    picture.width = spec.width;
    picture.height = spec.height;
    picture.rgba.assign(std::size_t(spec.width) * spec.height * 4, 0);
    if (!spec.paint) return picture;

    // A picture that would spill over its frame is drawn again, smaller about
    // its position, so that nothing is cut off at the frame's edge. Pictures
    // that fill their frames by design are drawn as they are.
    int pad = spec.extruded ? 0 : std::max(spec.width, spec.height) / 2;
    cairo_surface_t* surface = paint(spec, seed, pad, 1);
    if (pad) {
        const double fit = fitScale(spec, visibleBounds(surface, pad));
        if (fit < 1) {
            cairo_surface_destroy(surface);
            surface = paint(spec, seed, 0, fit);
            pad = 0;
        }
    }

    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < spec.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y + pad) * stride) + pad;
        for (int x = 0; x < spec.width; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            std::uint8_t* out = &picture.rgba[(std::size_t(y) * spec.width + x) * 4];
            if (a == 0) continue;
            auto straight = [a](std::uint32_t c) { return std::uint8_t(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a)); };
            out[0] = straight((p >> 16) & 0xff);
            out[1] = straight((p >> 8) & 0xff);
            out[2] = straight(p & 0xff);
            out[3] = std::uint8_t(a);
        }
    }
    cairo_surface_destroy(surface);
    return picture;
}

void parallelFor(int count, void (*job)(int, void*), void* context) {
    std::atomic<int> nextIndex{0};
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i = nextIndex++; i < count; i = nextIndex++) job(i, context);
        });
    for (std::thread& w : workers) w.join();
}
