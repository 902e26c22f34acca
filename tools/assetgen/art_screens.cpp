// Front-end pictures: panel and speech-bubble pieces, the main menu, the
// briefing background, the campaign map and its markers, titles and credits.
#include <algorithm>
#include <cmath>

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

// A corner piece of a rounded frame: the rounded fill toward the inner corner.
void cornerPiece(Canvas& c, bool right, bool bottom, double radius, Colour fill, Colour line, double lineWidth) {
    const double w = c.width, h = c.height;
    cairo_save(c.cr);
    cairo_translate(c.cr, right ? w : 0, bottom ? h : 0);
    cairo_scale(c.cr, right ? -1 : 1, bottom ? -1 : 1);
    // Now the piece's outer corner is at (0, 0) and the inside extends to (+w, +h).
    const double inset = lineWidth / 2;
    cairo_new_path(c.cr);
    cairo_move_to(c.cr, inset, h);
    cairo_line_to(c.cr, inset, radius);
    cairo_arc(c.cr, radius, radius, radius - inset, M_PI, 1.5 * M_PI);
    cairo_line_to(c.cr, w, inset);
    cairo_line_to(c.cr, w, h);
    cairo_close_path(c.cr);
    setColour(c.cr, fill);
    cairo_fill(c.cr);
    cairo_move_to(c.cr, inset, h);
    cairo_line_to(c.cr, inset, radius);
    cairo_arc(c.cr, radius, radius, radius - inset, M_PI, 1.5 * M_PI);
    cairo_line_to(c.cr, w, inset);
    cairo_set_line_width(c.cr, lineWidth);
    setColour(c.cr, line);
    cairo_stroke(c.cr);
    cairo_restore(c.cr);
}

// An edge piece: fill with the border along one side (0 top, 1 right, 2 bottom, 3 left).
void edgePiece(Canvas& c, int side, Colour fill, Colour line, double lineWidth) {
    cairo_set_source_rgb(c.cr, fill.r, fill.g, fill.b);
    cairo_paint(c.cr);
    setColour(c.cr, line);
    const double w = c.width, h = c.height;
    switch (side) {
    case 0: cairo_rectangle(c.cr, 0, 0, w, lineWidth); break;
    case 1: cairo_rectangle(c.cr, w - lineWidth, 0, lineWidth, h); break;
    case 2: cairo_rectangle(c.cr, 0, h - lineWidth, w, lineWidth); break;
    default: cairo_rectangle(c.cr, 0, 0, lineWidth, h); break;
    }
    cairo_fill(c.cr);
}

void colourStop(cairo_pattern_t* p, double offset, Colour c, double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void fillPiece(Canvas& c, Colour fill) {
    cairo_set_source_rgb(c.cr, fill.r, fill.g, fill.b);
    cairo_paint(c.cr);
}

}  // namespace

void paintPanelPiece(Canvas& c) {
    // Pieces: bottom edge, centre, bottom-left, top-left, left edge, bottom-right,
    // top-right, right edge, top edge.
    constexpr double line = 1.5, radius = 5;
    switch (c.a) {
    case 0: edgePiece(c, 2, paper, paperEdge, line); break;
    case 1: fillPiece(c, paper); break;
    case 2: cornerPiece(c, false, true, radius, paper, paperEdge, line); break;
    case 3: cornerPiece(c, false, false, radius, paper, paperEdge, line); break;
    case 4: edgePiece(c, 3, paper, paperEdge, line); break;
    case 5: cornerPiece(c, true, true, radius, paper, paperEdge, line); break;
    case 6: cornerPiece(c, true, false, radius, paper, paperEdge, line); break;
    case 7: edgePiece(c, 1, paper, paperEdge, line); break;
    default: edgePiece(c, 0, paper, paperEdge, line); break;
    }
}

