// Vehicles seen from above, front toward their direction: the two cars, the tank
// (hull, turret, shell), the air-strike plane and the raft.
#include <cmath>
#include <utility>

#include "tools/assetgen/painters.h"

namespace {

void faceDirection(Canvas& c) {
    cairo_translate(c.cr, c.ox, c.oy);
    cairo_rotate(c.cr, c.a * 2 * M_PI / 16);
}

// Drab olive, browner than any grass, so that the tank stands out on every ground.
const Colour tankGreen = rgb(116, 114, 66), tankDark = rgb(40, 40, 22);

}  // namespace

// About 38 x 56 texels: as wide as most of the car's collision rectangle. A
// glossy body lit from the north-west, the glass catching the sky, bumpers,
// lights and mirrors; the front toward the direction.
void paintCar(Canvas& c) {
    cairo_t* cr = c.cr;
    faceDirection(c);
    const Colour body = c.b ? rgb(236, 236, 230) : rgb(238, 122, 28);
    const Colour edge = c.b ? rgb(70, 72, 78) : rgb(100, 42, 6);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            roundRectPath(cr, sx * 19 - 3, sy * 17 - 5.5, 6, 11, 2);  // wheels
            litFill(cr, rgb(30, 30, 32), 0.3);
            cairo_new_path(cr);
        }
    roundRectPath(cr, -18.5, -27.5, 37, 55, 10);  // the game lays the car's shadow under it
    roundFillStroke(cr, body, edge, 1.8, 0.3);
    for (int sy : {-1, 1}) {  // bumpers
        roundRectPath(cr, -14, sy > 0 ? 25.5 : -27.8, 28, 2.4, 1.2);
        litFill(cr, rgb(150, 152, 156), 0.3);
        cairo_new_path(cr);
    }
    cairo_set_line_width(cr, 0.9);  // bonnet creases, door seams
    setColour(cr, shade(body, 0.72));
    for (int sx : {-1, 1}) {
        cairo_move_to(cr, sx * 6, -25);
        cairo_line_to(cr, sx * 8, -15);
        cairo_move_to(cr, sx * 17.8, -3);
        cairo_line_to(cr, sx * 17.8, 12);
    }
    cairo_stroke(cr);
    roundRectPath(cr, -14, -14, 28, 11, 3.5);  // windscreen: sky at the top, dark below, a glint
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, -14, 0, -3);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.62, 0.78, 0.9);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.2, 0.3, 0.4);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    setColour(cr, edge, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, -9, -13);
    cairo_line_to(cr, -4, -13);
    cairo_line_to(cr, -10, -4);
    cairo_line_to(cr, -13, -4);
    cairo_close_path(cr);
    setColour(cr, {1, 1, 1}, 0.45);
    cairo_fill(cr);
    for (int sx : {-1, 1}) {  // side windows along the roof
        roundRectPath(cr, sx * 15.5 - 1.5, -2, 3, 14, 1.2);
        setColour(cr, rgb(60, 86, 110));
        cairo_fill(cr);
    }
    roundRectPath(cr, -13, -3, 26, 16, 3.5);  // roof
    roundFillStroke(cr, shade(body, 0.95), shade(edge, 1.2), 1, 0.25);
    roundRectPath(cr, -12, 14, 24, 6, 2.5);  // rear window
    setColour(cr, rgb(60, 96, 124));
    cairo_fill(cr);
    for (int sx : {-1, 1}) {
        ellipsePath(cr, sx * 11, -25.5, 3.5, 1.8);  // headlights
        setColour(cr, rgb(255, 250, 200));
        cairo_fill(cr);
        ellipsePath(cr, sx * 12, 25.8, 3.5, 1.4);  // tail lights
        setColour(cr, rgb(210, 30, 30));
        cairo_fill(cr);
        roundRectPath(cr, sx * 18.5 - 1.5, -9, 3, 3, 1);  // mirrors
        setColour(cr, edge);
        cairo_fill(cr);
    }
}

// A track seen from above: the run of links between the front and rear sprockets,
// under a fender that carries a tool box.
void tankTrack(cairo_t* cr, double side) {
    const double x0 = side < 0 ? -26 : 15;
    roundRectPath(cr, x0, -21.8, 11, 59.5, 4);
    fillStroke(cr, rgb(46, 46, 42), rgb(16, 16, 14), 1.2);
    cairo_save(cr);
    roundRectPath(cr, x0, -21.8, 11, 59.5, 4);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.6);
    for (double y = -21.5; y < 38; y += 3.4) {  // links
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x0 + 11, y);
        setColour(cr, rgb(98, 96, 88));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    roundRectPath(cr, x0 + (side < 0 ? 5 : 0), -20, 6, 52, 2);  // the fender along the hull
    litFillStroke(cr, shade(tankGreen, 0.85), tankDark, 1);
    roundRectPath(cr, x0 + (side < 0 ? 5.5 : 0.5), 4, 5, 12, 1);  // tool box
    litFillStroke(cr, shade(tankGreen, 0.7), tankDark, 0.8);
}

