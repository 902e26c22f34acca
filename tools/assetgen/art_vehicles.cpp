// Vehicles seen from above, front toward their direction: the two cars, the tank
// (hull, turret, shell), the air-strike plane and the raft.
#include <cmath>

#include "tools/assetgen/painters.h"

namespace {

void faceDirection(Canvas& c) {
    cairo_translate(c.cr, c.ox, c.oy);
    cairo_rotate(c.cr, c.a * 2 * M_PI / 16);
}

const Colour tankGreen = rgb(92, 104, 56), tankDark = rgb(45, 52, 26);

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

void paintTankHull(Canvas& c) {
    faceDirection(c);
    for (int side : {-1, 1}) {  // tracks with links
        roundRectPath(c.cr, side * 20 - 6, -22, 12, 60, 3);
        fillStroke(c.cr, rgb(50, 50, 45), rgb(20, 20, 18), 1.5);
        cairo_set_line_width(c.cr, 1.5);
        setColour(c.cr, rgb(90, 90, 80));
        for (int k = 0; k < 12; ++k) {
            cairo_move_to(c.cr, side * 20 - 5, -20 + k * 5);
            cairo_line_to(c.cr, side * 20 + 5, -20 + k * 5);
        }
        cairo_stroke(c.cr);
    }
    roundRectPath(c.cr, -16, -20, 32, 56, 4);
    fillStroke(c.cr, tankGreen, tankDark, 2);
    cairo_move_to(c.cr, -16, -14);
    cairo_line_to(c.cr, 16, -14);
    setColour(c.cr, shade(tankGreen, 1.25));
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
    roundRectPath(c.cr, -10, 24, 20, 8, 2);  // engine deck
    setColour(c.cr, tankDark);
    cairo_fill(c.cr);
    ellipsePath(c.cr, 0, 0, 14, 14);  // turret ring
    setColour(c.cr, shade(tankGreen, 0.8));
    cairo_fill(c.cr);
}

void paintTankTurret(Canvas& c) {
    faceDirection(c);
    roundRectPath(c.cr, -2.5, -30, 5, 26, 1.5);  // long barrel
    fillStroke(c.cr, shade(tankGreen, 0.85), tankDark, 1.2);
    roundRectPath(c.cr, -3.5, -31, 7, 4, 1);
    setColour(c.cr, tankDark);
    cairo_fill(c.cr);
    ellipsePath(c.cr, 0, 1, 12, 13);
    fillStroke(c.cr, tankGreen, tankDark, 2);
    ellipsePath(c.cr, 4, 4, 4, 4);  // hatch
    fillStroke(c.cr, shade(tankGreen, 1.2), tankDark, 1);
    ellipsePath(c.cr, -4, -3, 4, 3);
    setColour(c.cr, {1, 1, 1}, 0.2);
    cairo_fill(c.cr);
}

void paintTankShell(Canvas& c) {
    faceDirection(c);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 8, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.6, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.5, 0.9);
    cairo_set_source(c.cr, p);
    cairo_rectangle(c.cr, -1.5, 0, 3, 8);
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
    ellipsePath(c.cr, 0, -2, 2, 4.5);
    fillStroke(c.cr, rgb(60, 60, 55), rgb(20, 20, 20), 0.8);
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
