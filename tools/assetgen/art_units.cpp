// Units seen from above, drawn facing up and turned to their direction: the
// soldier, the alien, the robot, the sheep, the brain, and the officer.
#include <cmath>

#include "tools/assetgen/painters.h"

namespace {

// Foot advance of the walking poses A-E: (left, right), -1..1.
constexpr double leftStride[5] = {0, 0.5, 1, -0.5, -1};

void faceDirection(Canvas& c, int directions) {
    cairo_translate(c.cr, c.ox, c.oy);
    cairo_rotate(c.cr, c.a * 2 * M_PI / directions);
}

// Squad green, lighter than any grass, with a near-black outline and a tan pack:
// the silhouette reads on grass, sand, snow and concrete alike.
const Colour olive = rgb(122, 136, 66), oliveDark = rgb(22, 28, 10), oliveLight = rgb(172, 186, 108);
const Colour packTan = rgb(176, 146, 92), skin = rgb(232, 186, 146);

void soldierBody(cairo_t* cr, double stride, bool wading) {
    roundRectPath(cr, -9, 4, 18, 12, 3.5);  // backpack
    fillStroke(cr, packTan, oliveDark, 1.8);
    if (!wading) {
        for (int side : {-1, 1}) {  // boots stepping out in front and behind
            double step = side < 0 ? stride : -stride;
            ellipsePath(cr, side * 7, -step * 11 + 4, 4, 5.5);
            fillStroke(cr, rgb(62, 44, 26), oliveDark, 1.5);
        }
    }
    ellipsePath(cr, 0, 0, 15, 8.5);  // shoulders
    fillStroke(cr, olive, oliveDark, 2.2);
    // Arms reaching forward to the rifle.
    cairo_set_line_width(cr, 5.5);
    setColour(cr, oliveDark);
    cairo_move_to(cr, -11, 0);
    cairo_line_to(cr, 1, -12);
    cairo_move_to(cr, 11, 0);
    cairo_line_to(cr, 5, -7);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3.2);
    setColour(cr, olive);
    cairo_move_to(cr, -11, 0);
    cairo_line_to(cr, 1, -12);
    cairo_move_to(cr, 11, 0);
    cairo_line_to(cr, 5, -7);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3.4);  // rifle
    setColour(cr, rgb(20, 20, 20));
    cairo_move_to(cr, 4, 3);
    cairo_line_to(cr, 4, -26);
    cairo_stroke(cr);
    ellipsePath(cr, 1, -12, 2.6, 2.6);  // hands
    ellipsePath(cr, 5, -7, 2.6, 2.6);
    setColour(cr, skin);
    cairo_fill(cr);
    ellipsePath(cr, 0, -1.5, 9.5, 9.5);  // helmet
    fillStroke(cr, olive, oliveDark, 2.2);
    ellipsePath(cr, -2.8, -4.5, 4.2, 3);
    setColour(cr, oliveLight, 0.9);
    cairo_fill(cr);
}

}  // namespace

void paintSoldier(Canvas& c) {
    const bool wading = c.b >= 10;
    const int pose = c.b % 10;
    faceDirection(c, 8);
    soldierBody(c.cr, leftStride[pose], wading);
    if (wading) {
        // Shallow water around the hips, with a ripple pushed ahead.
        cairo_set_line_width(c.cr, 2);
        ellipsePath(c.cr, 0, 1, 19, 15);
        setColour(c.cr, rgb(210, 235, 245), 0.75);
        cairo_stroke(c.cr);
        ellipsePath(c.cr, 0, 1 - leftStride[pose] * 2, 23, 19);
        setColour(c.cr, rgb(210, 235, 245), 0.35);
        cairo_stroke(c.cr);
    }
}

