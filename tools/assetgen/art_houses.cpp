// Houses, huts, barns and halls, intact and ruined. Each is built of blocks that
// stand on the parts of its ground plan (the rectangles that stop a unit), seen
// from above with a slight tilt: a block shows its roof, raised by the walls'
// height, and its south face below the roof.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/painters.h"
#include "tools/assetgen/wreckage.h"

namespace {

// The styles `a` picks, in the order of their frames.
enum BuildingStyle { manor, hut, iceHut, iceHutRed, metalHut, metalBarn, chalet, factoryHall, smallHall };

enum class Walls { planks, logs, iceBlocks, corrugated, bricks, concrete };
enum class Roofing { shingles, slates, corrugated, snow, tarred };

enum class Form {
    gable,       // pitched roof with its ridge running east-west
    frontGable,  // pitched roof with its ridge running north-south: the gable end faces south
    shed,        // one slope falling toward the south
    flat,        // flat roof behind a low parapet
    vault,       // curved roof running north-south
    porch,       // wooden deck with a railing
    woodpile,
    iceBlocks,
    hayBales,
    crates,      // crates and oil drums
    dock,        // a concrete loading platform
};

enum class Front { blank, windows, door, doorAndWindows, bigDoor, colonnade };

struct Part {
    Box plan;       // fractions of the footprint, following the rectangles that stop a unit
    Form form;
    double height;  // the walls, as a share of the frame's room above the footprint
    double pitch;   // the roof's rise, as a share of the part's depth (its width for a front gable)
    Front front;
};

struct Design {
    Walls walls;
    Roofing roofing;
    Colour wall, roof, trim;  // trim: window frames, doors, bargeboards
    std::vector<Part> parts;  // from back to front
};

// Materials that several buildings share (the snow's colours are every painter's).
const Colour iceWall = rgb(204, 226, 240);
const Colour timber = rgb(150, 104, 62), darkTimber = rgb(96, 62, 36), window = rgb(64, 96, 124);
const Colour concrete = rgb(176, 174, 166), hqMetal = rgb(132, 140, 136);

Design designOf(int style) {
    using F = Form;
    using W = Front;
    switch (style) {
    case manor:
        return {Walls::bricks, Roofing::slates, rgb(168, 84, 60), rgb(82, 76, 92), rgb(236, 228, 210),
                {{{0.876, 0, 1, 0.429}, F::gable, 0.5, 0.36, W::windows},
                 {{0, 0, 0.876, 0.714}, F::gable, 0.55, 0.45, W::windows},
                 {{0.116, 0.714, 0.756, 1}, F::flat, 0.3, 0, W::colonnade}}};
    case hut:
        return {Walls::planks, Roofing::shingles, timber, rgb(112, 84, 70), darkTimber,
                {{{0.154, 0, 0.948, 0.669}, F::gable, 0.5, 0.3, W::doorAndWindows},
                 {{0, 0.64, 0.16, 1}, F::woodpile, 0.3, 0, W::blank},
                 {{0.16, 0.669, 1, 1}, F::porch, 0.2, 0, W::blank}}};
    case iceHut:
        return {Walls::iceBlocks, Roofing::snow, iceWall, snowWhite, rgb(90, 120, 150),
                {{{0, 0, 1, 0.5}, F::frontGable, 0.34, 0.15, W::windows},
                 {{0.083, 0.5, 0.833, 0.75}, F::shed, 0.26, 0.3, W::doorAndWindows},
                 {{0.167, 0.75, 0.5, 1}, F::iceBlocks, 0.2, 0, W::blank}}};
    case iceHutRed:
        return {Walls::planks, Roofing::snow, rgb(178, 52, 42), snowWhite, rgb(240, 236, 226),
                {{{0, 0, 1, 0.5}, F::frontGable, 0.34, 0.15, W::windows},
                 {{0.083, 0.5, 0.75, 0.75}, F::shed, 0.26, 0.3, W::doorAndWindows},
                 {{0.167, 0.75, 0.417, 1}, F::woodpile, 0.2, 0, W::blank}}};
    case metalHut:
        return {Walls::corrugated, Roofing::corrugated, rgb(120, 138, 112), rgb(146, 160, 136), rgb(70, 82, 64),
                {{{0.623, 0, 1, 0.561}, F::gable, 0.42, 0.35, W::windows},
                 {{0, 0, 0.623, 1}, F::frontGable, 0.4, 0.24, W::doorAndWindows}}};
    case metalBarn:
        return {Walls::corrugated, Roofing::corrugated, rgb(156, 62, 48), rgb(150, 152, 146), rgb(232, 226, 210),
                {{{0, 0, 1, 0.571}, F::frontGable, 0.4, 0.17, W::bigDoor},
                 {{0.8, 0.571, 0.867, 0.714}, F::crates, 0.3, 0, W::blank},
                 {{0, 0.571, 0.8, 0.857}, F::shed, 0.16, 0.2, W::windows},
                 {{0.067, 0.857, 0.733, 1}, F::hayBales, 0.2, 0, W::blank}}};
    case chalet:
        return {Walls::logs, Roofing::snow, rgb(140, 92, 52), snowWhite, rgb(120, 40, 34),
                {{{0, 0, 1, 0.6}, F::frontGable, 0.36, 0.2, W::doorAndWindows},
                 {{0.115, 0.6, 0.781, 1}, F::porch, 0.2, 0, W::blank}}};
    case factoryHall:
        return {Walls::corrugated, Roofing::corrugated, hqMetal, rgb(160, 166, 170), rgb(226, 182, 48),
                {{{0, 0.286, 0.045, 0.571}, F::crates, 0.2, 0, W::blank},
                 {{0.045, 0.143, 0.181, 0.643}, F::shed, 0.26, 0.2, W::windows},
                 {{0.181, 0, 0.818, 0.786}, F::vault, 0.34, 0.34, W::bigDoor},
                 {{0.818, 0.286, 1, 0.786}, F::flat, 0.3, 0, W::doorAndWindows},
                 {{0.363, 0.786, 0.908, 1}, F::crates, 0.2, 0, W::blank}}};
    default:
        return {Walls::concrete, Roofing::tarred, concrete, rgb(104, 104, 100), rgb(226, 182, 48),
                {{{0, 0, 1, 0.821}, F::flat, 0.3, 0, W::bigDoor},
                 {{0, 0.821, 0.603, 0.911}, F::dock, 0.1, 0, W::blank},
                 {{0, 0.911, 0.402, 1}, F::dock, 0.05, 0, W::blank}}};
    }
}

// A part placed in the frame, in texels.
struct Block {
    Box ground;
    double wall, rise;  // the walls' height and the roof's above them
    double eaveY() const { return ground.y1 - wall; }
};

Block blockOf(const Canvas& c, const Part& p) {
    const Box f = c.footprint;
    const Box g{f.x0 + p.plan.x0 * f.width(), f.y0 + p.plan.y0 * f.height(), f.x0 + p.plan.x1 * f.width(),
                f.y0 + p.plan.y1 * f.height()};
    const double wall = p.height * f.y0;
    const double span = p.form == Form::frontGable || p.form == Form::vault ? g.width() : g.height();
    return {g, wall, p.pitch * span};
}

Colour outlineOf(Colour c) { return mix(c, rgb(20, 16, 14), 0.7); }

void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// ---- Wall faces ---------------------------------------------------------------

// The ribs of corrugated sheet metal: a lit and a shaded line every 4 texels.
void ribs(cairo_t* cr, const Box& area, bool vertical, Colour light, Colour dark) {
    const double from = vertical ? area.x0 : area.y0, to = vertical ? area.x1 : area.y1;
    for (double t = from + 1; t < to; t += 4)
        for (int k = 0; k < 2; ++k) {
            const double u = t + 2 * k;
            if (vertical)
                line(cr, u, area.y0, u, area.y1);
            else
                line(cr, area.x0, u, area.x1, u);
            setColour(cr, k ? dark : light, 0.6);
            cairo_stroke(cr);
        }
}

// Boards, logs, blocks or ribs over a face clipped to its outline.
void wallTexture(Canvas& c, Walls walls, Colour base, const Box& area) {
    cairo_t* cr = c.cr;
    const Colour dark = shade(base, 0.62), light = shade(base, 1.18);
    cairo_set_line_width(cr, 1);
    switch (walls) {
    case Walls::planks:
        for (double x = area.x0 + 3; x < area.x1; x += 6) {
            cairo_rectangle(cr, x, area.y0, 6, area.height());
            setColour(cr, shade(base, c.rng.range(0.9, 1.08)));
            cairo_fill(cr);
            line(cr, x, area.y0, x, area.y1);
            setColour(cr, dark);
            cairo_stroke(cr);
        }
        break;
    case Walls::logs:
        for (double y = area.y1; y > area.y0 - 6; y -= 6) {
            line(cr, area.x0, y - 1.5, area.x1, y - 1.5);
            setColour(cr, light, 0.6);
            cairo_stroke(cr);
            line(cr, area.x0, y, area.x1, y);
            setColour(cr, dark);
            cairo_stroke(cr);
        }
        break;
    case Walls::iceBlocks:
    case Walls::bricks: {
        const double bw = walls == Walls::bricks ? 9 : 15, bh = walls == Walls::bricks ? 4.5 : 8;
        for (double y = area.y1, row = 0; y > area.y0 - bh; y -= bh, ++row) {
            for (double x = area.x0 - (int(row) % 2 ? bw / 2 : 0); x < area.x1; x += bw) {
                cairo_rectangle(cr, x + 0.5, y - bh + 0.5, bw - 1, bh - 1);
                setColour(cr, shade(base, c.rng.range(0.9, 1.1)));
                cairo_fill(cr);
            }
            line(cr, area.x0, y, area.x1, y);
        }
        setColour(cr, walls == Walls::bricks ? rgb(200, 190, 176) : shade(base, 1.25), 0.8);
        cairo_stroke(cr);
        break;
    }
    case Walls::corrugated:
        ribs(cr, area, true, light, dark);
        for (int k = 0; k < int(area.width() / 30); ++k) {  // rust running down from the eaves
            const double x = c.rng.range(area.x0, area.x1);
            cairo_rectangle(cr, x, area.y0, c.rng.range(1.5, 3), area.height() * c.rng.range(0.2, 0.6));
            setColour(cr, rgb(140, 80, 40), 0.35);
            cairo_fill(cr);
        }
        break;
    case Walls::concrete:
        for (double x = area.x0 + 24; x < area.x1; x += 24) line(cr, x, area.y0, x, area.y1);
        setColour(cr, dark, 0.6);
        cairo_stroke(cr);
        for (int k = 0; k < int(area.width() / 20); ++k)  // weather stains
            softBlob(cr, c.rng.range(area.x0, area.x1), area.y1 - 3, c.rng.range(6, 14), c.rng.range(4, 9), dark, 0.3);
        break;
    }
}

// A south face: in the shade of a light from the north, its material, the dark
// band under the eaves, and its outline. The path is the face's outline.
void fillFace(Canvas& c, const Design& d, const Box& area) {
    cairo_t* cr = c.cr;
    const Colour face = shade(d.wall, 0.82);
    litFill(cr, face, 0.08);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    wallTexture(c, d.walls, face, area);
    cairo_pattern_t* eave = cairo_pattern_create_linear(0, area.y0, 0, area.y0 + std::min(10.0, area.height() * 0.4));
    cairo_pattern_add_color_stop_rgba(eave, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(eave, 1, 0, 0, 0, 0);
    cairo_set_source(cr, eave);
    cairo_paint(cr);
    cairo_pattern_destroy(eave);
    cairo_restore(cr);
    setColour(cr, outlineOf(d.wall));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void windowAt(Canvas& c, const Design& d, double cx, double top, double w, double h) {
    cairo_t* cr = c.cr;
    if (d.walls == Walls::planks || d.walls == Walls::logs)  // shutters
        for (int side : {-1, 1}) {
            cairo_rectangle(cr, cx + side * (w / 2 + w * 0.2) - w * 0.2, top, w * 0.4, h);
            fillStroke(cr, shade(d.trim, 1.1), outlineOf(d.trim), 1);
        }
    cairo_rectangle(cr, cx - w / 2, top, w, h);
    fillStroke(cr, window, d.trim, 1.8);
    cairo_move_to(cr, cx - w / 2 + 1, top + h * 0.7);  // the sky caught in the glass
    cairo_line_to(cr, cx - w / 2 + w * 0.55, top + 1);
    cairo_line_to(cr, cx - w / 2 + w * 0.85, top + 1);
    cairo_line_to(cr, cx - w / 2 + 1, top + h - 1);
    cairo_close_path(cr);
    setColour(cr, rgb(170, 205, 230), 0.55);
    cairo_fill(cr);
    line(cr, cx, top, cx, top + h);
    line(cr, cx - w / 2, top + h / 2, cx + w / 2, top + h / 2);
    setColour(cr, d.trim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - w / 2 - 1.5, top + h, w + 3, 2);  // sill
    fillStroke(cr, shade(d.trim, 1.1), outlineOf(d.trim), 0.8);
}

void doorAt(Canvas& c, const Design& d, double cx, double bottom, double w, double h) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, cx - w / 2, bottom - h, w, h);
    fillStroke(cr, shade(d.trim, 0.85), outlineOf(d.trim), 1.5);
    cairo_set_line_width(cr, 1);
    setColour(cr, outlineOf(d.trim), 0.7);
    for (double x = cx - w / 2 + w / 3; x < cx + w / 2 - 1; x += w / 3) line(cr, x, bottom - h + 1, x, bottom);
    cairo_stroke(cr);
    ellipsePath(cr, cx + w * 0.3, bottom - h * 0.45, 1.1, 1.1);
    setColour(cr, rgb(230, 200, 90));
    cairo_fill(cr);
}

// A barn's or hangar's big doors, braced or panelled, in the middle of the face.
void bigDoorAt(Canvas& c, const Design& d, double cx, double bottom, double w, double h) {
    cairo_t* cr = c.cr;
    for (int side : {-1, 1}) {
        const double x0 = side < 0 ? cx - w / 2 : cx;
        cairo_rectangle(cr, x0, bottom - h, w / 2, h);
        fillStroke(cr, shade(d.wall, 0.7), outlineOf(d.wall), 1.5);
        cairo_set_line_width(cr, 2);
        setColour(cr, d.trim);
        cairo_rectangle(cr, x0 + 1.5, bottom - h + 1.5, w / 2 - 3, h - 3);
        line(cr, x0 + 1.5, bottom - 1.5, x0 + w / 2 - 1.5, bottom - h + 1.5);
        cairo_stroke(cr);
    }
}

// Openings along a face from x0 to x1 whose walls stand from `top` to `bottom`.
void openings(Canvas& c, const Design& d, Front front, double x0, double x1, double top, double bottom) {
    const double h = bottom - top, cx = (x0 + x1) / 2;
    const bool door = front == Front::door || front == Front::doorAndWindows;
    const double doorW = std::clamp(h * 0.45, 8.0, 16.0);
    if (front == Front::bigDoor) bigDoorAt(c, d, cx, bottom, std::min((x1 - x0) * 0.42, h * 1.4), h * 0.82);
    if (door) doorAt(c, d, cx, bottom, doorW, h * 0.78);
    if (front == Front::door || front == Front::blank || front == Front::colonnade) return;
    const int storeys = h > 60 ? 2 : 1;
    const double winH = std::min(14.0, h / storeys * 0.45), winW = winH * 0.9;
    const double keepClear = front == Front::bigDoor ? std::min((x1 - x0) * 0.42, h * 1.4) / 2 + 6 : doorW / 2 + 6;
    const int count = std::max(1, int((x1 - x0) / (winW * 3.2)));
    for (int k = 0; k < count; ++k) {
        const double wx = x0 + (x1 - x0) * (k + 0.5) / count;
        if (front != Front::windows && std::abs(wx - cx) < keepClear + winW / 2) continue;
        for (int s = 0; s < storeys; ++s) windowAt(c, d, wx, top + h * (s + 0.22) / storeys, winW, winH);
    }
}

// A portico: a dark porch behind white columns on broad steps.
void colonnade(Canvas& c, const Design& d, double x0, double x1, double top, double bottom) {
    cairo_t* cr = c.cr;
    cairo_rectangle(cr, x0, top, x1 - x0, bottom - top);
    setColour(cr, shade(d.wall, 0.4));
    cairo_fill(cr);
    doorAt(c, d, (x0 + x1) / 2, bottom - 4, 16, (bottom - top) * 0.7);
    const int columns = std::max(2, int((x1 - x0) / 22));
    for (int k = 0; k <= columns; ++k) {
        const double x = x0 + 3 + (x1 - x0 - 6) * k / columns;
        cairo_rectangle(cr, x - 3, top, 6, bottom - top - 4);
        litFillStroke(cr, d.trim, outlineOf(d.trim), 1, 0.25);
    }
    for (int k = 0; k < 2; ++k) {  // steps
        cairo_rectangle(cr, x0 - 2 + k * 4, bottom - 4 + k * 2, x1 - x0 + 4 - k * 8, 2);
        fillStroke(cr, shade(d.trim, 0.95 - 0.1 * k), outlineOf(d.trim), 0.8);
    }
}

// ---- Roofs --------------------------------------------------------------------

// Rows of shingles or slates, ribs of sheet metal, drifts of snow or gravel, over
// a roof face clipped to its outline. Ribs run down the slopes: north-south under
// a ridge running east-west, east-west under one running north-south.
void roofTexture(Canvas& c, const Design& d, Colour base, const Box& area, bool ridgeEastWest) {
    cairo_t* cr = c.cr;
    const Colour dark = shade(base, 0.6), light = shade(base, 1.2);
    cairo_set_line_width(cr, 1);
    switch (d.roofing) {
    case Roofing::shingles:
    case Roofing::slates: {
        const double row = d.roofing == Roofing::shingles ? 5 : 4, tab = row * 1.6;
        for (double y = area.y0 + row, k = 0; y < area.y1 + row; y += row, ++k) {
            line(cr, area.x0, y, area.x1, y);
            for (double x = area.x0 + (int(k) % 2 ? tab / 2 : 0); x < area.x1; x += tab) line(cr, x, y - row, x, y);
        }
        setColour(cr, dark, 0.75);
        cairo_stroke(cr);
        break;
    }
    case Roofing::corrugated:
        ribs(cr, area, ridgeEastWest, light, dark);
        for (int k = 0; k < int(area.width() * area.height() / 1500); ++k)  // rust
            softBlob(cr, c.rng.range(area.x0, area.x1), c.rng.range(area.y0, area.y1), c.rng.range(4, 12), c.rng.range(3, 7),
                     rgb(150, 84, 40), 0.3);
        break;
    case Roofing::snow:
        for (int k = 0; k < int(area.width() * area.height() / 300); ++k)  // soft drifts
            softBlob(cr, c.rng.range(area.x0, area.x1), c.rng.range(area.y0, area.y1), c.rng.range(8, 18), c.rng.range(3, 6),
                     snowShadow, 0.25);
        break;
    case Roofing::tarred:
        for (int k = 0; k < int(area.width() * area.height() / 30); ++k) {
            cairo_rectangle(cr, c.rng.range(area.x0, area.x1), c.rng.range(area.y0, area.y1), 1, 1);
            setColour(cr, c.rng.uniform() < 0.5 ? dark : light, 0.5);
            cairo_fill(cr);
        }
        break;
    }
}

// One face of a roof: `tone` tells how it faces the light (1 plain, above 1 toward it).
void roofFace(Canvas& c, const Design& d, double tone, bool ridgeEastWest) {
    cairo_t* cr = c.cr;
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // Snow is white wherever it lies: its shade is blue, not grey.
    const Colour base = d.roofing == Roofing::snow ? mix(snowShadow, d.roof, std::min(1.0, 0.3 + (tone - 0.8) * 2.2)) : shade(d.roof, tone);
    litFill(cr, base, 0.1);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    roofTexture(c, d, base, {x0, y0, x1, y1}, ridgeEastWest);
    cairo_restore(cr);
    setColour(cr, outlineOf(d.roof));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Snow lying on a roof hangs over its south eave in a soft lip, with icicles under it.
void snowLip(Canvas& c, double x0, double x1, double y) {
    cairo_t* cr = c.cr;
    cairo_move_to(cr, x0, y - 3);
    for (double x = x0; x <= x1; x += 6) cairo_line_to(cr, x, y + c.rng.range(0.5, 3.5));
    cairo_line_to(cr, x1, y - 3);
    cairo_close_path(cr);
    fillStroke(cr, snowWhite, snowShadow, 1);
    for (double x = x0 + 4; x < x1 - 3; x += c.rng.range(5, 11)) {
        const double l = c.rng.range(2.5, 6);
        cairo_move_to(cr, x - 1.2, y + 1);
        cairo_line_to(cr, x, y + 1 + l);
        cairo_line_to(cr, x + 1.2, y + 1);
        cairo_close_path(cr);
        setColour(cr, rgb(214, 236, 250), 0.9);
        cairo_fill(cr);
    }
}

// Dormer windows standing out of a slate roof's south slope, each with a little gable.
void dormers(Canvas& c, const Design& d, double x0, double x1, double ridge, double eave) {
    cairo_t* cr = c.cr;
    const int count = int((x1 - x0) / 55);
    const double w = 16, h = 13, bottom = ridge + (eave - ridge) * 0.62;
    for (int k = 0; k < count; ++k) {
        const double cx = x0 + (x1 - x0) * (k + 0.5) / count;
        cairo_rectangle(cr, cx - w / 2, bottom - h, w, h);
        fillFace(c, d, {cx - w / 2, bottom - h, cx + w / 2, bottom});
        windowAt(c, d, cx, bottom - h + 3, w * 0.5, h * 0.6);
        cairo_move_to(cr, cx - w / 2 - 2.5, bottom - h + 2);
        cairo_line_to(cr, cx, bottom - h - 7);
        cairo_line_to(cr, cx + w / 2 + 2.5, bottom - h + 2);
        cairo_close_path(cr);
        litFillStroke(cr, d.roof, outlineOf(d.roof), 1.2);
    }
}

// How far a roof reaches past its walls: a little, and never out of the frame.
double eaveOf(const Canvas& c, const Block& b) {
    const double room = std::min(b.ground.x0, c.width - b.ground.x1) - 4;
    return std::max(0.0, std::min(std::clamp(b.ground.width() * 0.04, 2.0, 6.0), room));
}

// Ridge running east-west: a short north slope toward the light, the long south slope.
void gableRoof(Canvas& c, const Design& d, const Block& b) {
    const double e = eaveOf(c, b), x0 = b.ground.x0 - e, x1 = b.ground.x1 + e;
    const double north = b.ground.y0 - b.wall, south = b.eaveY() + e * 0.6;
    const double ridge = (b.ground.y0 + b.ground.y1) / 2 - b.wall - b.rise;
    cairo_rectangle(c.cr, x0, north, x1 - x0, ridge - north);
    roofFace(c, d, 1.12, true);
    cairo_rectangle(c.cr, x0, ridge, x1 - x0, south - ridge);
    roofFace(c, d, 0.9, true);
    line(c.cr, x0, ridge, x1, ridge);  // ridge cap
    setColour(c.cr, shade(d.roof, d.roofing == Roofing::snow ? 1.0 : 0.7));
    cairo_set_line_width(c.cr, 2.5);
    cairo_stroke(c.cr);
    if (d.roofing == Roofing::snow) snowLip(c, x0, x1, south);
    if (d.roofing == Roofing::slates) dormers(c, d, b.ground.x0, b.ground.x1, ridge, south);
}

// Ridge running north-south: the lit west slope, the shaded east one, and the
// gable end standing on the south face.
void frontGableRoof(Canvas& c, const Design& d, const Block& b) {
    const double e = eaveOf(c, b), x0 = b.ground.x0 - e, x1 = b.ground.x1 + e, mid = b.ground.centreX();
    const double back = b.ground.y0 - b.wall, front = b.eaveY();
    for (int side : {-1, 1}) {
        const double edge = side < 0 ? x0 : x1;
        cairo_move_to(c.cr, edge, back + e);
        cairo_line_to(c.cr, mid, back - b.rise);
        cairo_line_to(c.cr, mid, front - b.rise);
        cairo_line_to(c.cr, edge, front + e);
        cairo_close_path(c.cr);
        roofFace(c, d, side < 0 ? 1.15 : 0.85, false);
    }
    cairo_move_to(c.cr, x0, front + e);  // bargeboards over the gable end
    cairo_line_to(c.cr, mid, front - b.rise);
    cairo_line_to(c.cr, x1, front + e);
    setColour(c.cr, d.roofing == Roofing::snow ? snowWhite : d.trim);
    cairo_set_line_width(c.cr, d.roofing == Roofing::snow ? 5 : 3);
    cairo_stroke(c.cr);
}

// One slope falling south from a back wall that stands `rise` higher.
void shedRoof(Canvas& c, const Design& d, const Block& b) {
    const double e = eaveOf(c, b);
    cairo_rectangle(c.cr, b.ground.x0 - e, b.ground.y0 - b.wall - b.rise, b.ground.width() + 2 * e,
                    b.ground.height() + b.rise + e * 0.6);
    roofFace(c, d, 0.92, true);
    if (d.roofing == Roofing::snow) snowLip(c, b.ground.x0 - e, b.ground.x1 + e, b.eaveY() + e * 0.6);
}

void flatRoof(Canvas& c, const Design& d, const Block& b) {
    cairo_t* cr = c.cr;
    const Box top{b.ground.x0, b.ground.y0 - b.wall, b.ground.x1, b.eaveY()};
    cairo_rectangle(cr, top.x0, top.y0, top.width(), top.height());
    roofFace(c, d, 1.05, false);
    cairo_rectangle(cr, top.x0 + 2.5, top.y0 + 2.5, top.width() - 5, top.height() - 5);  // parapet
    setColour(cr, shade(d.wall, 1.1));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const int vents = d.roofing == Roofing::tarred ? int(top.width() * top.height() / 2500) : 0;
    for (int k = 0; k < vents; ++k) {  // skylights and vents
        const double x = c.rng.range(top.x0 + 14, top.x1 - 22), y = c.rng.range(top.y0 + 12, top.y1 - 18);
        cairo_rectangle(cr, x, y, 12, 8);
        if (k % 2)
            litFillStroke(cr, rgb(150, 190, 215), rgb(50, 60, 70), 1.2, 0.3);
        else
            litFillStroke(cr, hqMetal, rgb(50, 55, 55), 1.2, 0.3);
    }
}

// A barrel roof: seen from above, lit on its west side; ribs follow its curve.
void vaultRoof(Canvas& c, const Design& d, const Block& b) {
    cairo_t* cr = c.cr;
    const double x0 = b.ground.x0, x1 = b.ground.x1, half = b.ground.width() / 2, mid = b.ground.centreX();
    auto lift = [&](double x) { return b.wall + b.rise * std::sqrt(std::max(0.0, 1 - std::pow((x - mid) / half, 2))); };
    auto arch = [&](double y) {
        for (int k = 0; k <= 32; ++k) {
            const double x = x0 + b.ground.width() * k / 32;
            cairo_line_to(cr, x, y - lift(x));
        }
    };
    cairo_new_path(cr);
    arch(b.ground.y0);
    for (int k = 32; k >= 0; --k) {
        const double x = x0 + b.ground.width() * k / 32;
        cairo_line_to(cr, x, b.ground.y1 - lift(x));
    }
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    for (double t : {0.0, 0.3, 0.65, 1.0}) {
        const double tone = t < 0.3 ? 0.9 + t : 1.3 - (t - 0.3) * 0.9;
        const Colour k = shade(d.roof, tone);
        cairo_pattern_add_color_stop_rgb(p, t, k.r, k.g, k.b);
    }
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColour(cr, outlineOf(d.roof));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    for (double y = b.ground.y0 + 8; y < b.ground.y1 - 2; y += 9) {  // ribs
        cairo_new_path(cr);
        arch(y);
        setColour(cr, outlineOf(d.roof), 0.5);
        cairo_stroke(cr);
    }
}

// The face under a roof: a plain rectangle, with the gable end or the arch over it.
void frontFace(Canvas& c, const Design& d, const Part& p, const Block& b) {
    cairo_t* cr = c.cr;
    const Box g = b.ground;
    const double top = p.form == Form::frontGable || p.form == Form::vault ? b.eaveY() - b.rise : b.eaveY();
    cairo_move_to(cr, g.x0, g.y1);
    cairo_line_to(cr, g.x0, b.eaveY());
    if (p.form == Form::frontGable) {
        cairo_line_to(cr, g.centreX(), top);
    } else if (p.form == Form::vault) {
        for (int k = 1; k < 32; ++k) {
            const double x = g.x0 + g.width() * k / 32, u = (x - g.centreX()) / (g.width() / 2);
            cairo_line_to(cr, x, b.eaveY() - b.rise * std::sqrt(1 - u * u));
        }
    }
    cairo_line_to(cr, g.x1, b.eaveY());
    cairo_line_to(cr, g.x1, g.y1);
    cairo_close_path(cr);
    fillFace(c, d, {g.x0, top, g.x1, g.y1});
    if (p.front == Front::colonnade)
        colonnade(c, d, g.x0, g.x1, b.eaveY(), g.y1);
    else
        openings(c, d, p.front, g.x0 + 3, g.x1 - 3, b.eaveY(), g.y1);
    if (p.form == Form::frontGable) {  // a round vent high in the gable
        ellipsePath(cr, g.centreX(), b.eaveY() - b.rise * 0.4, b.rise * 0.14, b.rise * 0.14);
        fillStroke(cr, shade(d.wall, 0.4), d.trim, 1.5);
    }
}

// A chimney standing on the south slope of a gable roof, smoke-blackened at its top.
void chimney(Canvas& c, const Design& d, const Block& b) {
    const double x = b.ground.x0 + b.ground.width() * 0.72, ridge = b.ground.centreY() - b.wall - b.rise;
    const double y = ridge + (b.eaveY() - ridge) * 0.3;
    cairo_rectangle(c.cr, x - 4.5, y - 14, 9, 16);
    cairo_save(c.cr);
    castShadow(c.cr, 4);
    cairo_restore(c.cr);
    litFillStroke(c.cr, d.walls == Walls::bricks ? d.wall : rgb(150, 140, 130), rgb(50, 40, 35), 1.2);
    cairo_rectangle(c.cr, x - 5.5, y - 16, 11, 4);
    litFillStroke(c.cr, d.roofing == Roofing::snow ? snowWhite : rgb(90, 84, 80), rgb(40, 34, 30), 1);
    ellipsePath(c.cr, x, y - 14, 3, 1.5);  // the flue
    setColour(c.cr, rgb(20, 16, 14));
    cairo_fill(c.cr);
}

// ---- Low things: porches and clutter --------------------------------------------

void porch(Canvas& c, const Block& b) {
    cairo_t* cr = c.cr;
    const Box g = b.ground;
    const double deckTop = g.y0 - 2, rail = b.wall;
    cairo_rectangle(cr, g.x0, deckTop, g.width(), g.height() - 3);  // the deck's boards
    litFill(cr, shade(timber, 1.05), 0.1);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, darkTimber, 0.6);
    for (double y = deckTop + 4; y < g.y1; y += 4) line(cr, g.x0, y, g.x1, y);
    cairo_stroke(cr);
    cairo_restore(cr);
    setColour(cr, outlineOf(timber));
    cairo_stroke(cr);
    cairo_rectangle(cr, g.x0, g.y1 - 3, g.width(), 3);  // the deck's front edge
    fillStroke(cr, shade(timber, 0.7), outlineOf(timber), 1);
    // The railing along the front, with posts, and a gap for the steps.
    const double gap = g.centreX(), railY = g.y1 - 3 - rail;
    for (double x = g.x0 + 1.5; x <= g.x1 - 1.5; x += 5) {
        if (std::abs(x - gap) < 8) continue;
        cairo_rectangle(cr, x - 1, railY, 2, rail);
    }
    fillStroke(cr, shade(timber, 1.1), outlineOf(timber), 0.6);
    for (double side : {-1.0, 1.0}) {
        const double from = side < 0 ? g.x0 : gap + 8, to = side < 0 ? gap - 8 : g.x1;
        cairo_rectangle(cr, from, railY - 1.5, to - from, 3);
        litFillStroke(cr, shade(timber, 1.15), outlineOf(timber), 0.8);
    }
    for (int k = 0; k < 2; ++k) {
        cairo_rectangle(cr, gap - 8 + k * 2, g.y1 - 2 + k * 1.5, 16 - k * 4, 2);
        fillStroke(cr, shade(timber, 0.95 - 0.1 * k), outlineOf(timber), 0.6);
    }
}

// Logs stacked with their cut ends toward the viewer.
void woodpile(Canvas& c, const Block& b) {
    const Box g = b.ground;
    const double r = std::clamp(g.width() / 8, 2.5, 4.5);
    for (double y = g.y1 - r, row = 0; y > g.y1 - b.wall - g.height() * 0.5 && row < 5; y -= r * 1.7, ++row)
        for (double x = g.x0 + r * (1 + 0.5 * (int(row) % 2)); x <= g.x1 - r; x += r * 2) {
            ellipsePath(c.cr, x, y, r, r * 0.9);
            fillStroke(c.cr, rgb(196, 156, 104), darkTimber, 1);
            ellipsePath(c.cr, x, y, r * 0.45, r * 0.4);
            setColour(c.cr, rgb(160, 118, 72));
            cairo_fill(c.cr);
        }
}

// Blocks of ice stacked in a low wall, lit on their tops.
void iceBlocks(Canvas& c, const Block& b) {
    const Box g = b.ground;
    const double bw = 12, bh = 7;
    for (double y = g.y1, row = 0; row < 3; y -= bh, ++row)
        for (double x = g.x0 + row * 3; x + bw <= g.x1 - row * 3 + 0.5; x += bw) {
            cairo_rectangle(c.cr, x + 0.5, y - bh, bw - 1, bh - 0.5);
            litFillStroke(c.cr, rgb(200, 228, 246), rgb(110, 150, 185), 1, 0.25);
        }
    cairo_rectangle(c.cr, g.x0 + 6, g.y1 - 3 * bh - 3, g.width() - 12, 3);  // snow on top
    fillStroke(c.cr, snowWhite, snowShadow, 0.8);
}

void hayBales(Canvas& c, const Block& b) {
    const Box g = b.ground;
    const double bw = std::min(26.0, g.width() / 3), bh = g.height() * 0.75;
    for (double x = g.x0 + 1; x + bw <= g.x1 + 0.5; x += bw) {
        roundRectPath(c.cr, x, g.y1 - bh - b.wall * 0.5, bw - 2, bh + b.wall * 0.5, 4);
        roundFillStroke(c.cr, rgb(222, 190, 96), rgb(140, 110, 40), 1.2, 0.25);
        cairo_set_line_width(c.cr, 1);
        setColour(c.cr, rgb(160, 126, 52), 0.8);
        for (double t : {0.3, 0.7}) line(c.cr, x + 1, g.y1 - bh * t - b.wall * 0.3, x + bw - 3, g.y1 - bh * t - b.wall * 0.3);
        cairo_stroke(c.cr);
    }
}

void drum(Canvas& c, double cx, double bottom, double r, Colour colour) {
    cairo_rectangle(c.cr, cx - r, bottom - r * 2.2, 2 * r, r * 2.2);
    litFillStroke(c.cr, shade(colour, 0.85), outlineOf(colour), 1, 0.3);
    ellipsePath(c.cr, cx, bottom - r * 2.2, r, r * 0.45);
    roundFillStroke(c.cr, colour, outlineOf(colour), 1, 0.2);
}

void crates(Canvas& c, const Block& b) {
    const Box g = b.ground;
    if (g.width() < 14) {  // room for one drum only
        drum(c, g.centreX(), g.y1 - 1, g.width() / 2, rgb(190, 60, 40));
        drum(c, g.centreX(), g.y0 + g.height() * 0.5, g.width() / 2, rgb(70, 110, 150));
        return;
    }
    const double size = std::min(22.0, g.height() * 0.9);
    int k = 0;
    for (double x = g.x0; x + size * 0.8 <= g.x1; x += size + 2, ++k) {
        if (k % 3 == 2)
            drum(c, x + size * 0.4, g.y1 - 1, size * 0.4, rgb(190, 60, 40));
        else
            woodenCrate(c.cr, x, g.y1 - 1, size, g.height() * (0.95 + 0.1 * (k % 2)));  // as deep as the plan
    }
}

// A loading platform: a concrete slab with its edge striped in warning colours.
void dock(Canvas& c, const Design& d, const Block& b) {
    cairo_t* cr = c.cr;
    const Box g = b.ground;
    const double lip = std::max(4.0, b.wall);
    cairo_rectangle(cr, g.x0, g.y0 - lip * 0.5, g.width(), g.height() - lip * 0.5);
    litFillStroke(cr, shade(concrete, 1.05), outlineOf(concrete), 1.2, 0.1);
    cairo_rectangle(cr, g.x0, g.y1 - lip, g.width(), lip);
    fillStroke(cr, shade(concrete, 0.75), outlineOf(concrete), 1.2);
    cairo_save(cr);
    cairo_rectangle(cr, g.x0, g.y1 - lip, g.width(), 2.5);
    cairo_clip(cr);
    for (double x = g.x0 - 4; x < g.x1; x += 8) {
        cairo_move_to(cr, x, g.y1 - lip + 2.5);
        cairo_line_to(cr, x + 4, g.y1 - lip);
        cairo_line_to(cr, x + 8, g.y1 - lip);
        cairo_line_to(cr, x + 4, g.y1 - lip + 2.5);
        cairo_close_path(cr);
    }
    setColour(cr, d.trim);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- Whole buildings ------------------------------------------------------------

bool isBuilding(Form f) { return f <= Form::vault; }

// The ground a block's shadow falls on: its plan, reaching back under the roof.
void shadowedGround(cairo_t* cr, const Block& b) {
    cairo_rectangle(cr, b.ground.x0, b.ground.y0 - b.wall * 0.5, b.ground.width(), b.ground.height() + b.wall * 0.5);
}

void standingBlock(Canvas& c, const Design& d, const Part& p, const Block& b) {
    switch (p.form) {
    case Form::porch: return porch(c, b);
    case Form::woodpile: return woodpile(c, b);
    case Form::iceBlocks: return iceBlocks(c, b);
    case Form::hayBales: return hayBales(c, b);
    case Form::crates: return crates(c, b);
    case Form::dock: return dock(c, d, b);
    default: break;
    }
    frontFace(c, d, p, b);
    switch (p.form) {
    case Form::gable: gableRoof(c, d, b); break;
    case Form::frontGable: frontGableRoof(c, d, b); break;
    case Form::shed: shedRoof(c, d, b); break;
    case Form::flat: flatRoof(c, d, b); break;
    default: vaultRoof(c, d, b); break;
    }
}

void intactBuilding(Canvas& c, const Design& d) {
    for (const Part& p : d.parts) {  // every shadow under every block
        if (!isBuilding(p.form)) continue;
        shadowedGround(c.cr, blockOf(c, p));
        castShadow(c.cr, 7, 0.28);
        cairo_new_path(c.cr);
    }
    for (const Part& p : d.parts) standingBlock(c, d, p, blockOf(c, p));
    const Part& main = *std::max_element(d.parts.begin(), d.parts.end(), [](const Part& a, const Part& b) {
        return a.plan.width() * a.plan.height() < b.plan.width() * b.plan.height();
    });
    if (main.form == Form::gable && d.roofing != Roofing::corrugated) chimney(c, d, blockOf(c, main));
}

// ---- Ruins ------------------------------------------------------------------------

// The burnt ground a ruin lies on: soot and ash, its edge torn and fading.
const ScorchLook ruinLook{14, 7, 9, rgb(34, 28, 24), rgb(82, 68, 54), rgb(126, 122, 116), 0.2};

// What the fire left of a material's colour, `burnt` of the way to soot.
Colour charred(Colour material, double burnt) { return mix(material, rgb(30, 24, 20), burnt); }

enum class Piece { chunk, board, sheet };

// What walls and roofs break into: blocks, boards or buckled sheets.
Piece pieceOf(Walls walls) {
    if (walls == Walls::planks || walls == Walls::logs) return Piece::board;
    return walls == Walls::corrugated ? Piece::sheet : Piece::chunk;
}

Piece pieceOf(Roofing roofing) { return roofing == Roofing::corrugated ? Piece::sheet : Piece::chunk; }

// One piece of rubble about `size` texels across at (x, y), lying any way round,
// lit from the north-west and casting its shadow.
void rubblePiece(Canvas& c, Piece piece, double x, double y, double size, Colour colour) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, c.rng.range(-M_PI, M_PI));
    cairo_new_path(cr);
    switch (piece) {
    case Piece::board: cairo_rectangle(cr, -size, -size * 0.2, 2 * size, size * 0.4); break;
    case Piece::sheet: cairo_rectangle(cr, -size * 0.8, -size * 0.5, size * 1.6, size); break;
    case Piece::chunk:
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + c.rng.range(-0.35, 0.35), r = size * c.rng.range(0.45, 0.7);
            cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r * 0.8);
        }
        cairo_close_path(cr);
        break;
    }
    cairo_save(cr);
    castShadow(cr, 2, 0.5);
    cairo_restore(cr);
    litFillStroke(cr, colour, outlineOf(colour), 0.8, 0.3);
    if (piece == Piece::sheet) {  // its ribs, buckled
        cairo_set_line_width(cr, 0.8);
        setColour(cr, outlineOf(colour), 0.7);
        for (double u = -size * 0.5; u < size * 0.8; u += 3) line(cr, u, -size * 0.5, u + c.rng.range(-1, 1), size * 0.5);
        cairo_stroke(cr);
    } else if (piece == Piece::board) {  // the burnt end
        cairo_rectangle(cr, size * 0.5, -size * 0.2, size * 0.5, size * 0.4);
        setColour(cr, rgb(24, 18, 14), 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A beam burnt black and fallen across the rubble, cracked into charcoal, an
// ember still glowing at one end.
void charredBeam(Canvas& c, double x, double y, double length, double angle) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -length / 2, -2.5, length, 5);
    cairo_save(cr);
    castShadow(cr, 3, 0.5);
    cairo_restore(cr);
    litFillStroke(cr, rgb(58, 44, 32), rgb(14, 10, 8), 1, 0.35);
    cairo_set_line_width(cr, 0.8);
    setColour(cr, rgb(14, 10, 8), 0.7);
    for (double u = -length / 2 + 5; u < length / 2 - 3; u += c.rng.range(5, 9)) line(cr, u, -2.5, u + 0.8, 2.5);
    cairo_stroke(cr);
    if (c.rng.uniform() < 0.5) glow(cr, length / 2 - 2, 0, 5, rgb(255, 130, 40), 0.8);
    cairo_restore(cr);
}

