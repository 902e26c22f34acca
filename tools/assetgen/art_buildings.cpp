// Buildings and other large structures: houses and halls (intact and ruined),
// walls, sheep-pen fences, saucers and trees. Each stands on the collision
// footprint the game gives it and rises toward the top of its frame.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/painters.h"

namespace {

struct BuildingLook {
    Colour wall, wallEdge, roof, roofEdge;
    bool snowyRoof, corrugated, curvedRoof, flatRoof;
};

// Styles in the order of the frame table: manor, hut, ice hut, red ice hut,
// metal hut, metal barn, chalet, factory hall, small hall.
BuildingLook lookOf(int style) {
    switch (style) {
    case 0: return {rgb(165, 85, 62), rgb(90, 45, 32), rgb(72, 62, 70), rgb(35, 30, 35), false, false, false, false};
    case 1: return {rgb(150, 108, 66), rgb(80, 55, 30), rgb(120, 86, 52), rgb(60, 40, 22), false, false, false, false};
    case 2: return {rgb(215, 232, 245), rgb(120, 150, 175), rgb(245, 248, 252), rgb(150, 170, 190), true, false, false, false};
    case 3: return {rgb(185, 55, 45), rgb(95, 25, 20), rgb(245, 248, 252), rgb(150, 170, 190), true, false, false, false};
    case 4: return {rgb(118, 135, 112), rgb(55, 65, 52), rgb(140, 155, 132), rgb(60, 70, 58), false, true, false, false};
    case 5: return {rgb(140, 140, 132), rgb(65, 65, 60), rgb(165, 165, 158), rgb(70, 70, 65), false, true, false, false};
    case 6: return {rgb(150, 95, 50), rgb(75, 45, 20), rgb(245, 248, 252), rgb(150, 165, 180), true, false, false, false};
    case 7: return {rgb(135, 140, 148), rgb(60, 62, 68), rgb(165, 170, 178), rgb(70, 72, 80), false, true, true, false};
    default: return {rgb(170, 165, 150), rgb(80, 78, 70), rgb(120, 120, 115), rgb(55, 55, 52), false, false, false, true};
    }
}

void windows(cairo_t* cr, double x0, double x1, double y, double h, double spacing, Colour frame) {
    const int count = std::max(1, int((x1 - x0) / spacing));
    const double step = (x1 - x0) / count;
    for (int k = 0; k < count; ++k) {
        double cx = x0 + step * (k + 0.5);
        if (std::abs(cx - (x0 + x1) / 2) < step * 0.4) continue;  // the door goes there
        cairo_rectangle(cr, cx - step * 0.2, y, step * 0.4, h);
        fillStroke(cr, rgb(70, 100, 125), frame, 1.5);
    }
}

void intactBuilding(Canvas& c, const BuildingLook& look) {
    const Box f = c.footprint;
    const double x0 = f.x0 - 3, x1 = f.x1 + 3;
    const double top = std::max(c.a == 0 ? 8.0 : 2.0, f.y0 - f.height());
    const double wallTop = f.y1 - std::min(f.height() * 0.55, (f.y1 - top) * 0.4);
    // Front (south) wall.
    cairo_rectangle(c.cr, x0, wallTop, x1 - x0, f.y1 - wallTop);
    fillStroke(c.cr, look.wall, look.wallEdge, 2);
    if (look.corrugated) {
        cairo_set_line_width(c.cr, 1);
        setColour(c.cr, shade(look.wall, 0.8));
        for (double x = x0 + 4; x < x1; x += 5) {
            cairo_move_to(c.cr, x, wallTop);
            cairo_line_to(c.cr, x, f.y1);
        }
        cairo_stroke(c.cr);
    }
    const double wallH = f.y1 - wallTop;
    if (c.a == 0) {  // the manor: two storeys of windows
        windows(c.cr, x0 + 6, x1 - 6, wallTop + wallH * 0.1, wallH * 0.26, 30, look.wallEdge);
        windows(c.cr, x0 + 6, x1 - 6, wallTop + wallH * 0.55, wallH * 0.3, 30, look.wallEdge);
        cairo_move_to(c.cr, x0, wallTop + wallH * 0.45);
        cairo_line_to(c.cr, x1, wallTop + wallH * 0.45);
        cairo_set_line_width(c.cr, 2);
        setColour(c.cr, rgb(220, 210, 190));
        cairo_stroke(c.cr);
    } else {
        windows(c.cr, x0 + 6, x1 - 6, wallTop + wallH * 0.2, wallH * 0.35, std::max(28.0, wallH * 0.9), look.wallEdge);
    }
    const double doorW = std::min(30.0, (x1 - x0) * 0.18) * (look.corrugated && c.a != 4 ? 2 : 1);
    cairo_rectangle(c.cr, (x0 + x1) / 2 - doorW / 2, wallTop + wallH * 0.3, doorW, wallH * 0.7);
    fillStroke(c.cr, shade(look.wall, 0.55), look.wallEdge, 1.5);
    // Roof seen from above.
    const double eave = 6;
    if (look.curvedRoof) {
        cairo_rectangle(c.cr, x0 - 2, top, x1 - x0 + 4, wallTop - top + 2);
        cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, look.roof.r * 0.7, look.roof.g * 0.7, look.roof.b * 0.7);
        cairo_pattern_add_color_stop_rgb(p, 0.45, look.roof.r * 1.1, look.roof.g * 1.1, look.roof.b * 1.1);
        cairo_pattern_add_color_stop_rgb(p, 1, look.roof.r * 0.6, look.roof.g * 0.6, look.roof.b * 0.6);
        cairo_set_source(c.cr, p);
        cairo_fill_preserve(c.cr);
        cairo_pattern_destroy(p);
        setColour(c.cr, look.roofEdge);
        cairo_set_line_width(c.cr, 2);
        cairo_stroke(c.cr);
        cairo_set_line_width(c.cr, 1.5);
        for (double y = top + 10; y < wallTop; y += 12) {
            cairo_move_to(c.cr, x0, y);
            cairo_line_to(c.cr, x1, y);
        }
        setColour(c.cr, look.roofEdge, 0.6);
        cairo_stroke(c.cr);
        return;
    }
    cairo_rectangle(c.cr, x0 - eave, top, x1 - x0 + 2 * eave, wallTop - top + eave * 0.6);
    fillStroke(c.cr, look.roof, look.roofEdge, 2);
    if (look.flatRoof) {
        for (int k = 0; k < 4; ++k) {  // vents and skylights
            double vx = x0 + (x1 - x0) * (0.2 + 0.2 * k), vy = top + (wallTop - top) * (k % 2 ? 0.35 : 0.65);
            cairo_rectangle(c.cr, vx - 9, vy - 7, 18, 14);
            fillStroke(c.cr, shade(look.roof, 1.3), look.roofEdge, 1.5);
        }
        return;
    }
    // Pitched roof: the ridge across the middle, tiles or ribs running down.
    const double ridge = top + (wallTop - top) * 0.45;
    cairo_rectangle(c.cr, x0 - eave, top, x1 - x0 + 2 * eave, ridge - top);
    setColour(c.cr, shade(look.roof, 0.82));
    cairo_fill(c.cr);
    cairo_set_line_width(c.cr, 3);
    cairo_move_to(c.cr, x0 - eave, ridge);
    cairo_line_to(c.cr, x1 + eave, ridge);
    setColour(c.cr, look.roofEdge);
    cairo_stroke(c.cr);
    cairo_set_line_width(c.cr, 1);
    setColour(c.cr, look.roofEdge, look.snowyRoof ? 0.25 : 0.5);
    if (look.corrugated) {
        for (double x = x0 - eave + 4; x < x1 + eave; x += 6) {
            cairo_move_to(c.cr, x, top);
            cairo_line_to(c.cr, x, wallTop);
        }
    } else {
        for (double y = top + 7; y < wallTop; y += 7) {
            cairo_move_to(c.cr, x0 - eave, y);
            cairo_line_to(c.cr, x1 + eave, y);
        }
    }
    cairo_stroke(c.cr);
    if (c.a == 0) {  // the manor's dormers and chimneys
        for (int k = 0; k < 3; ++k) {
            const double dx = x0 + (x1 - x0) * (0.25 + 0.25 * k), dy = ridge + (wallTop - ridge) * 0.35;
            cairo_move_to(c.cr, dx - 16, dy + 26);
            cairo_line_to(c.cr, dx - 16, dy + 6);
            cairo_line_to(c.cr, dx, dy - 6);
            cairo_line_to(c.cr, dx + 16, dy + 6);
            cairo_line_to(c.cr, dx + 16, dy + 26);
            cairo_close_path(c.cr);
            fillStroke(c.cr, shade(look.roof, 1.2), look.roofEdge, 1.5);
            cairo_rectangle(c.cr, dx - 7, dy + 8, 14, 14);
            fillStroke(c.cr, rgb(70, 100, 125), rgb(230, 225, 210), 1.5);
        }
        for (double cx : {x0 + (x1 - x0) * 0.12, x1 - (x1 - x0) * 0.12}) {
            cairo_rectangle(c.cr, cx - 9, ridge - 26, 18, 34);
            fillStroke(c.cr, look.wall, look.wallEdge, 1.5);
            cairo_rectangle(c.cr, cx - 11, ridge - 28, 22, 5);
            fillStroke(c.cr, shade(look.wall, 0.7), look.wallEdge, 1);
        }
    }
}

