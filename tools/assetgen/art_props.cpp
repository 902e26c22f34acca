// Props, pickups and markers: barrels, rocks, signs, graves, mushrooms, sleds,
// lamps, turrets, batteries, pickups, rank badges, pads and the briefing board.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/painters.h"

namespace {

void groundShadow(Canvas& c, double cx, double cy, double rx, double ry) { softBlob(c.cr, cx, cy, rx, ry, {0, 0, 0}, 0.35); }

// The ground an object stands on, covering its footprint, so that a player sees
// where it stops them: a drift of snow.
void groundPatch(Canvas& c, Colour fill, Colour rim) {
    const Box f = c.footprint;
    blobPath(c.cr, c.rng, f.centreX(), f.centreY(), f.width() * 0.55, f.height() * 0.56, 9, 0.07);
    setColour(c.cr, fill);
    cairo_fill_preserve(c.cr);
    setColour(c.cr, rim, 0.7);
    cairo_set_line_width(c.cr, 1.2);
    cairo_stroke(c.cr);
    const int bits = int(f.width() * f.height() / 120) + 8;
    for (int k = 0; k < bits; ++k) {  // pebbles or lumps on it, lit from the north-west
        const double r = c.rng.range(1.4, 3.6);
        ellipsePath(c.cr, f.centreX() + c.rng.range(-0.42, 0.42) * f.width(), f.centreY() + c.rng.range(-0.42, 0.42) * f.height(),
                    r, r * 0.75);
        roundFillStroke(c.cr, shade(fill, c.rng.range(0.8, 1.25)), mix(fill, rim, 0.6), 0.6, 0.3);
    }
}

// The shade round a prop that stands on less than its footprint: black and partly
// transparent, so that it reads on grass, sand and snow alike. It marks the whole
// footprint, where the prop stops a unit, and fades out just beyond its edges. An
// ellipse touching the footprint's four sides, drawn out by `stretch` (1 or more)
// along the diagonal away from the light, as the shadow of a prop standing at its
// north-west end falls.
void footprintShade(Canvas& c, double stretch) {
    const Box f = c.footprint;
    constexpr double fade = 1.12;  // how far past the footprint it fades out, in its half sizes
    cairo_save(c.cr);
    cairo_translate(c.cr, f.centreX(), f.centreY());
    cairo_scale(c.cr, f.width() / 2 * fade, f.height() / 2 * fade);
    cairo_rotate(c.cr, M_PI / 4);
    // Drawn out along the diagonal and narrowed across it, so that it still touches each side.
    cairo_scale(c.cr, stretch, std::sqrt(2 - stretch * stretch));
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.42);
    cairo_pattern_add_color_stop_rgba(p, 1 / fade, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(c.cr, p);
    cairo_arc(c.cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
    cairo_restore(c.cr);
}

// Grey pebbles about `size` texels across, lit from the north-west, strewn within
// the spreads of (x, y): at home on any ground.
void pebbles(Canvas& c, double x, double y, double spreadX, double spreadY, int count, double size) {
    for (int k = 0; k < count; ++k) {
        const double r = size * c.rng.range(0.3, 0.6);
        ellipsePath(c.cr, x + c.rng.range(-spreadX, spreadX), y + c.rng.range(-spreadY, spreadY), r, r * 0.72);
        roundFillStroke(c.cr, shade(rgb(150, 146, 138), c.rng.range(0.8, 1.15)), rgb(70, 68, 64), 0.6, 0.3);
    }
}

// Tufts of dry grass round the foot of a post or stone at (x, y): blades fanning up.
void dryTufts(Canvas& c, double x, double y, double spread, int count) {
    cairo_set_line_width(c.cr, 1.1);
    for (int k = 0; k < count; ++k) {
        const double tx = x + c.rng.range(-spread, spread), ty = y + c.rng.range(-1.5, 2.5);
        for (int blade = -2; blade <= 2; ++blade) {
            cairo_move_to(c.cr, tx, ty);
            cairo_line_to(c.cr, tx + blade * 1.6 + c.rng.range(-0.5, 0.5), ty - c.rng.range(4, 7));
        }
        setColour(c.cr, shade(rgb(176, 160, 96), c.rng.range(0.75, 1.1)));
        cairo_stroke(c.cr);
    }
}

void outlinedText(cairo_t* cr, const char* text, double cx, double cy, double size, Colour fill, Colour line) {
    centredText(cr, text, cx, cy, size, true);
    fillStroke(cr, fill, line, std::max(1.0, size / 10));
}

// A sign's post, from under its board (30 texels down) to its foot, shading the ground.
void signPost(Canvas& c, double cx, double foot, Colour fill, Colour line) {
    cairo_rectangle(c.cr, cx - 3, 30, 6, foot - 30);
    castShadow(c.cr, 4, 0.3);
    litFillStroke(c.cr, fill, line, 1.5, 0.3);
}

}  // namespace

// An oil drum standing on its footprint: a steel cylinder lit from the west, two
// rolling hoops, a band of yellow and black hazard stripes, and the lid with its
// rim and bung seen from above. Variants: red, yellow, and a dented, rusting green.
void paintBarrel(Canvas& c) {
    cairo_t* cr = c.cr;
    const Colour colours[3] = {rgb(196, 44, 34), rgb(226, 184, 38), rgb(78, 118, 58)};
    const Colour body = colours[c.a % 3], edge = mix(body, rgb(20, 14, 10), 0.75);
    const Box f = c.footprint;
    const double cx = f.centreX(), rx = f.width() / 2 - 0.5, lidY = f.y0 + 6, baseY = f.y1 - 6, ry = 5.5;
    cairo_rectangle(cr, cx - rx, lidY, 2 * rx, baseY - lidY);
    ellipsePath(cr, cx, baseY, rx, ry);
    castShadow(cr, 5, 0.35);
    auto sidePath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, lidY);
        cairo_line_to(cr, cx - rx, baseY);
        cairo_save(cr);
        cairo_translate(cr, cx, baseY);
        cairo_scale(cr, rx, ry);
        cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
        cairo_restore(cr);
        cairo_line_to(cr, cx + rx, lidY);
        cairo_close_path(cr);
    };
    sidePath();  // the side: lit on the west, a sheen, dark on the east
    cairo_pattern_t* side = cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0);
    const double tones[][2] = {{0, 0.8}, {0.28, 1.25}, {0.45, 1.05}, {1, 0.5}};
    for (const auto& t : tones) {
        const Colour k = shade(body, t[1]);
        cairo_pattern_add_color_stop_rgb(side, t[0], k.r, k.g, k.b);
    }
    cairo_set_source(cr, side);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint(cr);
    cairo_pattern_destroy(side);
    const double band = lidY + (baseY - lidY) * 0.42, bandH = (baseY - lidY) * 0.2;
    cairo_rectangle(cr, cx - rx, band, 2 * rx, bandH);  // hazard stripes
    setColour(cr, rgb(238, 196, 30));
    cairo_fill(cr);
    for (double x = cx - rx - bandH; x < cx + rx; x += 8) {
        cairo_move_to(cr, x, band + bandH);
        cairo_line_to(cr, x + bandH, band);
        cairo_line_to(cr, x + bandH + 4, band);
        cairo_line_to(cr, x + 4, band + bandH);
        cairo_close_path(cr);
    }
    setColour(cr, rgb(24, 22, 20));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - rx, band, 2 * rx, bandH);  // the stripes follow the drum's shading
    cairo_pattern_t* curve = cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0);
    cairo_pattern_add_color_stop_rgba(curve, 0, 0, 0, 0, 0.2);
    cairo_pattern_add_color_stop_rgba(curve, 0.3, 1, 1, 1, 0.2);
    cairo_pattern_add_color_stop_rgba(curve, 1, 0, 0, 0, 0.45);
    cairo_set_source(cr, curve);
    cairo_fill(cr);
    cairo_pattern_destroy(curve);
    for (double hoop : {lidY + (baseY - lidY) * 0.18, lidY + (baseY - lidY) * 0.8}) {  // rolling hoops
        cairo_move_to(cr, cx - rx, hoop);
        cairo_line_to(cr, cx + rx, hoop);
        cairo_set_line_width(cr, 2.2);
        setColour(cr, edge, 0.55);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - rx, hoop - 1.4);
        cairo_line_to(cr, cx + rx, hoop - 1.4);
        cairo_set_line_width(cr, 0.8);
        setColour(cr, {1, 1, 1}, 0.3);
        cairo_stroke(cr);
    }
    if (c.a == 2) {  // a dent and rust running down from the lid
        softBlob(cr, cx - rx * 0.35, lidY + (baseY - lidY) * 0.3, rx * 0.3, 5, rgb(20, 30, 14), 0.5);
        for (int k = 0; k < 4; ++k)
            softBlob(cr, cx + c.rng.range(-rx, rx), lidY + c.rng.range(2, 12), c.rng.range(1.5, 3), c.rng.range(4, 9),
                     rgb(140, 78, 36), 0.6);
    }
    cairo_restore(cr);
    sidePath();
    setColour(cr, edge);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    ellipsePath(cr, cx, lidY, rx, ry);  // the lid, its rim and the bung
    litFillStroke(cr, shade(body, 1.05), edge, 1.5, 0.2);
    ellipsePath(cr, cx, lidY + 0.4, rx - 2.5, ry - 1.5);
    setColour(cr, edge, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    ellipsePath(cr, cx + rx * 0.45, lidY - 0.5, 2.4, 1.4);
    roundFillStroke(cr, rgb(150, 150, 145), rgb(40, 40, 40), 0.8);
}