// A section of roof that came down whole and lies tilted on the rubble: its
// covering in rows, its edge charred.
void fallenRoof(Canvas& c, const Design& d, double x, double y, double w, double h) {
    cairo_t* cr = c.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, c.rng.range(-0.5, 0.5));
    cairo_move_to(cr, -w / 2, -h / 2);
    cairo_line_to(cr, w / 2 - c.rng.range(0, w * 0.2), -h / 2);
    cairo_line_to(cr, w / 2, h / 2 - c.rng.range(0, h * 0.3));
    cairo_line_to(cr, -w / 2 + c.rng.range(0, w * 0.3), h / 2);
    cairo_close_path(cr);
    cairo_save(cr);
    castShadow(cr, 4, 0.5);
    cairo_restore(cr);
    const Colour covering = d.roofing == Roofing::snow ? d.roof : charred(d.roof, 0.3);
    litFill(cr, covering, 0.2);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, outlineOf(covering), 0.6);
    for (double v = -h / 2 + 3; v < h / 2; v += 4) line(cr, -w / 2, v, w / 2, v);
    cairo_stroke(cr);
    softBlob(cr, w * 0.3, h * 0.2, w * 0.4, h * 0.5, rgb(20, 16, 12), 0.7);  // where it burnt through
    cairo_restore(cr);
    setColour(cr, rgb(24, 18, 14));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A heap of the walls' and roof's rubble over a block's plan, with an outline of
