// Shots, flashes, explosions, smoke, dust, splashes and the other effect pictures.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/painters.h"

namespace {

// A round billow of fire or smoke, lit toward the light: `lit` at the highlight,
// `body` through the middle, `rim` at its edge, where it softens into the rest.
void billow(cairo_t* cr, double x, double y, double r, Colour lit, Colour body, Colour rim, double alpha) {
    const Direction l = towardLight(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(x + l.x * r * 0.35, y + l.y * r * 0.35, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, lit.r, lit.g, lit.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.55, body.r, body.g, body.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.88, rim.r, rim.g, rim.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, rim.r, rim.g, rim.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void paintBrainShot(Canvas& c) {
    glow(c.cr, 10, 10, 9.5, rgb(255, 150, 170), 0.9);
    blobPath(c.cr, c.rng, 10, 10, 4.5, 4, 6, 0.2);
    setColour(c.cr, rgb(255, 200, 180));
    cairo_fill(c.cr);
    ellipsePath(c.cr, 9, 9, 2, 2);
    setColour(c.cr, {1, 1, 1});
    cairo_fill(c.cr);
}

void paintEnergyOrb(Canvas& c) {
    glow(c.cr, 8, 8, 7.8, rgb(60, 255, 180), 1);
    ellipsePath(c.cr, 8, 8, 3.5, 3.5);
    setColour(c.cr, rgb(180, 255, 230));
    cairo_fill(c.cr);
    ellipsePath(c.cr, 8, 8, 2, 2);
    setColour(c.cr, {1, 1, 1});
    cairo_fill(c.cr);
}

void paintBullet(Canvas& c) {
    glow(c.cr, 8, 8, 7.8, rgb(255, 230, 120), 1);
    ellipsePath(c.cr, 8, 8, 3.2, 3.2);
    setColour(c.cr, rgb(255, 255, 220));
    cairo_fill(c.cr);
}

void paintMuzzleFlash(Canvas& c) {
    const double cx = 16, cy = 18;
    glow(c.cr, cx, cy, 15, rgb(255, 200, 60), 0.9);
    const int spikes = 7 + c.a;
    cairo_new_path(c.cr);
    for (int k = 0; k <= 2 * spikes; ++k) {
        double a = k * M_PI / spikes + c.a * 0.3;
        double r = k % 2 ? 4 : c.rng.range(10, 15);
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (k == 0) cairo_move_to(c.cr, x, y); else cairo_line_to(c.cr, x, y);
    }
    cairo_close_path(c.cr);
    setColour(c.cr, rgb(255, 240, 150), 0.95);
    cairo_fill(c.cr);
    glow(c.cr, cx, cy, 6, {1, 1, 1}, 1);
}

// A dark-green hand grenade turning in the air, lit from the north-west at every
// turn: its segmented body, the fuse cap and the lever.
void paintGrenade(Canvas& c) {
    cairo_t* cr = c.cr;
    cairo_translate(cr, 8, 8);
    cairo_rotate(cr, c.a * 2 * M_PI / 25);
    ellipsePath(cr, 0, 1, 4.2, 5.1);
    roundFillStroke(cr, rgb(74, 104, 48), rgb(25, 35, 15), 1, 0.4);
    cairo_set_line_width(cr, 0.6);
    setColour(cr, rgb(25, 35, 15), 0.6);
    cairo_move_to(cr, -4, 1);
    cairo_line_to(cr, 4, 1);
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, 0, 6);
    cairo_stroke(cr);
    cairo_rectangle(cr, -1.8, -6.3, 3.6, 2.6);  // fuse cap
    litFill(cr, rgb(130, 130, 120), 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, 1.8, -5.5);  // the lever
    cairo_line_to(cr, 4.4, -1.8);
    setColour(cr, rgb(160, 160, 150));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// Only the shape shows (the game draws it in black), so the grenade is told by its
// outline: a pineapple body with its grooves cut through, the fuse on top, the
// lever held against the body and the pull ring beside it.
void paintGrenadeIcon(Canvas& c) {
    cairo_t* cr = c.cr;
    setColour(cr, {0, 0, 0});
    ellipsePath(cr, 12, 20.5, 8.2, 9.5);  // the body
    cairo_rectangle(cr, 8.5, 6, 7, 6);  // the fuse
    cairo_fill(cr);
    cairo_move_to(cr, 14, 5.5);  // the lever, held against the body
    cairo_curve_to(cr, 19.5, 5.5, 21.5, 8, 20.5, 15);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 4, 8, 2.5);  // the fuse's cap
    cairo_fill(cr);
    ellipsePath(cr, 5.5, 7.5, 3.2, 3.2);  // the pull ring
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);  // the grooves between the segments
    cairo_set_line_width(cr, 0.9);
    for (double x : {8.5, 15.5}) {
        cairo_move_to(cr, x, 13);
        cairo_line_to(cr, x, 29);
    }
    for (double y : {16.5, 21.0, 25.5}) {
        cairo_move_to(cr, 3, y);
        cairo_line_to(cr, 21, y);
    }
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void paintSnowflake(Canvas& c) {
    cairo_translate(c.cr, 16, 16);
    setColour(c.cr, {1, 1, 1});
    cairo_set_line_width(c.cr, 2);
    for (int k = 0; k < 6; ++k) {
        cairo_save(c.cr);
        cairo_rotate(c.cr, k * M_PI / 3);
        cairo_move_to(c.cr, 0, 0);
        cairo_line_to(c.cr, 0, -13);
        cairo_move_to(c.cr, 0, -7);
        cairo_line_to(c.cr, -4, -11);
        cairo_move_to(c.cr, 0, -7);
        cairo_line_to(c.cr, 4, -11);
        cairo_stroke(c.cr);
        cairo_restore(c.cr);
    }
    glow(c.cr, 0, 0, 6, {1, 1, 1}, 0.8);
}

void paintRain(Canvas& c) {
    cairo_pattern_t* p = cairo_pattern_create_linear(10, 2, 2, 58);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0.9, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.92, 1, 0.6);
    cairo_set_source(c.cr, p);
    cairo_set_line_width(c.cr, 1.6);
    cairo_move_to(c.cr, 10, 2);
    cairo_line_to(c.cr, 2, 58);
    cairo_stroke(c.cr);
    cairo_pattern_destroy(p);
}

void paintRainbow(Canvas& c) {
    const Colour bands[] = {rgb(255, 60, 60), rgb(255, 160, 40), rgb(255, 240, 60), rgb(80, 220, 80), rgb(70, 140, 255), rgb(150, 80, 220)};
    const double cx = 96, cy = 250;
    for (int k = 0; k < 6; ++k) {
        double r = 242 - k * 9;  // the outer band's top stays just inside the frame
        cairo_new_path(c.cr);
        cairo_save(c.cr);
        cairo_translate(c.cr, cx, cy);
        cairo_scale(c.cr, 92.0 / 246, 1);
        cairo_arc(c.cr, 0, 0, r, M_PI, 2 * M_PI);
        cairo_restore(c.cr);
        cairo_set_line_width(c.cr, 10);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 256);
        cairo_pattern_add_color_stop_rgba(p, 0, bands[k].r, bands[k].g, bands[k].b, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 0.75, bands[k].r, bands[k].g, bands[k].b, 0.3);
        cairo_pattern_add_color_stop_rgba(p, 1, bands[k].r, bands[k].g, bands[k].b, 0);
        cairo_set_source(c.cr, p);
        cairo_stroke(c.cr);
        cairo_pattern_destroy(p);
    }
}

void paintRobotBlast(Canvas& c) {
    const double cx = 81, cy = 81;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 40, cx, cy, 80);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.4, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 0.6, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0.9, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.5, 1, 1, 0);
    cairo_set_source(c.cr, p);
    cairo_arc(c.cr, cx, cy, 80, 0, 2 * M_PI);
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
}