// A boulder: a rounded lump lit from the north-west, a flatter lit facet on top,
// cracks, lichen, and pebbles at its foot.
void paintRock(Canvas& c) {
    cairo_t* cr = c.cr;
    const Box f = c.footprint;
    const Colour stone = rgb(138, 132, 124), line = rgb(58, 56, 52);
    blobPath(cr, c.rng, f.centreX(), f.centreY() - f.height() * 0.15, f.width() / 2 - 1, f.height() * 0.6, 7, 0.14);
    cairo_save(cr);
    castShadow(cr, 5, 0.35);
    cairo_restore(cr);
    roundFillStroke(cr, stone, line, 2, 0.35);
    blobPath(cr, c.rng, f.centreX() - f.width() * 0.12, f.centreY() - f.height() * 0.38, f.width() * 0.24, f.height() * 0.2, 5, 0.2);
    litFill(cr, shade(stone, 1.2), 0.12);  // the top facet
    cairo_new_path(cr);
    cairo_set_line_width(cr, 1.1);  // cracks
    setColour(cr, line, 0.7);
    for (int k = 0; k < 3; ++k) {
        double x = f.centreX() + c.rng.range(-0.3, 0.3) * f.width(), y = f.centreY() + c.rng.range(-0.35, 0.1) * f.height();
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 3; ++s) {
            x += c.rng.range(-4, 4);
            y += c.rng.range(2, 5);
            cairo_line_to(cr, x, y);
        }
    }
    cairo_stroke(cr);
    for (int k = 0; k < 5; ++k) {  // lichen
        ellipsePath(cr, f.centreX() + c.rng.range(-0.3, 0.3) * f.width(), f.centreY() + c.rng.range(-0.4, 0.1) * f.height(),
                    c.rng.range(1.5, 3.5), c.rng.range(1, 2.2));
        setColour(cr, rgb(150, 168, 92), 0.6);
        cairo_fill(cr);
    }
    for (int k = 0; k < 4; ++k) {  // pebbles at its foot
        const double r = c.rng.range(1.5, 3);
        ellipsePath(cr, f.centreX() + c.rng.range(-0.45, 0.45) * f.width(), f.y1 - c.rng.range(2, 5), r, r * 0.7);
        roundFillStroke(cr, stone, line, 0.8, 0.3);
    }
}

// A weathered headstone lit from the north-west: its face carved with lines or
// a cross, moss creeping up from the grass at its foot.
void paintTombstone(Canvas& c) {
    cairo_t* cr = c.cr;
    const Box f = c.footprint;
    const double cx = f.centreX(), base = f.y1 - 2;
    const double w = 26 - 2 * (c.a % 2), h = 44 + 3 * (c.a % 3);
    const Colour stone = rgb(150, 150, 146), line = rgb(64, 64, 62);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, base);
    cairo_line_to(cr, cx - w / 2, base - h + w / 2);
    if (c.a == 2)
        cairo_line_to(cr, cx + w / 2, base - h + w / 2);  // square-topped
    else
        cairo_arc(cr, cx, base - h + w / 2, w / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w / 2, base);
    cairo_close_path(cr);
    cairo_save(cr);
    castShadow(cr, 4, 0.35);
    cairo_restore(cr);
    litFillStroke(cr, stone, line, 2, 0.22);
    auto carve = [&](double x0, double y0, double x1, double y1) {  // a dark cut with a lit lower lip
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, x0, y0 + pass);
            cairo_line_to(cr, x1, y1 + pass);
            cairo_set_line_width(cr, pass ? 0.8 : 1.8);
            setColour(cr, pass ? shade(stone, 1.3) : shade(stone, 0.5));
            cairo_stroke(cr);
        }
    };
    if (c.a == 3) {
        carve(cx, base - h + 9, cx, base - h + 27);
        carve(cx - 6, base - h + 15, cx + 6, base - h + 15);
    } else {
        for (double y : {20.0, 25.0, 30.0}) carve(cx - 7 + (y > 26 ? 2 : 0), base - h + y, cx + 7 - (y > 26 ? 2 : 0), base - h + y);
    }
    for (int k = 0; k < 6; ++k) {  // moss and grass at the foot
        ellipsePath(cr, cx + c.rng.range(-w / 2, w / 2), base - c.rng.range(0, 4), c.rng.range(1.5, 3), c.rng.range(1, 2));
        setColour(cr, rgb(90, 122, 52), 0.8);
        cairo_fill(cr);
    }
}

void paintBlobTombstone(Canvas& c) {
    roundRectPath(c.cr, 6, 10, 20, 23, 8);
    cairo_save(c.cr);
    castShadow(c.cr, 3, 0.35);
    cairo_restore(c.cr);
    litFillStroke(c.cr, rgb(150, 150, 145), rgb(70, 70, 65), 1.5, 0.22);
    blobPath(c.cr, c.rng, 16, 20, 5, 4, 5, 0.3);  // the blob carved on it
    roundFill(c.cr, rgb(140, 175, 60), 0.3);
    cairo_new_path(c.cr);
}

// A mushroom: a round lit cap over the shadowed rim of its gills, a pale stem.
void paintMushroom(Canvas& c) {
    cairo_t* cr = c.cr;
    const Box f = c.footprint;
    const double cx = f.centreX(), base = f.y1 - 3;
    const double capR = f.width() * 0.62, capY = base - capR * 1.15;
    groundShadow(c, cx + 3, base, capR, 5);
    cairo_move_to(cr, cx - capR * 0.3, base);  // stem, a little wider at its foot
    cairo_line_to(cr, cx - capR * 0.22, capY);
    cairo_line_to(cr, cx + capR * 0.22, capY);
    cairo_line_to(cr, cx + capR * 0.3, base);
    cairo_close_path(cr);
    litFillStroke(cr, rgb(240, 235, 220), rgb(140, 130, 120), 1, 0.2);
    const Colour cap = c.a == 3 ? rgb(170, 110, 60) : rgb(215, 40, 30);
    ellipsePath(cr, cx, capY + capR * 0.12, capR * 0.95, capR * 0.62);  // the gills under the rim
    setColour(cr, rgb(200, 180, 150));
    cairo_fill(cr);
    ellipsePath(cr, cx, capY, capR, capR * 0.7);
    roundFillStroke(cr, cap, shade(cap, 0.45), 1.5, 0.35);
    for (int k = 0; k < 6; ++k) {
        const double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(0.2, 0.7);
        ellipsePath(cr, cx + std::cos(a) * capR * d, capY + std::sin(a) * capR * 0.5 * d, capR * 0.12, capR * 0.1);
        setColour(cr, {1, 1, 1}, 0.95);
        cairo_fill(cr);
    }
}

