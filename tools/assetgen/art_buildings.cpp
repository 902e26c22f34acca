// Large structures: walls, sheep-pen fences, saucers and trees. Each stands on
// the collision footprint the game gives it and rises toward the top of its frame.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "tools/assetgen/painters.h"

void paintWall(Canvas& c) {
    const Box f = c.footprint;
    const Colour stone = rgb(150, 145, 135), edge = rgb(70, 66, 60);
    const double front = std::min(14.0, f.height() * 0.35);
    cairo_rectangle(c.cr, f.x0, f.y0, f.width(), f.height() - front);  // top of the wall
    setColour(c.cr, shade(stone, 1.15));
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, f.x0, f.y1 - front, f.width(), front);  // south face
    setColour(c.cr, shade(stone, 0.75));
    cairo_fill(c.cr);
    cairo_set_line_width(c.cr, 1);
    setColour(c.cr, edge, 0.6);
    for (double y = f.y0 + 8; y < f.y1 - front; y += 10)  // courses of stone on top
        for (double x = f.x0 + (int((y - f.y0) / 10) % 2 ? 6 : 14); x < f.x1; x += 18) {
            cairo_move_to(c.cr, x, y - 8);
            cairo_line_to(c.cr, x, y + 2);
        }
    cairo_stroke(c.cr);
    cairo_rectangle(c.cr, f.x0 + 0.5, f.y0 + 0.5, f.width() - 1, f.height() - 1);
    setColour(c.cr, edge);
    cairo_stroke(c.cr);
}