void ruinedBuilding(Canvas& c, const BuildingLook& look) {
    const Box f = c.footprint;
    const double x0 = f.x0, x1 = f.x1;
    blobPath(c.cr, c.rng, f.centreX(), f.centreY(), f.width() * 0.55, f.height() * 0.6, 10, 0.15);
    setColour(c.cr, rgb(40, 32, 26), 0.55);  // scorched ground
    cairo_fill(c.cr);
    // Rubble heaps inside the footprint.
    for (int k = 0; k < 26; ++k) {
        double x = c.rng.range(x0 + 4, x1 - 4), y = c.rng.range(f.y0 + 2, f.y1 - 4);
        double r = c.rng.range(4, 11);
        blobPath(c.cr, c.rng, x, y, r, r * 0.7, 5, 0.3);
        fillStroke(c.cr, shade(look.wall, c.rng.range(0.6, 1.0)), look.wallEdge, 1);
    }
    // Broken wall stumps along the outline, jagged at the top.
    const double wallH = std::min(28.0, f.height() * 0.35);
    auto jaggedWall = [&](double ax, double ay, double bx, double by) {
        const int pieces = std::max(2, int(std::hypot(bx - ax, by - ay) / 14));
        cairo_move_to(c.cr, ax, ay);
        for (int k = 0; k <= pieces; ++k) {
            double t = double(k) / pieces;
            cairo_line_to(c.cr, ax + (bx - ax) * t, ay + (by - ay) * t - wallH * c.rng.range(0.2, 1));
        }
        cairo_line_to(c.cr, bx, by);
        cairo_close_path(c.cr);
        fillStroke(c.cr, shade(look.wall, 0.8), look.wallEdge, 1.5);
    };
    jaggedWall(x0, f.y0 + wallH, x1, f.y0 + wallH);
    jaggedWall(x0, f.y1, x0 + (x1 - x0) * 0.4, f.y1);
    jaggedWall(x0 + (x1 - x0) * 0.65, f.y1, x1, f.y1);
    for (int k = 0; k < 5; ++k) {  // charred beams
        double x = c.rng.range(x0 + 10, x1 - 10), y = c.rng.range(f.y0 + 10, f.y1 - 10);
        cairo_move_to(c.cr, x - 15, y + c.rng.range(-8, 8));
        cairo_line_to(c.cr, x + 15, y + c.rng.range(-8, 8));
        cairo_set_line_width(c.cr, 4);
        setColour(c.cr, rgb(35, 25, 18));
        cairo_stroke(c.cr);
    }
}

}  // namespace

