// Large structures: walls, sheep-pen fences, saucers and trees. Each stands on
// the collision footprint the game gives it and rises toward the top of its frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "tools/assetgen/painters.h"
#include "tools/assetgen/wreckage.h"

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

namespace {

// The sheep pen's pieces are one picket fence: close-set pickets nailed to two
// rails on posts, all of one wood.
const Colour fenceWood = rgb(156, 110, 62), fenceLine = rgb(70, 44, 22);
constexpr double picketHeight = 30, postHeight = 33, picketPitch = 7, postPitch = 39;
constexpr double railHeight = 4, railTops[] = {24, 9};  // above the ground

// The k-th picket of a stretch: every other one a little shorter, the boards not
// all of one shade.
double picketRise(int k) { return picketHeight - 2 * (k % 2); }
Colour picketColour(int k) { return shade(fenceWood, 0.88 + 0.08 * (k % 3)); }

// Posts from `first` to `last`, as near the runs' pitch as they divide evenly.
std::vector<double> fencePosts(double first, double last) {
    const int bays = std::max(1, int(std::lround((last - first) / postPitch)));
    std::vector<double> posts;
    for (int k = 0; k <= bays; ++k) posts.push_back(first + (last - first) * k / bays);
    return posts;
}

// A post seen from the south, standing on `ground` at x, its sawn top in the light.
void fencePost(cairo_t* cr, double x, double ground) {
    cairo_rectangle(cr, x - 3, ground - postHeight, 6, postHeight);
    fillStroke(cr, shade(fenceWood, 0.68), fenceLine, 1.2);
    cairo_rectangle(cr, x - 2, ground - postHeight + 1, 4, 2);
    setColour(cr, shade(fenceWood, 1.05));
    cairo_fill(cr);
}

// A black ramp along x (or y) from `from` to `to`, through stops of (offset, alpha).
cairo_pattern_t* shadeRamp(bool alongX, double from, double to, std::initializer_list<std::array<double, 2>> stops) {
    cairo_pattern_t* p = alongX ? cairo_pattern_create_linear(from, 0, to, 0) : cairo_pattern_create_linear(0, from, 0, to);
    for (const auto& [offset, alpha] : stops) cairo_pattern_add_color_stop_rgba(p, offset, 0, 0, 0, alpha);
    return p;
}

// The shade a stretch casts on the ground beside its foot, away from the light: south
// of an east-west stretch standing on the line `base` from `from` to `to`, east of a
// stretch seen end on whose pickets end at `base`. It fades out across its end posts,
// where the next stretch's fades in.
void fenceShade(cairo_t* cr, double from, double to, double base, bool endOn) {
    constexpr double depth = 7, end = 3;  // how far it reaches from the foot, and past an end post
    const double fade = 2 * end / (to - from + 2 * end);
    cairo_pattern_t* across = shadeRamp(endOn, base, base + depth, {{0, 0.35}, {1, 0}});
    cairo_pattern_t* along = shadeRamp(!endOn, from - end, to + end, {{0, 0}, {fade, 1}, {1 - fade, 1}, {1, 0}});
    cairo_save(cr);
    if (endOn) cairo_rectangle(cr, base, from - end, depth, to - from + 2 * end);
    else cairo_rectangle(cr, from - end, base, to - from + 2 * end, depth);
    cairo_clip(cr);
    cairo_set_source(cr, across);
    cairo_mask(cr, along);
    cairo_restore(cr);
    cairo_pattern_destroy(across);
    cairo_pattern_destroy(along);
}

// An east-west stretch seen from the south, standing on `ground`: its shade, pickets
// and rails from its first post to its last, where the next piece's begin, and the
// posts in front.
void fenceRun(cairo_t* cr, std::span<const double> posts, double ground) {
    fenceShade(cr, posts.front(), posts.back(), ground, false);
    for (double x = posts.front(); x < posts.back() - 1; x += picketPitch) {
        const int k = int(x / picketPitch);
        const double w = std::min(6.0, posts.back() - x), top = ground - picketRise(k);
        cairo_rectangle(cr, x, top, w, ground - top);
        fillStroke(cr, picketColour(k), fenceLine, 1);
        cairo_rectangle(cr, x + 1, top + 1, 1.5, ground - top - 2);  // its lit west edge
        setColour(cr, shade(fenceWood, 1.25), 0.6);
        cairo_fill(cr);
    }
    for (double top : railTops) {
        cairo_rectangle(cr, posts.front(), ground - top, posts.back() - posts.front(), railHeight);
        fillStroke(cr, shade(fenceWood, 1.1), fenceLine, 1);
    }
    for (double x : posts) fencePost(cr, x, ground);
}

// A north-south stretch seen end on from the south, standing on ground lines from
// y0 to y1, east of its posts: the rails' tops in a strip from x, the lower rail
// showing only at the south end, and beyond them the pickets' tops, each picket
// hiding the foot of the one behind it, and their shade on the ground east of them.
void fenceColumn(cairo_t* cr, double x, double y0, double y1) {
    fenceShade(cr, y0, y1, x + 7, true);
    for (double top : {railTops[1], railTops[0]}) {
        cairo_rectangle(cr, x, y0 - top, 3, y1 - y0);
        fillStroke(cr, shade(fenceWood, 1.25), fenceLine, 1);
        cairo_rectangle(cr, x, y1 - top, 3, railHeight);  // its sawn end
        fillStroke(cr, shade(fenceWood, 1.1), fenceLine, 1);
    }
    for (double y = y0; y < y1 - 1; y += picketPitch) {
        const int k = int(y / picketPitch);
        const double depth = std::min(6.0, y1 - y), top = y - picketRise(k);
        cairo_rectangle(cr, x + 3, top, 4, y + depth - top);
        fillStroke(cr, picketColour(k), fenceLine, 1);
        cairo_rectangle(cr, x + 3.5, top + 0.5, 3, depth - 1);  // its top, in the light
        setColour(cr, shade(fenceWood, 1.25), 0.8);
        cairo_fill(cr);
    }
}

// A beam from (ax, ay) to (bx, by), outlined.
void fenceBeam(cairo_t* cr, double ax, double ay, double bx, double by) {
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_set_line_width(cr, 6);
    setColour(cr, fenceLine);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    setColour(cr, shade(fenceWood, 0.8));
    cairo_stroke(cr);
}

// The closed gate, no taller than the fence: two leaves of pickets on the rails
// between its gateposts, each braced from its foot at the hinge up to the latch,
// where they meet on their stiles.
void closedGate(cairo_t* cr, double west, double east, double ground) {
    fenceRun(cr, std::array{west, east}, ground);
    const double mid = (west + east) / 2, low = ground - 7, high = ground - picketHeight + 5;
    fenceBeam(cr, west + 6, low, mid - 8, high);
    fenceBeam(cr, east - 6, low, mid + 8, high);
    cairo_rectangle(cr, mid - 4, ground - picketHeight - 1, 8, picketHeight + 1);
    fillStroke(cr, shade(fenceWood, 0.7), fenceLine, 1.2);
    cairo_rectangle(cr, mid - 7, ground - 19, 14, 3);  // the latch
    fillStroke(cr, rgb(120, 120, 126), rgb(40, 40, 44), 0.8);
}

}  // namespace