// its own: a mound lit on its north-west flank, pieces thickest in the middle
// and thinning out raggedly, laid from north to south so that the nearer lie
// over the further, a section of the roof, and charred beams across.
void rubbleHeap(Canvas& c, const Design& d, const Box& g) {
    cairo_t* cr = c.cr;
    const double cx = g.centreX(), cy = g.centreY(), rx = g.width() * 0.58, ry = g.height() * 0.6;
    softBlob(cr, cx + 3, cy + 4, rx * 1.05, ry * 1.05, rgb(12, 10, 8), 0.5);  // the dark the heap casts round it
    softBlob(cr, cx, cy, rx * 0.9, ry * 0.9, charred(d.wall, 0.6), 0.9);  // the mound, its flank toward the light lit
    softBlob(cr, cx - rx * 0.2, cy - ry * 0.2, rx * 0.5, ry * 0.5, mix(d.wall, rgb(240, 236, 226), 0.2), 0.35);
    struct Spot {
        double x, y, size;
        bool roof;
    };
    std::vector<Spot> spots;
    // Larger pieces on larger plans, so that a hall's heap does not read as gravel.
    const double size = std::clamp(std::sqrt(g.width() * g.height()) / 22, 3.5, 6.5);
    const std::size_t count = std::size_t(g.width() * g.height() / (size * size * 2.4)) + 6;
    for (int tries = 0; spots.size() < count && tries < int(count) * 4; ++tries) {
        const double u = c.rng.range(-1, 1), v = c.rng.range(-1, 1), out = std::hypot(u, v);
        if (out > c.rng.range(0.5, 1.05)) continue;
        spots.push_back({cx + u * rx, cy + v * ry, size * (c.rng.range(0.8, 1.1) + 0.7 * (1 - out)), c.rng.uniform() < 0.3});
    }
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.y < b.y; });
    const std::size_t roofAt = spots.size() / 3;  // the roof lies on the pieces behind it, under those in front
    for (std::size_t k = 0; k < spots.size(); ++k) {
        const Spot& s = spots[k];
        if (k == roofAt)
            fallenRoof(c, d, c.rng.range(cx - rx * 0.3, cx + rx * 0.3), s.y, std::min(0.35 * g.width(), 56.0), std::min(0.4 * g.height(), 30.0));
        const Colour material = s.roof ? d.roof : d.wall;
        const bool snow = s.roof && d.roofing == Roofing::snow;  // snow slid off the roof stays white
        rubblePiece(c, s.roof ? pieceOf(d.roofing) : pieceOf(d.walls), s.x, s.y, s.size,
                    snow ? shade(material, c.rng.range(0.85, 1.0)) : charred(material, c.rng.range(0.15, 0.55)));
    }
    for (int k = 0; k < int(g.width() / 70) + 2; ++k) {
        const double length = std::clamp(0.3 * g.width(), 16.0, 44.0);
        charredBeam(c, c.rng.range(cx - rx + length * 0.4, cx + rx - length * 0.4), c.rng.range(cy - ry * 0.6, cy + ry * 0.6), length,
                    c.rng.range(-0.8, 0.8));
    }
}

