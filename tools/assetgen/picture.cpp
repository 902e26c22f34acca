/*
 * Renders one frame spec through Cairo into a straight-alpha RGBA8 Picture, and spreads indexed
 * jobs over a few threads. renderFrame allocates a zeroed picture, then has paint create an ARGB32
 * surface with round joins and caps and run the spec's painter with an Rng seeded from the given
 * seed. It then converts every pixel from Cairo's premultiplied 32-bit words to straight RGBA
 * bytes. parallelFor lets its threads claim indices from one shared atomic counter, so jobs finish
 * in no fixed order.
 */
#include "tools/assetgen/picture.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// Paints the frame's picture at full size; whatever a painter draws past the
// frame's edge is lost, which the generator's checks report.
cairo_surface_t* paint(const FrameSpec& spec, std::uint64_t seed) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.width, spec.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The Rng is built from the seed alone, so the same spec and seed give the same random details
    // on every run.
    Canvas canvas{cr, spec.width, spec.height, spec.ox, spec.oy, spec.a, spec.b, spec.footprint, Rng{seed}};
    // cr is destroyed right after the painter returns, so a painter must not keep the context.
    spec.paint(canvas);
    cairo_destroy(cr);
    // Cairo requires a flush before its pixel data is read directly.
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace

Picture renderFrame(const FrameSpec& spec, std::uint64_t seed) {
    Picture picture;
    picture.width = spec.width;
    picture.height = spec.height;
    // Zero-filled, so transparent pixels and frames without a painter come out as 0,0,0,0.
    picture.rgba.assign(std::size_t(spec.width) * spec.height * 4, 0);
    if (!spec.paint) return picture;

    cairo_surface_t* surface = paint(spec, seed);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < spec.height; ++y) {
        // Rows are addressed by Cairo's stride, which may be wider than width*4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < spec.width; ++x) {
            std::uint32_t p = row[x];
            // ARGB32 stores each pixel as a native 32-bit word with alpha in the top byte, so
            // reading whole words gets the channels right on either byte order.
            std::uint32_t a = p >> 24;
            std::uint8_t* out = &picture.rgba[(std::size_t(y) * spec.width + x) * 4];
            // Fully transparent pixels keep their zeros, which also keeps straight from dividing
            // by zero.
            if (a == 0) continue;
            // Un-premultiplies with rounding. For c=64 and a=128, (16320+64)/128 = 128. The min
            // catches results that would round past 255.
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
    // hardware_concurrency may report 0, and the clamp turns that into one thread. Four threads is
    // the most used.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            // Each nextIndex++ is one atomic increment, so every index below count is claimed by
            // exactly one thread. A thread stops at the first index it draws that is at or past
            // count.
            for (int i = nextIndex++; i < count; i = nextIndex++) job(i, context);
        });
    for (std::thread& w : workers) w.join();
}
