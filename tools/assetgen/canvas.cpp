/*
 * Deterministic random numbers, colour arithmetic, path builders and fills that shade shapes as if
 * lit from the top-left of the picture. A shape is first laid down as the current path
 * (ellipsePath, roundRectPath, blobPath), then a fill consumes it: fillStroke, litFillStroke and
 * roundFillStroke fill while keeping the path, then stroke it away, while castShadow paints
 * beneath and hands the path back. towardLight turns the fixed device-space light into the current
 * user space, so rotated drawings stay lit from the same side. lobedShadow grades its fill with a
 * mesh pattern drawn at four times the resolution and scaled back down.
 */
#include "tools/assetgen/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// Advances the state by a fixed step, mixes a copy with shifts and multiplies, and returns the
// high 32 bits of the 64-bit result; the same seed always gives the same sequence.
std::uint32_t Rng::next() {
    // splitmix64: fast, and the same stream on every machine
    state += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// Dividing by 2^32 keeps the result in [0, 1): the largest next(), 4294967295, gives just under 1.
double Rng::uniform() { return next() / 4294967296.0; }

// Each call consumes one number, so the order of calls fixes every later value; range(-3, 3) with
// uniform() at 0.5 gives 0.
double Rng::range(double low, double high) { return low + (high - low) * uniform(); }

// Scales channels to cairo's 0..1 range without clamping, e.g. rgb(255, 0, 0) gives {1, 0, 0}.
Colour rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// Linear interpolation: t = 0 gives a and t = 1 gives b; t is not clamped.
Colour mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Factors up to 1 darken by scaling each channel (0.72 keeps 72%); above 1 they blend toward white
// by factor - 1, so 1.2 moves a fifth of the way, and anything from 2 upward gives white.
Colour shade(Colour c, double factor) {
    if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor};
    double t = factor - 1;
    return mix(c, {1, 1, 1}, std::min(t, 1.0));
}

void setColour(cairo_t* cr, Colour c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// A unit circle under a scale; the path is kept in device space, so restoring the matrix keeps the
// ellipse. Radii are floored at 0.01 so the scale stays invertible.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The radius is clamped to half the shorter side, so corners never overlap: w = 4 with r = 3
// becomes r = 2, a fully rounded end. Arcs run clockwise from the top-right corner.
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// Fill keeps the path so the stroke follows the same outline; the stroke then clears it.
void fillStroke(cairo_t* cr, Colour fill, Colour line, double lineWidth) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

// Alpha falls from full at the centre to 75% halfway out and to zero at the edge; the scale makes
// the falloff elliptical.
void softBlob(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// A steeper falloff than softBlob: 45% of alpha at 35% of the radius, then fading to zero at the
// edge.
void glow(cairo_t* cr, double cx, double cy, double radius, Colour c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

using Point = std::array<double, 2>;

// The points of blobPath's outline, the first repeated at the end.
std::vector<Point> blobOutline(Rng& rng, double cx, double cy, double rx, double ry, int lobes, double wobble) {
    // Each lobe gets a radius factor in [1 - wobble, 1 + wobble).
    std::vector<double> radius(lobes);
    for (double& r : radius) r = 1 + rng.range(-wobble, wobble);
    // Six points per lobe plus one to close: six lobes give 36 steps and 37 points.
    const int steps = lobes * 6;
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double pos = t * lobes;
        // At the last point pos equals lobes, and the modulo wraps it to lobe 0, matching the
        // first point.
        int k = static_cast<int>(pos) % lobes;
        double f = pos - std::floor(pos);
        // Cosine easing between neighbouring lobe radii: halfway between them (f = 0.5) gives
        // their average, with flat spots at each lobe.
        double s = (1 - std::cos(f * M_PI)) / 2;
        double r = radius[k] * (1 - s) + radius[(k + 1) % lobes] * s;
        double angle = t * 2 * M_PI;
        points.push_back({cx + std::cos(angle) * rx * r, cy + std::sin(angle) * ry * r});
    }
    return points;
}

// Expects a non-empty outline; the new sub-path lets several blobs share one path without joining
// lines.
void outlinePath(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points.front()[0], points.front()[1]);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i][0], points[i][1]);
    cairo_close_path(cr);
}

// A four-cornered patch of a mesh pattern, black of each corner's alpha between them.
void blackPatch(cairo_pattern_t* mesh, const std::array<Point, 4>& corners, const std::array<double, 4>& alphas) {
    // Only alpha varies, since the mesh is drawn into an alpha-only surface and used as a mask.
    cairo_mesh_pattern_begin_patch(mesh);
    cairo_mesh_pattern_move_to(mesh, corners[0][0], corners[0][1]);
    for (int k = 1; k < 4; ++k) cairo_mesh_pattern_line_to(mesh, corners[k][0], corners[k][1]);
    for (int k = 0; k < 4; ++k) cairo_mesh_pattern_set_corner_color_rgba(mesh, unsigned(k), 0, 0, 0, alphas[k]);
    cairo_mesh_pattern_end_patch(mesh);
}