// A hay wagon: spoked wheels, a plank bed with side boards, and a heap of hay.
void paintWagon(Canvas& c) {
    cairo_t* cr = c.cr;
    const Box f = c.footprint;
    const Colour wood = rgb(140, 95, 55), dark = rgb(64, 40, 22), hay = rgb(225, 195, 90);
    groundShadow(c, f.centreX() + 4, f.y1 - 6, f.width() / 2 + 4, 10);
    cairo_move_to(cr, f.x0 + 2, f.y1 - 20);  // shaft
    cairo_line_to(cr, f.x0 - 4, f.y1 - 16);
    cairo_set_line_width(cr, 3);
    setColour(cr, wood);
    cairo_stroke(cr);
    cairo_rectangle(cr, f.x0 + 2, f.y0 + 20, f.width() - 4, f.height() - 30);  // bed and its side boards
    litFillStroke(cr, wood, dark, 2, 0.2);
    cairo_set_line_width(cr, 1);
    setColour(cr, dark, 0.6);
    for (double y = f.y0 + 26; y < f.y1 - 10; y += 6) {
        cairo_move_to(cr, f.x0 + 3, y);
        cairo_line_to(cr, f.x1 - 3, y);
    }
    cairo_stroke(cr);
    blobPath(cr, c.rng, f.centreX(), f.y0 + 18, f.width() / 2 - 4, 22, 9, 0.2);  // hay
    roundFillStroke(cr, hay, rgb(150, 120, 40), 1.5, 0.3);
    cairo_set_line_width(cr, 0.8);
    for (int k = 0; k < 40; ++k) {  // straws
        const double x = f.centreX() + c.rng.range(-0.4, 0.4) * f.width(), y = f.y0 + 18 + c.rng.range(-15, 15), a = c.rng.range(-0.8, 0.8);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 5, y + std::sin(a) * 5);
        setColour(cr, shade(hay, c.rng.range(0.7, 1.25)), 0.8);
        cairo_stroke(cr);
    }
    for (double x : {f.x0 + 14, f.x1 - 14}) {  // wheels with rims, spokes and hubs
        ellipsePath(cr, x, f.y1 - 10, 10, 10);
        litFillStroke(cr, rgb(110, 74, 42), dark, 2.2, 0.2);
        cairo_set_line_width(cr, 1.4);
        setColour(cr, dark);
        for (int k = 0; k < 6; ++k) {
            cairo_move_to(cr, x, f.y1 - 10);
            cairo_line_to(cr, x + std::cos(k * M_PI / 3) * 9, f.y1 - 10 + std::sin(k * M_PI / 3) * 9);
        }
        cairo_stroke(cr);
        ellipsePath(cr, x, f.y1 - 10, 2.5, 2.5);
        roundFillStroke(cr, rgb(80, 80, 84), dark, 1, 0.3);
    }
}

void paintSled(Canvas& c) {
    cairo_t* cr = c.cr;
    const Box f = c.footprint;
    const Colour wood = c.a ? rgb(200, 40, 40) : rgb(160, 115, 65);
    groundShadow(c, f.centreX() + 3, f.y1 - 4, f.width() / 2, 6);
    for (double y : {f.y0 + f.height() * 0.35, f.y1 - 5}) {  // steel runners curling at the front
        cairo_move_to(cr, f.x1 - 6, y);
        cairo_line_to(cr, f.x0 + 8, y);
        cairo_curve_to(cr, f.x0, y, f.x0, y - 8, f.x0 + 5, y - 9);
        cairo_set_line_width(cr, 3.4);
        setColour(cr, rgb(50, 52, 58));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        setColour(cr, rgb(190, 196, 206));
        cairo_stroke(cr);
    }
    roundRectPath(cr, f.x0 + 8, f.y0 + 2, f.width() - 14, f.height() - 10, 4);
    litFillStroke(cr, wood, shade(wood, 0.45), 2, 0.25);
    for (double x = f.x0 + 16; x < f.x1 - 8; x += 10) {  // slats
        cairo_move_to(cr, x, f.y0 + 4);
        cairo_line_to(cr, x, f.y1 - 10);
    }
    setColour(cr, shade(wood, 0.65));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (c.a) {
        centredText(cr, "PRO", f.centreX(), f.centreY() - 3, 10, true);
        fillStroke(cr, {1, 1, 1}, shade(wood, 0.4), 0.6);
    }
}

// A snowman of three lit snowballs on the drift he was rolled from: coal eyes
// and buttons, a carrot nose, stick arms, a red scarf and a top hat.
void paintSnowman(Canvas& c) {
    cairo_t* cr = c.cr;
    const Box f = c.footprint;
    const double cx = f.centreX();
    groundPatch(c, snowWhite, snowShadow);
    const double radii[3] = {16, 11.5, 7.8};
    double y = f.y1 - 16;
    double centres[3];
    for (int k = 0; k < 3; ++k) {
        centres[k] = y;
        ellipsePath(cr, cx, y, radii[k], radii[k] * 0.9);
        cairo_save(cr);
        if (k == 0) castShadow(cr, 4, 0.25);
        cairo_restore(cr);
        roundFillStroke(cr, snowWhite, snowShadow, 1.5, 0.3);
        y -= radii[k] * 1.12;
    }
    for (int side : {-1, 1}) {  // stick arms
        cairo_move_to(cr, cx + side * 10, centres[1] - 2);
        cairo_line_to(cr, cx + side * 20, centres[1] - 9);
        cairo_line_to(cr, cx + side * 23, centres[1] - 8);
        cairo_set_line_width(cr, 1.6);
        setColour(cr, rgb(92, 62, 36));
        cairo_stroke(cr);
    }
    for (double by : {centres[1] - 3, centres[1] + 3, centres[0] - 6}) {  // coal buttons
        ellipsePath(cr, cx, by, 1.3, 1.3);
        setColour(cr, rgb(30, 30, 34));
        cairo_fill(cr);
    }
    const double head = centres[2];
    cairo_rectangle(cr, cx - 9, head + 5, 18, 3.5);  // scarf, its end hanging
    cairo_rectangle(cr, cx + 3, head + 7, 3.5, 8);
    litFillStroke(cr, rgb(200, 40, 40), rgb(100, 20, 20), 0.8);
    for (int side : {-1, 1}) {
        ellipsePath(cr, cx + side * 3.5, head - 2, 1.5, 1.5);
        setColour(cr, {0, 0, 0});
        cairo_fill(cr);
    }
    cairo_move_to(cr, cx, head + 1);
    cairo_line_to(cr, cx + 9, head + 3);
    cairo_line_to(cr, cx, head + 4);
    setColour(cr, rgb(240, 120, 20));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 6, head - 13, 12, 7);  // hat
    cairo_rectangle(cr, cx - 9, head - 7, 18, 2);
    litFillStroke(cr, rgb(34, 34, 38), rgb(10, 10, 12), 0.6, 0.3);
}

// A steer's skull bleached by the sun, lying among a few stones in its shade.
void paintSkull(Canvas& c) {
    const Box f = c.footprint;
    const double cx = f.centreX(), cy = f.centreY();
    footprintShade(c, 1.05);
    pebbles(c, cx, cy + f.height() * 0.1, f.width() * 0.38, f.height() * 0.3, 8, 7);
    const double horn = 14 + 4 * c.a;
    auto horns = [&](double dx, double dy) {
        for (int side : {-1, 1}) {
            cairo_move_to(c.cr, cx + dx + side * 12, cy + dy - 18);
            cairo_curve_to(c.cr, cx + dx + side * (12 + horn), cy + dy - 28, cx + dx + side * (14 + horn), cy + dy - 40,
                           cx + dx + side * (8 + horn), cy + dy - 48);
        }
    };
    cairo_set_line_width(c.cr, 6);
    horns(3, 3);  // their shadow on the ground
    setColour(c.cr, {0, 0, 0}, 0.3);
    cairo_stroke(c.cr);
    horns(0, 0);
    setColour(c.cr, rgb(230, 220, 195));
    cairo_stroke(c.cr);
    cairo_move_to(c.cr, cx - 16, cy - 26);
    cairo_line_to(c.cr, cx + 16, cy - 26);
    cairo_line_to(c.cr, cx + 8, cy + 14);
    cairo_line_to(c.cr, cx - 8, cy + 14);
    cairo_close_path(c.cr);
    cairo_save(c.cr);
    castShadow(c.cr, 4, 0.35);
    cairo_restore(c.cr);
    fillStroke(c.cr, rgb(235, 225, 200), rgb(130, 115, 90), 2);
    for (int side : {-1, 1}) {
        ellipsePath(c.cr, cx + side * 7, cy - 14, 5, 6);
        setColour(c.cr, rgb(40, 30, 25));
        cairo_fill(c.cr);
    }
}