// Sheep-pen pieces: close-set planks between two rails on posts. The pieces laid
// in a row stand on one ground line and every run is as tall, so the pieces of a
// pen join into one fence that shows everywhere it stops a unit. The frames leave little
// room above the footprint, so the fence is drawn low enough to stay inside them.
void paintFence(Canvas& c) {
    const Box f = c.footprint;
    const Colour wood = rgb(156, 110, 62), dark = rgb(70, 44, 22);
    constexpr double picketHeight = 30, postRise = 3;
    // The shade a run casts on the ground beside its base: the rectangle (x, y, w, h),
    // darkest along the run at (x, y) and fading out along (dx, dy).
    auto groundShade = [&](double x, double y, double w, double h, double dx, double dy) {
        cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + dx, y + dy);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
        cairo_rectangle(c.cr, x, y, w, h);
        cairo_set_source(c.cr, p);
        cairo_fill(c.cr);
        cairo_pattern_destroy(p);
    };
    auto run = [&](double ax, double bx, double base) {
        groundShade(ax + 2, base, bx - ax - 2, 7, 0, 7);  // to the south
        const double top = base - picketHeight;
        for (double x = ax; x < bx - 1; x += 7) {
            const int k = int(x) / 7;
            const double w = std::min(6.0, bx - x), y = top + 2 * (k % 2);
            cairo_rectangle(c.cr, x, y, w, base - y);
            fillStroke(c.cr, shade(wood, 0.88 + 0.08 * (k % 3)), dark, 1);
            cairo_rectangle(c.cr, x + 1, y + 1, 1.5, base - y - 2);  // the lit edge of the plank
            setColour(c.cr, shade(wood, 1.25), 0.6);
            cairo_fill(c.cr);
        }
        for (double y : {top + 6, base - 9}) {
            cairo_rectangle(c.cr, ax, y, bx - ax, 4);
            fillStroke(c.cr, shade(wood, 1.1), dark, 1);
        }
        const int gaps = std::max(1, int((bx - ax) / 40));
        for (int k = 0; k <= gaps; ++k) {
            const double x = std::min(ax + (bx - ax) * k / gaps, bx - 6);
            cairo_rectangle(c.cr, x, top - postRise, 6, base - top + postRise);
            fillStroke(c.cr, shade(wood, 0.68), dark, 1.2);
            cairo_rectangle(c.cr, x + 1, top - postRise + 1, 4, 2);  // the post's cut top
            setColour(c.cr, shade(wood, 1.05));
            cairo_fill(c.cr);
        }
    };
    // A run going north-south, seen along its length from the south-east: the same
    // pickets and posts standing on a ground line along the east side, each face a
    // short band leaning across to the west, where the picket tops end; the rails
    // behind them show in the gaps. So the run spans its footprint's width.
    auto alongRun = [&](double x0, double x1, double y0, double y1) {
        const double base = x1 - 3, post = picketHeight + postRise, lean = (base - x0) / post, rise = 0.7;
        // A face of a board standing on the ground line from y to y + depth, h high.
        auto board = [&](double y, double depth, double h) {
            cairo_move_to(c.cr, base, y + depth);
            cairo_line_to(c.cr, base, y);
            cairo_line_to(c.cr, base - lean * h, y - rise * h);
            cairo_line_to(c.cr, base - lean * h, y + depth - rise * h);
            cairo_close_path(c.cr);
        };
        const double first = y0 + rise * post;  // the northernmost foot, its top at y0
        groundShade(base, first, 6, y1 - first, 6, 0);  // to the east
        for (double h : {9.0, picketHeight - 6}) {
            cairo_rectangle(c.cr, base - lean * h - 2, first - rise * h, 4, y1 - first);
            fillStroke(c.cr, shade(wood, 0.7), dark, 1);
        }
        for (double y = first; y < y1 - 1; y += 7) {
            const int k = int(y) / 7;
            board(y, std::min(5.0, y1 - y), picketHeight - 3 * (k % 2));
            fillStroke(c.cr, shade(wood, 0.88 + 0.08 * (k % 3)), dark, 1);
        }
        for (double y = first; y <= y1 - 6; y += 40) {
            board(y, 6, post);
            fillStroke(c.cr, shade(wood, 0.68), dark, 1.2);
            cairo_move_to(c.cr, base - lean * post + 1, y - rise * post + 1);  // the post's cut top
            cairo_line_to(c.cr, base - lean * post + 1, y + 5 - rise * post);
            cairo_set_line_width(c.cr, 2);
            setColour(c.cr, shade(wood, 1.05));
            cairo_stroke(c.cr);
        }
    };
    // Pieces laid in a row share the ground line of the horizontal run, whose
    // footprint ends 4 units south of its position.
    const double groundLine = c.oy + 4;
    switch (c.a) {
    case 1: {
        alongRun(f.x0, f.x1, f.y0 - 16, f.y1);
        break;
    }
    case 2:  // gate standing open: the fence along the top, the gate swung down the right
        run(f.x0, f.x1, groundLine);
        alongRun(f.x1 - 21, f.x1, groundLine, f.y1);
        break;
    default: run(f.x0, f.x1, groundLine); break;
    }
    // The closed gate: two braced leaves on tall gateposts, which struts staked in
    // the ground before the gate prop.
    if (c.a == 3) {
        auto beam = [&](double ax, double ay, double bx, double by, double width, Colour colour) {  // outlined
            cairo_move_to(c.cr, ax, ay);
            cairo_line_to(c.cr, bx, by);
            cairo_set_line_width(c.cr, width + 2);
            setColour(c.cr, dark);
            cairo_stroke_preserve(c.cr);
            cairo_set_line_width(c.cr, width);
            setColour(c.cr, colour);
            cairo_stroke(c.cr);
        };
        const double mid = f.centreX(), low = groundLine - 7, high = groundLine - picketHeight + 5;
        beam(f.x0 + 10, low, mid - 8, high, 4, shade(wood, 0.8));
        beam(f.x1 - 10, low, mid + 8, high, 4, shade(wood, 0.8));
        cairo_rectangle(c.cr, mid - 4, groundLine - picketHeight - 1, 8, picketHeight + 1);  // where the leaves meet
        fillStroke(c.cr, shade(wood, 0.7), dark, 1.2);
        cairo_rectangle(c.cr, mid - 7, groundLine - 19, 14, 3);  // the latch
        fillStroke(c.cr, rgb(120, 120, 126), rgb(40, 40, 44), 0.8);
        for (int side : {-1, 1}) {
            const double x = side < 0 ? f.x0 : f.x1 - 8;
            cairo_rectangle(c.cr, x, groundLine - picketHeight - 7, 8, picketHeight + 7);
            fillStroke(c.cr, shade(wood, 0.6), dark, 1.2);
            const double foot = x + 4 - side * 16;
            beam(x + 4, groundLine - 18, foot, f.y1 - 3, 3.6, shade(wood, 0.8));
            cairo_rectangle(c.cr, foot - 3, f.y1 - 5, 6, 5);  // the stake holding its foot
            fillStroke(c.cr, shade(wood, 0.55), dark, 1);
        }
    }
}