void paintSwimmer(Canvas& c) {
    faceDirection(c, 8);
    cairo_set_line_width(c.cr, 1.8);
    ellipsePath(c.cr, 0, 0, 13.5, 13.5);  // the ripple ring stays inside the frame in every direction
    setColour(c.cr, rgb(210, 235, 245), 0.8);
    cairo_stroke(c.cr);
    ellipsePath(c.cr, 0, 3, 10.5, 5);  // shoulders just above the water
    fillStroke(c.cr, olive, oliveDark, 1.5);
    cairo_set_line_width(c.cr, 2.5);  // rifle held up
    setColour(c.cr, rgb(20, 20, 20));
    cairo_move_to(c.cr, -9, -5);
    cairo_line_to(c.cr, 9, -5);
    cairo_stroke(c.cr);
    ellipsePath(c.cr, 0, 0, 6.5, 6.5);
    fillStroke(c.cr, olive, oliveDark, 1.5);
}

// The alien fills its frame in every direction (a circle of 16 texels around the
// position), so that at its 0.75 draw scale it is about as big as its body.
void paintAlien(Canvas& c) {
    const double stride = leftStride[c.b];
    faceDirection(c, 16);
    const Colour skin = rgb(196, 228, 62), skinDark = rgb(112, 150, 30), line = rgb(34, 52, 8);
    for (int side : {-1, 1}) {  // feet
        double step = side < 0 ? stride : -stride;
        ellipsePath(c.cr, side * 4, -step * 1.6 + 10.5, 2.5, 2.5);
        fillStroke(c.cr, skinDark, line, 1.2);
    }
    ellipsePath(c.cr, 0, 5, 11, 6.5);  // shoulders
    fillStroke(c.cr, skinDark, line, 1.2);
    for (int side : {-1, 1}) {  // thin arms, elbows out, reaching forward under the head
        cairo_move_to(c.cr, side * 10, 4);
        cairo_line_to(c.cr, side * 13, -3);
        cairo_line_to(c.cr, side * 8, -9);
        cairo_set_line_width(c.cr, 4.6);
        setColour(c.cr, line);
        cairo_stroke_preserve(c.cr);
        cairo_set_line_width(c.cr, 2.6);
        setColour(c.cr, skinDark);
        cairo_stroke(c.cr);
    }
    ellipsePath(c.cr, 0, -2, 12.5, 12);  // big head
    fillStroke(c.cr, skin, line, 1.4);
    roundRectPath(c.cr, 4.25, -12.5, 4.5, 8, 1.5);  // ray gun
    fillStroke(c.cr, rgb(170, 70, 220), rgb(50, 12, 70), 1.2);
    ellipsePath(c.cr, 6.5, -11.6, 1.6, 1.2);  // its glowing muzzle
    setColour(c.cr, rgb(150, 255, 230));
    cairo_fill(c.cr);
    for (double hx : {3.8, 9.2}) {  // the hands on the gun
        ellipsePath(c.cr, hx, -6.5, 1.9, 1.9);
        fillStroke(c.cr, skinDark, line, 1);
    }
    for (int side : {-1, 1}) {  // antenna bobbles
        cairo_move_to(c.cr, side * 4, -7);
        cairo_line_to(c.cr, side * 6, -11.5);
        cairo_set_line_width(c.cr, 1.4);
        setColour(c.cr, line);
        cairo_stroke(c.cr);
        ellipsePath(c.cr, side * 6, -12, 1.8, 1.8);
        setColour(c.cr, rgb(255, 120, 200));
        cairo_fill(c.cr);
    }
    for (int side : {-1, 1}) {  // big dark eyes toward the front
        cairo_save(c.cr);
        cairo_translate(c.cr, side * 4.8, -3.5);
        cairo_rotate(c.cr, side * 0.55);
        ellipsePath(c.cr, 0, 0, 2.8, 4.3);
        setColour(c.cr, rgb(12, 12, 22));
        cairo_fill(c.cr);
        ellipsePath(c.cr, -0.8, -1.4, 0.9, 1.2);
        setColour(c.cr, {1, 1, 1}, 0.85);
        cairo_fill(c.cr);
        cairo_restore(c.cr);
    }
    ellipsePath(c.cr, -3.5, 3.5, 3.5, 2);
    setColour(c.cr, {1, 1, 1}, 0.35);
    cairo_fill(c.cr);
}