// A wall stub from x0 to x1 standing on `base`, broken off in steps from up to
// `height` at its corner end down toward the other, its broken top showing.
void brokenWall(Canvas& c, const Design& d, double x0, double x1, double base, double height, bool cornerWest) {
    cairo_t* cr = c.cr;
    const int steps = std::max(2, int((x1 - x0) / 9));
    std::vector<double> tops;  // the top of each step, from west to east
    for (int k = 0; k < steps; ++k) {
        const double fromCorner = (cornerWest ? k : steps - 1 - k) / double(steps);
        tops.push_back(base - height * (1 - 0.7 * fromCorner) * c.rng.range(0.75, 1.0));
    }
    const double w = (x1 - x0) / steps;
    cairo_move_to(cr, x0, base);
    for (int k = 0; k < steps; ++k) {
        cairo_line_to(cr, x0 + k * w, tops[std::size_t(k)]);
        cairo_line_to(cr, x0 + (k + 1) * w, tops[std::size_t(k)]);
    }
    cairo_line_to(cr, x1, base);
    cairo_close_path(cr);
    fillFace(c, d, {x0, base - height, x1, base});
    for (int k = 0; k < steps; ++k) {  // the broken top of each step, seen from above
        cairo_rectangle(cr, x0 + k * w, tops[std::size_t(k)] - 3, w, 3);
        litFillStroke(cr, shade(d.wall, 1.05), outlineOf(d.wall), 0.8, 0.1);
    }
}