void paintBuilding(Canvas& c) {
    const BuildingLook look = lookOf(c.a);
    if (c.b)
        ruinedBuilding(c, look);
    else
        intactBuilding(c, look);
}

void paintWall(Canvas& c) {
    const Box f = c.footprint;
    const Colour stone = rgb(150, 145, 135), edge = rgb(70, 66, 60);
    const double front = std::min(14.0, f.height() * 0.35);
    cairo_rectangle(c.cr, f.x0, f.y0, f.width(), f.height() - front);  // top of the wall
    setColour(c.cr, shade(stone, 1.15));
    cairo_fill(c.cr);
    cairo_rectangle(c.cr, f.x0, f.y1 - front, f.width(), front);  // south face
    setColour(c.cr, shade(stone, 0.75));
    cairo_fill(c.cr);
    cairo_set_line_width(c.cr, 1);
    setColour(c.cr, edge, 0.6);
    for (double y = f.y0 + 8; y < f.y1 - front; y += 10)  // courses of stone on top
        for (double x = f.x0 + (int((y - f.y0) / 10) % 2 ? 6 : 14); x < f.x1; x += 18) {
            cairo_move_to(c.cr, x, y - 8);
            cairo_line_to(c.cr, x, y + 2);
        }
    cairo_stroke(c.cr);
    cairo_rectangle(c.cr, f.x0 + 0.5, f.y0 + 0.5, f.width() - 1, f.height() - 1);
    setColour(c.cr, edge);
    cairo_stroke(c.cr);
}