void paintRobot(Canvas& c) {
    const double stride = leftStride[c.b];
    faceDirection(c, 8);
    const Colour metal = rgb(150, 155, 165), dark = rgb(60, 64, 72);
    for (int side : {-1, 1}) {  // legs and big feet
        double step = side < 0 ? stride : -stride;
        roundRectPath(c.cr, side * 14 - 5, -step * 7 - 4, 10, 14, 3);
        fillStroke(c.cr, shade(metal, 0.8), dark, 1.5);
    }
    roundRectPath(c.cr, -13, -11, 26, 23, 6);  // squat body
    fillStroke(c.cr, metal, dark, 2);
    roundRectPath(c.cr, -8, -6, 16, 12, 3);
    setColour(c.cr, shade(metal, 1.25));
    cairo_fill(c.cr);
    roundRectPath(c.cr, 13, -16, 7, 18, 2);  // arm cannon
    fillStroke(c.cr, shade(metal, 0.7), dark, 1.5);
    ellipsePath(c.cr, 16.5, -16, 2.2, 2.2);
    setColour(c.cr, rgb(20, 20, 20));
    cairo_fill(c.cr);
    glow(c.cr, 0, -10, 8, rgb(255, 40, 30), 0.9);  // the eye, toward the front
    ellipsePath(c.cr, 0, -10, 3, 2.4);
    setColour(c.cr, rgb(255, 120, 100));
    cairo_fill(c.cr);
}

void paintSheep(Canvas& c) {
    const double stride = leftStride[c.b];
    faceDirection(c, 8);
    for (int row : {-1, 1})  // four black legs poking out
        for (int side : {-1, 1}) {
            double step = (side * row < 0 ? stride : -stride) * 3;
            ellipsePath(c.cr, side * 9.5, row * 10 + step, 2.2, 3.2);
            setColour(c.cr, rgb(25, 25, 25));
            cairo_fill(c.cr);
        }
    const Colour wool = rgb(244, 243, 235), woolEdge = rgb(140, 138, 128);
    for (int pass = 0; pass < 2; ++pass)  // woolly body of puffs: outlines first, then the fill
        for (int k = 0; k < 12; ++k) {
            double a = k * 2 * M_PI / 12;
            ellipsePath(c.cr, std::cos(a) * 8, 2 + std::sin(a) * 10.5, 4.5, 4.5);
            if (pass == 0) {
                setColour(c.cr, woolEdge);
                cairo_set_line_width(c.cr, 1.6);
                cairo_stroke(c.cr);
            } else {
                setColour(c.cr, wool);
                cairo_fill(c.cr);
            }
        }
    ellipsePath(c.cr, 0, 2, 8.5, 11);
    setColour(c.cr, wool);
    cairo_fill(c.cr);
    Rng curls{77};  // the same curls in every pose, so walking does not flicker
    for (int k = 0; k < 7; ++k) {
        ellipsePath(c.cr, curls.range(-5, 5), curls.range(-5, 9), 1.8, 1.8);
        setColour(c.cr, woolEdge, 0.2);
        cairo_set_line_width(c.cr, 0.8);
        cairo_stroke(c.cr);
    }
    for (int side : {-1, 1}) {  // ears
        ellipsePath(c.cr, side * 5, -13, 3, 1.6);
        setColour(c.cr, rgb(30, 30, 30));
        cairo_fill(c.cr);
    }
    ellipsePath(c.cr, 0, -15, 4, 5.5);  // black face
    setColour(c.cr, rgb(25, 25, 25));
    cairo_fill(c.cr);
    ellipsePath(c.cr, 0, -11, 3.5, 2);  // wool cap
    setColour(c.cr, rgb(240, 240, 232));
    cairo_fill(c.cr);
}