// What still stands of a block: one corner of its walls, broken off lower the
// further it runs from the corner, the side wall's top running south to its end.
void standingCorner(Canvas& c, const Design& d, const Box& g, double height, bool west) {
    cairo_t* cr = c.cr;
    // The back wall stands on the plan's north edge, or as far in as it must to
    // rise inside the frame.
    const double back = std::max(g.y0 + 3, height + 5), run = g.width() * c.rng.range(0.3, 0.45);
    const double side = west ? g.x0 : g.x1 - 5, front = back + (g.y1 - back) * c.rng.range(0.3, 0.5);
    const double end = height * 0.35;  // the side wall's height at its broken south end
    cairo_rectangle(cr, side, back - height, 5, front - back + height - end);  // its top
    litFillStroke(cr, shade(d.wall, 1.05), outlineOf(d.wall), 0.8, 0.1);
    cairo_new_path(cr);
    cairo_rectangle(cr, side, front - end, 5, end);  // its end, facing south
    fillFace(c, d, {side, front - end, side + 5, front});
    brokenWall(c, d, west ? g.x0 : g.x1 - run, west ? g.x0 + run : g.x1, back, height, west);
}

// A low thing beside a building after the fire: its boards, logs, bales or blocks
// scattered and blackened over its plan. A concrete dock does not burn.
void burntRemains(Canvas& c, const Design& d, const Part& p, const Block& b) {
    if (p.form == Form::dock) return dock(c, d, b);
    const Box g = b.ground;
    const Piece piece = p.form == Form::iceBlocks ? Piece::chunk : Piece::board;
    const Colour material = p.form == Form::iceBlocks ? rgb(200, 228, 246) : p.form == Form::hayBales ? rgb(150, 122, 60) : timber;
    for (int k = 0; k < int(g.width() * g.height() / 40) + 3; ++k)
        rubblePiece(c, piece, c.rng.range(g.x0 + 3, g.x1 - 3), c.rng.range(g.y0 + 2, g.y1 - 2), c.rng.range(3, 6),
                    charred(material, c.rng.range(0.3, 0.7)));
}