void paintBubblePiece(Canvas& c) {
    // Pieces: tail, body, bottom edge, bottom-left, left edge, top-left, top edge,
    // top-right, right edge, bottom-right.
    const Colour white = {1, 1, 1}, outline = rgb(30, 30, 30);
    constexpr double line = 2.5, radius = 20;
    switch (c.a) {
    case 0: {
        // Tail: the bubble's bottom row continues from the top; the tail points to
        // the lower-left corner, toward the speaker.
        cairo_rectangle(c.cr, 0, 0, c.width, 24);
        setColour(c.cr, white);
        cairo_fill(c.cr);
        cairo_move_to(c.cr, 0, 24 - line / 2);
        cairo_line_to(c.cr, 10, 24 - line / 2);
        cairo_curve_to(c.cr, 8, 36, 4, 45, 1, 51);
        cairo_curve_to(c.cr, 14, 45, 26, 36, 32, 24 - line / 2);
        cairo_line_to(c.cr, c.width, 24 - line / 2);
        cairo_line_to(c.cr, c.width, 0);
        cairo_line_to(c.cr, 0, 0);
        cairo_close_path(c.cr);
        setColour(c.cr, white);
        cairo_fill(c.cr);
        cairo_move_to(c.cr, 0, 24 - line / 2);
        cairo_line_to(c.cr, 10, 24 - line / 2);
        cairo_curve_to(c.cr, 8, 36, 4, 45, 1, 51);
        cairo_curve_to(c.cr, 14, 45, 26, 36, 32, 24 - line / 2);
        cairo_line_to(c.cr, c.width, 24 - line / 2);
        cairo_set_line_width(c.cr, line);
        setColour(c.cr, outline);
        cairo_stroke(c.cr);
        break;
    }
    case 1: fillPiece(c, white); break;
    case 2: edgePiece(c, 2, white, outline, line); break;
    case 3: cornerPiece(c, false, true, radius, white, outline, line); break;
    case 4: edgePiece(c, 3, white, outline, line); break;
    case 5: cornerPiece(c, false, false, radius, white, outline, line); break;
    case 6: edgePiece(c, 0, white, outline, line); break;
    case 7: cornerPiece(c, true, false, radius, white, outline, line); break;
    case 8: edgePiece(c, 1, white, outline, line); break;
    default: cornerPiece(c, true, true, radius, white, outline, line); break;
    }
}

void paintTitleBanner(Canvas& c) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.height);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.08, 0.12, 0.05, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.15, 0.2, 0.08, 0.6);
    cairo_set_source(c.cr, p);
    cairo_paint(c.cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(c.cr, 2);
    setColour(c.cr, rgb(230, 190, 60), 0.9);
    cairo_move_to(c.cr, 0, c.height - 2);
    cairo_line_to(c.cr, c.width, c.height - 2);
    cairo_stroke(c.cr);
    outlinedText(c.cr, "BRIMFALL", c.width / 2.0, c.height / 2.0, 58, rgb(240, 205, 70), rgb(60, 40, 10), 5);
    for (int side : {-1, 1}) {  // stars either side
        cairo_new_path(c.cr);
        for (int k = 0; k < 10; ++k) {
            double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 7 : 17;
            cairo_line_to(c.cr, c.width / 2.0 + side * 190 + std::cos(a) * r, c.height / 2.0 + std::sin(a) * r);
        }
        cairo_close_path(c.cr);
        fillStroke(c.cr, rgb(200, 40, 40), rgb(80, 10, 10), 2);
    }
}

void paintMenuFiller(Canvas& c) {
    cairo_set_source_rgba(c.cr, 0, 0, 0, 0.25);
    cairo_paint(c.cr);
}

void paintMenuLabel(Canvas& c) {
    static const char* const labels[] = {"Start", "Credits", "Quit"};
    if (c.b) {
        cairo_set_source_rgba(c.cr, 1, 0.85, 0.3, 0.25);
        cairo_paint(c.cr);
    } else {
        cairo_set_source_rgba(c.cr, 0, 0, 0, 0.25);
        cairo_paint(c.cr);
    }
    outlinedText(c.cr, labels[c.a], c.width / 2.0, c.height / 2.0, 26, c.b ? rgb(255, 235, 120) : rgb(235, 235, 225),
                 rgb(20, 20, 20), 3, c.width - 10);
}