void paintFence(Canvas& c) {
    const Box f = c.footprint;
    const Colour wood = rgb(150, 105, 60), dark = rgb(80, 52, 28);
    auto run = [&](double ax, double ay, double bx, double by) {
        const double length = std::hypot(bx - ax, by - ay);
        const int posts = std::max(2, int(length / 32) + 1);
        cairo_set_line_width(c.cr, 4);
        for (double lift : {6.0, 16.0}) {  // two rails, seen slightly from the south
            cairo_move_to(c.cr, ax, ay - lift);
            cairo_line_to(c.cr, bx, by - lift);
            setColour(c.cr, wood);
            cairo_stroke_preserve(c.cr);
            cairo_set_line_width(c.cr, 1);
            setColour(c.cr, dark);
            cairo_stroke(c.cr);
            cairo_set_line_width(c.cr, 4);
        }
        for (int k = 0; k < posts; ++k) {
            double t = double(k) / (posts - 1);
            double x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
            cairo_rectangle(c.cr, x - 3, y - 24, 6, 26);
            fillStroke(c.cr, shade(wood, 0.9), dark, 1);
        }
    };
    auto verticalRun = [&](double x, double y0, double y1) {
        for (double dx : {-5.0, 5.0}) {  // two rails, seen from above
            cairo_move_to(c.cr, x + dx, y0);
            cairo_line_to(c.cr, x + dx, y1);
        }
        cairo_set_line_width(c.cr, 4);
        setColour(c.cr, wood);
        cairo_stroke_preserve(c.cr);
        cairo_set_line_width(c.cr, 1);
        setColour(c.cr, dark);
        cairo_stroke(c.cr);
        for (double y = y0; y <= y1 + 0.5; y += (y1 - y0) / std::max(1, int((y1 - y0) / 32))) {
            cairo_rectangle(c.cr, x - 8, y - 5, 16, 10);
            fillStroke(c.cr, shade(wood, 0.9), dark, 1.2);
        }
    };
    switch (c.a) {
    case 1: verticalRun(f.centreX(), f.y0 + 6, f.y1 - 6); break;
    case 2:  // gate standing open: the fence along the top, the gate swung down
        run(f.x0 + 4, f.y0 + 28, f.x1 - 4, f.y0 + 28);
        verticalRun(f.x1 - 10, f.y0 + 36, f.y1 - 6);
        break;
    case 4: run(f.x0 + 4, f.y1 - 2, f.x1 - 4, f.y1 - 2); break;
    default: run(f.x0 + 2, f.y1 - 4, f.x1 - 2, f.y1 - 4); break;
    }
    if (c.a == 3) {  // the closed gate's diagonal brace
        cairo_move_to(c.cr, f.centreX() - 30, f.y1 - 8);
        cairo_line_to(c.cr, f.centreX() + 30, f.y1 - 20);
        cairo_set_line_width(c.cr, 4);
        setColour(c.cr, wood);
        cairo_stroke(c.cr);
    }
}