// A skeleton stretched out on the ground among a few stones, in its own shade.
void paintSkeleton(Canvas& c) {
    const Box f = c.footprint;
    const Colour bone = rgb(235, 228, 205), line = rgb(120, 110, 90);
    footprintShade(c, 1.05);
    pebbles(c, f.centreX(), f.centreY(), f.width() * 0.4, f.height() * 0.35, 8, 7);
    // The bones about the footprint's centre, turned by the variant, moved by (dx, dy) on screen.
    auto lie = [&](double dx, double dy) {
        cairo_translate(c.cr, f.centreX() + dx, f.centreY() + dy);
        cairo_rotate(c.cr, -0.3 + 0.3 * c.a);
    };
    auto bones = [&] {
        cairo_move_to(c.cr, -30, 0);  // spine
        cairo_line_to(c.cr, 20, 0);
        for (int k = 0; k < 4; ++k) {  // ribs
            cairo_move_to(c.cr, -18 + k * 7, -12);
            cairo_line_to(c.cr, -18 + k * 7, 12);
        }
        for (int side : {-1, 1}) {  // limbs
            cairo_move_to(c.cr, -16, 0);
            cairo_line_to(c.cr, -12, side * 26);
            cairo_move_to(c.cr, 20, 0);
            cairo_line_to(c.cr, 40, side * 14);
        }
    };
    cairo_set_line_width(c.cr, 4);
    cairo_save(c.cr);
    lie(3, 3);  // their shadow on the ground
    bones();
    setColour(c.cr, {0, 0, 0}, 0.3);
    cairo_stroke(c.cr);
    ellipsePath(c.cr, -38, 0, 10, 9);
    cairo_fill(c.cr);
    cairo_restore(c.cr);
    cairo_save(c.cr);
    lie(0, 0);
    bones();
    setColour(c.cr, bone);
    cairo_stroke(c.cr);
    ellipsePath(c.cr, -38, 0, 9, 8);  // skull
    fillStroke(c.cr, bone, line, 1.5);
    ellipsePath(c.cr, -41, -3, 2, 2);
    ellipsePath(c.cr, -41, 3, 2, 2);
    setColour(c.cr, rgb(30, 25, 20));
    cairo_fill(c.cr);
    cairo_restore(c.cr);
}

// A road sign: a yellow arrow board on a steel post, in its own shade, stones and
// dry tufts at the post's foot.
void paintRoadsign(Canvas& c) {
    const Box f = c.footprint;
    const double cx = f.centreX(), foot = f.centreY();
    footprintShade(c, 1.2);
    pebbles(c, cx + 3, foot + 4, 12, 5, 7, 6);
    signPost(c, cx, foot, rgb(140, 140, 140), rgb(60, 60, 60));
    dryTufts(c, cx, foot + 1, 8, 3);
    cairo_move_to(c.cr, cx - 36, 12);  // arrow-shaped board
    cairo_line_to(c.cr, cx + 30, 12);
    cairo_line_to(c.cr, cx + 44, 28);
    cairo_line_to(c.cr, cx + 30, 44);
    cairo_line_to(c.cr, cx - 36, 44);
    cairo_close_path(c.cr);
    cairo_save(c.cr);
    castShadow(c.cr, 4, 0.3);
    cairo_restore(c.cr);
    litFillStroke(c.cr, rgb(240, 200, 40), rgb(60, 50, 10), 2.5);
    cairo_rectangle(c.cr, cx - 28, 24, 50, 4);
    cairo_rectangle(c.cr, cx - 28, 31, 36, 4);
    setColour(c.cr, rgb(40, 40, 40));
    cairo_fill(c.cr);
}

// A minefield warning: a red-rimmed white board with a skull and crossbones on a
// wooden stake, in its own shade, stones and dry tufts at the stake's foot.
void paintMinefieldSign(Canvas& c) {
    const Box f = c.footprint;
    const double cx = f.centreX(), foot = f.centreY();
    footprintShade(c, 1.2);
    pebbles(c, cx + 3, foot + 3, 12, 4, 6, 5);
    signPost(c, cx, foot, rgb(120, 90, 55), rgb(60, 40, 20));
    dryTufts(c, cx, foot + 1, 7, 3);
    cairo_rectangle(c.cr, cx - 32, 4, 64, 34);
    cairo_save(c.cr);
    castShadow(c.cr, 4, 0.3);
    cairo_restore(c.cr);
    litFillStroke(c.cr, rgb(200, 30, 30), rgb(80, 10, 10), 2);
    cairo_rectangle(c.cr, cx - 28, 8, 56, 26);
    litFill(c.cr, rgb(245, 245, 240), 0.08);
    cairo_new_path(c.cr);
    ellipsePath(c.cr, cx, 17, 7, 6);  // skull
    setColour(c.cr, rgb(20, 20, 20));
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, cx - 4, 22, 8, 4);
    cairo_fill(c.cr);
    cairo_set_line_width(c.cr, 2.5);
    cairo_move_to(c.cr, cx - 12, 10);
    cairo_line_to(c.cr, cx + 12, 32);
    cairo_move_to(c.cr, cx + 12, 10);
    cairo_line_to(c.cr, cx - 12, 32);
    cairo_stroke(c.cr);
}

// A standing stone in its own shade, weathered, lichen on it, chips of it and dry
// tufts round its foot.
void paintMenhir(Canvas& c) {
    const Box f = c.footprint;
    footprintShade(c, 1.15);
    pebbles(c, f.centreX() + 4, f.y1 - 7, 30, 4, 7, 5);
    cairo_move_to(c.cr, f.centreX() - 22, f.y1 - 6);
    cairo_curve_to(c.cr, f.centreX() - 28, 30, f.centreX() - 14, 4, f.centreX() + 2, 4);
    cairo_curve_to(c.cr, f.centreX() + 18, 6, f.centreX() + 26, 40, f.centreX() + 22, f.y1 - 6);
    cairo_close_path(c.cr);
    cairo_save(c.cr);
    castShadow(c.cr, 5, 0.3);
    cairo_restore(c.cr);
    roundFillStroke(c.cr, rgb(140, 140, 135), rgb(65, 65, 62), 2.5, 0.35);
    cairo_set_line_width(c.cr, 1.2);  // weathered grooves running down the stone
    setColour(c.cr, rgb(80, 80, 76), 0.6);
    for (int k = 0; k < 4; ++k) {
        const double x = f.centreX() + c.rng.range(-14, 14);
        cairo_move_to(c.cr, x, c.rng.range(10, 24));
        cairo_curve_to(c.cr, x + c.rng.range(-3, 3), 36, x + c.rng.range(-3, 3), 44, x + c.rng.range(-4, 4), f.y1 - c.rng.range(10, 20));
    }
    cairo_stroke(c.cr);
    for (int k = 0; k < 6; ++k) {  // lichen
        ellipsePath(c.cr, f.centreX() + c.rng.range(-14, 14), c.rng.range(14, f.y1 - 16), 3, 2);
        setColour(c.cr, rgb(150, 170, 90), 0.7);
        cairo_fill(c.cr);
    }
    dryTufts(c, f.centreX(), f.y1 - 5, 20, 4);
}

