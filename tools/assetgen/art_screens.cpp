// Front-end pictures: panel and speech-bubble pieces, the main menu, the
// briefing background, the campaign map and its markers, titles and credits.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tools/assetgen/noise.h"
#include "tools/assetgen/painters.h"

namespace {

const Colour paper = rgb(246, 240, 222), paperEdge = rgb(120, 105, 80);
const Colour ink = rgb(40, 40, 40);

void outlinedText(cairo_t* cr, const char* text, double cx, double cy, double size, Colour fill, Colour line, double width,
                  double maxWidth = 0) {
    centredText(cr, text, cx, cy, size, true, maxWidth);
    cairo_set_line_width(cr, width);
    setColour(cr, line);
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

struct Stop {
    double offset;
    Colour colour;
    double alpha = 1;
};

// Fills the current path, keeping it, with a linear gradient from (x0, y0) to (x1, y1).
void fillGradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.offset, s.colour.r, s.colour.g, s.colour.b, s.alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// The look of a rounded frame that the game builds from pieces, stretching its
// edges and middle. Its outline lies `inset` texels in from the pieces' outer
// edges, leaving room for a soft shadow to the lower right, away from the light;
// inside the outline, a bevel: lighter along the top and left, darker along the
// bottom and right.
struct FrameLook {
    double inset, radius, lineWidth;
    Colour fill, line;
    double shadow, bevel;  // their strengths (alpha)
};

// A frame far larger than any piece, so that an edge piece cut from its middle is
// the same all along its length.
constexpr double frameSpan = 400;

void framePath(cairo_t* cr, const FrameLook& look, double grow) {
    const double at = look.inset - grow;
    roundRectPath(cr, at, at, frameSpan - 2 * at, frameSpan - 2 * at, look.radius + grow);
}

// Paints the part of the frame a piece shows, the piece's top-left corner lying
// at (x, y) of the frame.
void framePart(Canvas& c, const FrameLook& look, double x, double y) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, -x, -y);
    for (double grow : {2.0, 1.0, 0.0}) {  // the shadow, soft at its edge
        cairo_save(cr);
        cairo_translate(cr, 1.5, 2);
        framePath(cr, look, grow);
        setColour(cr, {0, 0, 0}, look.shadow / 3);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    framePath(cr, look, 0);
    setColour(cr, look.fill);
    cairo_fill(cr);
    if (look.bevel > 0) {
        const double bevelInset = look.lineWidth / 2 + 1;
        framePath(cr, look, -bevelInset);
        cairo_set_line_width(cr, 1.5);
        setColour(cr, {1, 1, 1}, look.bevel);
        cairo_stroke(cr);
        cairo_move_to(cr, frameSpan, 0);  // the lower right half: shade instead of light
        cairo_line_to(cr, frameSpan, frameSpan);
        cairo_line_to(cr, 0, frameSpan);
        cairo_close_path(cr);
        cairo_clip(cr);
        framePath(cr, look, -bevelInset);
        setColour(cr, shade(look.fill, 0.8), look.bevel * 1.5);
        cairo_stroke(cr);
        cairo_reset_clip(cr);
    }
    framePath(cr, look, 0);
    cairo_set_line_width(cr, look.lineWidth);
    setColour(cr, look.line);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Where a piece is cut from the frame, across and down: on the left or top side,
// in the middle, or on the right or bottom side.
enum Place { low, middle, high };
struct PiecePlace {
    Place x, y;
};

double partOrigin(Place place, double pieceSize) {
    return place == low ? 0 : place == middle ? frameSpan / 2 : frameSpan - pieceSize;
}

void framePiece(Canvas& c, const FrameLook& look, PiecePlace place) {
    framePart(c, look, partOrigin(place.x, c.width), partOrigin(place.y, c.height));
}

}  // namespace

// Panels: light paper with a thin darker border and slightly rounded corners.
// Pieces: bottom edge, centre, bottom-left, top-left, left edge, bottom-right,
// top-right, right edge, top edge.
void paintPanelPiece(Canvas& c) {
    static const FrameLook look{1.5, 4, 1.5, paper, paperEdge, 0.35, 0.55};
    static constexpr PiecePlace places[9] = {{middle, high}, {middle, middle}, {low, high},   {low, low},     {low, middle},
                                             {high, high},   {high, low},      {high, middle}, {middle, low}};
    framePiece(c, look, places[c.a]);
}

// Speech bubbles: white inside a dark outline, over a soft shadow. Pieces: tail,
// body, bottom edge, bottom-left, left edge, top-left, top edge, top-right, right
// edge, bottom-right. The tail's piece is the bubble's bottom edge with the tail
// hanging from it, pointing down to the lower-left corner, toward the speaker.
void paintBubblePiece(Canvas& c) {
    static const FrameLook look{3.5, 17, 2.5, {1, 1, 1}, rgb(30, 30, 30), 0.3, 0};
    static constexpr PiecePlace places[10] = {{low, high},  {middle, middle}, {middle, high}, {low, high}, {low, middle},
                                              {low, low},   {middle, low},    {high, low},    {high, middle}, {high, high}};
    if (c.a != 0) {
        framePiece(c, look, places[c.a]);
        return;
    }
    framePart(c, look, frameSpan / 2, frameSpan - 24);  // the bottom edge's part, as it continues beside the tail
    const double edge = 24 - look.inset;                 // the bubble's bottom outline
    auto tailPath = [&](double dx, double dy) {
        cairo_move_to(c.cr, 10 + dx, edge - 3 + dy);
        cairo_curve_to(c.cr, 9 + dx, 34 + dy, 5 + dx, 43 + dy, 2 + dx, 49 + dy);
        cairo_curve_to(c.cr, 14 + dx, 44 + dy, 25 + dx, 35 + dy, 32 + dx, edge - 3 + dy);
    };
    tailPath(1.5, 2);
    setColour(c.cr, {0, 0, 0}, look.shadow);
    cairo_fill(c.cr);
    tailPath(0, 0);
    setColour(c.cr, look.fill);
    cairo_fill(c.cr);
    tailPath(0, 0);
    cairo_set_line_width(c.cr, look.lineWidth);
    setColour(c.cr, look.line);
    cairo_stroke(c.cr);
}

namespace {

// Lettering cut from gold: a dark depth below it, a dark outline, and a face that
// shines pale at the top, darkens at the middle and glows again below.
void goldLettering(cairo_t* cr, const char* text, double cx, double cy, double size, double maxWidth = 0) {
    const double depth = size / 14;
    for (double d = depth; d > 0; d -= 0.5) {
        centredText(cr, text, cx + d * 0.4, cy + d, size, true, maxWidth);
        setColour(cr, rgb(70, 40, 12));
        cairo_set_line_width(cr, size * 0.09);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    centredText(cr, text, cx, cy, size, true, maxWidth);
    cairo_set_line_width(cr, size * 0.09);
    setColour(cr, rgb(44, 26, 6));
    cairo_stroke_preserve(cr);
    const double top = cy - size * 0.36, bottom = cy + size * 0.36;
    fillGradient(cr, 0, top, 0, bottom,
                 {{0, rgb(255, 246, 186)}, {0.42, rgb(250, 210, 86)}, {0.55, rgb(222, 162, 40)}, {1, rgb(252, 214, 96)}});
    cairo_new_path(cr);
}

// A five-pointed star shaded as a raised badge: lit on its upper-left half.
void shadedStar(cairo_t* cr, double cx, double cy, double radius, Colour colour) {
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? radius * 0.42 : radius;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    fillGradient(cr, cx - radius, cy - radius, cx + radius, cy + radius, {{0, shade(colour, 1.35)}, {0.5, colour}, {1, shade(colour, 0.6)}});
    setColour(cr, shade(colour, 0.35));
    cairo_set_line_width(cr, radius / 8);
    cairo_stroke(cr);
}

// A dome-headed rivet lit from the upper left.
void rivet(cairo_t* cr, double x, double y, double r) {
    ellipsePath(cr, x + 0.6, y + 0.8, r, r);
    setColour(cr, {0, 0, 0}, 0.4);
    cairo_fill(cr);
    ellipsePath(cr, x, y, r, r);
    fillGradient(cr, x - r, y - r, x + r, y + r, {{0, rgb(200, 200, 180)}, {1, rgb(70, 72, 60)}});
    cairo_new_path(cr);
}

}  // namespace

// A plate of dark, worn olive steel across the top of the screen, trimmed with
// gold, carrying the game's name in gold between two red stars.
void paintTitleBanner(Canvas& c) {
    const double w = c.width, h = c.height;
    cairo_rectangle(c.cr, 0, 0, w, h - 3);
    fillGradient(c.cr, 0, 0, 0, h, {{0, rgb(46, 58, 30), 0.95}, {0.6, rgb(28, 36, 18), 0.92}, {1, rgb(20, 26, 12), 0.9}});
    cairo_new_path(c.cr);
    for (int k = 0; k < 90; ++k) {  // scuffs and brushing in the steel
        const double x = c.rng.range(0, w), y = c.rng.range(4, h - 8), length = c.rng.range(10, 40);
        cairo_move_to(c.cr, x, y);
        cairo_line_to(c.cr, x + length, y + c.rng.range(-1, 1));
        setColour(c.cr, k % 3 ? Colour{0, 0, 0} : Colour{1, 1, 1}, 0.06);
        cairo_set_line_width(c.cr, c.rng.range(0.6, 1.6));
        cairo_stroke(c.cr);
    }
    cairo_rectangle(c.cr, 0, 0, w, 1.5);  // the plate's lit upper edge
    setColour(c.cr, rgb(130, 150, 90), 0.7);
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, 0, h - 5, w, 3);  // the gold trim and its dark underside
    fillGradient(c.cr, 0, h - 5, 0, h - 2, {{0, rgb(255, 226, 120)}, {1, rgb(176, 120, 30)}});
    cairo_new_path(c.cr);
    cairo_rectangle(c.cr, 0, h - 2, w, 2);
    setColour(c.cr, {0, 0, 0}, 0.5);
    cairo_fill(c.cr);
    for (double x : {12.0, w - 12}) {
        rivet(c.cr, x, 14, 3.5);
        rivet(c.cr, x, h - 18, 3.5);
    }
    goldLettering(c.cr, "BRIMFALL", w / 2, h / 2 - 2, 60);
    for (int side : {-1, 1}) shadedStar(c.cr, w / 2 + side * 196, h / 2 - 3, 17, rgb(206, 44, 40));
}

// Stretched over the screen below the rows: a shade that deepens downward from
// nothing, so that it meets the untinted rows without an edge.
void paintMenuFiller(Canvas& c) {
    cairo_rectangle(c.cr, 0, 0, c.width, c.height);
    fillGradient(c.cr, 0, 0, 0, c.height, {{0, {0, 0, 0}, 0.02}, {1, {0, 0, 0}, 0.3}});
    cairo_new_path(c.cr);
}

namespace {

// The main menu's rows are 59 units high. A label is drawn 1.5625 times its width
// and stretched to the row's height; the strips either side keep their height and
// are stretched across, overlapping the label by a unit. A rule runs along the
// middle of every row, broken for the label's word; the lit row's rule is a
// thicker gold bar, lit along its top, and the lit label shades the ground behind
// its word.
//
// The rule's rows in the label are whole texels, magnified by the game; each
// strip's rows are what that magnification makes of them at the strip's own
// scale, so that the rule keeps one thickness, shading and brightness from a strip
// across the label. It is opaque, and the label's rule reaches its outer texels
// fully, so that where a strip lies over them nothing shows twice. (Anything
// translucent would: the filtering spreads the label's outer texel over more than
// the unit the strip overlaps.)
constexpr double rowHeight = 59;
constexpr int labelRows = 38;

struct RuleRow {
    Colour colour;
    double alpha;
};

// The rule in each texel row of a label: one light row in the middle, or for the
// lit rule a gold bar, lit along its top and edged in dark bronze like the title's
// trim; rows off the rule are clear, in the colour of the rule's nearest row (as
// the atlas bleeds it).
RuleRow labelRuleRow(int row, bool lit) {
    const int middle = labelRows / 2;
    if (!lit) return {rgb(236, 230, 214), row == middle ? 1.0 : 0.0};
    static const Colour bar[5] = {rgb(70, 44, 12), rgb(255, 236, 150), rgb(250, 204, 70), rgb(200, 140, 34), rgb(70, 44, 12)};
    const int k = std::clamp(row - middle + 2, 0, 4);
    return {bar[k], row - middle + 2 == k ? 1.0 : 0.0};
}

// The rule at a point `y` units down the row, as the game's linear filtering
// reads it from the label's rows.
RuleRow magnifiedRule(double y, bool lit) {
    const double at = y * labelRows / rowHeight - 0.5;
    const int below = int(std::floor(at));
    const double t = at - below;
    const RuleRow a = labelRuleRow(below, lit), b = labelRuleRow(below + 1, lit);
    return {mix(a.colour, b.colour, t), (1 - t) * a.alpha + t * b.alpha};
}

void ruleRows(cairo_t* cr, double x0, double x1, int rows, RuleRow (*rowAt)(int, bool), bool lit) {
    for (int row = 0; row < rows; ++row)
        if (const RuleRow r = rowAt(row, lit); r.alpha > 0) {
            cairo_rectangle(cr, x0, row, x1 - x0, 1);
            setColour(cr, r.colour, r.alpha);
            cairo_fill(cr);
        }
}

}  // namespace

void paintMenuLabel(Canvas& c) {
    static const char* const labels[] = {"Start", "Credits", "Quit"};
    const bool lit = c.b;
    const double mid = c.width / 2.0, textY = c.height / 2.0;
    centredText(c.cr, labels[c.a], mid, textY, 26, true, c.width - 10);
    double x0, y0, x1, y1;
    cairo_path_extents(c.cr, &x0, &y0, &x1, &y1);
    cairo_new_path(c.cr);
    // A shade behind the lit word for the gold to shine on, fading out before the label's edges.
    if (lit) softBlob(c.cr, mid, textY, mid - 1, c.height / 2.0, rgb(26, 20, 6), 0.55);
    const double gap = 7;
    ruleRows(c.cr, 0, x0 - gap, c.height, labelRuleRow, lit);
    ruleRows(c.cr, x1 + gap, c.width, c.height, labelRuleRow, lit);
    cairo_save(c.cr);
    cairo_translate(c.cr, 1.5, 1.5);  // a drop shadow, so the word reads over any ground
    centredText(c.cr, labels[c.a], mid, textY, 26, true, c.width - 10);
    setColour(c.cr, {0, 0, 0}, 0.45);
    cairo_set_line_width(c.cr, 3);
    cairo_stroke_preserve(c.cr);
    cairo_fill(c.cr);
    cairo_restore(c.cr);
    outlinedText(c.cr, labels[c.a], mid, textY, 26, lit ? rgb(255, 226, 110) : rgb(244, 240, 228), rgb(24, 20, 14), 3,
                 c.width - 10);
}

// Strips are drawn at their own height from the row's top, the lit ones 38 high;
// every strip carries the rule as its neighbouring label shows it.
void paintMenuStrip(Canvas& c) {
    ruleRows(c.cr, 0, c.width, c.height, [](int row, bool lit) { return magnifiedRule(row + 0.5, lit); }, c.b);
}

namespace {

// Canvas of the tent wall: olive cloth darkening downward and toward the sides, a
// weave of fine threads, water stains, and the seam of two cloth widths.
void tentWall(Canvas& c) {
    cairo_rectangle(c.cr, 0, 0, 800, 600);
    fillGradient(c.cr, 0, 0, 0, 600, {{0, rgb(88, 100, 58)}, {1, rgb(56, 66, 36)}});
    cairo_new_path(c.cr);
    cairo_set_line_width(c.cr, 1);
    for (int k = 0; k < 600; k += 3) {  // the weave: a thread every third texel, dark and light in turn
        setColour(c.cr, k % 2 ? Colour{0, 0, 0} : Colour{1, 1, 1}, 0.035);
        cairo_move_to(c.cr, 0, k + 0.5);
        cairo_line_to(c.cr, 800, k + 0.5);
        cairo_move_to(c.cr, k + 0.5, 0);
        cairo_line_to(c.cr, k + 0.5, 600);
        cairo_stroke(c.cr);
    }
    for (int k = 0; k < 60; ++k) {  // stains, soft-edged
        const double x = c.rng.range(0, 800), y = c.rng.range(0, 600), r = c.rng.range(6, 26);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.16, 0.19, 0.09, 0.22);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.16, 0.19, 0.09, 0);
        cairo_set_source(c.cr, p);
        ellipsePath(c.cr, x, y, r, r);
        cairo_fill(c.cr);
        cairo_pattern_destroy(p);
    }
    cairo_rectangle(c.cr, 268, 0, 6, 600);  // the seam, its stitches and the fold's shade beside it
    fillGradient(c.cr, 268, 0, 274, 0, {{0, rgb(40, 48, 24), 0.5}, {0.4, rgb(120, 132, 84), 0.35}, {1, rgb(40, 48, 24), 0.2}});
    cairo_new_path(c.cr);
    setColour(c.cr, rgb(150, 150, 110), 0.5);
    for (double y = 4; y < 600; y += 9) cairo_rectangle(c.cr, 270, y, 1.2, 4);
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, 0, 0, 800, 600);  // the lamp lights the middle, the corners fall dark
    cairo_pattern_t* p = cairo_pattern_create_radial(400, 260, 120, 400, 300, 560);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(c.cr, p);
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
}