void paintSaucer(Canvas& c) {
    const bool gold = c.b;
    const Colour hull = gold ? rgb(235, 190, 60) : rgb(195, 200, 210);
    const Colour edge = gold ? rgb(120, 80, 15) : rgb(80, 85, 95);
    const Box f = c.footprint;
    const double cx = f.centreX(), cy = f.centreY() + 10;
    const double rx = f.width() / 2, ry = f.height() / 2 - 6;
    for (int k = 0; k < 4; ++k) {  // landing legs
        double a = M_PI / 4 + k * M_PI / 2;
        cairo_move_to(c.cr, cx + std::cos(a) * rx * 0.5, cy + std::sin(a) * ry * 0.5);
        cairo_line_to(c.cr, cx + std::cos(a) * rx * 0.85, cy + std::sin(a) * ry * 0.85 + 20);
        cairo_set_line_width(c.cr, 7);
        setColour(c.cr, edge);
        cairo_stroke(c.cr);
    }
    ellipsePath(c.cr, cx, cy + 14, rx, ry * 0.9);  // underside showing to the south
    setColour(c.cr, shade(hull, 0.6));
    cairo_fill(c.cr);
    ellipsePath(c.cr, cx, cy, rx, ry * 0.9);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.4, 10, cx, cy, rx);
    cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, hull.r * 1.3), std::min(1.0, hull.g * 1.3), std::min(1.0, hull.b * 1.3));
    cairo_pattern_add_color_stop_rgb(p, 1, hull.r * 0.75, hull.g * 0.75, hull.b * 0.75);
    cairo_set_source(c.cr, p);
    cairo_fill_preserve(c.cr);
    cairo_pattern_destroy(p);
    setColour(c.cr, edge);
    cairo_set_line_width(c.cr, 3);
    cairo_stroke(c.cr);
    for (double k = 0.55; k < 0.9; k += 0.3) {  // hull rings
        ellipsePath(c.cr, cx, cy, rx * k, ry * 0.9 * k);
        setColour(c.cr, edge, 0.5);
        cairo_stroke(c.cr);
    }
    const int lights = 16;
    for (int k = 0; k < lights; ++k) {  // lights around the rim
        double a = k * 2 * M_PI / lights;
        double lx = cx + std::cos(a) * rx * 0.92, ly = cy + std::sin(a) * ry * 0.83;
        Colour light = gold ? (k % 2 ? rgb(255, 80, 200) : rgb(80, 220, 255)) : (k % 3 ? rgb(255, 220, 80) : rgb(255, 60, 60));
        glow(c.cr, lx, ly, 12, light, 0.8);
        ellipsePath(c.cr, lx, ly, 4, 4);
        setColour(c.cr, shade(light, 1.4));
        cairo_fill(c.cr);
    }
    ellipsePath(c.cr, cx, cy - ry * 0.25, rx * 0.33, ry * 0.45);  // glass dome
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - rx * 0.1, cy - ry * 0.45, 5, cx, cy - ry * 0.25, rx * 0.33);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.9, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.6, 0.7, 0.9);
    cairo_set_source(c.cr, g);
    cairo_fill_preserve(c.cr);
    cairo_pattern_destroy(g);
    setColour(c.cr, edge);
    cairo_stroke(c.cr);
}

