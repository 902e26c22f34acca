#include "tools/assetgen/wreckage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tools/assetgen/noise.h"

namespace {

struct Point {
    double x, y;
};

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The boxes' convex hull, so that the scorch fills the notches of a stepped
// ground plan instead of following its steps.
std::vector<Point> convexHull(std::span<const Box> boxes) {
    std::vector<Point> corners;
    for (const Box& b : boxes) corners.insert(corners.end(), {{b.x0, b.y0}, {b.x1, b.y0}, {b.x0, b.y1}, {b.x1, b.y1}});
    std::sort(corners.begin(), corners.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Point> hull(2 * corners.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {  // one chain, then back along the other
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
        hull[k++] = corners[i];
    }
    for (std::size_t i = corners.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
        hull[k++] = corners[i];
    }
    hull.resize(k - 1);
    return hull;
}

// Distance from the hull's outline, negative inside it.
double signedDistance(const std::vector<Point>& hull, Point p) {
    bool inside = true;
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Point a = hull[i], b = hull[(i + 1) % hull.size()];
        inside = inside && cross(a, b, p) >= 0;
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        nearest = std::min(nearest, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
    }
    return inside ? -nearest : nearest;
}

Point centreOf(const std::vector<Point>& hull) {
    Point sum{0, 0};
    for (const Point& p : hull) sum = {sum.x + p.x / hull.size(), sum.y + p.y / hull.size()};
    return sum;
}

constexpr int scorchRepeat = 512;  // wider than any frame: the noise never repeats on one

std::uint32_t channel(double v) { return std::uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

}  // namespace

void scorchedGround(Canvas& c, std::span<const Box> ground, const ScorchLook& look) {
    const std::vector<Point> hull = convexHull(ground);
    const Point centre = centreOf(hull);
    const std::uint32_t seed = c.rng.next() % 100000;
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
    unsigned char* data = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    for (int y = 0; y < c.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < c.width; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // The outline: the hull pushed out by a reach that swells and shrinks
            // round it, with tongues of soot thrown out from the middle, torn by
            // finer noise.
            const double ux = px - centre.x, uy = py - centre.y, length = std::max(1.0, std::hypot(ux, uy));
            const double around = 48 + 40 * ux / length, across = 48 + 40 * uy / length;  // the direction, as a point on a circle
            const double tongue = std::pow(valueNoise(around, across, 8, seed + 4, scorchRepeat, scorchRepeat), 3);
            const double reach = look.spill * (0.3 + 1.4 * valueNoise(px, py, 64, seed, scorchRepeat, scorchRepeat) + 2.2 * tongue);
            const double torn = look.fade * 1.8 * (fbm(px, py, seed + 1, scorchRepeat) - 0.5);
            const double e = signedDistance(hull, {px, py}) - reach - torn;
            const double border = std::min({px, py, c.width - px, c.height - py});
            const double alpha = 0.95 * (1 - smoothStep(-0.2 * look.fade, look.fade, e)) * smoothStep(1.5, 6, border);
            if (alpha <= 0) continue;
            // Soot in the middle, scorched earth toward the edge, grey ash in drifts.
            const double inner = smoothStep(-36, 0.4 * look.fade, e);
            Colour colour = mix(look.soot, look.earth, inner);
            colour = mix(colour, look.ash, 0.4 * (1 - inner) * smoothStep(0.55, 0.7, fbm(px, py, seed + 2, scorchRepeat)));
            // The lip of thrown-up earth, lit where it faces the light in the north-west.
            const double lip = std::exp(-std::pow((e + 0.1 * look.fade) / (0.3 * look.fade), 2));
            const double lit = -(ux + uy) / (length * M_SQRT2);
            colour = shade(colour, 1 + look.lip * lip * (0.5 + 0.5 * lit) - 0.12 * (1 - lip) * valueNoise(px, py, 8, seed + 3, scorchRepeat, scorchRepeat));
            row[x] = channel(alpha) << 24 | channel(colour.r * alpha) << 16 | channel(colour.g * alpha) << 8 | channel(colour.b * alpha);
        }
    }
    cairo_surface_mark_dirty(layer);
    cairo_set_source_surface(c.cr, layer, 0, 0);
    cairo_paint(c.cr);
    cairo_surface_destroy(layer);
}

void thrownDebris(Canvas& c, std::span<const Box> ground, const ScorchLook& look, int count, Colour stone) {
    const std::vector<Point> hull = convexHull(ground);
    for (int placed = 0, tries = 0; placed < count && tries < count * 40; ++tries) {
        const double x = c.rng.range(6, c.width - 6), y = c.rng.range(6, c.height - 6);
        const double d = signedDistance(hull, {x, y});
        if (d < 0.3 * look.spill || d > look.spill + look.fade) continue;
        const double r = c.rng.range(1.2, 3.2) * (1.2 - d / (look.spill + look.fade));
        blobPath(c.cr, c.rng, x, y, r * 1.2, r * 0.8, 5, 0.3);
        cairo_save(c.cr);
        castShadow(c.cr, 1.5, 0.5);
        cairo_restore(c.cr);
        roundFillStroke(c.cr, shade(stone, c.rng.range(0.7, 1.15)), shade(stone, 0.35), 0.7, 0.3);
        ++placed;
    }
}