void clipboard(Canvas& c) {
    roundRectPath(c.cr, 308, 80, 494, 490, 10);  // its shadow on the canvas
    setColour(c.cr, {0, 0, 0}, 0.35);
    cairo_fill(c.cr);
    roundRectPath(c.cr, 300, 70, 494, 490, 10);  // hardboard, lit from the upper left
    fillGradient(c.cr, 300, 70, 794, 560, {{0, rgb(176, 132, 86)}, {1, rgb(128, 90, 54)}});
    setColour(c.cr, rgb(70, 50, 30));
    cairo_set_line_width(c.cr, 3);
    cairo_stroke(c.cr);
    cairo_rectangle(c.cr, 313, 95, 478, 458);  // the paper's shadow, then the paper
    setColour(c.cr, {0, 0, 0}, 0.25);
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, 310, 92, 478, 458);
    fillStroke(c.cr, rgb(250, 246, 232), rgb(160, 150, 130), 1.5);
    cairo_set_line_width(c.cr, 1);
    setColour(c.cr, rgb(170, 190, 215), 0.6);
    for (double y = 124; y < 545; y += 16) {
        cairo_move_to(c.cr, 318, y);
        cairo_line_to(c.cr, 780, y);
    }
    cairo_stroke(c.cr);
    roundRectPath(c.cr, 490, 58, 120, 34, 6);  // the clip, polished steel
    fillGradient(c.cr, 0, 58, 0, 92, {{0, rgb(226, 228, 236)}, {0.5, rgb(170, 172, 184)}, {1, rgb(120, 122, 134)}});
    setColour(c.cr, rgb(80, 80, 90));
    cairo_set_line_width(c.cr, 2.5);
    cairo_stroke(c.cr);
    for (double x : {506.0, 594.0}) {  // its rivets
        ellipsePath(c.cr, x, 75, 4, 4);
        fillStroke(c.cr, rgb(200, 202, 212), rgb(80, 80, 90), 1.2);
    }
}