void paintSaucer(Canvas& c) {
    const bool gold = c.b;
    const Colour hull = gold ? rgb(235, 190, 60) : rgb(195, 200, 210);
    const Colour edge = gold ? rgb(120, 80, 15) : rgb(80, 85, 95);
    const Box f = c.footprint;
    // The disc spans the footprint from its north edge; its underside shows below it to the south edge.
    const double rx = f.width() / 2, ry = (f.height() - 14) / 2;
    const double cx = f.centreX(), cy = f.y0 + 2 + ry;
    // Four landing legs splayed from under the disc, bent at the knee, their feet at
    // the corners of the footprint: the ground that stops a unit shows to its corners.
    cairo_save(c.cr);
    cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
    for (int k = 0; k < 4; ++k) {
        const double side = k % 2 ? 1 : -1, footX = cx + side * (rx - 9), footY = k < 2 ? f.y0 + 7 : f.y1 - 6;
        const double kneeX = footX - side * 14, kneeY = footY - 16;
        cairo_move_to(c.cr, cx + side * rx * 0.45, (cy + kneeY) / 2);
        cairo_line_to(c.cr, kneeX, kneeY);
        cairo_line_to(c.cr, footX, footY - 3);
        cairo_set_line_width(c.cr, 13);
        setColour(c.cr, edge);
        cairo_stroke_preserve(c.cr);
        cairo_set_line_width(c.cr, 8);
        setColour(c.cr, shade(hull, 0.8));
        cairo_stroke(c.cr);
        ellipsePath(c.cr, footX, footY, 14, 6);  // the foot pad
        cairo_save(c.cr);
        castShadow(c.cr, 3, 0.35);
        cairo_restore(c.cr);
        roundFillStroke(c.cr, shade(hull, 0.85), edge, 1.5, 0.3);
    }
    cairo_restore(c.cr);
    ellipsePath(c.cr, cx, cy + 14, rx, ry);  // underside showing to the south
    setColour(c.cr, shade(hull, 0.6));
    cairo_fill(c.cr);
    ellipsePath(c.cr, cx, cy, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.4, 10, cx, cy, rx);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, hull.r * 1.3), std::min(1.0, hull.g * 1.3), std::min(1.0, hull.b * 1.3));
    cairo_pattern_add_color_stop_rgb(p, 1, hull.r * 0.75, hull.g * 0.75, hull.b * 0.75);
    cairo_set_source(c.cr, p);
    cairo_fill_preserve(c.cr);
    cairo_pattern_destroy(p);
    setColour(c.cr, edge);
    cairo_set_line_width(c.cr, 3);
    cairo_stroke(c.cr);
    for (double k = 0.55; k < 0.9; k += 0.3) {  // hull rings
        ellipsePath(c.cr, cx, cy, rx * k, ry * k);
        setColour(c.cr, edge, 0.5);
        cairo_stroke(c.cr);
    }
    const int lights = 16;
    for (int k = 0; k < lights; ++k) {  // lights around the rim
        double a = k * 2 * M_PI / lights;
        double lx = cx + std::cos(a) * rx * 0.92, ly = cy + std::sin(a) * ry * 0.92;
        Colour light = gold ? (k % 2 ? rgb(255, 80, 200) : rgb(80, 220, 255)) : (k % 3 ? rgb(255, 220, 80) : rgb(255, 60, 60));
        glow(c.cr, lx, ly, 12, light, 0.8);
        ellipsePath(c.cr, lx, ly, 4, 4);
        setColour(c.cr, shade(light, 1.4));
        cairo_fill(c.cr);
    }
    ellipsePath(c.cr, cx, cy - ry * 0.25, rx * 0.33, ry * 0.45);  // glass dome
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - rx * 0.1, cy - ry * 0.45, 5, cx, cy - ry * 0.25, rx * 0.33);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.6, 0.7, 0.9);
    cairo_set_source(c.cr, g);
    cairo_fill_preserve(c.cr);
    cairo_pattern_destroy(g);
    setColour(c.cr, edge);
    cairo_stroke(c.cr);
}

