#include "tools/assetgen/wreckage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/noise.h"

namespace {

struct Point {
    double x, y;
};

// Distance from a box's outline, negative inside it.
double boxDistance(const Box& b, Point p) {
    const double qx = std::abs(p.x - b.centreX()) - b.width() / 2, qy = std::abs(p.y - b.centreY()) - b.height() / 2;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0);
}

// How far the notches between the boxes of a stepped plan fill in, rounded (texels).
constexpr double notchFill = 32;

// Distance from the outline of the boxes taken together, negative inside: the
// notches between them filled in, so that the scorch does not follow their steps.
double groundDistance(std::span<const Box> ground, Point p) {
    double d = boxDistance(ground.front(), p);
    for (const Box& b : ground.subspan(1)) {
        const double e = boxDistance(b, p), h = std::max(notchFill - std::abs(d - e), 0.0) / notchFill;
        d = std::min(d, e) - h * h * notchFill / 4;
    }
    return d;
}

// The middle of the ground, each box weighing by its area.
Point centreOf(std::span<const Box> ground) {
    Point sum{0, 0};
    double area = 0;
    for (const Box& b : ground) {
        const double a = b.width() * b.height();
        sum = {sum.x + b.centreX() * a, sum.y + b.centreY() * a};
        area += a;
    }
    return {sum.x / area, sum.y / area};
}

constexpr int scorchRepeat = 512;  // wider than any frame: the noise never repeats on one

// What the scorch of one frame is drawn from.
struct ScorchField {
    std::span<const Box> ground;
    const ScorchLook& look;
    Point centre;
    int width, height;
    std::uint32_t seed;
    double noise(double x, double y, int cell, std::uint32_t salt) const {
        return valueNoise(x, y, cell, seed + salt, scorchRepeat, scorchRepeat);
    }
};

// Where a texel lies: how far outside the ground itself, and how far outside the
// scorch's outline (both negative inside).
struct Place {
    double ground, outline;
};

// The outline is the ground's, bent out of its straight lines, pushed out by a
// reach that swells and shrinks round it, with tongues of soot thrown out from
// the middle, torn by finer noise, and drawn in raggedly where it would run into
// the frame's edge.
Place placeOf(const ScorchField& f, double px, double py) {
    const ScorchLook& look = f.look;
    const double ux = px - f.centre.x, uy = py - f.centre.y, length = std::max(1.0, std::hypot(ux, uy));
    const double tongue = std::pow(f.noise(48 + 40 * ux / length, 48 + 40 * uy / length, 8, 4), 3);  // by direction only
    const double reach = look.warp + look.spill * (0.2 + 2.4 * f.noise(px, py, 32, 0) + 2.2 * tongue);
    const double torn = look.fade * 1.8 * (fbm(px, py, f.seed + 1, scorchRepeat) - 0.5);
    const Point bent{px + look.warp * (2 * f.noise(px, py, 32, 5) - 1), py + look.warp * (2 * f.noise(px, py, 32, 6) - 1)};
    const double border = std::min({px, py, f.width - px, f.height - py});
    const double drawnIn = std::max(0.0, look.fade + 2 + 16 * (f.noise(px, py, 16, 7) - 0.5) - border);
    const double d = groundDistance(f.ground, bent);
    return {d + torn, d - reach - torn + drawnIn};
}

// Soot over the ground itself, scorched earth beyond it, grey ash in drifts, and
// the lip of thrown-up earth along the edge, lit where it faces the light in the
// north-west.
Colour colourOf(const ScorchField& f, double px, double py, Place place) {
    const ScorchLook& look = f.look;
    const double inner = smoothStep(-12, look.warp + look.spill, place.ground);
    Colour colour = mix(look.soot, look.earth, inner);
    colour = mix(colour, look.ash, 0.4 * (1 - inner) * smoothStep(0.55, 0.7, fbm(px, py, f.seed + 2, scorchRepeat)));
    const double lip = std::exp(-std::pow((place.outline + 0.1 * look.fade) / (0.3 * look.fade), 2));
    const double ux = px - f.centre.x, uy = py - f.centre.y;
    const double lit = -(ux + uy) / (std::max(1.0, std::hypot(ux, uy)) * M_SQRT2);
    return shade(colour, 1 + look.lip * lip * (0.5 + 0.5 * lit) - 0.12 * (1 - lip) * f.noise(px, py, 8, 3));
}

std::uint32_t channel(double v) { return std::uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

void scorchedGround(Canvas& c, std::span<const Box> ground, const ScorchLook& look) {
    const ScorchField field{ground, look, centreOf(ground), c.width, c.height, c.rng.next()};
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
    unsigned char* data = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    for (int y = 0; y < c.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < c.width; ++x) {
            const double px = x + 0.5, py = y + 0.5, border = std::min({px, py, c.width - px, c.height - py});
            const Place place = placeOf(field, px, py);
            const double alpha = 0.95 * (1 - smoothStep(-0.2 * look.fade, look.fade, place.outline)) * smoothStep(1.5, 12, border);
            if (alpha <= 0) continue;
            const Colour colour = colourOf(field, px, py, place);  // premultiplied below, as Cairo keeps it
            row[x] = channel(alpha) << 24 | channel(colour.r * alpha) << 16 | channel(colour.g * alpha) << 8 | channel(colour.b * alpha);
        }
    }
    cairo_surface_mark_dirty(layer);
    cairo_set_source_surface(c.cr, layer, 0, 0);
    cairo_paint(c.cr);
    cairo_surface_destroy(layer);
}

void thrownDebris(Canvas& c, std::span<const Box> ground, const ScorchLook& look, int count, Colour stone) {
    for (int placed = 0, tries = 0; placed < count && tries < count * 40; ++tries) {
        const double x = c.rng.range(6, c.width - 6), y = c.rng.range(6, c.height - 6);
        const double d = groundDistance(ground, {x, y});
        const double reach = look.warp + look.spill + look.fade;
        if (d < 0.3 * reach || d > reach) continue;
        const double r = c.rng.range(1.2, 3.2) * (1.2 - d / reach);
        blobPath(c.cr, c.rng, x, y, r * 1.2, r * 0.8, 5, 0.3);
        cairo_save(c.cr);
        castShadow(c.cr, 1.5, 0.5);
        cairo_restore(c.cr);
        roundFillStroke(c.cr, shade(stone, c.rng.range(0.7, 1.15)), shade(stone, 0.35), 0.7, 0.3);
        ++placed;
    }
}
