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
const Colour olive = rgb(122, 136, 66), oliveDark = rgb(22, 28, 10);
const Colour packTan = rgb(176, 146, 92), skin = rgb(232, 186, 146);

// An arm from the shoulder to the hand: a dark outline under the sleeve.
void arm(cairo_t* cr, double x0, double y0, double x1, double y1) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_width(cr, pass ? 3.2 : 5.5);
        setColour(cr, pass ? olive : oliveDark);
        cairo_stroke(cr);
    }
}

void soldierBody(cairo_t* cr, double stride, bool wading) {
    roundRectPath(cr, -9, 4, 18, 12, 3.5);  // backpack, its flap and straps
    litFillStroke(cr, packTan, oliveDark, 1.8, 0.25);
    roundRectPath(cr, -6.5, 9, 13, 5.5, 2);
    litFillStroke(cr, shade(packTan, 0.88), shade(packTan, 0.5), 0.8, 0.2);
    if (!wading) {
        for (int side : {-1, 1}) {  // boots stepping out in front and behind
            const double step = side < 0 ? stride : -stride;
            ellipsePath(cr, side * 7, -step * 11 + 4, 4, 5.5);
            roundFillStroke(cr, rgb(66, 47, 28), oliveDark, 1.5, 0.3);
        }
    }
    ellipsePath(cr, 0, 0, 15, 8.5);  // shoulders
    roundFillStroke(cr, olive, oliveDark, 2.2, 0.3);
    cairo_set_line_width(cr, 1.4);  // the pack's straps over the shoulders
    setColour(cr, shade(packTan, 0.6));
    for (int side : {-1, 1}) {
        cairo_move_to(cr, side * 5, 7);
        cairo_line_to(cr, side * 6.5, -6);
    }
    cairo_stroke(cr);
    arm(cr, -11, 0, 1, -12);  // arms reaching forward to the rifle
    arm(cr, 11, 0, 5, -7);
    cairo_set_line_width(cr, 3.4);  // rifle: the barrel, then the wooden fore-end
    setColour(cr, rgb(22, 22, 24));
    cairo_move_to(cr, 4, 3);
    cairo_line_to(cr, 4, -26);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2.2);
    setColour(cr, rgb(120, 84, 48));
    cairo_move_to(cr, 4, -6);
    cairo_line_to(cr, 4, -16);
    cairo_stroke(cr);
    ellipsePath(cr, 1, -12, 2.6, 2.6);  // hands
    ellipsePath(cr, 5, -7, 2.6, 2.6);
    roundFill(cr, skin, 0.25);
    cairo_new_path(cr);
    ellipsePath(cr, 0, -1.5, 9.5, 9.5);  // helmet, lit from the north-west whichever way he faces
    roundFillStroke(cr, olive, oliveDark, 2.2, 0.4);
    ellipsePath(cr, 0, -1.5, 6.2, 6.2);  // its band
    setColour(cr, oliveDark, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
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
    roundFillStroke(c.cr, olive, oliveDark, 1.5, 0.3);
    cairo_set_line_width(c.cr, 2.5);  // rifle held up
    setColour(c.cr, rgb(20, 20, 20));
    cairo_move_to(c.cr, -9, -5);
    cairo_line_to(c.cr, 9, -5);
    cairo_stroke(c.cr);
    ellipsePath(c.cr, 0, 0, 6.5, 6.5);  // helmet
    roundFillStroke(c.cr, olive, oliveDark, 1.5, 0.4);
}