void shieldPath(cairo_t* cr, double grow) {
    cairo_move_to(cr, 70 - grow, 140 - grow);
    cairo_line_to(cr, 250 + grow, 140 - grow);
    cairo_line_to(cr, 250 + grow, 300);
    cairo_curve_to(cr, 250 + grow, 370 + grow, 190, 410 + grow, 160, 430 + grow);
    cairo_curve_to(cr, 130, 410 + grow, 70 - grow, 370 + grow, 70 - grow, 300);
    cairo_close_path(cr);
}

// One of the emblem's crossed rifles, leaning to `side`: a wooden stock and a dark
// barrel, or their shadow, moved by (dx, dy).
void rifle(cairo_t* cr, int side, double dx, double dy, bool shadow) {
    cairo_save(cr);
    cairo_translate(cr, 160 + dx, 270 + dy);
    cairo_rotate(cr, side * 0.59);
    roundRectPath(cr, -6, 30, 12, 62, 4);
    if (shadow) {
        cairo_rectangle(cr, -3, -100, 6, 132);
        setColour(cr, {0, 0, 0}, 0.35);
        cairo_fill(cr);
    } else {
        fillGradient(cr, -6, 0, 6, 0, {{0, rgb(170, 120, 70)}, {1, rgb(100, 64, 34)}});
        setColour(cr, rgb(40, 30, 20));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_rectangle(cr, -3, -100, 6, 132);
        fillGradient(cr, -3, 0, 3, 0, {{0, rgb(100, 100, 108)}, {1, rgb(30, 30, 34)}});
        setColour(cr, rgb(20, 20, 22));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The unit's emblem: an enamelled shield in a gold rim, lit from the upper left,
// with crossed rifles and a raised star.
void emblem(Canvas& c) {
    cairo_save(c.cr);  // its shadow on the canvas
    cairo_translate(c.cr, 7, 9);
    shieldPath(c.cr, 3);
    setColour(c.cr, {0, 0, 0}, 0.4);
    cairo_fill(c.cr);
    cairo_restore(c.cr);
    shieldPath(c.cr, 3);  // the gold rim
    fillGradient(c.cr, 70, 140, 250, 430, {{0, rgb(255, 236, 150)}, {0.45, rgb(226, 176, 60)}, {1, rgb(140, 92, 24)}});
    setColour(c.cr, rgb(70, 44, 10));
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
    shieldPath(c.cr, -4);  // the enamel, with a gleam across its upper left
    fillGradient(c.cr, 70, 140, 250, 430, {{0, rgb(84, 124, 62)}, {0.5, rgb(54, 86, 40)}, {1, rgb(32, 54, 26)}});
    setColour(c.cr, rgb(34, 44, 18));
    cairo_set_line_width(c.cr, 1.5);
    cairo_stroke(c.cr);
    cairo_save(c.cr);
    shieldPath(c.cr, -4);
    cairo_clip(c.cr);
    cairo_move_to(c.cr, 60, 140);
    cairo_line_to(c.cr, 190, 140);
    cairo_line_to(c.cr, 60, 290);
    cairo_close_path(c.cr);
    setColour(c.cr, {1, 1, 1}, 0.1);
    cairo_fill(c.cr);
    cairo_restore(c.cr);
    for (int side : {-1, 1}) rifle(c.cr, side, 3, 4, true);  // crossed rifles over their shadows
    for (int side : {-1, 1}) rifle(c.cr, side, 0, 0, false);
    cairo_push_group(c.cr);  // the star's shadow, then the star
    shadedStar(c.cr, 164, 270, 55, rgb(0, 0, 0));
    cairo_pop_group_to_source(c.cr);
    cairo_paint_with_alpha(c.cr, 0.4);
    shadedStar(c.cr, 160, 265, 55, rgb(238, 196, 64));
}

// A rubber stamp, a little askew, its ink thinning where the stamp pressed lightly.
void topSecretStamp(Canvas& c) {
    cairo_push_group(c.cr);
    cairo_save(c.cr);
    cairo_translate(c.cr, 160, 490);
    cairo_rotate(c.cr, -0.12);
    roundRectPath(c.cr, -100, -24, 200, 48, 4);
    cairo_set_line_width(c.cr, 3.5);
    setColour(c.cr, rgb(200, 40, 36), 0.85);
    cairo_stroke(c.cr);
    outlinedText(c.cr, "TOP SECRET", 0, 0, 26, rgb(210, 40, 40), rgb(120, 20, 20), 1);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_DEST_OUT);
    for (int k = 0; k < 140; ++k) {
        ellipsePath(c.cr, c.rng.range(-102, 102), c.rng.range(-26, 26), c.rng.range(0.6, 2.2), c.rng.range(0.6, 1.6));
        cairo_set_source_rgba(c.cr, 0, 0, 0, c.rng.range(0.3, 0.8));
        cairo_fill(c.cr);
    }
    cairo_restore(c.cr);
    cairo_pop_group_to_source(c.cr);
    cairo_paint(c.cr);
}

}  // namespace