// Fills an outline with a mesh pattern as smoothly as with a gradient. A mesh is
// rasterised without antialiasing, each texel from one point of its patch: drawn four
// times as fine and scaled down, it shows no steps.
void fillFinely(cairo_t* cr, cairo_pattern_t* mesh, const std::vector<Point>& outline) {
    constexpr int fine = 4;
    cairo_surface_t* target = cairo_get_target(cr);
    // Takes its size from the target's image dimensions, so cr must draw into an image surface.
    cairo_surface_t* fineSurface = cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(target) * fine,
                                                              cairo_image_surface_get_height(target) * fine);
    cairo_t* fineCr = cairo_create(fineSurface);
    cairo_matrix_t userToDevice;
    // Puts cr's transform behind a fourfold scale, so the outline lands on the fine surface at
    // four times its texel position.
    cairo_get_matrix(cr, &userToDevice);
    cairo_scale(fineCr, fine, fine);
    cairo_transform(fineCr, &userToDevice);
    cairo_set_source(fineCr, mesh);
    outlinePath(fineCr, outline);
    cairo_fill(fineCr);
    cairo_destroy(fineCr);
    // The pattern matrix maps each texel (x, y) to fine texel (4x, 4y); the GOOD filter averages
    // the fine texels around it.
    cairo_pattern_t* scaledDown = cairo_pattern_create_for_surface(fineSurface);
    cairo_matrix_t down;
    cairo_matrix_init_scale(&down, fine, fine);
    cairo_pattern_set_matrix(scaledDown, &down);
    cairo_pattern_set_filter(scaledDown, CAIRO_FILTER_GOOD);
    cairo_save(cr);
    // Identity so the mask lines up texel for texel whatever transform cr carries; the fine
    // coverage becomes black of that alpha.
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_mask(cr, scaledDown);
    cairo_restore(cr);
    cairo_pattern_destroy(scaledDown);
    cairo_surface_destroy(fineSurface);
}

}  // namespace

// Each call consumes lobes numbers from rng.
void blobPath(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int lobes, double wobble) {
    outlinePath(cr, blobOutline(rng, cx, cy, rx, ry, lobes, wobble));
}

void lobedShadow(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int lobes, double wobble, double alpha,
                 double rim) {
    // The shadow is deepest at a core shifted away from the light and fades to nothing at the
    // outline over about rim device texels.
    const std::vector<Point> outline = blobOutline(rng, cx, cy, rx, ry, lobes, wobble);
    const Direction l = towardLight(cr);
    // 40% of the radii away from the light: with light up-left and rx = ry = 10, the core sits
    // about 2.8 right and 2.8 down.
    const Point core{cx - l.x * rx * 0.4, cy - l.y * ry * 0.4};
    // A point of the outline moved so many texels in toward the core (never past it),
    // so that the rim is as wide all round however the shadow is drawn out.
    const auto inward = [&](const Point& p, double texels) {
        double dx = core[0] - p[0], dy = core[1] - p[1];
        // Distances are measured in device texels, so the rim keeps its width under any scale; t
        // is capped at 0.9 so no point reaches the core. A point 20 texels out moved 4 texels
        // gives t = 0.2.
        cairo_user_to_device_distance(cr, &dx, &dy);
        const double t = std::min(0.9, texels / std::hypot(dx, dy));
        return Point{p[0] + (core[0] - p[0]) * t, p[1] + (core[1] - p[1]) * t};
    };
    // The bands from the core out, each to a ring: how far in from the outline (a share
    // of the rim) and how deep (a share of alpha). It eases out toward the outline, so
    // that the last texels before the bare ground are the faintest.
    constexpr double rings[][2] = {{1, 0.8}, {0.4, 0.25}, {0, 0}};
    // With rim 5 and alpha 0.5, depth runs 0.5 at the core, 0.4 at 5 texels in, 0.125 at 2 texels
    // in and 0 on the outline.
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    // Band by band, each patch between two points of the outline: what a patch spills
    // past its edge, the next band out paints over.
    for (std::size_t k = 0; k < std::size(rings); ++k)
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            const Point &p = outline[i], &q = outline[i + 1];
            // In the first band both inner corners sit at the core, so each patch is a triangle
            // fanning out from it.
            const Point a = k ? inward(p, rim * rings[k - 1][0]) : core, b = k ? inward(q, rim * rings[k - 1][0]) : core;
            const Point c = inward(p, rim * rings[k][0]), d = inward(q, rim * rings[k][0]);
            const double inner = k ? alpha * rings[k - 1][1] : alpha, outer = alpha * rings[k][1];
            blackPatch(mesh, {a, c, d, b}, {inner, outer, outer, inner});
        }
    // Filling the outline clips away whatever the patches spill past it.
    fillFinely(cr, mesh, outline);
    cairo_pattern_destroy(mesh);
}