void paintMenuStrip(Canvas& c) {
    if (c.b)
        cairo_set_source_rgba(c.cr, 1, 0.85, 0.3, 0.25);
    else
        cairo_set_source_rgba(c.cr, 0, 0, 0, 0.25);
    cairo_paint(c.cr);
}

void paintBriefing(Canvas& c) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 600);  // canvas tent wall
    cairo_pattern_add_color_stop_rgb(p, 0, 0.33, 0.38, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.22, 0.26, 0.14);
    cairo_set_source(c.cr, p);
    cairo_paint(c.cr);
    cairo_pattern_destroy(p);
    for (int k = 0; k < 400; ++k) {
        ellipsePath(c.cr, c.rng.range(0, 800), c.rng.range(0, 600), c.rng.range(2, 8), c.rng.range(2, 8));
        setColour(c.cr, rgb(40, 48, 24), 0.15);
        cairo_fill(c.cr);
    }
    roundRectPath(c.cr, 300, 70, 494, 490, 10);  // clipboard
    fillStroke(c.cr, rgb(150, 110, 70), rgb(70, 50, 30), 3);
    cairo_rectangle(c.cr, 310, 92, 478, 458);  // paper
    fillStroke(c.cr, rgb(250, 246, 232), rgb(160, 150, 130), 1.5);
    cairo_set_line_width(c.cr, 1);
    setColour(c.cr, rgb(170, 190, 215), 0.6);
    for (double y = 124; y < 545; y += 16) {
        cairo_move_to(c.cr, 318, y);
        cairo_line_to(c.cr, 780, y);
    }
    cairo_stroke(c.cr);
    roundRectPath(c.cr, 490, 58, 120, 34, 6);  // the clip
    fillStroke(c.cr, rgb(190, 190, 200), rgb(80, 80, 90), 2.5);
    outlinedText(c.cr, "MISSION BRIEFING", 200, 52, 30, rgb(240, 210, 80), rgb(30, 30, 20), 3);
    // Emblem on the left: a shield with a star and crossed rifles.
    cairo_move_to(c.cr, 70, 140);
    cairo_line_to(c.cr, 250, 140);
    cairo_line_to(c.cr, 250, 300);
    cairo_curve_to(c.cr, 250, 370, 190, 410, 160, 430);
    cairo_curve_to(c.cr, 130, 410, 70, 370, 70, 300);
    cairo_close_path(c.cr);
    fillStroke(c.cr, rgb(60, 90, 45), rgb(230, 200, 80), 6);
    cairo_set_line_width(c.cr, 10);
    setColour(c.cr, rgb(40, 35, 30));
    cairo_move_to(c.cr, 100, 360);
    cairo_line_to(c.cr, 220, 180);
    cairo_move_to(c.cr, 220, 360);
    cairo_line_to(c.cr, 100, 180);
    cairo_stroke(c.cr);
    cairo_new_path(c.cr);
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 22 : 55;
        cairo_line_to(c.cr, 160 + std::cos(a) * r, 265 + std::sin(a) * r);
    }
    cairo_close_path(c.cr);
    fillStroke(c.cr, rgb(240, 210, 80), rgb(100, 80, 20), 3);
    outlinedText(c.cr, "TOP SECRET", 160, 490, 26, rgb(210, 40, 40), rgb(60, 10, 10), 1.5);
}

void paintCampaignTitle(Canvas& c) {
    outlinedText(c.cr, "CAMPAIGN COMPLETE", c.width / 2.0, c.height / 2.0, 17, rgb(245, 210, 80), rgb(50, 35, 10), 2.5,
                 c.width - 6);
}