void paintDustPuff(Canvas& c) {
    const double cx = c.width / 2.0, cy = c.height / 2.0;
    for (int k = 0; k < 5; ++k)
        billow(c.cr, cx + c.rng.range(-5, 5), cy + c.rng.range(-5, 5), c.width * 0.26, rgb(232, 216, 180), rgb(200, 180, 140),
               rgb(170, 150, 112), 0.45);
}

void paintFurPoint(Canvas& c) {
    const double brightness = 0.6 + 0.15 * c.a, r = 10 + 2 * c.a;
    const Colour fur = shade(rgb(180, 115, 100), brightness);
    cairo_set_line_width(c.cr, 2);
    for (int k = 0; k < 40; ++k) {
        double a = c.rng.range(0, 2 * M_PI), l = r * c.rng.range(0.6, 1.0);
        cairo_move_to(c.cr, 20, 20);
        cairo_line_to(c.cr, 20 + std::cos(a) * l, 20 + std::sin(a) * l);
        setColour(c.cr, shade(fur, c.rng.range(0.8, 1.2)));
        cairo_stroke(c.cr);
    }
    ellipsePath(c.cr, 20, 20, r * 0.6, r * 0.6);
    setColour(c.cr, fur);
    cairo_fill(c.cr);
}

void paintWaterRing(Canvas& c) {
    cairo_set_line_width(c.cr, c.a ? 2.5 : 2);
    for (int k = 0; k < (c.a ? 3 : 2); ++k) {
        ellipsePath(c.cr, 24, 24, 21 - 6 * k, 18 - 5 * k);
        setColour(c.cr, rgb(220, 240, 255), 0.8 - 0.2 * k);
        cairo_stroke(c.cr);
    }
}