void paintSaucerWreck(Canvas& c) {
    const bool gold = c.b;
    const Colour hull = gold ? rgb(210, 170, 55) : rgb(170, 175, 185);
    const Box f = c.footprint;
    blobPath(c.cr, c.rng, f.centreX(), f.centreY(), f.width() * 0.5, f.height() * 0.5, 12, 0.15);
    setColour(c.cr, rgb(30, 25, 20), 0.6);
    cairo_fill(c.cr);
    for (int k = 0; k < 9; ++k) {  // broken curved plates
        double x = c.rng.range(f.x0 + 30, f.x1 - 30), y = c.rng.range(f.y0 + 15, f.y1 - 15);
        double w = c.rng.range(30, 70), h = c.rng.range(14, 30);
        cairo_save(c.cr);
        cairo_translate(c.cr, x, y);
        cairo_rotate(c.cr, c.rng.range(-0.6, 0.6));
        cairo_move_to(c.cr, -w, 0);
        cairo_curve_to(c.cr, -w / 2, -h, w / 2, -h, w, 0);
        cairo_line_to(c.cr, w * 0.7, h * 0.4);
        cairo_line_to(c.cr, -w * 0.8, h * 0.3);
        cairo_close_path(c.cr);
        fillStroke(c.cr, shade(hull, c.rng.range(0.6, 1.0)), rgb(40, 35, 30), 2);
        cairo_restore(c.cr);
    }
    ellipsePath(c.cr, f.centreX(), f.centreY(), 40, 22);  // cracked dome
    fillStroke(c.cr, rgb(90, 130, 140), rgb(30, 40, 45), 2);
    cairo_move_to(c.cr, f.centreX() - 30, f.centreY() - 5);
    cairo_line_to(c.cr, f.centreX() + 5, f.centreY() + 8);
    cairo_line_to(c.cr, f.centreX() + 25, f.centreY() - 12);
    cairo_stroke(c.cr);
}

void paintTree(Canvas& c) {
    const Box f = c.footprint;
    const bool conifer = c.a == 2 || c.a == 3;
    const double trunkX = f.centreX(), trunkY = f.y1 - std::min(10.0, f.height() * 0.2);
    softBlob(c.cr, trunkX, f.centreY() + 4, f.width() * 0.55, f.height() * 0.5, {0, 0, 0}, 0.35);
    cairo_rectangle(c.cr, trunkX - 5, trunkY - 40, 10, 40);
    fillStroke(c.cr, rgb(100, 70, 40), rgb(50, 35, 20), 1.5);
    const double top = 3, bottom = trunkY - 6;
    if (conifer) {
        const double halfW = std::min(c.width / 2.0 - 2, f.width() / 2 + 6);
        for (int tier = 0; tier < 4; ++tier) {
            double y0 = top + (bottom - top) * tier / 4.5, y1 = y0 + (bottom - top) * 0.45;
            double w = halfW * (0.45 + 0.18 * tier);
            cairo_move_to(c.cr, trunkX, y0);
            cairo_line_to(c.cr, trunkX + w, y1);
            cairo_line_to(c.cr, trunkX - w, y1);
            cairo_close_path(c.cr);
            fillStroke(c.cr, shade(rgb(40, 100, 50), 0.85 + 0.08 * tier), rgb(20, 50, 25), 1.5);
        }
        return;
    }
    const double radius = std::min(c.width / 2.0 - 3, std::max(f.width() / 2 + 6, (bottom - top) / 2));
    const double cy = std::max(top + radius, bottom - radius * 0.9);
    const Colour leaf = c.a >= 4 ? rgb(70, 125, 45) : rgb(60, 135, 55);
    for (int k = 0; k < 14; ++k) {  // clusters of leaves
        double a = c.rng.range(0, 2 * M_PI), d = c.rng.range(0, 0.55) * radius;
        double r = radius * c.rng.range(0.35, 0.5);
        ellipsePath(c.cr, trunkX + std::cos(a) * d, cy + std::sin(a) * d * 0.9, r, r);
        fillStroke(c.cr, shade(leaf, c.rng.range(0.75, 1.1)), rgb(30, 65, 25), 1.5);
    }
    for (int k = 0; k < 6; ++k) {  // sunlit tops
        double x = trunkX + c.rng.range(-0.5, 0.2) * radius, y = cy + c.rng.range(-0.6, 0.0) * radius;
        ellipsePath(c.cr, x, y, radius * 0.18, radius * 0.15);
        setColour(c.cr, shade(leaf, 1.35), 0.8);
        cairo_fill(c.cr);
    }
}