void paintCredits(Canvas& c) {
    roundRectPath(c.cr, 6, 6, c.width - 12, c.height - 12, 16);
    setColour(c.cr, rgb(20, 26, 14), 0.9);
    cairo_fill(c.cr);
    // The squad: five helmets in a row under the game's name.
    for (int k = 0; k < 5; ++k) {
        const double x = 96 + k * 80, y = 170;
        ellipsePath(c.cr, x, y + 26, 30, 14);
        fillStroke(c.cr, rgb(96, 112, 56), rgb(40, 50, 20), 2);
        ellipsePath(c.cr, x, y, 22, 22);
        fillStroke(c.cr, rgb(230, 185, 150), rgb(110, 70, 50), 2);
        cairo_new_path(c.cr);
        cairo_arc(c.cr, x, y - 4, 25, M_PI, 2 * M_PI);
        cairo_close_path(c.cr);
        fillStroke(c.cr, rgb(96, 112, 56), rgb(40, 50, 20), 2);
        for (int side : {-1, 1}) {
            ellipsePath(c.cr, x + side * 8, y + 4, 2.5, 2.5);
            setColour(c.cr, rgb(20, 20, 20));
            cairo_fill(c.cr);
        }
    }
    outlinedText(c.cr, "BRIMFALL", c.width / 2.0, 70, 64, rgb(240, 205, 70), rgb(60, 40, 10), 5);
}

namespace {

// Map regions: snow around the snow levels, desert in the north-east, with soft edges.
double snowWeight(double x, double y) { return std::clamp((1.15 - std::hypot((x - 458) / 125, (y - 285) / 100)) * 5, 0.0, 1.0); }
double sandWeight(double x, double y) { return std::clamp((1.15 - std::hypot((x - 590) / 205, (y - 95) / 90)) * 5, 0.0, 1.0); }

constexpr double nodes[53][2] = {
    {27, 53},   {90, 44},   {160, 43},  {220, 42},  {277, 60},  {243, 112}, {145, 103}, {127, 154}, {189, 176},
    {258, 190}, {385, 215}, {456, 253}, {376, 277}, {258, 247}, {115, 218}, {61, 145},  {30, 194},  {57, 255},
    {150, 269}, {259, 300}, {440, 310}, {536, 263}, {522, 354}, {238, 357}, {166, 323}, {100, 311}, {40, 314},
    {29, 392},  {99, 370},  {165, 394}, {292, 431}, {402, 449}, {496, 473}, {614, 473}, {611, 151}, {480, 145},
    {435, 73},  {535, 42},  {676, 43},  {741, 124}, {757, 496}, {675, 524}, {570, 527}, {474, 520}, {404, 514},
    {336, 491}, {256, 472}, {165, 466}, {78, 444},  {31, 487},  {73, 525},  {142, 528}, {222, 525}};

}  // namespace