// The briefing: a clipboard with the orders on the tent's canvas wall, beside the
// unit's emblem and a stamp.
void paintBriefing(Canvas& c) {
    tentWall(c);
    clipboard(c);
    goldLettering(c.cr, "MISSION BRIEFING", 200, 52, 30);
    emblem(c);
    topSecretStamp(c);
}

void paintCampaignTitle(Canvas& c) { goldLettering(c.cr, "CAMPAIGN COMPLETE", c.width / 2.0, c.height / 2.0, 17, c.width - 8); }

namespace {

// A soldier of the squad standing against the evening sky: helmet, shoulders, arms
// at his sides, a rifle slung over one shoulder, and a rim of the sunset's light
// along the side that faces it.
void soldierSilhouette(cairo_t* cr, double x, double ground, double height, double sunX) {
    const double u = height / 100, g = ground;
    auto body = [&] {
        cairo_new_path(cr);
        ellipsePath(cr, x, g - 83 * u, 7.5 * u, 8.5 * u);  // head
        cairo_move_to(cr, x - 14 * u, g - 87 * u);          // helmet
        cairo_curve_to(cr, x - 13 * u, g - 106 * u, x + 13 * u, g - 106 * u, x + 14 * u, g - 87 * u);
        cairo_line_to(cr, x + 16 * u, g - 85 * u);
        cairo_line_to(cr, x - 16 * u, g - 85 * u);
        cairo_close_path(cr);
        const double outline[][2] = {{19, -70}, {21, -44}, {15, -43}, {14, -40}, {13, -3}, {15, 0}, {2, 0}, {1.5, -30}};
        cairo_move_to(cr, x - 19 * u, g - 70 * u);  // shoulders, then down the right side and up the left
        cairo_curve_to(cr, x - 10 * u, g - 78 * u, x + 10 * u, g - 78 * u, x + 19 * u, g - 70 * u);
        for (const auto& p : outline) cairo_line_to(cr, x + p[0] * u, g + p[1] * u);
        for (int k = 7; k >= 0; --k) cairo_line_to(cr, x - outline[k][0] * u, g + outline[k][1] * u);
        cairo_close_path(cr);
    };
    const double toSun = sunX > x ? 1 : -1;
    cairo_move_to(cr, x - toSun * 15 * u, g - 102 * u);  // the rifle, slung over the shoulder away from the sun
    cairo_line_to(cr, x + toSun * 8 * u, g - 36 * u);
    cairo_set_line_width(cr, 3 * u);
    setColour(cr, rgb(22, 24, 18));
    cairo_stroke(cr);
    cairo_save(cr);
    body();
    cairo_clip(cr);
    setColour(cr, rgb(255, 170, 80), 0.6);
    cairo_paint(cr);
    cairo_translate(cr, -toSun * 2.5 * u, 0);
    body();
    setColour(cr, rgb(22, 24, 18));
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// The squad at sunset under the game's name: a sky burning down to the hills, a
// flag on its pole and five soldiers standing against the light.
void paintCredits(Canvas& c) {
    const double w = c.width, h = c.height, horizon = 200;
    roundRectPath(c.cr, 4, 4, w - 8, h - 8, 16);
    cairo_save(c.cr);
    cairo_clip_preserve(c.cr);
    fillGradient(c.cr, 0, 4, 0, horizon,
                 {{0, rgb(16, 20, 40)}, {0.45, rgb(70, 48, 78)}, {0.8, rgb(214, 104, 54)}, {1, rgb(255, 196, 96)}});
    cairo_new_path(c.cr);
    const double sunX = w * 0.62;
    glow(c.cr, sunX, horizon, 90, rgb(255, 220, 140), 0.8);  // the low sun
    for (int k = 0; k < 30; ++k) {  // the first stars
        ellipsePath(c.cr, c.rng.range(10, w - 10), c.rng.range(8, 70), 0.8, 0.8);
        setColour(c.cr, {1, 1, 1}, c.rng.range(0.3, 0.8));
        cairo_fill(c.cr);
    }
    const struct {
        double base, height;
        Colour colour;
    } ridges[] = {{186, 26, rgb(86, 52, 64)}, {204, 20, rgb(44, 34, 40)}, {230, 14, rgb(20, 22, 16)}};
    for (const auto& r : ridges) {  // hills, fading with distance
        cairo_move_to(c.cr, 0, h);
        for (double x = 0; x <= w; x += 8)
            cairo_line_to(c.cr, x, r.base - r.height * (0.5 + 0.5 * std::sin(x / 61 + r.base) * std::cos(x / 23 + r.height)));
        cairo_line_to(c.cr, w, h);
        cairo_close_path(c.cr);
        setColour(c.cr, r.colour);
        cairo_fill(c.cr);
    }
    cairo_move_to(c.cr, 96, 236);  // the flag on its pole
    cairo_line_to(c.cr, 96, 112);
    cairo_set_line_width(c.cr, 2.5);
    setColour(c.cr, rgb(22, 24, 18));
    cairo_stroke(c.cr);
    cairo_move_to(c.cr, 97, 114);
    cairo_curve_to(c.cr, 112, 108, 124, 122, 140, 116);
    cairo_line_to(c.cr, 140, 140);
    cairo_curve_to(c.cr, 124, 146, 112, 132, 97, 138);
    cairo_close_path(c.cr);
    fillGradient(c.cr, 97, 114, 140, 140, {{0, rgb(70, 110, 50)}, {1, rgb(36, 60, 28)}});
    setColour(c.cr, rgb(22, 24, 18));
    cairo_set_line_width(c.cr, 1.2);
    cairo_stroke(c.cr);
    for (int k = 0; k < 5; ++k) soldierSilhouette(c.cr, 176 + k * 52 + (k % 2) * 6, 238 + (k % 2) * 4, 104 - (k % 2) * 8, sunX);
    cairo_restore(c.cr);
    roundRectPath(c.cr, 4, 4, w - 8, h - 8, 16);  // the picture's frame
    setColour(c.cr, rgb(200, 166, 90));
    cairo_set_line_width(c.cr, 2);
    cairo_stroke(c.cr);
    goldLettering(c.cr, "BRIMFALL", w / 2, 58, 62);
}

namespace {

// Map regions: snow around the snow levels, desert in the north-east, with soft edges.
// Their borders waver with the lie of the land.
double regionWeight(double x, double y, double cx, double cy, double rx, double ry) {
    const double waver = 0.3 * (valueNoise(x, y, 32, 207, 3200, 3200) - 0.5);
    return std::clamp((1.15 + waver - std::hypot((x - cx) / rx, (y - cy) / ry)) * 5, 0.0, 1.0);
}
double snowWeight(double x, double y) { return regionWeight(x, y, 458, 285, 125, 100); }
double sandWeight(double x, double y) { return regionWeight(x, y, 590, 95, 205, 90); }

constexpr double nodes[53][2] = {
    {27, 53},   {90, 44},   {160, 43},  {220, 42},  {277, 60},  {243, 112}, {145, 103}, {127, 154}, {189, 176},
    {258, 190}, {385, 215}, {456, 253}, {376, 277}, {258, 247}, {115, 218}, {61, 145},  {30, 194},  {57, 255},
    {150, 269}, {259, 300}, {440, 310}, {536, 263}, {522, 354}, {238, 357}, {166, 323}, {100, 311}, {40, 314},
    {29, 392},  {99, 370},  {165, 394}, {292, 431}, {402, 449}, {496, 473}, {614, 473}, {611, 151}, {480, 145},
    {435, 73},  {535, 42},  {676, 43},  {741, 124}, {757, 496}, {675, 524}, {570, 527}, {474, 520}, {404, 514},
    {336, 491}, {256, 472}, {165, 466}, {78, 444},  {31, 487},  {73, 525},  {142, 528}, {222, 525}};

}  // namespace

namespace {

constexpr int mapRepeat = 3200;  // wider than the map: the noise never repeats on it

// The country's height: rolling hills, and mountains in the snow.
double mapHeight(double x, double y) {
    const double hills = 0.7 * valueNoise(x, y, 64, 201, mapRepeat, mapRepeat) + 0.3 * valueNoise(x, y, 32, 202, mapRepeat, mapRepeat);
    return hills + 0.35 * snowWeight(x, y) * valueNoise(x, y, 32, 203, mapRepeat, mapRepeat);
}

// Grass, snow and desert, shaded as hills lit from the upper left, the paper
// browning toward the map's edge.
Colour mapGround(double x, double y) {
    const double n = fbm(x, y, 205, mapRepeat);
    Colour c = mix(rgb(88, 134, 58), rgb(136, 174, 86), n);
    c = mix(c, mix(rgb(214, 224, 238), rgb(250, 252, 255), n), snowWeight(x, y));
    c = mix(c, mix(rgb(210, 176, 116), rgb(240, 214, 156), n), sandWeight(x, y));
    const double slope = mapHeight(x - 2, y - 2) - mapHeight(x + 2, y + 2);
    c = shade(c, std::clamp(1 + 5 * slope, 0.8, 1.15));
    const double edge = std::min({x, y, 800 - x, 600 - y});
    return mix(c, rgb(118, 94, 58), 0.4 * (1 - smoothStep(0, 36, edge)));
}

bool nearNode(double x, double y, double distance) {
    for (const auto& nd : nodes)
        if (std::hypot(x - nd[0], y - nd[1]) < distance) return true;
    return false;
}

void riverPaths(cairo_t* cr) {
    cairo_move_to(cr, 0, 95);
    cairo_curve_to(cr, 60, 80, 100, 130, 190, 140);
    cairo_curve_to(cr, 300, 110, 330, 160, 420, 180);
    cairo_curve_to(cr, 520, 200, 600, 230, 800, 215);
    cairo_move_to(cr, 300, 600);
    cairo_curve_to(cr, 330, 560, 370, 500, 360, 470);
    cairo_curve_to(cr, 350, 420, 330, 380, 320, 330);
    cairo_curve_to(cr, 310, 280, 330, 200, 332, 149);
}

// Banks, water and a light stream down the middle.
void rivers(cairo_t* cr) {
    const struct {
        double width;
        Colour colour;
        double alpha;
    } layers[] = {{13, rgb(120, 140, 90), 0.6}, {8, rgb(48, 98, 168), 1}, {3, rgb(112, 164, 218), 0.8}};
    for (const auto& layer : layers) {
        riverPaths(cr);
        cairo_set_line_width(cr, layer.width);
        setColour(cr, layer.colour, layer.alpha);
        cairo_stroke(cr);
    }
}

void roads(cairo_t* cr) {
    const double dashes[] = {7, 4};
    for (bool top : {false, true}) {
        cairo_move_to(cr, 0, 410);
        cairo_curve_to(cr, 200, 420, 450, 395, 800, 440);
        cairo_move_to(cr, 205, 0);
        cairo_curve_to(cr, 200, 150, 210, 300, 200, 600);
        cairo_set_line_width(cr, top ? 2.5 : 5);
        cairo_set_dash(cr, dashes, top ? 2 : 0, 0);
        setColour(cr, top ? rgb(120, 88, 50) : rgb(226, 210, 170), top ? 0.9 : 0.45);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
}

// A wood: a cluster of round crowns, each with its shadow and a sunlit side.
void wood(Canvas& c, double cx, double cy) {
    const int trees = 5 + int(c.rng.next() % 8);
    for (int k = 0; k < trees; ++k) {
        const double x = cx + c.rng.range(-16, 16), y = cy + c.rng.range(-11, 11), r = c.rng.range(4, 6.5);
        if (nearNode(x, y, 22)) continue;
        ellipsePath(c.cr, x + 2, y + 2, r, r * 0.8);
        setColour(c.cr, rgb(30, 50, 24), 0.45);
        cairo_fill(c.cr);
        ellipsePath(c.cr, x, y, r, r);
        fillStroke(c.cr, shade(rgb(52, 98, 42), c.rng.range(0.85, 1.15)), rgb(28, 54, 22), 0.8);
        ellipsePath(c.cr, x - r * 0.3, y - r * 0.35, r * 0.45, r * 0.35);
        setColour(c.cr, rgb(120, 170, 80), 0.7);
        cairo_fill(c.cr);
    }
}

// A peak with its sunlit western face, its shaded eastern face and a cap of snow.
void mountain(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x - size, y + size * 0.55);
    cairo_line_to(cr, x, y - size);
    cairo_line_to(cr, x + size * 1.1, y + size * 0.55);
    cairo_close_path(cr);
    fillStroke(cr, rgb(150, 162, 182), rgb(88, 98, 118), 1);
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x + size * 1.1, y + size * 0.55);
    cairo_line_to(cr, x + size * 0.15, y + size * 0.55);
    cairo_close_path(cr);
    setColour(cr, rgb(108, 118, 140));
    cairo_fill(cr);
    cairo_move_to(cr, x - size * 0.42, y - size * 0.25);
    cairo_line_to(cr, x, y - size);
    cairo_line_to(cr, x + size * 0.46, y - size * 0.25);
    cairo_line_to(cr, x + size * 0.1, y - size * 0.38);
    cairo_close_path(cr);
    setColour(cr, {1, 1, 1});
    cairo_fill(cr);
}

// A dune's crest with the shade on its lee side.
void dune(cairo_t* cr, double x, double y, double size) {
    cairo_move_to(cr, x - size, y + 3);
    cairo_curve_to(cr, x - size * 0.4, y - 6, x + size * 0.4, y - 6, x + size, y + 3);
    cairo_curve_to(cr, x + size * 0.4, y + 1, x - size * 0.4, y + 1, x - size, y + 3);
    setColour(cr, rgb(176, 138, 84), 0.55);
    cairo_fill(cr);
    cairo_move_to(cr, x - size, y + 3);
    cairo_curve_to(cr, x - size * 0.4, y - 6, x + size * 0.4, y - 6, x + size, y + 3);
    cairo_set_line_width(cr, 1.5);
    setColour(cr, rgb(250, 232, 186), 0.8);
    cairo_stroke(cr);
}

void compassRose(cairo_t* cr, double x, double y, double r) {
    for (int k = 0; k < 8; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 4, length = k % 2 ? r * 0.55 : r, side = r * 0.16;
        cairo_move_to(cr, x + std::cos(a) * length, y + std::sin(a) * length);
        cairo_line_to(cr, x + std::cos(a + M_PI / 2) * side, y + std::sin(a + M_PI / 2) * side);
        cairo_line_to(cr, x + std::cos(a - M_PI / 2) * side, y + std::sin(a - M_PI / 2) * side);
        cairo_close_path(cr);
        fillStroke(cr, k == 0 ? rgb(180, 40, 30) : rgb(240, 228, 196), rgb(70, 50, 30), 1);
    }
    ellipsePath(cr, x, y, r * 0.12, r * 0.12);
    fillStroke(cr, rgb(240, 228, 196), rgb(70, 50, 30), 1);
    centredText(cr, "N", x, y - r - 8, 12, true);
    setColour(cr, rgb(70, 50, 30));
    cairo_fill(cr);
}

}  // namespace

void paintCampaignMap(Canvas& c) {
    cairo_surface_t* surface = cairo_get_target(c.cr);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < 600; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < 800; ++x) {
            const Colour col = mapGround(x + 0.5, y + 0.5);
            auto ch = [](double v) { return std::uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            row[x] = 0xff000000u | (ch(col.r) << 16) | (ch(col.g) << 8) | ch(col.b);
        }
    }
    cairo_surface_mark_dirty(surface);
    // Woods on the grass, peaks in the snow, dunes in the desert, all off the nodes;
    // the rivers and roads run over the woods.
    for (int k = 0; k < 220; ++k) {
        const double x = c.rng.range(24, 776), y = c.rng.range(24, 576), size = c.rng.range(0.8, 1.3);
        const double snow = snowWeight(x, y), sand = sandWeight(x, y);
        if (nearNode(x, y, 30)) continue;
        if (snow > 0.7) {
            mountain(c.cr, x, y, 13 * size);
        } else if (sand > 0.7) {
            dune(c.cr, x, y, 15 * size);
        } else if (snow < 0.1 && sand < 0.1 && k % 4) {
            wood(c, x, y);
        }
    }
    rivers(c.cr);
    roads(c.cr);
    for (const auto& nd : nodes) softBlob(c.cr, nd[0], nd[1], 15, 11, rgb(214, 204, 160), 0.45);  // open ground
    compassRose(c.cr, 742, 562, 22);
    cairo_rectangle(c.cr, 3, 3, 794, 594);  // the map's frame: a dark rule and a thin gold one inside it
    cairo_set_line_width(c.cr, 6);
    setColour(c.cr, rgb(96, 70, 40));
    cairo_stroke(c.cr);
    cairo_rectangle(c.cr, 9.5, 9.5, 781, 581);
    cairo_set_line_width(c.cr, 1.5);
    setColour(c.cr, rgb(200, 166, 90), 0.9);
    cairo_stroke(c.cr);
}