void paintFlagpole(Canvas& c) {
    const double cx = c.ox;
    const Box f = c.footprint;
    roundRectPath(c.cr, f.x0, f.y0, f.width(), f.height() - 2, 4);  // concrete plinth
    litFillStroke(c.cr, rgb(176, 174, 168), rgb(90, 88, 84), 2);
    roundRectPath(c.cr, f.x0 + 4, f.y0, f.width() - 8, f.height() * 0.5, 3);
    litFillStroke(c.cr, rgb(200, 198, 192), rgb(90, 88, 84), 1.5);
    cairo_rectangle(c.cr, cx - 2.5, 8, 5, c.oy - 8);
    litFillStroke(c.cr, rgb(210, 210, 215), rgb(100, 100, 110), 1, 0.3);
    ellipsePath(c.cr, cx, 7, 4, 4);
    setColour(c.cr, rgb(230, 190, 60));
    cairo_fill(c.cr);
    cairo_move_to(c.cr, cx + 2, 12);  // the flag, waving east
    cairo_curve_to(c.cr, cx + 12, 8, cx + 20, 16, cx + 28, 12);
    cairo_line_to(c.cr, cx + 28, 34);
    cairo_curve_to(c.cr, cx + 20, 38, cx + 12, 30, cx + 2, 34);
    cairo_close_path(c.cr);
    fillStroke(c.cr, rgb(50, 110, 60), rgb(25, 55, 30), 1);
    ellipsePath(c.cr, cx + 15, 23, 5, 5);
    setColour(c.cr, rgb(240, 220, 80));
    cairo_fill(c.cr);
}

void paintFlagpoleShadow(Canvas& c) {
    // Runs west from the pole's foot at the frame's east end.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 300, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.15);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.4);
    cairo_set_source(c.cr, p);
    cairo_rectangle(c.cr, 30, 18, 268, 4);
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, 4, 10, 30, 16);  // the flag's shadow
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
}

void paintAirfieldLine(Canvas& c) {
    cairo_move_to(c.cr, 84, 10);  // along the rows' diagonal: upper right to lower left
    cairo_line_to(c.cr, 12, 70);
    cairo_set_line_width(c.cr, 9);
    setColour(c.cr, rgb(240, 235, 210), 0.85);
    cairo_stroke(c.cr);
}

void woodenCrate(cairo_t* cr, double x, double bottom, double w, double h) {
    const Colour wood = rgb(176, 138, 84), line = mix(wood, rgb(20, 16, 14), 0.7);
    cairo_rectangle(cr, x, bottom - h * 0.7, w, h * 0.7);  // south face
    fillStroke(cr, shade(wood, 0.8), line, 1);
    cairo_rectangle(cr, x, bottom - h, w, h * 0.3 + 0.5);  // lid
    litFillStroke(cr, wood, line, 1, 0.15);
    cairo_move_to(cr, x + 1, bottom - 1);  // the brace across the face
    cairo_line_to(cr, x + w - 1, bottom - h * 0.7 + 1);
    setColour(cr, line, 0.7);
    cairo_set_line_width(cr, std::max(1.0, w / 20));
    cairo_stroke(cr);
}

// Cargo crates stacked on a pallet.
void paintCrates(Canvas& c) {
    groundShadow(c, 68, 96, 58, 14);
    cairo_rectangle(c.cr, 8, 86, 112, 12);  // pallet
    litFillStroke(c.cr, rgb(160, 120, 70), rgb(80, 60, 30), 1.5);
    woodenCrate(c.cr, 10, 88, 52, 42);
    woodenCrate(c.cr, 64, 88, 54, 42);
    woodenCrate(c.cr, 36, 48, 54, 38);
}

void paintCarpet(Canvas& c) {
    cairo_rectangle(c.cr, 34, 6, 60, 150);
    fillStroke(c.cr, rgb(190, 30, 40), rgb(110, 15, 20), 2);
    cairo_rectangle(c.cr, 40, 6, 48, 150);
    setColour(c.cr, rgb(230, 190, 60), 0.8);
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
}

// A signal lamp on a short post: a glass globe in a wire cage, glowing when lit.
void paintLamp(Canvas& c) {
    cairo_t* cr = c.cr;
    const double cx = c.ox, base = c.oy + 22, bulb = base - 31;
    groundShadow(c, cx + 3, base, 14, 4.5);
    roundRectPath(cr, cx - 6, base - 4, 12, 5, 2);  // foot
    litFillStroke(cr, rgb(80, 80, 86), rgb(36, 36, 40), 1.2, 0.3);
    cairo_rectangle(cr, cx - 2.5, bulb + 6, 5, base - bulb - 9);
    litFillStroke(cr, rgb(96, 96, 102), rgb(40, 40, 45), 1.2, 0.3);
    const Colour glass = c.b ? rgb(255, 230, 80) : rgb(130, 135, 140);
    if (c.b) glow(cr, cx, bulb, 17, rgb(255, 220, 60), 0.85);
    ellipsePath(cr, cx, bulb, 9, 9);
    roundFillStroke(cr, glass, rgb(50, 50, 50), 1.8, c.b ? 0.15 : 0.35);
    cairo_set_line_width(cr, 1);  // the cage
    setColour(cr, rgb(50, 50, 54), 0.8);
    cairo_move_to(cr, cx - 9, bulb);
    cairo_line_to(cr, cx + 9, bulb);
    cairo_move_to(cr, cx, bulb - 9);
    cairo_line_to(cr, cx, bulb + 9);
    cairo_stroke(cr);
    ellipsePath(cr, cx - 3, bulb - 3, 2.8, 2.2);
    setColour(cr, {1, 1, 1}, c.b ? 0.9 : 0.45);
    cairo_fill(cr);
}

void paintLaserTurret(Canvas& c) {
    const Box f = c.footprint;
    const double cx = c.ox;
    groundShadow(c, cx + 4, f.y1 - 6, 30, 8);
    roundRectPath(c.cr, f.x0, f.y0 + 8, f.width(), f.height() - 10, 4);  // square base
    litFillStroke(c.cr, rgb(110, 115, 125), rgb(45, 48, 55), 2, 0.25);
    if (c.b) {  // broken post, blackened
        cairo_move_to(c.cr, cx - 7, f.y0 + 20);
        cairo_line_to(c.cr, cx - 5, c.oy - 4);
        cairo_line_to(c.cr, cx + 2, c.oy + 2);
        cairo_line_to(c.cr, cx + 7, c.oy - 6);
        cairo_line_to(c.cr, cx + 7, f.y0 + 20);
        cairo_close_path(c.cr);
        fillStroke(c.cr, rgb(45, 42, 40), rgb(15, 15, 15), 1.5);
        softBlob(c.cr, cx, f.y0 + 24, 26, 14, rgb(20, 18, 16), 0.6);
        return;
    }
    cairo_rectangle(c.cr, cx - 6, c.oy, 12, f.y0 + 22 - c.oy);
    litFillStroke(c.cr, rgb(140, 145, 155), rgb(50, 52, 60), 1.5, 0.3);
    glow(c.cr, cx, c.oy, 16, rgb(255, 60, 60), 0.8);
    ellipsePath(c.cr, cx, c.oy, 7, 7);
    roundFillStroke(c.cr, rgb(255, 120, 110), rgb(120, 20, 20), 1.5, 0.3);
}

// A big car battery seen from above and in front: a lit black case, its yellow lid
// with the two terminals and the carrying handle folded down between them, the
// poles marked on the front.
void paintBattery(Canvas& c) {
    cairo_t* cr = c.cr;
    const Box f = c.footprint;
    const double top = f.y0 + 2, lidDepth = 20;
    roundRectPath(cr, f.x0 + 1, top, f.width() - 2, f.y1 - 2 - top, 4);
    cairo_save(cr);
    castShadow(cr, 3, 0.35);
    cairo_restore(cr);
    litFillStroke(cr, rgb(44, 44, 50), rgb(10, 10, 10), 2, 0.3);
    roundRectPath(cr, f.x0 + 2, top + 1, f.width() - 4, lidDepth, 3);  // the lid, seen from above
    litFillStroke(cr, rgb(240, 200, 40), rgb(90, 70, 10), 1.2, 0.2);
    for (double x : {f.x0 + 14, f.x1 - 14}) {  // terminals, the plus one red
        ellipsePath(cr, x, top + lidDepth / 2 + 1, 5, 3.5);
        roundFillStroke(cr, x < f.centreX() ? rgb(210, 70, 60) : rgb(150, 150, 156), rgb(50, 40, 40), 0.8, 0.3);
    }
    roundRectPath(cr, f.x0 + 22, top + lidDepth / 2 - 2, f.width() - 44, 5, 2);  // the handle, folded down
    litFillStroke(cr, rgb(40, 40, 40), rgb(10, 10, 10), 0.8, 0.3);
    outlinedText(cr, "+", f.x0 + 14, (top + lidDepth + f.y1) / 2, 16, rgb(240, 80, 70), rgb(60, 10, 10));
    outlinedText(cr, "\u2212", f.x1 - 14, (top + lidDepth + f.y1) / 2, 16, rgb(225, 225, 225), rgb(60, 60, 60));
}