namespace {

// The ground a saucer's wreck stops units on: its collision rectangles in world
// units about its position (the wreck is drawn at scale 1), the widest first.
constexpr Box silverWreck[] = {{-189, 96, 180, 163}, {-93, 34, -22, 96}, {-178, 64, -93, 96}, {48, 43, 148, 96}};
constexpr Box goldWreck[] = {{-170, 128, 176, 173}, {-144, 96, 160, 128}, {-96, 48, 128, 96}};

// A curved, torn hull plate lying at (x, y), turned by `angle`.
void hullPlate(cairo_t* cr, double x, double y, double w, double h, double angle, Colour hull) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -w, 0);
    cairo_curve_to(cr, -w / 2, -h, w / 2, -h, w, 0);
    cairo_line_to(cr, w * 0.7, h * 0.4);
    cairo_line_to(cr, w * 0.1, h * 0.15);
    cairo_line_to(cr, -w * 0.8, h * 0.3);
    cairo_close_path(cr);
    cairo_save(cr);
    castShadow(cr, 3, 0.4);
    cairo_restore(cr);
    litFillStroke(cr, hull, rgb(40, 35, 30), 1.5, 0.3);
    cairo_restore(cr);
}

// The saucer's rim, broken into pieces along the south of the widest rectangle:
// a band of hull with its dead lights, lit along its upper edge.
void brokenRim(Canvas& c, const Box& ground, Colour hull) {
    cairo_t* cr = c.cr;
    const double cx = ground.centreX(), cy = ground.y0, rx = ground.width() / 2 - 14, ry = ground.height() - 12;
    const double breaks[] = {0.2, 0.75, 1.3, 1.85, 2.5, 2.94};
    for (std::size_t k = 0; k + 1 < std::size(breaks); ++k) {
        const double a0 = breaks[k] + c.rng.range(0.03, 0.08), a1 = breaks[k + 1] - c.rng.range(0.03, 0.08);
        cairo_new_path(cr);
        for (int s = 0; s <= 12; ++s) {
            const double a = a0 + (a1 - a0) * s / 12;
            cairo_line_to(cr, cx + std::cos(a) * rx, cy + std::sin(a) * ry);
        }
        for (int s = 12; s >= 0; --s) {
            const double a = a0 + (a1 - a0) * s / 12;
            cairo_line_to(cr, cx + std::cos(a) * (rx - 16), cy + std::sin(a) * (ry - 11) - 2);
        }
        cairo_close_path(cr);
        cairo_save(cr);
        castShadow(cr, 4, 0.45);
        cairo_restore(cr);
        roundFillStroke(cr, hull, rgb(40, 35, 30), 2, 0.35);
        for (int s = 1; s < 4; ++s) {  // the dead lights round the rim
            const double a = a0 + (a1 - a0) * s / 4;
            ellipsePath(cr, cx + std::cos(a) * (rx - 8), cy + std::sin(a) * (ry - 5.5) - 1, 2.5, 2);
            setColour(cr, rgb(50, 46, 42));
            cairo_fill(cr);
        }
    }
}

// The glass dome, shattered: a rim of glass round a dark hollow, cracks across it.
void shatteredDome(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipsePath(cr, x, y, rx, ry);
    roundFillStroke(cr, rgb(90, 130, 140), rgb(30, 40, 45), 2, 0.4);
    ellipsePath(cr, x + rx * 0.1, y + ry * 0.15, rx * 0.62, ry * 0.55);
    setColour(cr, rgb(24, 28, 30), 0.9);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, rgb(200, 230, 235), 0.8);
    cairo_move_to(cr, x - rx * 0.85, y - ry * 0.2);
    cairo_line_to(cr, x - rx * 0.4, y + ry * 0.1);
    cairo_line_to(cr, x - rx * 0.1, y - ry * 0.55);
    cairo_move_to(cr, x + rx * 0.8, y - ry * 0.35);
    cairo_line_to(cr, x + rx * 0.35, y + ry * 0.05);
    cairo_stroke(cr);
}

}  // namespace