void paintCampaignMap(Canvas& c) {
    cairo_surface_t* surface = cairo_get_target(c.cr);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < 600; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < 800; ++x) {
            const double n = 0.5 + 0.5 * std::sin(x * 0.05 + std::sin(y * 0.03) * 2) * std::sin(y * 0.045 + std::cos(x * 0.02));
            Colour col = mix(rgb(96, 142, 62), rgb(126, 168, 80), n);
            col = mix(col, mix(rgb(225, 232, 242), rgb(250, 252, 255), n), snowWeight(x, y));
            col = mix(col, mix(rgb(214, 184, 122), rgb(236, 210, 150), n), sandWeight(x, y));
            auto ch = [](double v) { return std::uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            row[x] = 0xff000000u | (ch(col.r) << 16) | (ch(col.g) << 8) | ch(col.b);
        }
    }
    cairo_surface_mark_dirty(surface);
    // Rivers winding between the nodes (clear of every node), and two roads.
    cairo_set_line_width(c.cr, 8);
    setColour(c.cr, rgb(60, 110, 180));
    cairo_move_to(c.cr, 0, 95);
    cairo_curve_to(c.cr, 60, 80, 100, 130, 190, 140);
    cairo_curve_to(c.cr, 300, 110, 330, 160, 420, 180);
    cairo_curve_to(c.cr, 520, 200, 600, 230, 800, 215);
    cairo_move_to(c.cr, 300, 600);
    cairo_curve_to(c.cr, 330, 560, 370, 500, 360, 470);
    cairo_curve_to(c.cr, 350, 420, 330, 380, 320, 330);
    cairo_curve_to(c.cr, 310, 280, 330, 200, 332, 149);
    cairo_stroke(c.cr);
    cairo_set_line_width(c.cr, 3);
    setColour(c.cr, rgb(150, 120, 80), 0.8);
    cairo_move_to(c.cr, 0, 410);
    cairo_curve_to(c.cr, 200, 420, 450, 395, 800, 440);
    cairo_move_to(c.cr, 205, 0);
    cairo_curve_to(c.cr, 200, 150, 210, 300, 200, 600);
    cairo_stroke(c.cr);
    auto nearNode = [](double x, double y, double distance) {
        for (const auto& nd : nodes)
            if (std::hypot(x - nd[0], y - nd[1]) < distance) return true;
        return false;
    };
    // Forests on the grass, mountains in the snow, dunes in the desert, away from the nodes.
    for (int k = 0; k < 420; ++k) {
        const double x = c.rng.range(10, 790), y = c.rng.range(10, 590);
        if (nearNode(x, y, 26)) continue;
        if (snowWeight(x, y) > 0.8) {
            if (k % 3) continue;
            cairo_move_to(c.cr, x - 14, y + 8);
            cairo_line_to(c.cr, x, y - 14);
            cairo_line_to(c.cr, x + 14, y + 8);
            cairo_close_path(c.cr);
            fillStroke(c.cr, rgb(150, 160, 175), rgb(90, 100, 115), 1.2);
            cairo_move_to(c.cr, x - 5, y - 6);
            cairo_line_to(c.cr, x, y - 14);
            cairo_line_to(c.cr, x + 5, y - 6);
            cairo_close_path(c.cr);
            setColour(c.cr, {1, 1, 1});
            cairo_fill(c.cr);
        } else if (sandWeight(x, y) > 0.8) {
            if (k % 3) continue;
            cairo_move_to(c.cr, x - 16, y + 4);
            cairo_curve_to(c.cr, x - 6, y - 8, x + 6, y - 8, x + 16, y + 4);
            cairo_set_line_width(c.cr, 2);
            setColour(c.cr, rgb(185, 150, 95));
            cairo_stroke(c.cr);
        } else if (snowWeight(x, y) < 0.1 && sandWeight(x, y) < 0.1) {
            ellipsePath(c.cr, x, y, 5, 5);
            fillStroke(c.cr, shade(rgb(50, 100, 40), c.rng.range(0.8, 1.2)), rgb(30, 60, 25), 1);
        }
    }
    // Open ground under every node.
    for (const auto& nd : nodes) softBlob(c.cr, nd[0], nd[1], 14, 10, rgb(200, 190, 150), 0.35);
    // Paper edge and a compass rose.
    cairo_rectangle(c.cr, 3, 3, 794, 594);
    cairo_set_line_width(c.cr, 6);
    setColour(c.cr, rgb(110, 85, 50));
    cairo_stroke(c.cr);
    cairo_move_to(c.cr, 740, 560);
    cairo_line_to(c.cr, 748, 580);
    cairo_line_to(c.cr, 740, 575);
    cairo_line_to(c.cr, 732, 580);
    cairo_close_path(c.cr);
    setColour(c.cr, rgb(60, 40, 20));
    cairo_fill(c.cr);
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

// A white dot with a dark red core and a thin dark rim, so that it shows on the
// snow and the desert as well as on the grass.
void paintRouteDot(Canvas& c) {
    ellipsePath(c.cr, 4.5, 4, 3, 2.6);
    fillStroke(c.cr, {1, 1, 1}, rgb(70, 30, 20), 0.8);
    ellipsePath(c.cr, 4.5, 4, 1.6, 1.4);
    setColour(c.cr, rgb(150, 20, 20));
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
    const Colour body = mix(rgb(108, 126, 158), gold, strength * 0.25);  // lit by its own glow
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
    cairo_pattern_t* p = cairo_pattern_create_linear(px - radius, headY - radius, px + radius, tipY);
    colourStop(p, 0, shade(body, 1.35));
    colourStop(p, 1, shade(body, 0.6));
    cairo_set_source(c.cr, p);
    cairo_fill_preserve(c.cr);
    cairo_pattern_destroy(p);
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