void paintBackButton(Canvas& c) {
    ellipsePath(c.cr, 8, 10.5, 6.3, 8.8);
    fillStroke(c.cr, c.b ? rgb(255, 220, 90) : rgb(200, 60, 50), rgb(40, 20, 10), 1.2);
    cairo_move_to(c.cr, 10.5, 5.5);
    cairo_line_to(c.cr, 5.5, 10.5);
    cairo_line_to(c.cr, 10.5, 15.5);
    cairo_set_line_width(c.cr, 2);
    setColour(c.cr, {1, 1, 1});
    cairo_stroke(c.cr);
}

// A white ring with a red core and a thick dark rim, as large as its small frame
// allows, so that it shows on the snow and the desert as well as on the grass,
// and through the fade the game gives it; its shadow falls to the right.
void paintRouteDot(Canvas& c) {
    ellipsePath(c.cr, 5.0, 4.2, 3.1, 2.8);
    setColour(c.cr, {0, 0, 0}, 0.3);
    cairo_fill(c.cr);
    ellipsePath(c.cr, 4.5, 4, 2.8, 2.4);
    fillStroke(c.cr, rgb(255, 250, 236), rgb(40, 16, 10), 1.3);
    ellipsePath(c.cr, 4.5, 4, 1.7, 1.5);
    setColour(c.cr, rgb(190, 24, 20));
    cairo_fill(c.cr);
}