// Olive tank hull, front up, the turret ring at the position: tracks either side,
// a sloped front plate, the driver's hatch, and the engine deck with its grille
// and exhausts at the rear.
void paintTankHull(Canvas& c) {
    cairo_t* cr = c.cr;
    faceDirection(c);
    for (double side : {-1.0, 1.0}) tankTrack(cr, side);
    cairo_move_to(cr, -16, -17);  // the hull's deck, its front corners cut
    cairo_line_to(cr, -12, -22);
    cairo_line_to(cr, 12, -22);
    cairo_line_to(cr, 16, -17);
    cairo_line_to(cr, 16, 35);
    cairo_line_to(cr, -16, 35);
    cairo_close_path(cr);
    litFillStroke(cr, tankGreen, tankDark, 1.6, 0.25);
    cairo_move_to(cr, -15, -15);  // the front plate sloping down, catching the light
    cairo_line_to(cr, -11, -21);
    cairo_line_to(cr, 11, -21);
    cairo_line_to(cr, 15, -15);
    cairo_close_path(cr);
    litFill(cr, shade(tankGreen, 1.18), 0.2);
    cairo_new_path(cr);
    for (int k = 0; k < 3; ++k) {  // camouflage blotches
        blobPath(cr, c.rng, c.rng.range(-10, 10), c.rng.range(-12, 28), c.rng.range(4, 7), c.rng.range(3, 6), 6, 0.25);
        setColour(cr, rgb(70, 78, 40), 0.55);
        cairo_fill(cr);
    }
    roundRectPath(cr, -12, -18, 8, 6, 2);  // driver's hatch
    roundFillStroke(cr, shade(tankGreen, 0.9), tankDark, 1);
    roundRectPath(cr, -12, 19, 24, 14, 2);  // engine deck: a grille between two exhausts
    fillStroke(cr, shade(tankGreen, 0.75), tankDark, 1.2);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, tankDark);
    for (double y = 21.5; y < 32; y += 2.5) {
        cairo_move_to(cr, -10, y);
        cairo_line_to(cr, 10, y);
    }
    cairo_stroke(cr);
    for (double x : {-9.0, 9.0}) {
        roundRectPath(cr, x - 2.5, 34, 5, 3.5, 1.5);
        roundFillStroke(cr, rgb(70, 60, 50), rgb(25, 20, 16), 1);
    }
    for (double x : {-13.0, 13.0}) {  // headlights
        ellipsePath(cr, x, -19, 1.8, 1.4);
        roundFillStroke(cr, rgb(230, 225, 190), tankDark, 0.7);
    }
    ellipsePath(cr, 0, 0, 13.5, 13.5);  // the turret ring
    setColour(cr, tankDark, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The turret over the ring: a cast, rounded body with the gun in its mantlet,
// the commander's cupola with a machine gun, a loader's hatch, a stowage basket
// and an aerial at the back.
void paintTankTurret(Canvas& c) {
    cairo_t* cr = c.cr;
    faceDirection(c);
    roundRectPath(cr, -1.6, -29, 3.2, 22, 1);  // the gun
    litFillStroke(cr, shade(tankGreen, 0.9), tankDark, 0.9, 0.3);
    roundRectPath(cr, -2.8, -30.5, 5.6, 4.5, 1);  // muzzle brake
    litFillStroke(cr, shade(tankGreen, 0.7), tankDark, 0.9, 0.3);
    roundRectPath(cr, -8, 10, 16, 5, 1.5);  // stowage basket
    fillStroke(cr, rgb(96, 84, 58), tankDark, 1);
    cairo_move_to(cr, -7, -5);  // the cast body, narrow at the front
    cairo_curve_to(cr, -6, -10, 6, -10, 7, -5);
    cairo_curve_to(cr, 11, -2, 11, 9, 8, 11);
    cairo_line_to(cr, -8, 11);
    cairo_curve_to(cr, -11, 9, -11, -2, -7, -5);
    cairo_close_path(cr);
    cairo_save(cr);
    castShadow(cr, 3, 0.45);
    cairo_restore(cr);
    roundFillStroke(cr, tankGreen, tankDark, 1.5, 0.35);
    roundRectPath(cr, -3.5, -11, 7, 5, 1.5);  // mantlet
    litFillStroke(cr, shade(tankGreen, 0.9), tankDark, 1, 0.3);
    ellipsePath(cr, 3.2, 3, 3.6, 3.6);  // cupola
    roundFillStroke(cr, shade(tankGreen, 1.1), tankDark, 1.1, 0.4);
    ellipsePath(cr, 3.2, 3, 1.7, 1.7);
    setColour(cr, tankDark);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.2);  // the cupola's machine gun
    cairo_move_to(cr, 5, 0.5);
    cairo_line_to(cr, 5, -6);
    setColour(cr, rgb(30, 30, 28));
    cairo_stroke(cr);
    ellipsePath(cr, -4, 2.5, 2.6, 2.6);  // loader's hatch
    roundFillStroke(cr, shade(tankGreen, 0.95), tankDark, 0.9, 0.3);
    cairo_move_to(cr, -6, 9);  // the aerial leaning back
    cairo_line_to(cr, -8, 21);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, rgb(30, 30, 28), 0.8);
    cairo_stroke(cr);
}