void paintBrain(Canvas& c) {
    faceDirection(c, 16);
    const Colour pink = rgb(240, 150, 165), deep = rgb(170, 70, 95);
    glow(c.cr, 0, 0, 70, rgb(255, 170, 200), 0.35);  // psychic aura
    ellipsePath(c.cr, 0, 6, 44, 52);
    fillStroke(c.cr, pink, deep, 4);
    // The two hemispheres and their folds.
    cairo_set_line_width(c.cr, 4);
    setColour(c.cr, deep);
    cairo_move_to(c.cr, 0, -40);
    cairo_line_to(c.cr, 0, 55);
    cairo_stroke(c.cr);
    cairo_set_line_width(c.cr, 3);
    for (int side : {-1, 1})
        for (int k = 0; k < 5; ++k) {
            double y = -30 + k * 18;
            cairo_move_to(c.cr, side * 6, y);
            cairo_curve_to(c.cr, side * 18, y - 10, side * 24, y + 10, side * 36, y + c.rng.range(-6, 6));
            setColour(c.cr, shade(deep, 1.1), 0.8);
            cairo_stroke(c.cr);
        }
    ellipsePath(c.cr, -15, -10, 12, 18);
    setColour(c.cr, {1, 1, 1}, 0.25);
    cairo_fill(c.cr);
    // Cluster of glowing alien eyes at the front.
    const double eyes[3][3] = {{-12, -42, 7}, {12, -42, 7}, {0, -52, 8}};
    for (const auto& e : eyes) {
        glow(c.cr, e[0], e[1], e[2] * 2.2, rgb(120, 255, 160), 0.8);
        ellipsePath(c.cr, e[0], e[1], e[2], e[2]);
        fillStroke(c.cr, rgb(200, 255, 120), rgb(60, 100, 20), 2);
        ellipsePath(c.cr, e[0], e[1] - 1, e[2] * 0.4, e[2] * 0.6);
        setColour(c.cr, rgb(10, 10, 10));
        cairo_fill(c.cr);
    }
}

void paintOfficer(Canvas& c) {
    const Colour blue = rgb(40, 70, 150), blueDark = rgb(20, 35, 80), skin = rgb(230, 185, 150);
    roundRectPath(c.cr, 11, 42, 5, 18, 2);  // legs
    roundRectPath(c.cr, 18, 42, 5, 18, 2);
    fillStroke(c.cr, blueDark, rgb(10, 15, 40), 1);
    roundRectPath(c.cr, 8, 19, 18, 26, 5);  // jacket
    fillStroke(c.cr, blue, blueDark, 1.5);
    cairo_move_to(c.cr, 17, 20);
    cairo_line_to(c.cr, 17, 44);
    setColour(c.cr, rgb(240, 200, 60));
    cairo_set_line_width(c.cr, 1);
    cairo_stroke(c.cr);
    roundRectPath(c.cr, 22, 22, 9, 4, 2);  // arm pointing east
    fillStroke(c.cr, blue, blueDark, 1);
    ellipsePath(c.cr, 17, 13, 6, 6.5);  // head
    fillStroke(c.cr, skin, rgb(120, 80, 60), 1);
    ellipsePath(c.cr, 20, 12, 1, 1);
    setColour(c.cr, {0, 0, 0});
    cairo_fill(c.cr);
    roundRectPath(c.cr, 10, 4, 14, 5, 2);  // peaked cap
    fillStroke(c.cr, blue, blueDark, 1);
    cairo_rectangle(c.cr, 18, 8, 9, 2);
    setColour(c.cr, rgb(20, 20, 20));
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, 14, 5, 4, 2);
    setColour(c.cr, rgb(240, 200, 60));
    cairo_fill(c.cr);
}