// Each piece's posts and ground line lie where the levels' layouts put them about
// its position: the levels lay the pieces so that their end posts fall on one
// another, end to end and at the corners, and the gates a few units south of the
// runs they join. So a run's end posts stand 8 units inside its ends on the line 4
// units south of it; a north-south run's posts go from the corner post of a run to
// its north to that of a run to its south; a gate's stand on the posts of the runs
// beside it, its fence 1 to 3 units north of the run's line about its position.
void paintFence(Canvas& c) {
    const Box f = c.footprint;
    const double x = c.ox, y = c.oy;
    switch (c.a) {
    case 0: fenceRun(c.cr, fencePosts(x - 118, x + 116), y + 4); break;
    case 1: {  // north-south, from the corner post of a run to the north to that of one to the south
        const double north = y - 204, south = y + 30;
        fenceColumn(c.cr, x + 3, north, south);
        for (double post : fencePosts(north, south)) fencePost(c.cr, x, post);
        break;
    }
    case 2: {  // standing open: its leaf swung south from the east post, along the footprint's east side
        const double ground = y + 1, hinge = x + 33;
        fenceRun(c.cr, fencePosts(x - 35, hinge), ground);
        fenceColumn(c.cr, hinge + 3, ground, f.y1);
        break;
    }
    case 3: closedGate(c.cr, x - 112, x + 102, y + 3); break;
    default: fenceRun(c.cr, fencePosts(x - 26, x + 30), y + 2); break;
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

// The crater the fall dug: soot in the middle, a lip of thrown-up earth, ash in drifts.
const ScorchLook craterLook{8, 8, 14, rgb(20, 16, 13), rgb(86, 64, 44), rgb(104, 99, 92), 0.35};

// A torn piece of hull plate lying at (x, y): a jagged sheet, lit from the
// north-west, a rib of the frame still riveted across it.
void tornPlate(Canvas& c, double x, double y, double w, double h, double angle, Colour hull) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3 + c.rng.range(-0.3, 0.3), r = c.rng.range(0.6, 1.0);
        cairo_line_to(cr, std::cos(a) * w * r, std::sin(a) * h * r);
    }
    cairo_close_path(cr);
    cairo_save(cr);
    castShadow(cr, 3, 0.5);
    cairo_restore(cr);
    litFillStroke(cr, hull, shade(hull, 0.3), 1.2, 0.3);
    cairo_move_to(cr, -w * 0.6, -h * 0.1);
    cairo_line_to(cr, w * 0.6, h * 0.1);
    setColour(cr, shade(hull, 0.55));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// How far the fall threw the disc's shards apart, at most (texels): out to the
// east, west and south, and hardly at all to the north, where the frame ends
// just above the ground.
constexpr double maxShardShift = 14, maxNorthShift = 3;

// The saucer's disc as it lies in the crater, tilted so that its underside shows
// along the south.
struct Disc {
    double cx, cy, rx, ry;
    double thickness() const { return ry * 0.16; }
    double x(double angle, double t) const { return cx + std::cos(angle) * rx * t; }
    double y(double angle, double t) const { return cy + std::sin(angle) * ry * t; }
};

// The fall split the disc from a point near its middle along jagged lines that
// run out past its rim; neighbouring shards share them, so the pieces fit.
struct Break {
    double angle;
    std::vector<std::array<double, 2>> points;  // from the middle outward
};

std::vector<Break> breaksOf(Canvas& c, const Disc& d, double cx, double cy) {
    std::vector<Break> breaks;
    const int count = 6;
    const double start = c.rng.range(0, 2 * M_PI);
    for (int k = 0; k < count; ++k) {
        Break b{start + 2 * M_PI * (k + c.rng.range(-0.25, 0.25)) / count, {{cx, cy}}};
        for (int s = 1; s <= 7; ++s) {
            const double t = 1.3 * s / 7, jitter = s < 7 ? c.rng.range(-0.12, 0.12) : 0;
            b.points.push_back({cx + std::cos(b.angle + jitter) * d.rx * t, cy + std::sin(b.angle + jitter) * d.ry * t});
        }
        breaks.push_back(b);
    }
    return breaks;
}

// The angle of the break that ends a wedge, taken past the one that starts it.
double endAngle(const Break& from, const Break& to) { return to.angle > from.angle ? to.angle : to.angle + 2 * M_PI; }

// The wedge between two breaks, closed round the outside of the disc.
void wedgePath(cairo_t* cr, const Disc& d, const Break& from, const Break& to) {
    cairo_new_path(cr);
    for (const auto& p : from.points) cairo_line_to(cr, p[0], p[1]);
    const double end = endAngle(from, to);
    for (int s = 1; s < 8; ++s) {
        const double a = from.angle + (end - from.angle) * s / 8;
        cairo_line_to(cr, d.x(a, 1.4), d.y(a, 1.4));
    }
    for (auto p = to.points.rbegin(); p != to.points.rend(); ++p) cairo_line_to(cr, (*p)[0], (*p)[1]);
    cairo_close_path(cr);
}

// The disc's outline with its underside, as one path.
void discPath(cairo_t* cr, const Disc& d) {
    ellipsePath(cr, d.cx, d.cy, d.rx, d.ry);
    ellipsePath(cr, d.cx, d.cy + d.thickness(), d.rx, d.ry);
}

// One shard of the disc, thrown `shift` texels out from the break and turned a
// little: the hull lit from the north-west, its rings and dead lights, soot,
// and its torn edges bright where the metal tore.
void discShard(Canvas& c, const Disc& d, const Break& from, const Break& to, double shift, Colour hull) {
    cairo_t* cr = c.cr;
    const double mid = (from.angle + endAngle(from, to)) / 2;
    const double px = d.x(mid, 0.6), py = d.y(mid, 0.6), turn = c.rng.range(-0.05, 0.05);
    const Colour edge = shade(hull, 0.35);
    auto place = [&](double dx, double dy) {  // moves the shard to where it lies, and clips to it
        cairo_translate(cr, px + std::cos(mid) * shift + dx, py + std::max(std::sin(mid) * shift * 0.6, -maxNorthShift) + dy);
        cairo_rotate(cr, turn);
        cairo_translate(cr, -px, -py);
        wedgePath(cr, d, from, to);
        cairo_clip(cr);
        discPath(cr, d);
        cairo_clip(cr);
    };
    cairo_save(cr);  // its shadow on the crater floor
    place(4, 5);
    setColour(cr, {0, 0, 0}, 0.45);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    place(0, 0);
    ellipsePath(cr, d.cx, d.cy + d.thickness(), d.rx, d.ry);
    fillStroke(cr, shade(hull, 0.5), edge, 2);
    ellipsePath(cr, d.cx, d.cy, d.rx, d.ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(d.cx - d.rx * 0.3, d.cy - d.ry * 0.4, 10, d.cx, d.cy, d.rx);
    const Colour lit = shade(hull, 1.25), far = shade(hull, 0.72);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 1, far.r, far.g, far.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, edge);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    for (double k : {0.55, 0.82}) {  // hull rings
        ellipsePath(cr, d.cx, d.cy, d.rx * k, d.ry * k);
        setColour(cr, edge, 0.5);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 16; ++k) {  // the dead lights round the rim
        const double a = k * 2 * M_PI / 16;
        ellipsePath(cr, d.x(a, 0.92), d.y(a, 0.92), 3.5, 3);
        fillStroke(cr, rgb(60, 56, 52), edge, 1);
    }
    for (int k = 0; k < 3; ++k)  // soot where it burnt
        softBlob(cr, d.x(mid + c.rng.range(-0.3, 0.3), c.rng.range(0.3, 0.9)), d.y(mid, c.rng.range(0.3, 0.9)),
                 c.rng.range(14, 30), c.rng.range(7, 14), rgb(20, 16, 12), 0.6);
    wedgePath(cr, d, from, to);  // the torn edges: bright metal, then the dark crack
    setColour(cr, shade(hull, 1.35), 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColour(cr, rgb(30, 26, 22));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Where a shard was torn away: the hollow inside of the hull, dark toward the
// hub, its ribs and the cut rim of its wall, and the embers of what burnt in it.
void hollowHull(Canvas& c, const Disc& d, const Break& from, const Break& to, Colour hull) {
    cairo_t* cr = c.cr;
    const Disc floor{d.cx, d.cy + d.thickness(), d.rx, d.ry};
    cairo_save(cr);
    wedgePath(cr, d, from, to);
    cairo_clip(cr);
    ellipsePath(cr, floor.cx, floor.cy, floor.rx, floor.ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(floor.cx, floor.cy, 0, floor.cx, floor.cy, floor.rx);
    const Colour hub = shade(hull, 0.12), rim = shade(hull, 0.42);
    cairo_pattern_add_color_stop_rgb(p, 0.2, hub.r, hub.g, hub.b);
    cairo_pattern_add_color_stop_rgb(p, 1, rim.r, rim.g, rim.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, shade(hull, 0.8));  // the cut wall of the hull
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int k = 0; k < 12; ++k) {  // ribs from the hub to the rim, lit along one side
        const double a = k * 2 * M_PI / 12;
        for (int side = 0; side < 2; ++side) {
            cairo_move_to(cr, floor.x(a, 0.2), floor.y(a, 0.2) - side);
            cairo_line_to(cr, floor.x(a, 0.97), floor.y(a, 0.97) - side);
            setColour(cr, side ? shade(hull, 0.85) : shade(hull, 0.3));
            cairo_set_line_width(cr, side ? 1.2 : 4);
            cairo_stroke(cr);
        }
    }
    for (int k = 0; k < 5; ++k) {
        const double a = c.rng.range(from.angle, endAngle(from, to)), t = c.rng.range(0.35, 0.85);
        glow(cr, floor.x(a, t), floor.y(a, t), c.rng.range(6, 11), rgb(255, 130, 40), 0.85);
    }
    cairo_restore(cr);
}

// The glass dome, shattered: a rim of glass round a dark hollow, cracks across it.
void shatteredDome(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipsePath(cr, x, y, rx, ry);
    cairo_save(cr);
    castShadow(cr, 5, 0.45);
    cairo_restore(cr);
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

// Glass and hull plates flung round the disc, some out over the crater's edge.
void flungPieces(Canvas& c, const Disc& d, Colour hull) {
    for (int k = 0; k < 14; ++k) {
        const double a = c.rng.range(0, 2 * M_PI), t = c.rng.range(0.95, 1.25);
        const double w = c.rng.range(8, 18), h = c.rng.range(5, 10);
        const double x = d.x(a, t), y = d.y(a, t) + d.thickness();
        if (x < w + 6 || x > c.width - w - 6 || y < h + 6 || y > c.height - h - 6) continue;
        tornPlate(c, x, y, w, h, c.rng.range(-0.9, 0.9), shade(hull, c.rng.range(0.6, 1.0)));
    }
    for (int k = 0; k < 24; ++k) {  // glints of the dome's glass
        const double a = c.rng.range(0, 2 * M_PI), t = c.rng.range(0.3, 1.2);
        const double x = d.x(a, t), y = d.y(a, t), s = c.rng.range(1.2, 2.6);
        cairo_move_to(c.cr, x - s, y);
        cairo_line_to(c.cr, x, y - s * 0.7);
        cairo_line_to(c.cr, x + s * 0.8, y + s * 0.4);
        cairo_close_path(c.cr);
        setColour(c.cr, rgb(190, 225, 232), 0.85);
        cairo_fill(c.cr);
    }
}

}  // namespace

// What a saucer leaves: a crater of scorched earth torn round every rectangle that
// stops a unit and fading into the ground, earth thrown out over its edge, and in
// it the disc split into shards, one torn away to show the ribs inside, the dome
// shattered on the north, plates and glass flung round it, embers still glowing.
void paintSaucerWreck(Canvas& c) {
    cairo_t* cr = c.cr;
    const bool gold = c.b;
    const Colour hull = gold ? rgb(210, 170, 55) : rgb(170, 175, 185);
    std::vector<Box> ground;  // in frame texels
    for (const Box& r : gold ? std::span<const Box>(goldWreck) : std::span<const Box>(silverWreck))
        ground.push_back({r.x0 + c.ox, r.y0 + c.oy, r.x1 + c.ox, r.y1 + c.oy});
    cairo_rectangle(cr, 2, 2, c.width - 4, c.height - 4);  // nothing reaches the frame's edge
    cairo_clip(cr);
    scorchedGround(c, ground, craterLook);
    thrownDebris(c, ground, craterLook, 40, rgb(104, 80, 56));
    Box all = ground.front();
    for (const Box& g : ground) all = {std::min(all.x0, g.x0), std::min(all.y0, g.y0), std::max(all.x1, g.x1), std::max(all.y1, g.y1)};
    // The disc fills the ground, its rim just clear of the frame's top.
    const double ry = all.height() * 0.42;
    const Disc disc{all.centreX(), std::max(all.centreY() - all.height() * 0.08, ry + maxNorthShift + 5), all.width() * 0.46, ry};
    const std::vector<Break> breaks = breaksOf(c, disc, disc.cx + c.rng.range(-0.15, 0.15) * disc.rx, disc.cy);
    const std::size_t missing = std::size_t(c.rng.next() % breaks.size());
    for (std::size_t k = 0; k < breaks.size(); ++k) {
        const Break &from = breaks[k], &to = breaks[(k + 1) % breaks.size()];
        if (k == missing)
            hollowHull(c, disc, from, to, hull);
        else
            discShard(c, disc, from, to, c.rng.range(0.4, 1.0) * maxShardShift, hull);
    }
    flungPieces(c, disc, hull);
    const Box& top = *std::min_element(ground.begin(), ground.end(), [](const Box& a, const Box& b) { return a.y0 < b.y0; });
    // The dome lies on the northernmost ground, as large as it allows, clear of the frame's top.
    const double domeX = std::min(top.width() / 2, disc.rx * 0.25), domeY = std::min(top.height() / 2, disc.ry * 0.6);
    shatteredDome(cr, top.centreX(), std::max(top.centreY(), domeY + 3), domeX, domeY);
    for (const Break& b : breaks)  // embers along the cracks
        for (std::size_t s = 1; s + 2 < b.points.size(); s += 2)
            glow(cr, b.points[s][0], b.points[s][1], c.rng.range(4, 8), rgb(255, 140, 40), 0.7);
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
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);  // on the boughs only: on the ground lies the canopy's shadow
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

// The canopy's shadow on the ground: black and partly transparent, so that it reads
// on grass, sand and snow alike, with the lobed edge of the crown or the ragged one
// of a conifer's boughs (`lobes`), fading to nothing at that edge. It lies over `area`
// and fades out just beyond its sides: drawn out along the diagonal away from the light
// and darkest on that side, as a crown lit from the north-west throws it.
void canopyShadow(Canvas& c, const Box& area, int lobes) {
    constexpr double stretch = 1.15;
    constexpr double beyond = 6;  // texels past the area's sides where it has faded out
    constexpr double rim = 10;    // texels over which it fades
    cairo_save(c.cr);
    cairo_translate(c.cr, area.centreX(), area.centreY());
    cairo_scale(c.cr, area.width() / 2 + beyond, area.height() / 2 + beyond);
    cairo_rotate(c.cr, M_PI / 4);
    // Drawn out along the diagonal and narrowed across it, so that it still reaches each side.
    cairo_scale(c.cr, stretch, std::sqrt(2 - stretch * stretch));
    lobedShadow(c.cr, c.rng, 0, 0, 1, 1, lobes, 0.03, 0.46, rim);
    cairo_restore(c.cr);
}

// A trunk standing at (x, foot), flaring where it meets the ground, its roots
// spreading into the ground round it.
void trunk(Canvas& c, double x, double foot) {
    cairo_t* cr = c.cr;
    const Colour bark = rgb(100, 70, 40), line = rgb(50, 35, 20);
    softBlob(cr, x + 3, foot + 1, 13, 5, {0, 0, 0}, 0.4);  // where the trunk meets the ground
    // Roots to the west, south-west, south, south-east and east, tapering into the
    // ground, which the view from above at a slant foreshortens.
    for (const double angle : {3.2, 2.4, 1.6, 0.8, -0.05}) {
        const double length = c.rng.range(8, 11), tipX = std::cos(angle) * length, tipY = std::sin(angle) * length * 0.45;
        const double halfWidth = 2.4 / std::hypot(tipX, tipY);  // where the root leaves the trunk
        cairo_matrix_t alongRoot;  // x from the trunk (0) to the tip (1), y across in half widths
        cairo_matrix_init(&alongRoot, tipX, tipY, -tipY * halfWidth, tipX * halfWidth, x, foot - 2);
        cairo_save(cr);
        cairo_transform(cr, &alongRoot);
        cairo_move_to(cr, 0, 1);
        cairo_curve_to(cr, 0.5, 0.6, 0.8, 0, 1, 0);
        cairo_curve_to(cr, 0.8, 0, 0.5, -0.6, 0, -1);
        cairo_close_path(cr);
        cairo_restore(cr);
        litFillStroke(cr, shade(bark, c.rng.range(0.8, 1.0)), line, 1, 0.3);
    }
    cairo_move_to(cr, x - 5, foot - 40);
    cairo_line_to(cr, x + 5, foot - 40);
    cairo_line_to(cr, x + 5, foot - 8);
    cairo_curve_to(cr, x + 5, foot - 4, x + 7, foot - 2, x + 9, foot - 1);
    cairo_line_to(cr, x - 9, foot - 1);
    cairo_curve_to(cr, x - 7, foot - 2, x - 5, foot - 4, x - 5, foot - 8);
    cairo_close_path(cr);
    litFillStroke(cr, bark, line, 1.5, 0.3);
}

}  // namespace

void paintTree(Canvas& c) {
    const Box f = c.footprint;
    const bool isConifer = c.a == 2 || c.a == 3;
    const double trunkX = f.centreX(), trunkY = f.y1 - std::min(10.0, f.height() * 0.2);
    const double top = 4, bottom = trunkY - 6;
    const double boughs = std::min(c.width / 2.0 - 5, f.width() / 2 + 6);  // a conifer's half width
    // A crown shades the whole footprint under it. A conifer's narrow boughs hide less:
    // its shadow shows only where it falls south-east of the trunk, out from under the
    // lowest of them, not beside them on the side toward the light.
    const Box shadow = isConifer ? Box{trunkX - boughs * 0.6, trunkY - boughs, f.x1, f.y1 + 1} : f;
    canopyShadow(c, shadow, isConifer ? 17 : 9);
    trunk(c, trunkX, trunkY);
    if (isConifer) {
        conifer(c, trunkX, top, bottom, boughs);
        return;
    }
    const double radius = std::min(c.width / 2.0 - 5, std::max(f.width() / 2 + 6, (bottom - top) / 2));
    const double cy = std::max(top + radius, bottom - radius * 0.9);
    broadleaf(c, trunkX, cy, radius, c.a >= 4 ? rgb(70, 125, 45) : rgb(60, 135, 55));
}