// The level markers: one grey-blue pin in every picture, so that the level on
// offer, which steps through plain, glowing, plain and brightest, pulses with a
// warm glow instead of changing colour. The brightest picture bounces the pin up.
void paintMapPin(Canvas& c) {
    const double px = c.ox, groundY = c.oy, lift = c.a == 2 ? 5 : 0;
    const double tipY = groundY - lift, radius = 16, headY = tipY - 31;
    const Colour edge = rgb(36, 44, 62), gold = rgb(255, 204, 88);
    const double strength = c.a == 2 ? 0.95 : c.a == 1 ? 0.7 : 0;
    const Colour body = shade(rgb(108, 126, 158), 1 + 0.2 * strength);  // lit by its own glow
    if (c.a) {
        softBlob(c.cr, px, groundY, 30, 10, gold, strength * 0.6);  // light thrown on the map around the node
        glow(c.cr, px, headY, 25, gold, strength);
    }
    softBlob(c.cr, px + 4, groundY, 9 - lift * 0.6, 3.5, {0, 0, 0}, 0.45);
    auto pinPath = [&] {
        cairo_move_to(c.cr, px, tipY);
        cairo_curve_to(c.cr, px - 5, tipY - 10, px - radius, headY + 11, px - radius, headY);
        cairo_arc(c.cr, px, headY, radius, M_PI, 2 * M_PI);
        cairo_curve_to(c.cr, px + radius, headY + 11, px + 5, tipY - 10, px, tipY);
        cairo_close_path(c.cr);
    };
    pinPath();
    fillGradient(c.cr, px - radius, headY - radius, px + radius, tipY, {{0, shade(body, 1.35)}, {1, shade(body, 0.6)}});
    setColour(c.cr, c.a ? mix(edge, gold, 0.5) : edge);
    cairo_set_line_width(c.cr, 2.5);
    cairo_stroke(c.cr);
    ellipsePath(c.cr, px, headY, radius * 0.42, radius * 0.42);
    fillStroke(c.cr, c.a ? rgb(255, 244, 210) : rgb(236, 240, 246), edge, 1.5);
    ellipsePath(c.cr, px - radius * 0.45, headY - radius * 0.5, radius * 0.22, radius * 0.14);  // a glint
    setColour(c.cr, {1, 1, 1}, 0.7);
    cairo_fill(c.cr);
}