// A burnt-out shell on the same plan: burnt ground torn round it and fading into
// the terrain, stones thrown out over it, a heap of rubble on every block with
// a corner of the largest still standing, and the low things scattered.
void ruinedBuilding(Canvas& c, const Design& d) {
    // The stubs rise into the room the frame leaves above the plan, and never so
    // low that they read as a kerb: where there is no room they stand further in.
    const double height = std::clamp(c.footprint.y0 * 0.8, 20.0, 24.0);
    std::vector<Box> plan;
    for (const Part& p : d.parts) plan.push_back(blockOf(c, p).ground);
    cairo_rectangle(c.cr, 2, 2, c.width - 4, c.height - 4);  // nothing reaches the frame's edge
    cairo_clip(c.cr);
    scorchedGround(c, plan, ruinLook);
    const Box f = c.footprint;
    thrownDebris(c, plan, ruinLook, int((f.width() + f.height()) / 6), mix(d.wall, rgb(60, 56, 52), 0.5));
    for (const Part& p : d.parts)
        if (!isBuilding(p.form)) burntRemains(c, d, p, blockOf(c, p));
    const auto standingArea = [](const Part& p) { return isBuilding(p.form) ? p.plan.width() * p.plan.height() : 0.0; };
    const Part& main = *std::max_element(d.parts.begin(), d.parts.end(),
                                         [&](const Part& a, const Part& b) { return standingArea(a) < standingArea(b); });
    for (const Part& p : d.parts)
        if (isBuilding(p.form)) rubbleHeap(c, d, blockOf(c, p).ground);
    standingCorner(c, d, blockOf(c, main).ground, height, c.rng.uniform() < 0.5);
}

}  // namespace

void paintHouse(Canvas& c) {
    const Design d = designOf(c.a);
    if (c.b)
        ruinedBuilding(c, d);
    else
        intactBuilding(c, d);
}