// What a saucer leaves: scorched ground over every rectangle that stops a unit,
// hull plates scattered over it, the broken rim along the south and the
// shattered dome on the northernmost heap, with embers still glowing.
void paintSaucerWreck(Canvas& c) {
    cairo_t* cr = c.cr;
    const bool gold = c.b;
    const Colour hull = gold ? rgb(210, 170, 55) : rgb(170, 175, 185);
    std::vector<Box> ground;  // in frame texels
    for (const Box& r : gold ? std::span<const Box>(goldWreck) : std::span<const Box>(silverWreck))
        ground.push_back({r.x0 + c.ox, r.y0 + c.oy, r.x1 + c.ox, r.y1 + c.oy});
    // Where a rectangle reaches the frame's edge, the wreck stops just inside it.
    cairo_rectangle(cr, 2, 2, c.width - 4, c.height - 4);
    cairo_clip(cr);
    // The scorched ground: the rectangles as one heap, each reaching into the
    // wider one it stands on so that no seam shows between them.
    for (const Box& g : ground) {
        roundRectPath(cr, g.x0, g.y0, g.width(), g.height() + (&g == &ground.front() ? 0 : 10), 8);
        for (double x = g.x0 + 6; x < g.x1 - 4; x += c.rng.range(8, 14)) {  // a ragged edge of clods and ash
            const double r = c.rng.range(4, 7);
            ellipsePath(cr, x, g.y0 + r * 0.5, r, r * 0.8);
            ellipsePath(cr, x, g.y1 - r * 0.5, r, r * 0.8);
        }
        for (double y = g.y0 + 6; y < g.y1 - 4; y += c.rng.range(8, 14)) {
            const double r = c.rng.range(4, 7);
            ellipsePath(cr, g.x0 + r * 0.5, y, r * 0.8, r);
            ellipsePath(cr, g.x1 - r * 0.5, y, r * 0.8, r);
        }
    }
    setColour(cr, rgb(40, 34, 30), 0.95);
    cairo_fill(cr);
    for (const Box& g : ground)  // soot, darkest in the middle of each heap
        softBlob(cr, g.centreX(), g.centreY(), g.width() * 0.42, g.height() * 0.4, rgb(12, 10, 8), 0.55);
    for (const Box& g : ground) {
        const int plates = int(g.width() * g.height() / 1100) + 2;
        for (int k = 0; k < plates; ++k) {
            const double w = c.rng.range(12, std::min(34.0, g.width() / 3)), h = c.rng.range(7, std::min(18.0, g.height() / 2.5));
            const double x = c.rng.range(g.x0 + w + 3, g.x1 - w - 3), y = c.rng.range(g.y0 + h + 3, g.y1 - h * 0.5 - 3);
            hullPlate(cr, x, y, w, h, c.rng.range(-0.7, 0.7), shade(hull, c.rng.range(0.6, 1.0)));
        }
    }
    brokenRim(c, ground.front(), hull);
    const Box& top = *std::min_element(ground.begin(), ground.end(), [](const Box& a, const Box& b) { return a.y0 < b.y0; });
    shatteredDome(cr, top.centreX(), top.centreY(), std::min(40.0, top.width() * 0.38), std::min(22.0, top.height() * 0.34));
    for (int k = 0; k < 7; ++k) {  // embers
        const Box& g = ground[std::size_t(k) % ground.size()];
        glow(cr, c.rng.range(g.x0 + 12, g.x1 - 12), c.rng.range(g.y0 + 8, g.y1 - 8), c.rng.range(4, 8), rgb(255, 140, 40), 0.8);
    }
}