// The alien fills its frame in every direction (a circle of 16 texels around the
// position), so that at its 0.75 draw scale it is about as big as its body. Its
// big head hides the body from above; the thin legs step out behind it.
void paintAlien(Canvas& c) {
    cairo_t* cr = c.cr;
    const double stride = leftStride[c.b];
    faceDirection(c, 16);
    const Colour skin = rgb(196, 228, 62), skinDark = rgb(112, 150, 30), line = rgb(34, 52, 8);
    for (int side : {-1, 1}) {  // legs: hip, knee bent outward, a long foot
        const double step = side < 0 ? stride : -stride;
        // The foot behind pushes back; the one in front stays by the body (the
        // head hides anything further forward).
        const double footY = 10 + std::max(0.0, -step) * 1.4;
        cairo_move_to(cr, side * 3, 5);
        cairo_line_to(cr, side * 8, (5 + footY) / 2);
        cairo_line_to(cr, side * 4.8, footY);
        cairo_set_line_width(cr, 3.4);
        setColour(cr, line);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.8);
        setColour(cr, skinDark);
        cairo_stroke(cr);
        ellipsePath(cr, side * 4.8, footY + 0.5, 2, 2.8);
        roundFillStroke(cr, skinDark, line, 1);
    }
    ellipsePath(cr, 0, 4.5, 6, 4.5);  // the little body behind the head
    roundFillStroke(cr, skinDark, line, 1.2);
    for (int side : {-1, 1}) {  // thin arms, elbows out, reaching forward to the gun
        cairo_move_to(cr, side * 6, 4);
        cairo_line_to(cr, side * 13.2, -2);
        cairo_line_to(cr, side * 8, -9);
        cairo_set_line_width(cr, 4.2);
        setColour(cr, line);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2.4);
        setColour(cr, skinDark);
        cairo_stroke(cr);
    }
    ellipsePath(cr, 0, -3.6, 12, 10.8);  // big head
    roundFillStroke(cr, skin, line, 1.4, 0.3);
    roundRectPath(cr, 4.25, -13.5, 4.5, 8, 1.5);  // ray gun
    litFillStroke(cr, rgb(170, 70, 220), rgb(50, 12, 70), 1.1, 0.3);
    ellipsePath(cr, 6.5, -12.6, 1.6, 1.2);  // its glowing muzzle
    setColour(cr, rgb(150, 255, 230));
    cairo_fill(cr);
    for (double hx : {3.8, 9.2}) {  // the hands on the gun
        ellipsePath(cr, hx, -7.5, 1.9, 1.9);
        fillStroke(cr, skinDark, line, 1);
    }
    for (int side : {-1, 1}) {  // antenna bobbles
        cairo_move_to(cr, side * 3.5, -8);
        cairo_line_to(cr, side * 5.5, -12.5);
        cairo_set_line_width(cr, 1.4);
        setColour(cr, line);
        cairo_stroke(cr);
        ellipsePath(cr, side * 5.5, -13, 1.8, 1.8);
        setColour(cr, rgb(255, 120, 200));
        cairo_fill(cr);
    }
    for (int side : {-1, 1}) {  // big dark eyes toward the front
        cairo_save(cr);
        cairo_translate(cr, side * 4.5, -4.5);
        cairo_rotate(cr, side * 0.55);
        ellipsePath(cr, 0, 0, 2.7, 4.1);
        setColour(cr, rgb(12, 12, 22));
        cairo_fill(cr);
        ellipsePath(cr, -0.8, -1.4, 0.9, 1.2);
        setColour(cr, {1, 1, 1}, 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A squat walker: a round hull with a glowing eye in its visor, a cannon on its
// right arm and a claw on its left, a power pack on its back, and two legs that
// swing well clear of the hull as it walks.
void paintRobot(Canvas& c) {
    cairo_t* cr = c.cr;
    const double stride = leftStride[c.b];
    faceDirection(c, 8);
    const Colour metal = rgb(150, 155, 165), dark = rgb(48, 52, 60), joint = rgb(90, 94, 104);
    for (int side : {-1, 1}) {  // hips, shins and broad feet
        const double step = (side < 0 ? stride : -stride) * 9;
        cairo_move_to(cr, side * 10, 2);
        cairo_line_to(cr, side * 14, -step * 0.6 + 2);
        cairo_set_line_width(cr, 4);
        setColour(cr, joint);
        cairo_stroke(cr);
        roundRectPath(cr, side * 14 - 5, -step - 6, 10, 15, 3);
        litFillStroke(cr, shade(metal, 0.8), dark, 1.4, 0.3);
        roundRectPath(cr, side * 14 - 3.5, -step - 7.5, 7, 3, 1);  // toe plate
        fillStroke(cr, shade(metal, 0.65), dark, 1);
    }
    cairo_translate(cr, 0, std::abs(stride) * 1.2);  // the hull dips between steps
    roundRectPath(cr, -9, 9, 18, 8, 3);  // power pack on the back, with vents
    litFillStroke(cr, shade(metal, 0.75), dark, 1.3);
    cairo_set_line_width(cr, 1);
    setColour(cr, dark);
    for (double x = -6; x <= 6; x += 3) {
        cairo_move_to(cr, x, 11);
        cairo_line_to(cr, x, 15);
    }
    cairo_stroke(cr);
    ellipsePath(cr, 0, 0, 13.5, 12);  // the hull
    roundFillStroke(cr, metal, dark, 2, 0.4);
    for (int side : {-1, 1}) {  // shoulder pads
        ellipsePath(cr, side * 12.5, -2, 4.5, 5.5);
        roundFillStroke(cr, shade(metal, 0.9), dark, 1.3, 0.35);
    }
    roundRectPath(cr, 13, -16.5, 6, 16, 2);  // arm cannon, with its dark bore
    litFillStroke(cr, shade(metal, 0.7), dark, 1.4, 0.3);
    roundRectPath(cr, 12.5, -18.5, 7, 4, 1.5);
    fillStroke(cr, shade(metal, 0.5), dark, 1);
    ellipsePath(cr, 16, -17.5, 1.6, 1.6);
    setColour(cr, rgb(15, 15, 15));
    cairo_fill(cr);
    roundRectPath(cr, -17.5, -9, 5, 7, 1.5);  // the claw's wrist and its two fingers
    litFillStroke(cr, shade(metal, 0.7), dark, 1.2, 0.3);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, -15 + side * 1.5, -9);
        cairo_line_to(cr, -15 + side * 3, -13);
        cairo_line_to(cr, -15 + side * 1, -16);
        cairo_set_line_width(cr, 2);
        setColour(cr, dark);
        cairo_stroke(cr);
    }
    roundRectPath(cr, -7, -12, 14, 6, 3);  // the visor and its eye
    fillStroke(cr, rgb(30, 30, 36), dark, 1);
    glow(cr, 0, -9, 8, rgb(255, 40, 30), 0.9);
    ellipsePath(cr, 0, -9, 3, 2.2);
    setColour(cr, rgb(255, 140, 120));
    cairo_fill(cr);
    cairo_move_to(cr, -5, 3);  // an aerial
    cairo_line_to(cr, -7, 9);
    cairo_set_line_width(cr, 1);
    setColour(cr, dark);
    cairo_stroke(cr);
}