void paintBatteryIcon(Canvas& c) {
    roundRectPath(c.cr, 8, 14, 32, 24, 3);
    fillStroke(c.cr, rgb(40, 40, 45), {1, 1, 1}, 2);
    cairo_rectangle(c.cr, 14, 9, 6, 5);
    cairo_rectangle(c.cr, 28, 9, 6, 5);
    setColour(c.cr, rgb(200, 200, 200));
    cairo_fill(c.cr);
    cairo_move_to(c.cr, 26, 17);  // lightning bolt
    cairo_line_to(c.cr, 19, 27);
    cairo_line_to(c.cr, 24, 27);
    cairo_line_to(c.cr, 21, 35);
    cairo_line_to(c.cr, 29, 24);
    cairo_line_to(c.cr, 24, 24);
    cairo_close_path(c.cr);
    setColour(c.cr, rgb(255, 220, 40));
    cairo_fill(c.cr);
}

void paintGrenadeCrate(Canvas& c) {
    groundShadow(c, 44, 38, 38, 8);
    cairo_rectangle(c.cr, 6, 8, 72, 32);
    fillStroke(c.cr, rgb(170, 125, 70), rgb(80, 55, 25), 2.5);
    cairo_rectangle(c.cr, 12, 12, 60, 22);
    setColour(c.cr, rgb(70, 50, 30));
    cairo_fill(c.cr);
    for (int k = 0; k < 3; ++k) {
        ellipsePath(c.cr, 24 + k * 18, 23, 7, 8.5);
        fillStroke(c.cr, rgb(80, 120, 50), rgb(30, 45, 15), 1.5);
        cairo_rectangle(c.cr, 21 + k * 18, 12, 6, 4);
        setColour(c.cr, rgb(150, 150, 140));
        cairo_fill(c.cr);
    }
}

void paintHint(Canvas& c) {
    cairo_move_to(c.cr, 6, 8);
    cairo_line_to(c.cr, 34, 4);
    cairo_line_to(c.cr, 62, 8);
    cairo_line_to(c.cr, 62, 38);
    cairo_line_to(c.cr, 34, 34);
    cairo_line_to(c.cr, 6, 38);
    cairo_close_path(c.cr);
    fillStroke(c.cr, rgb(245, 235, 200), rgb(120, 100, 60), 2);
    cairo_move_to(c.cr, 34, 4);
    cairo_line_to(c.cr, 34, 34);
    cairo_stroke(c.cr);
    outlinedText(c.cr, "?", 34, 21, 26, rgb(220, 40, 40), rgb(90, 10, 10));
}

// Three bundles of banknotes, stacked, under a paper band.
void paintMoney(Canvas& c) {
    for (int k = 2; k >= 0; --k) {
        roundRectPath(c.cr, 4 + k * 2, 4 + k * 2, 54, 20, 2);
        litFillStroke(c.cr, rgb(110, 170, 90), rgb(40, 80, 30), 1.5, 0.15);
    }
    ellipsePath(c.cr, 31, 14, 6, 6);
    setColour(c.cr, rgb(70, 120, 60));
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, 25, 4, 10, 20);  // paper band
    litFillStroke(c.cr, rgb(245, 240, 220), rgb(150, 140, 110), 1, 0.15);
    outlinedText(c.cr, "$", 30, 14, 14, rgb(40, 100, 40), rgb(40, 100, 40));
}

// A chrome stopwatch: crown and ring on top, a lit glass over the dial and its hand.
void paintStopwatch(Canvas& c) {
    cairo_t* cr = c.cr;
    const double cx = 24, cy = 18, r = 11;
    roundRectPath(cr, cx - 3, 2, 6, 4.5, 1);  // crown
    litFillStroke(cr, rgb(190, 190, 200), rgb(80, 80, 90), 0.8, 0.3);
    ellipsePath(cr, cx, cy, r, r);
    roundFillStroke(cr, rgb(200, 202, 210), rgb(60, 60, 70), 2, 0.35);  // the case
    ellipsePath(cr, cx, cy, r - 2.5, r - 2.5);
    fillStroke(cr, rgb(250, 250, 245), rgb(120, 120, 130), 0.8);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_move_to(cr, cx + (r - 4.5) * std::sin(a), cy - (r - 4.5) * std::cos(a));
        cairo_line_to(cr, cx + (r - 3.2) * std::sin(a), cy - (r - 3.2) * std::cos(a));
    }
    setColour(cr, rgb(40, 40, 40));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 6.5 * std::sin(c.a * 1.5 + 0.8), cy - 6.5 * std::cos(c.a * 1.5 + 0.8));
    cairo_set_line_width(cr, 1.8);
    setColour(cr, rgb(200, 30, 30));
    cairo_stroke(cr);
    ellipsePath(cr, cx - 3, cy - 3.5, 3, 2);  // the glass catching the light
    setColour(cr, {1, 1, 1}, 0.6);
    cairo_fill(cr);
}

void paintMedal(Canvas& c) {
    cairo_move_to(c.cr, 13, 2);  // ribbon
    cairo_line_to(c.cr, 33, 2);
    cairo_line_to(c.cr, 28, 26);
    cairo_line_to(c.cr, 18, 26);
    cairo_close_path(c.cr);
    fillStroke(c.cr, rgb(40, 80, 190), rgb(20, 40, 100), 1.5);
    cairo_rectangle(c.cr, 21, 2, 4, 24);
    setColour(c.cr, rgb(220, 40, 40));
    cairo_fill(c.cr);
    ellipsePath(c.cr, 23, 36, 13, 13);
    fillStroke(c.cr, rgb(245, 200, 60), rgb(140, 100, 20), 2);
    ellipsePath(c.cr, 23, 36, 8, 8);
    setColour(c.cr, rgb(255, 230, 120));
    cairo_fill(c.cr);
}

void paintRankBadge(Canvas& c) {
    cairo_move_to(c.cr, 4, 4);  // small dark shield
    cairo_line_to(c.cr, 28, 4);
    cairo_line_to(c.cr, 28, 18);
    cairo_curve_to(c.cr, 28, 24, 22, 28, 16, 30);
    cairo_curve_to(c.cr, 10, 28, 4, 24, 4, 18);
    cairo_close_path(c.cr);
    fillStroke(c.cr, rgb(35, 40, 50), rgb(200, 200, 200), 1.5);
    const Colour gold = rgb(245, 200, 60), silver = rgb(220, 225, 235);
    cairo_set_line_width(c.cr, 3);
    auto chevron = [&](double y) {
        cairo_move_to(c.cr, 9, y + 4);
        cairo_line_to(c.cr, 16, y - 2);
        cairo_line_to(c.cr, 23, y + 4);
    };
    switch (c.a) {
    case 0: chevron(15); setColour(c.cr, gold); cairo_stroke(c.cr); break;
    case 1: chevron(10); chevron(15); chevron(20); setColour(c.cr, gold); cairo_stroke(c.cr); break;
    case 2: cairo_rectangle(c.cr, 13, 9, 6, 16); setColour(c.cr, silver); cairo_fill(c.cr); break;
    case 3: cairo_rectangle(c.cr, 9, 9, 5, 16); cairo_rectangle(c.cr, 18, 9, 5, 16); setColour(c.cr, silver); cairo_fill(c.cr); break;
    case 4: {  // a gold oak leaf: pointed tip, lobed sides, a short stem
        const double lobes[][2] = {{16, 6}, {19, 9}, {18, 11}, {22, 13}, {20, 15}, {23, 18}, {19, 20}, {17, 23}};
        cairo_move_to(c.cr, lobes[0][0], lobes[0][1]);
        for (const auto& p : lobes) cairo_line_to(c.cr, p[0], p[1]);
        for (int k = 7; k >= 1; --k) cairo_line_to(c.cr, 32 - lobes[k][0], lobes[k][1]);
        cairo_close_path(c.cr);
        fillStroke(c.cr, gold, rgb(120, 80, 10), 1);
        cairo_move_to(c.cr, 16, 9);
        cairo_line_to(c.cr, 16, 26);
        cairo_set_line_width(c.cr, 1.2);
        setColour(c.cr, rgb(120, 80, 10));
        cairo_stroke(c.cr);
        break;
    }
    case 5: {  // a silver eagle: spread wings with feathered tips, head and tail
        const double wing[][2] = {{16, 13}, {12, 10}, {6, 8}, {7, 11}, {4, 12}, {7, 14}, {5, 16}, {10, 17}, {13, 19}};
        cairo_move_to(c.cr, 16, 13);
        for (const auto& p : wing) cairo_line_to(c.cr, p[0], p[1]);
        cairo_line_to(c.cr, 14, 24);  // tail
        cairo_line_to(c.cr, 18, 24);
        for (int k = 8; k >= 0; --k) cairo_line_to(c.cr, 32 - wing[k][0], wing[k][1]);
        cairo_close_path(c.cr);
        fillStroke(c.cr, silver, rgb(90, 95, 105), 1);
        ellipsePath(c.cr, 16, 11, 2.4, 2.4);  // head
        fillStroke(c.cr, {1, 1, 1}, rgb(90, 95, 105), 0.8);
        break;
    }
    default:
        cairo_new_path(c.cr);
        for (int k = 0; k < 10; ++k) {
            double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 4 : 10;
            cairo_line_to(c.cr, 16 + std::cos(a) * r, 17 + std::sin(a) * r);
        }
        cairo_close_path(c.cr);
        setColour(c.cr, gold);
        cairo_fill(c.cr);
        break;
    }
}