namespace {

// A conifer: tiers of drooping branches, each with a jagged hem of needles,
// lit on the west and shaded on the east.
void conifer(Canvas& c, double x, double top, double bottom, double halfWidth) {
    cairo_t* cr = c.cr;
    const Colour needles = rgb(44, 104, 56), dark = rgb(18, 48, 24);
    for (int tier = 0; tier < 4; ++tier) {
        const double y0 = top + (bottom - top) * tier / 4.6, y1 = y0 + (bottom - top) * 0.42;
        const double w = halfWidth * (0.42 + 0.19 * tier);
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x + w, y1);
        for (int k = 1; k <= 6; ++k)  // the hem: points of branch tips
            cairo_line_to(cr, x + w - 2 * w * (k - 0.5) / 6, y1 - (k % 2 ? 3.5 : 0) - c.rng.range(0, 1.5));
        cairo_line_to(cr, x - w, y1);
        cairo_close_path(cr);
        cairo_save(cr);
        castShadow(cr, 4, 0.22);
        cairo_restore(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(x - w, 0, x + w, 0);
        const Colour lit = shade(needles, 1.18 + 0.04 * tier), shadeSide = shade(needles, 0.62);
        cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
        cairo_pattern_add_color_stop_rgb(p, 0.48, needles.r, needles.g, needles.b);
        cairo_pattern_add_color_stop_rgb(p, 0.52, shadeSide.r, shadeSide.g, shadeSide.b);
        cairo_pattern_add_color_stop_rgb(p, 1, shade(shadeSide, 0.85).r, shade(shadeSide, 0.85).g, shade(shadeSide, 0.85).b);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColour(cr, dark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// A broadleaf crown: clusters of leaves heaped in three layers, the deepest in
// shade, the top ones nearer the light to the north-west, each rounded and lit.
void broadleaf(Canvas& c, double x, double cy, double radius, Colour leaf) {
    cairo_t* cr = c.cr;
    const struct {
        int count;
        double spread, size, shift, tone;
    } layers[] = {{12, 0.6, 0.4, 0.0, 0.62}, {11, 0.45, 0.36, -0.12, 0.88}, {6, 0.3, 0.26, -0.26, 1.1}};
    for (const auto& layer : layers)
        for (int k = 0; k < layer.count; ++k) {
            const double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(0, layer.spread) * radius;
            const double r = radius * layer.size * c.rng.range(0.85, 1.1);
            ellipsePath(cr, x + radius * layer.shift + std::cos(a) * d, cy + radius * layer.shift + std::sin(a) * d * 0.9, r, r * 0.92);
            roundFillStroke(cr, shade(leaf, layer.tone * c.rng.range(0.94, 1.05)), shade(leaf, 0.42), 0.9, 0.25);
        }
    for (int k = 0; k < 24; ++k) {  // single leaves catching the light
        const double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(0.1, 0.7) * radius;
        ellipsePath(cr, x - radius * 0.15 + std::cos(a) * d, cy - radius * 0.15 + std::sin(a) * d * 0.9, 1.5, 1);
        setColour(cr, shade(leaf, 1.2), 0.6);
        cairo_fill(cr);
    }
}

}  // namespace

void paintTree(Canvas& c) {
    const Box f = c.footprint;
    const bool isConifer = c.a == 2 || c.a == 3;
    const double trunkX = f.centreX(), trunkY = f.y1 - std::min(10.0, f.height() * 0.2);
    // Roots, undergrowth and fallen leaves cover the ground the tree stands on.
    blobPath(c.cr, c.rng, f.centreX(), f.centreY(), f.width() * 0.5, f.height() * 0.5, 11, 0.08);
    fillStroke(c.cr, rgb(48, 84, 32), rgb(28, 50, 18), 1.5);
    for (int k = 0; k < 12; ++k) {
        ellipsePath(c.cr, f.centreX() + c.rng.range(-0.42, 0.42) * f.width(), f.centreY() + c.rng.range(-0.38, 0.38) * f.height(),
                    c.rng.range(4, 8), c.rng.range(3, 5));
        roundFill(c.cr, shade(rgb(60, 110, 40), c.rng.range(0.8, 1.2)), 0.25);
        cairo_new_path(c.cr);
    }
    cairo_rectangle(c.cr, trunkX - 5, trunkY - 40, 10, 40);
    litFillStroke(c.cr, rgb(100, 70, 40), rgb(50, 35, 20), 1.5, 0.3);
    const double top = 4, bottom = trunkY - 6;
    if (isConifer) {
        conifer(c, trunkX, top, bottom, std::min(c.width / 2.0 - 5, f.width() / 2 + 6));
        return;
    }
    const double radius = std::min(c.width / 2.0 - 5, std::max(f.width() / 2 + 6, (bottom - top) / 2));
    const double cy = std::max(top + radius, bottom - radius * 0.9);
    broadleaf(c, trunkX, cy, radius, c.a >= 4 ? rgb(70, 125, 45) : rgb(60, 135, 55));
}