void paintFlotsam(Canvas& c) {
    softBlob(c.cr, 60, 53, 26, 12, {1, 1, 1}, 0.5);  // foam
    cairo_save(c.cr);
    cairo_translate(c.cr, 60, 53);
    cairo_rotate(c.cr, -0.3);
    roundRectPath(c.cr, -20, -4, 40, 8, 3);
    fillStroke(c.cr, rgb(130, 95, 60), rgb(70, 50, 30), 1);
    cairo_move_to(c.cr, 6, -3);
    cairo_line_to(c.cr, 14, -10);
    cairo_set_line_width(c.cr, 2.5);
    cairo_stroke(c.cr);
    cairo_restore(c.cr);
}

void paintPool(Canvas& c) {
    // White (tinted by the game): bulk near the bottom centre, thinning upward.
    setColour(c.cr, {1, 1, 1});
    blobPath(c.cr, c.rng, 64, 98, 26, 21, 8, 0.2);
    cairo_fill(c.cr);
    for (int k = 0; k < 7; ++k) {
        double y = 100 - k * 12 - c.rng.range(0, 6), x = 64 + c.rng.range(-14, 14) * (1 + k * 0.1);
        double r = 9 - k * 1.1;
        ellipsePath(c.cr, x, y, r, r * 1.1);
        cairo_fill(c.cr);
    }
}

void paintImpactPuff(Canvas& c) {
    softBlob(c.cr, 12, 15, 10, 8, rgb(170, 150, 120), 0.8);
    for (int k = 0; k < 5; ++k) {
        ellipsePath(c.cr, c.rng.range(5, 19), c.rng.range(8, 22), 1.2, 1.2);
        setColour(c.cr, rgb(110, 95, 75));
        cairo_fill(c.cr);
    }
}

void paintScuff(Canvas& c) {
    ellipsePath(c.cr, 32, 8, 28, 6);
    setColour(c.cr, rgb(200, 190, 170), 0.6);
    cairo_fill(c.cr);
    ellipsePath(c.cr, 32, 8, 24, 3.5);
    setColour(c.cr, rgb(30, 25, 20), 0.9);
    cairo_fill(c.cr);
}

void paintSpray(Canvas& c) {
    setColour(c.cr, {1, 1, 1});
    const double spread = 0.35 + 0.1 * c.a;
    for (int k = 0; k < 26; ++k) {
        // The wider fans stop short at the frame's sides instead of leaving it.
        const double off = c.rng.range(-spread, spread), a = -M_PI / 2 + off;
        const double d = c.rng.range(8, std::min(88.0, 26 / std::max(0.01, std::abs(std::sin(off)))));
        const double r = 3.2 - d / 40;
        ellipsePath(c.cr, 32 + std::cos(a) * d, 94 + std::sin(a) * d, r, r * 1.4);
        cairo_fill(c.cr);
    }
}