void paintMineMarker(Canvas& c) {
    cairo_set_line_width(c.cr, 2.2);
    ellipsePath(c.cr, 15, 10, 12.5, 7.5);
    setColour(c.cr, rgb(255, 40, 30));
    cairo_stroke(c.cr);
    ellipsePath(c.cr, 15, 10, 3, 2.2);
    cairo_fill(c.cr);
}

void paintCheckpoint(Canvas& c) {
    const double phase = c.a / 14.0, pulse = 0.5 + 0.5 * std::sin(phase * 2 * M_PI);
    glow(c.cr, 16, 16, 15, rgb(80, 255, 100), 0.25 + 0.3 * pulse);
    ellipsePath(c.cr, 16, 16, 10 + 3 * pulse, 10 + 3 * pulse);
    cairo_set_line_width(c.cr, 2.5);
    setColour(c.cr, rgb(120, 255, 130), 0.6 + 0.4 * pulse);
    cairo_stroke(c.cr);
}

void paintTeleport(Canvas& c) {
    const double cx = 48, y = c.oy;  // the pad lies centred on its position
    const double brightness = c.a / 12.0;
    ellipsePath(c.cr, cx, y, 44, 40);
    fillStroke(c.cr, rgb(120, 125, 135), rgb(50, 52, 60), 3);
    ellipsePath(c.cr, cx, y, 36, 32);
    setColour(c.cr, rgb(80, 85, 95));
    cairo_fill(c.cr);
    glow(c.cr, cx, y, 46, rgb(60, 140, 255), 0.2 + 0.6 * brightness);
    ellipsePath(c.cr, cx, y, 30, 27);
    cairo_set_line_width(c.cr, 4);
    setColour(c.cr, mix(rgb(40, 70, 140), rgb(170, 220, 255), brightness));
    cairo_stroke(c.cr);
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        ellipsePath(c.cr, cx + std::cos(a) * 40, y + std::sin(a) * 36, 2.5, 2.5);
        setColour(c.cr, rgb(200, 200, 210));
        cairo_fill(c.cr);
    }
}

// A soldier's rifle standing upside down, its bayonet in the ground: the wooden
// stock on top, the receiver and magazine, the barrel.
void plantedRifle(cairo_t* cr, double x, double top, double bottom) {
    const double length = bottom - top;
    cairo_move_to(cr, x - 3.2, top);  // stock, widest at the butt
    cairo_line_to(cr, x + 3.2, top);
    cairo_line_to(cr, x + 2, top + length * 0.38);
    cairo_line_to(cr, x - 2, top + length * 0.38);
    cairo_close_path(cr);
    litFillStroke(cr, rgb(128, 86, 48), rgb(40, 26, 14), 0.9, 0.3);
    roundRectPath(cr, x - 2.2, top + length * 0.36, 4.4, length * 0.2, 1);  // receiver
    litFillStroke(cr, rgb(60, 62, 64), rgb(18, 18, 20), 0.8, 0.3);
    roundRectPath(cr, x + 1.5, top + length * 0.42, 3.5, length * 0.13, 0.8);  // magazine
    fillStroke(cr, rgb(44, 46, 48), rgb(18, 18, 20), 0.7);
    cairo_rectangle(cr, x - 1, top + length * 0.56, 2, length * 0.44);  // barrel
    fillStroke(cr, rgb(50, 52, 54), rgb(18, 18, 20), 0.6);
}

// A helmet seen from the side: a lit dome over a narrow brim, the strap hanging.
void helmetOnTop(cairo_t* cr, double x, double brim) {
    cairo_move_to(cr, x - 9.5, brim);
    cairo_curve_to(cr, x - 9.5, brim - 10.5, x + 9.5, brim - 10.5, x + 9.5, brim);
    cairo_close_path(cr);
    roundFillStroke(cr, rgb(122, 136, 66), rgb(22, 28, 10), 1.2, 0.4);
    ellipsePath(cr, x, brim, 11, 2);
    litFillStroke(cr, rgb(96, 108, 50), rgb(22, 28, 10), 1);
    cairo_move_to(cr, x + 7, brim + 1);
    cairo_curve_to(cr, x + 7, brim + 6, x + 3, brim + 7, x + 2, brim + 4);
    cairo_set_line_width(cr, 1);
    setColour(cr, rgb(60, 48, 30));
    cairo_stroke(cr);
}

// Variant 0: a rifle drops in (getting sharper as it falls, its shadow closing
// in), sticks in the ground with a puff of dirt, then the helmet falls onto its
// butt. Variant 1: a small white cross rises out of a mound of earth.
void paintDeadMarker(Canvas& c) {
    cairo_t* cr = c.cr;
    const double fx = c.ox, fy = c.oy;
    if (c.a == 0) {
        const double fall = std::min(1.0, c.b / 4.0), lift = (1 - fall) * 10;
        groundShadow(c, fx + 2, fy, 5 + 9 * fall, 2 + 2.5 * fall);
        ellipsePath(cr, fx, fy, 7 * fall, 2.2 * fall);  // the dirt it was driven into
        setColour(cr, rgb(96, 72, 46), fall);
        cairo_fill(cr);
        if (c.b >= 4 && c.b <= 6) softBlob(cr, fx, fy - 3, 13 - 2 * (c.b - 4), 6, rgb(140, 112, 76), 0.7 - 0.2 * (c.b - 4));
        const double top = fy - 34 - lift, bottom = fy - lift * 0.6;
        cairo_save(cr);
        cairo_push_group(cr);
        plantedRifle(cr, fx, top, bottom);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.35 + 0.65 * fall);
        cairo_restore(cr);
        if (c.b >= 5) helmetOnTop(cr, fx, top + 1.5 - (1 - std::min(1.0, (c.b - 5) / 4.0)) * 7);
        return;
    }
    groundShadow(c, fx + 2, fy, 15, 4.5);
    const double rise = std::min(1.0, (c.b + 1) / 9.0), h = 40 * rise;
    blobPath(cr, c.rng, fx, fy - 1, 11, 3.5 + 1.5 * rise, 7, 0.15);  // mound of earth
    roundFillStroke(cr, rgb(112, 84, 52), rgb(60, 42, 24), 1, 0.25);
    cairo_rectangle(cr, fx - 2.8, fy - h, 5.6, h);
    if (h > 28) cairo_rectangle(cr, fx - 11, fy - h + 8, 22, 5.6);
    litFillStroke(cr, rgb(246, 246, 240), rgb(110, 110, 104), 1.4, 0.15);
}