// A dark-nosed brass shell with the glow of its tracer trailing behind.
void paintTankShell(Canvas& c) {
    faceDirection(c);
    glow(c.cr, 0, 3, 4.5, rgb(255, 190, 80), 0.6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 7.5, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.55, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.92, 0.6, 0.95);
    cairo_set_source(c.cr, p);
    roundRectPath(c.cr, -1.4, 1, 2.8, 6.5, 1.2);
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
    cairo_move_to(c.cr, -1.8, 2);  // the brass body and its dark nose
    cairo_line_to(c.cr, -1.8, -2.5);
    cairo_curve_to(c.cr, -1.8, -5, 1.8, -5, 1.8, -2.5);
    cairo_line_to(c.cr, 1.8, 2);
    cairo_close_path(c.cr);
    roundFillStroke(c.cr, rgb(200, 160, 70), rgb(50, 40, 20), 0.7);
    cairo_move_to(c.cr, -1.8, -2.2);
    cairo_curve_to(c.cr, -1.8, -5, 1.8, -5, 1.8, -2.2);
    cairo_close_path(c.cr);
    setColour(c.cr, rgb(50, 50, 48));
    cairo_fill(c.cr);
}

void paintPlane(Canvas& c) {
    const Colour silhouette = rgb(20, 22, 28);
    cairo_translate(c.cr, 32, 24);
    ellipsePath(c.cr, 0, 0, 28, 4.5);  // fuselage, nose to the right
    cairo_move_to(c.cr, 4, -22);       // wings
    cairo_line_to(c.cr, 10, -22);
    cairo_line_to(c.cr, 10, 22);
    cairo_line_to(c.cr, 4, 22);
    cairo_close_path(c.cr);
    cairo_move_to(c.cr, -22, -9);  // tail plane
    cairo_line_to(c.cr, -18, -9);
    cairo_line_to(c.cr, -18, 9);
    cairo_line_to(c.cr, -22, 9);
    cairo_close_path(c.cr);
    setColour(c.cr, silhouette, 0.65);
    cairo_fill(c.cr);
    for (int side : {-1, 1}) {  // engines and propeller discs
        ellipsePath(c.cr, 12, side * 12, 4, 2.5);
        setColour(c.cr, silhouette, 0.75);
        cairo_fill(c.cr);
        ellipsePath(c.cr, 16.5, side * 12, 1, 5);
        setColour(c.cr, silhouette, 0.35);
        cairo_fill(c.cr);
    }
}

// Eight logs lashed side by side, each round (lit on its west side) with bark
// streaks and a pale cut end, under two ropes wound round them.
void paintRaft(Canvas& c) {
    cairo_t* cr = c.cr;
    const Colour wood = rgb(150, 110, 65), woodDark = rgb(85, 60, 35);
    for (int k = 0; k < 8; ++k) {
        const double x = 11 + k * 11.8, top = 2 + c.rng.range(0, 3), length = 82 + c.rng.range(-3, 3);
        const Colour bark = shade(wood, c.rng.range(0.9, 1.1));
        roundRectPath(cr, x, top, 11, length, 5);
        cairo_pattern_t* round = cairo_pattern_create_linear(x, 0, x + 11, 0);
        for (const auto& [t, tone] : {std::pair{0.0, 0.8}, {0.3, 1.2}, {1.0, 0.6}}) {
            const Colour k2 = shade(bark, tone);
            cairo_pattern_add_color_stop_rgb(round, t, k2.r, k2.g, k2.b);
        }
        cairo_set_source(cr, round);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(round);
        setColour(cr, woodDark);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 0.8);  // bark streaks
        setColour(cr, woodDark, 0.5);
        for (int s = 0; s < 3; ++s) {
            const double sx = x + c.rng.range(2.5, 8.5), sy = top + c.rng.range(8, length - 20);
            cairo_move_to(cr, sx, sy);
            cairo_line_to(cr, sx, sy + c.rng.range(6, 14));
        }
        cairo_stroke(cr);
        ellipsePath(cr, x + 5.5, top + 3.5, 4.2, 2.6);  // the cut end
        fillStroke(cr, rgb(214, 180, 124), woodDark, 0.8);
    }
    for (double y : {16.0, 70.0}) {  // lashings, wound round each log
        cairo_move_to(cr, 9, y);
        cairo_line_to(cr, 107, y);
        cairo_set_line_width(cr, 3.4);
        setColour(cr, rgb(120, 100, 60));
        cairo_stroke(cr);
        cairo_move_to(cr, 9, y - 0.6);
        cairo_line_to(cr, 107, y - 0.6);
        cairo_set_line_width(cr, 1.6);
        setColour(cr, rgb(214, 194, 134));
        cairo_stroke(cr);
        for (double x = 11 + 11.8; x < 105; x += 11.8) {
            cairo_move_to(cr, x - 1.5, y - 2);
            cairo_line_to(cr, x + 1.5, y + 2);
        }
        cairo_set_line_width(cr, 1);
        setColour(cr, rgb(100, 80, 44));
        cairo_stroke(cr);
    }
}