// Woolly puffs with a black face at the front; the black legs step out in
// front and behind, diagonal pairs together, and the body sways with the gait.
void paintSheep(Canvas& c) {
    cairo_t* cr = c.cr;
    const double stride = leftStride[c.b];
    faceDirection(c, 8);
    for (int row : {-1, 1})  // legs: front pair at the head's end, hind pair at the tail
        for (int side : {-1, 1}) {
            const double step = (side * row < 0 ? stride : -stride) * 5.5;
            const double y = row < 0 ? -9.5 - step : 13 - step;
            roundRectPath(cr, side * 7 - 1.8, y - 3.5, 3.6, 7, 1.6);
            setColour(cr, rgb(28, 26, 24));
            cairo_fill(cr);
        }
    cairo_translate(cr, stride * 0.8, 0);
    const Colour wool = rgb(244, 243, 235), woolEdge = rgb(132, 130, 120);
    for (int pass = 0; pass < 2; ++pass)  // woolly body of puffs: outlines first, then the lit fill
        for (int k = 0; k < 12; ++k) {
            const double a = k * 2 * M_PI / 12;
            ellipsePath(cr, std::cos(a) * 8, 2 + std::sin(a) * 10.5, 4.6, 4.6);
            if (pass == 0) {
                setColour(cr, woolEdge);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            } else {
                roundFill(cr, wool, 0.18);
                cairo_new_path(cr);
            }
        }
    ellipsePath(cr, 0, 2, 9, 11.5);
    roundFill(cr, wool, 0.2);
    cairo_new_path(cr);
    Rng curls{77};  // the same curls in every pose, so walking does not flicker
    for (int k = 0; k < 10; ++k) {
        const double x = curls.range(-6, 6), y = curls.range(-6, 10), a = curls.range(0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 1.8, a, a + 3.5);
        setColour(cr, woolEdge, 0.35);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    cairo_translate(cr, 0, -std::abs(stride) * 0.8);  // the head nods with each step
    for (int side : {-1, 1}) {  // ears
        ellipsePath(cr, side * 5.2, -13, 3.2, 1.7);
        setColour(cr, rgb(30, 28, 26));
        cairo_fill(cr);
    }
    ellipsePath(cr, 0, -15, 4, 5.5);  // black face, eyes to the sides
    roundFill(cr, rgb(34, 32, 30), 0.4);
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
        ellipsePath(cr, side * 2.6, -15.5, 0.8, 0.8);
        setColour(cr, rgb(230, 225, 200));
        cairo_fill(cr);
    }
    ellipsePath(cr, 0, -11, 3.8, 2.2);  // wool cap
    roundFill(cr, wool, 0.2);
    cairo_new_path(cr);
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

// The commanding officer standing in profile, facing east, his feet in the
// shadow drawn at the position: peaked cap, blue tunic with a belt and gold buttons,
// a swagger stick held out toward the east.
void paintOfficer(Canvas& c) {
    cairo_t* cr = c.cr;
    const Colour blue = rgb(44, 74, 156), blueDark = rgb(16, 28, 66), skin = rgb(232, 188, 152), gold = rgb(236, 196, 64);
    cairo_translate(cr, c.ox - 1, c.oy + 12);  // the feet, in the shadow's lower half
    cairo_scale(cr, 0.8, 0.8);
    for (double x : {-5.0, 1.5}) {  // legs and boots, the front one a little ahead
        roundRectPath(cr, x - 0.5, -16, 5, 14, 1.5);
        litFillStroke(cr, shade(blue, 0.75), blueDark, 1);
        roundRectPath(cr, x - 1, -3.5, 7.5, 3.5, 1.5);
        litFillStroke(cr, rgb(36, 30, 28), rgb(10, 8, 8), 0.8, 0.3);
    }
    cairo_move_to(cr, -7, -16);  // the tunic, its chest toward the east
    cairo_line_to(cr, -7.5, -30);
    cairo_curve_to(cr, -6, -33, 3, -34, 5.5, -31);
    cairo_line_to(cr, 6.5, -17);
    cairo_line_to(cr, 5, -14);
    cairo_line_to(cr, -6, -14);
    cairo_close_path(cr);
    litFillStroke(cr, blue, blueDark, 1.2, 0.25);
    cairo_rectangle(cr, -7.3, -20, 13.6, 2);  // belt and buckle
    setColour(cr, rgb(60, 40, 26));
    cairo_fill(cr);
    cairo_rectangle(cr, 3.5, -20.3, 2.5, 2.6);
    setColour(cr, gold);
    cairo_fill(cr);
    for (double y : {-29.0, -26.0, -23.0}) {  // buttons
        ellipsePath(cr, 4.2, y, 0.8, 0.8);
        setColour(cr, gold);
        cairo_fill(cr);
    }
    roundRectPath(cr, -5, -32.5, 7, 2.2, 1);  // epaulette
    fillStroke(cr, gold, rgb(120, 90, 20), 0.6);
    cairo_move_to(cr, -1, -30);  // the arm held out, and the stick in the hand
    cairo_line_to(cr, 4, -24);
    cairo_line_to(cr, 9, -25);
    cairo_set_line_width(cr, 4.2);
    setColour(cr, blueDark);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.6);
    setColour(cr, blue);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, -22);
    cairo_line_to(cr, 15, -30);
    cairo_set_line_width(cr, 1.3);
    setColour(cr, rgb(90, 56, 30));
    cairo_stroke(cr);
    ellipsePath(cr, 9.5, -25, 1.7, 1.7);  // hand
    roundFillStroke(cr, skin, rgb(120, 80, 60), 0.6);
    cairo_rectangle(cr, -1.5, -35, 4, 3);  // neck
    setColour(cr, skin);
    cairo_fill(cr);
    cairo_move_to(cr, -4, -39);  // head in profile: the nose and chin toward the east
    cairo_curve_to(cr, -4, -44, 4, -44, 4, -40);
    cairo_line_to(cr, 5.5, -38.5);
    cairo_line_to(cr, 4, -37.8);
    cairo_curve_to(cr, 4, -35.5, 2, -34, 0, -34.2);
    cairo_curve_to(cr, -3, -34.2, -4.2, -36, -4, -39);
    cairo_close_path(cr);
    roundFillStroke(cr, skin, rgb(120, 80, 60), 0.8, 0.25);
    cairo_move_to(cr, -4.2, -41);  // short hair at the back of the head
    cairo_curve_to(cr, -4.6, -38, -3.8, -36.5, -2.2, -36);
    cairo_line_to(cr, -1.5, -40.5);
    cairo_close_path(cr);
    setColour(cr, rgb(90, 64, 40));
    cairo_fill(cr);
    ellipsePath(cr, 2.3, -39.6, 0.8, 0.8);  // eye
    setColour(cr, rgb(20, 20, 20));
    cairo_fill(cr);
    ellipsePath(cr, -1, -38.8, 1.1, 1.5);  // ear
    setColour(cr, shade(skin, 0.8));
    cairo_fill(cr);
    cairo_move_to(cr, -5, -41.5);  // peaked cap: the crown, its gold band, the visor to the east
    cairo_curve_to(cr, -6, -47, 5, -48, 5, -42.5);
    cairo_line_to(cr, -5, -41.5);
    cairo_close_path(cr);
    litFillStroke(cr, blue, blueDark, 1, 0.3);
    cairo_rectangle(cr, -4.8, -43.2, 9.6, 1.4);
    setColour(cr, gold);
    cairo_fill(cr);
    cairo_move_to(cr, 2, -42.3);
    cairo_line_to(cr, 9.5, -41.4);
    cairo_line_to(cr, 8.5, -40.2);
    cairo_line_to(cr, 2, -40.6);
    cairo_close_path(cr);
    setColour(cr, rgb(18, 18, 20));
    cairo_fill(cr);
}