// A fireball heaped of billows: a ring of dark smoke, red and orange flame
// round a yellow heart and a white-hot core, embers thrown out. Variants: 1
// with debris flung out on smoky trails, 2 rounder and redder, 3 taller with sparks.
void paintExplosion(Canvas& c) {
    cairo_t* cr = c.cr;
    const double cx = 128, cy = 128, tall = c.a == 3 ? 1.15 : 1, spread = c.a == 2 ? 0.85 : 1;
    const Colour smokeLit = rgb(96, 88, 82), smoke = rgb(58, 50, 46), smokeRim = rgb(34, 30, 28);
    const Colour red = c.a == 2 ? rgb(190, 40, 16) : rgb(214, 70, 18), orange = rgb(250, 136, 28), yellow = rgb(255, 214, 80);
    auto around = [&](double d0, double d1, auto draw) {
        const double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(d0, d1) * spread;
        draw(cx + std::cos(a) * d, cy + std::sin(a) * d * tall);
    };
    for (int k = 0; k < 18; ++k)  // smoke rolling round the fire
        around(62, 80, [&](double x, double y) { billow(cr, x, y, c.rng.range(22, 32), smokeLit, smoke, smokeRim, 0.8); });
    for (int k = 0; k < 16; ++k)
        around(40, 66, [&](double x, double y) { billow(cr, x, y, c.rng.range(24, 34), orange, red, shade(red, 0.7), 0.95); });
    for (int k = 0; k < 12; ++k)
        around(14, 44, [&](double x, double y) { billow(cr, x, y, c.rng.range(20, 30), yellow, orange, red, 1); });
    for (int k = 0; k < 7; ++k)
        around(0, 24, [&](double x, double y) { billow(cr, x, y, c.rng.range(14, 22), rgb(255, 250, 210), yellow, orange, 1); });
    if (c.a == 1) {  // debris flung out, each on a fading trail of smoke
        for (int k = 0; k < 9; ++k) {
            const double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(84, 106), w = c.rng.range(0.05, 0.09);
            cairo_move_to(cr, cx + std::cos(a - w) * 50, cy + std::sin(a - w) * 50);
            cairo_line_to(cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
            cairo_line_to(cr, cx + std::cos(a + w) * 50, cy + std::sin(a + w) * 50);
            cairo_close_path(cr);
            setColour(cr, smokeRim, 0.55);
            cairo_fill(cr);
            blobPath(cr, c.rng, cx + std::cos(a) * d, cy + std::sin(a) * d, 4, 3, 5, 0.3);
            fillStroke(cr, rgb(70, 60, 52), rgb(20, 16, 14), 1);
        }
    }
    const int embers = c.a == 3 ? 40 : 18;
    for (int k = 0; k < embers; ++k)  // embers and sparks
        around(50, c.a == 3 ? 112 : 96, [&](double x, double y) {
            const double r = c.rng.range(1, 2.4);
            glow(cr, x, y, r * 3, rgb(255, 180, 60), 0.6);
            ellipsePath(cr, x, y, r, r);
            setColour(cr, rgb(255, 240, 170));
            cairo_fill(cr);
        });
    glow(cr, cx, cy, 44, rgb(255, 252, 230), 1);
}

void paintFurBurst(Canvas& c) {
    for (int k = 0; k < 10; ++k) {  // a cloud of dust
        double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(20, 60);
        softBlob(c.cr, 128 + std::cos(a) * d, 128 + std::sin(a) * d, 42, 42, rgb(196, 164, 132), 0.6);
    }
    for (int k = 0; k < 14; ++k) {  // clumps of fur flung outward
        double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(40, 100);
        blobPath(c.cr, c.rng, 128 + std::cos(a) * d, 128 + std::sin(a) * d, 9, 7, 7, 0.4);
        fillStroke(c.cr, shade(rgb(176, 112, 98), c.rng.range(0.8, 1.15)), rgb(90, 55, 48), 1.5);
    }
    cairo_set_line_width(c.cr, 3.5);
    for (int k = 0; k < 90; ++k) {
        double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(30, 110), l = c.rng.range(6, 14);
        double x = 128 + std::cos(a) * d, y = 128 + std::sin(a) * d;
        setColour(c.cr, shade(rgb(170, 110, 100), c.rng.range(0.7, 1.2)));
        cairo_move_to(c.cr, x, y);
        cairo_line_to(c.cr, x + std::cos(a + 0.5) * l, y + std::sin(a + 0.5) * l);
        cairo_stroke(c.cr);
    }
}

// A puff of smoke filling its frame, as the game sizes it: a ring of soft grey
// billows lit toward the light round a darker heart that fades into them, thin
// at its ragged edge so that ten of them from a blast veil the ground rather than hide it.
void paintSmoke(Canvas& c) {
    for (int k = 0; k < 9; ++k) {
        const double a = (k + c.rng.range(-0.3, 0.3)) * 2 * M_PI / 9, d = c.rng.range(22, 32);
        billow(c.cr, 64 + std::cos(a) * d, 64 + std::sin(a) * d, c.rng.range(24, 30), rgb(184, 182, 178), rgb(144, 142, 138),
               rgb(112, 110, 106), 0.3);
    }
    softBlob(c.cr, 64, 64, 38, 38, rgb(96, 94, 90), 0.4);
}

void paintWheelDust(Canvas& c) {
    for (int k = 0; k < 6; ++k)
        billow(c.cr, 64 + c.rng.range(-14, 14), 64 + c.rng.range(-14, 14), c.rng.range(34, 44), rgb(236, 220, 186),
               rgb(210, 190, 150), rgb(180, 160, 122), 0.35);
}

void paintSplashRing(Canvas& c) {
    setColour(c.cr, {1, 1, 1}, 0.9);
    cairo_set_line_width(c.cr, 7);
    ellipsePath(c.cr, 128, 128, 110, 110);
    cairo_stroke(c.cr);
    for (int k = 0; k < 24; ++k) {
        double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(95, 124), r = c.rng.range(2, 5);
        ellipsePath(c.cr, 128 + std::cos(a) * d, 128 + std::sin(a) * d, r, r);
        cairo_fill(c.cr);
    }
}

void paintWhite(Canvas& c) {
    cairo_set_source_rgb(c.cr, 1, 1, 1);
    cairo_paint(c.cr);
}