// The text is left as a path for the caller to fill or stroke. Centring uses ink extents, so the
// visible glyphs sit on (cx, cy).
void centredText(cairo_t* cr, const char* text, double cx, double cy, double size, bool bold, double maxWidth) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    if (maxWidth > 0 && e.width > maxWidth) {  // shrink to fit the picture
        // Shrinks in proportion: text 120 wide with maxWidth 90 is set at three quarters of size.
        cairo_set_font_size(cr, size * maxWidth / e.width);
        cairo_text_extents(cr, text, &e);
    }
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text);
}

Direction towardLight(cairo_t* cr) {
    // Up-left in device space; mapping the vector into user space keeps the light fixed on screen
    // after rotation. Normalising undoes any scale.
    double x = -M_SQRT1_2, y = -M_SQRT1_2;
    cairo_device_to_user_distance(cr, &x, &y);
    const double length = std::hypot(x, y);
    return {x / length, y / length};
}

namespace {

struct Extent {
    double cx, cy, halfWidth, halfHeight;
};

Extent pathExtent(cairo_t* cr) {
    double x0, y0, x1, y1;
    // Bounding box of the current path in user space; the path itself stays in place.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    return {(x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2};
}

// Destroying right after use is enough, since cairo keeps its own reference while the pattern is
// the source.
void fillWith(cairo_t* cr, cairo_pattern_t* p) {
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void addStop(cairo_pattern_t* p, double offset, Colour c) { cairo_pattern_add_color_stop_rgb(p, offset, c.r, c.g, c.b); }

}  // namespace

void litFill(cairo_t* cr, Colour c, double contrast) {
    const Extent e = pathExtent(cr);
    const Direction l = towardLight(cr);
    // Projects the half-extent onto the light so the gradient spans from the lit corner to the far
    // one: a 37 x 55 box lit from up-left gives 0.707 x (18.5 + 27.5), about 32.5. The floor of 1
    // keeps tiny paths from getting a zero-length gradient.
    const double reach = std::max(1.0, std::abs(l.x) * e.halfWidth + std::abs(l.y) * e.halfHeight);
    cairo_pattern_t* p = cairo_pattern_create_linear(e.cx + l.x * reach, e.cy + l.y * reach, e.cx - l.x * reach, e.cy - l.y * reach);
    addStop(p, 0, shade(c, 1 + contrast));
    addStop(p, 1, shade(c, 1 - contrast));
    fillWith(cr, p);
}

void roundFill(cairo_t* cr, Colour c, double contrast) {
    const Extent e = pathExtent(cr);
    const Direction l = towardLight(cr);
    const double radius = std::max({1.0, e.halfWidth, e.halfHeight});
    // The highlight sits 45% of the half-extents toward the light, inside a circle that reaches
    // the box edges.
    const double hx = e.cx + l.x * e.halfWidth * 0.45, hy = e.cy + l.y * e.halfHeight * 0.45;
    cairo_pattern_t* p = cairo_pattern_create_radial(hx, hy, 0, e.cx, e.cy, radius);
    addStop(p, 0, shade(c, 1 + contrast));
    addStop(p, 0.5, c);
    addStop(p, 1, shade(c, 1 - contrast));
    fillWith(cr, p);
}

void litFillStroke(cairo_t* cr, Colour fill, Colour line, double lineWidth, double contrast) {
    litFill(cr, fill, contrast);
    setColour(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void roundFillStroke(cairo_t* cr, Colour fill, Colour line, double lineWidth, double contrast) {
    roundFill(cr, fill, contrast);
    setColour(cr, line);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

// Three copies, shifted away from the light by 0.6, 0.85 and 1.1 times distance, each at alpha /
// 2.2. Where all three overlap, alpha 0.45 builds up to about 0.50. It paints before the shape and
// restores its path, so the caller's fill covers it.
void castShadow(cairo_t* cr, double distance, double alpha) {
    cairo_path_t* path = cairo_copy_path(cr);
    const Direction l = towardLight(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    // Three layers, each a little further and fainter: a soft edge without a blur.
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        const double d = distance * (0.6 + 0.25 * k);
        cairo_translate(cr, -l.x * d, -l.y * d);
        cairo_append_path(cr, path);
        cairo_restore(cr);
        setColour(cr, {0, 0, 0}, alpha / 2.2);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}
