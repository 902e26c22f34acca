// Vehicles seen from above, front toward their direction: the two cars, the tank
// (hull, turret, shell), the air-strike plane and the raft.
#include <cmath>

#include "tools/assetgen/painters.h"

namespace {

void faceDirection(Canvas& c) {
    cairo_translate(c.cr, c.ox, c.oy);
    cairo_rotate(c.cr, c.a * 2 * M_PI / 16);
}

// Drab olive, browner than any grass, so that the tank stands out on every ground.
const Colour tankGreen = rgb(116, 114, 66), tankDark = rgb(40, 40, 22);

}  // namespace

// About 38 x 56 texels: as wide as most of the car's collision rectangle.
void paintCar(Canvas& c) {
    faceDirection(c);
    const Colour body = c.b ? rgb(236, 236, 230) : rgb(238, 122, 28);
    const Colour edge = c.b ? rgb(70, 72, 78) : rgb(100, 42, 6);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            roundRectPath(c.cr, sx * 19 - 3, sy * 17 - 5.5, 6, 11, 2);  // wheels
            setColour(c.cr, rgb(22, 22, 22));
            cairo_fill(c.cr);
        }
    roundRectPath(c.cr, -18.5, -27.5, 37, 55, 10);
    fillStroke(c.cr, body, edge, 1.8);
    roundRectPath(c.cr, -14, -13, 28, 10, 3.5);  // windscreen
    setColour(c.cr, rgb(80, 130, 165));
    cairo_fill(c.cr);
    roundRectPath(c.cr, -14, -3, 28, 16, 3.5);  // roof
    fillStroke(c.cr, shade(body, 0.88), shade(edge, 1.2), 1);
    roundRectPath(c.cr, -12, 14, 24, 6, 2.5);  // rear window
    setColour(c.cr, rgb(70, 110, 140));
    cairo_fill(c.cr);
    cairo_set_line_width(c.cr, 1.2);  // bonnet crease
    setColour(c.cr, shade(body, 0.8));
    cairo_move_to(c.cr, 0, -25);
    cairo_line_to(c.cr, 0, -15);
    cairo_stroke(c.cr);
    for (int sx : {-1, 1}) {
        ellipsePath(c.cr, sx * 11, -25.5, 3.5, 1.8);  // headlights
        setColour(c.cr, rgb(255, 250, 200));
        cairo_fill(c.cr);
        ellipsePath(c.cr, sx * 12, 25.8, 3.5, 1.4);  // tail lights
        setColour(c.cr, rgb(210, 30, 30));
        cairo_fill(c.cr);
        roundRectPath(c.cr, sx * 18.5 - 1.5, -9, 3, 3, 1);  // mirrors
        setColour(c.cr, edge);
        cairo_fill(c.cr);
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

void paintRaft(Canvas& c) {
    const Colour wood = rgb(150, 110, 65), woodDark = rgb(85, 60, 35);
    for (int k = 0; k < 8; ++k) {
        double x = 11 + k * 11.8;
        roundRectPath(c.cr, x, 2 + c.rng.range(0, 3), 11, 82 + c.rng.range(-3, 3), 5);
        fillStroke(c.cr, shade(wood, c.rng.range(0.9, 1.1)), woodDark, 1.2);
    }
    cairo_set_line_width(c.cr, 3);
    setColour(c.cr, rgb(200, 180, 120));
    for (double y : {16.0, 70.0}) {  // lashings
        cairo_move_to(c.cr, 9, y);
        cairo_line_to(c.cr, 107, y);
    }
    cairo_stroke(c.cr);
}