void paintBoard(Canvas& c) {
    const double cx = 203, cy = 52;
    for (double lx : {cx - 120, cx + 120}) {  // two legs
        cairo_rectangle(c.cr, lx - 5, cy, 10, 94);
        litFillStroke(c.cr, rgb(110, 80, 50), rgb(50, 35, 20), 2, 0.3);
    }
    roundRectPath(c.cr, cx - 150, 3, 300, 109, 6);
    litFillStroke(c.cr, rgb(120, 88, 55), rgb(55, 38, 22), 3, 0.15);
    cairo_rectangle(c.cr, cx - 62, cy - 48, 124, 96);  // display window around the slides
    fillStroke(c.cr, rgb(30, 45, 40), rgb(20, 20, 20), 3);
    for (int k = 0; k < 3; ++k) {  // pinned notes either side
        cairo_rectangle(c.cr, cx - 140 + k * 8, 12 + k * 30, 60, 24);
        cairo_rectangle(c.cr, cx + 78 - k * 6, 14 + k * 30, 58, 22);
    }
    setColour(c.cr, rgb(240, 235, 210));
    cairo_fill(c.cr);
    ellipsePath(c.cr, cx - 110, 16, 2.5, 2.5);
    ellipsePath(c.cr, cx + 106, 18, 2.5, 2.5);
    setColour(c.cr, rgb(210, 40, 40));
    cairo_fill(c.cr);
}

void paintSlide(Canvas& c) {
    const double w = c.width, h = c.height;
    roundRectPath(c.cr, 2.5, 2.5, w - 5, h - 5, 3);
    fillStroke(c.cr, rgb(240, 238, 225), rgb(40, 40, 40), 2);
    const double cx = w / 2, cy = h / 2;
    cairo_set_line_width(c.cr, 2);
    switch (c.a) {
    case 0:
    case 1:
    case 2: {  // sheep; with a probe; mutated
        ellipsePath(c.cr, cx - 4, cy + 4, 20, 13);
        fillStroke(c.cr, {1, 1, 1}, rgb(90, 90, 90), 2);
        ellipsePath(c.cr, cx + 18, cy - 2, 7, 6);
        setColour(c.cr, rgb(25, 25, 25));
        cairo_fill(c.cr);
        for (int k = 0; k < 4; ++k) cairo_rectangle(c.cr, cx - 18 + k * 9, cy + 14, 3, 10);
        cairo_fill(c.cr);
        if (c.a == 1) {
            cairo_move_to(c.cr, cx - 4, 4);
            cairo_line_to(c.cr, cx - 4, cy - 6);
            setColour(c.cr, rgb(120, 255, 160));
            cairo_set_line_width(c.cr, 3);
            cairo_stroke(c.cr);
        }
        if (c.a == 2) {
            ellipsePath(c.cr, cx - 8, cy - 8, 7, 7);
            fillStroke(c.cr, rgb(150, 210, 60), rgb(60, 90, 20), 2);
            ellipsePath(c.cr, cx + 22, cy - 4, 2, 2);
            setColour(c.cr, rgb(255, 40, 40));
            cairo_fill(c.cr);
        }
        break;
    }
    case 3:  // saucer photo
    case 8:  // saucer carrying the weather machine
        ellipsePath(c.cr, cx, cy - 6, w * 0.38, h * 0.12);
        fillStroke(c.cr, rgb(190, 195, 205), rgb(70, 70, 80), 2);
        ellipsePath(c.cr, cx, cy - 12, w * 0.13, h * 0.1);
        fillStroke(c.cr, rgb(150, 210, 230), rgb(70, 70, 80), 1.5);
        if (c.a == 8) {
            cairo_move_to(c.cr, cx, cy);
            cairo_line_to(c.cr, cx, cy + 12);
            cairo_stroke(c.cr);
            cairo_rectangle(c.cr, cx - 10, cy + 12, 20, 14);
            fillStroke(c.cr, rgb(200, 120, 40), rgb(80, 40, 10), 1.5);
        }
        break;
    case 4:  // map with a red cross
        cairo_rectangle(c.cr, 6, 6, w - 12, h - 12);
        setColour(c.cr, rgb(150, 190, 110));
        cairo_fill(c.cr);
        cairo_move_to(c.cr, 8, h * 0.7);
        cairo_curve_to(c.cr, w * 0.3, h * 0.5, w * 0.6, h * 0.9, w - 8, h * 0.6);
        setColour(c.cr, rgb(60, 110, 200));
        cairo_set_line_width(c.cr, 4);
        cairo_stroke(c.cr);
        cairo_move_to(c.cr, cx - 8, cy - 12);
        cairo_line_to(c.cr, cx + 8, cy + 4);
        cairo_move_to(c.cr, cx + 8, cy - 12);
        cairo_line_to(c.cr, cx - 8, cy + 4);
        setColour(c.cr, rgb(220, 30, 30));
        cairo_stroke(c.cr);
        break;
    case 5:  // TOP SECRET stamp
        cairo_save(c.cr);
        cairo_translate(c.cr, cx, cy);
        cairo_rotate(c.cr, -0.3);
        cairo_rectangle(c.cr, -32, -12, 64, 24);
        setColour(c.cr, rgb(200, 30, 30));
        cairo_set_line_width(c.cr, 3);
        cairo_stroke(c.cr);
        centredText(c.cr, "TOP", 0, -5, 9, true);
        centredText(c.cr, "SECRET", 0, 6, 9, true);
        cairo_fill(c.cr);
        cairo_restore(c.cr);
        break;
    case 6:  // storm clouds
        for (int k = 0; k < 4; ++k) {
            ellipsePath(c.cr, cx - 24 + k * 16, cy - 8 + (k % 2) * 5, 16, 12);
            setColour(c.cr, rgb(80, 85, 100));
            cairo_fill(c.cr);
        }
        cairo_move_to(c.cr, cx, cy + 4);
        cairo_line_to(c.cr, cx - 8, cy + 18);
        cairo_line_to(c.cr, cx, cy + 18);
        cairo_line_to(c.cr, cx - 6, cy + 32);
        setColour(c.cr, rgb(255, 230, 60));
        cairo_set_line_width(c.cr, 3);
        cairo_stroke(c.cr);
        break;
    case 7:  // the weather machine
        cairo_rectangle(c.cr, cx - 26, cy - 8, 52, 30);
        fillStroke(c.cr, rgb(200, 120, 40), rgb(80, 40, 10), 2);
        cairo_move_to(c.cr, cx, cy - 8);
        cairo_line_to(c.cr, cx, cy - 28);
        cairo_stroke(c.cr);
        ellipsePath(c.cr, cx, cy - 28, 12, 4);
        fillStroke(c.cr, rgb(160, 160, 170), rgb(60, 60, 60), 1.5);
        for (int k = 0; k < 3; ++k) {
            ellipsePath(c.cr, cx - 16 + k * 16, cy + 6, 4, 4);
            setColour(c.cr, k == 1 ? rgb(80, 255, 80) : rgb(255, 60, 60));
            cairo_fill(c.cr);
        }
        break;
    case 9:  // the mothership
        ellipsePath(c.cr, cx, cy, w * 0.45, h * 0.22);
        fillStroke(c.cr, rgb(120, 125, 140), rgb(40, 40, 50), 2);
        for (int k = 0; k < 7; ++k) {
            ellipsePath(c.cr, cx - w * 0.35 + k * w * 0.117, cy + 4, 2.5, 2.5);
            setColour(c.cr, rgb(255, 220, 80));
            cairo_fill(c.cr);
        }
        ellipsePath(c.cr, cx, cy - h * 0.15, w * 0.16, h * 0.12);
        fillStroke(c.cr, rgb(150, 210, 230), rgb(40, 40, 50), 1.5);
        break;
    default:  // crashed plane and money bags
        cairo_move_to(c.cr, 6, cy + 14);
        cairo_line_to(c.cr, w - 8, cy - 6);
        cairo_set_line_width(c.cr, 6);
        setColour(c.cr, rgb(120, 120, 130));
        cairo_stroke(c.cr);
        for (int k = 0; k < 2; ++k) {
            ellipsePath(c.cr, cx - 8 + k * 16, cy + 18, 7, 8);
            fillStroke(c.cr, rgb(200, 170, 110), rgb(100, 80, 40), 1.5);
            centredText(c.cr, "$", cx - 8 + k * 16, cy + 19, 9, true);
            setColour(c.cr, rgb(40, 100, 40));
            cairo_fill(c.cr);
        }
        break;
    }
}