void paintDoneFlag(Canvas& c) {
    const double px = c.ox, py = c.oy;
    cairo_rectangle(c.cr, px - 2, py - 56, 4, 56);
    fillStroke(c.cr, rgb(120, 90, 60), rgb(50, 35, 20), 1);
    cairo_move_to(c.cr, px + 2, py - 56);
    cairo_line_to(c.cr, px + 54, py - 44);
    cairo_line_to(c.cr, px + 2, py - 30);
    cairo_close_path(c.cr);
    fillStroke(c.cr, rgb(60, 160, 60), rgb(20, 60, 20), 2);
    cairo_move_to(c.cr, px + 12, py - 44);
    cairo_line_to(c.cr, px + 18, py - 38);
    cairo_line_to(c.cr, px + 30, py - 50);
    cairo_set_line_width(c.cr, 3.5);
    setColour(c.cr, {1, 1, 1});
    cairo_stroke(c.cr);
}

void paintMagnifier(Canvas& c) {
    const double lx = 59, ly = 105, r = 42;
    cairo_move_to(c.cr, lx + r * 0.7, ly + r * 0.7);  // handle to the lower right
    cairo_line_to(c.cr, 200, 228);
    cairo_set_line_width(c.cr, 18);
    setColour(c.cr, rgb(90, 50, 30));
    cairo_stroke(c.cr);
    ellipsePath(c.cr, lx, ly, r, r);
    setColour(c.cr, rgb(200, 230, 255), 0.12);
    cairo_fill(c.cr);
    ellipsePath(c.cr, lx, ly, r, r);
    cairo_set_line_width(c.cr, 9);
    setColour(c.cr, rgb(60, 60, 70));
    cairo_stroke(c.cr);
    cairo_new_path(c.cr);
    cairo_arc(c.cr, lx, ly, r * 0.7, M_PI * 1.1, M_PI * 1.45);  // glint
    cairo_set_line_width(c.cr, 4);
    setColour(c.cr, {1, 1, 1}, 0.7);
    cairo_stroke(c.cr);
}
