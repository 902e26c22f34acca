#include "tools/assetgen/terrain_details.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/assetgen/terrain_shapes.h"

namespace {

// Shadows fall to the lower right, away from the light.
void shadowBlob(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
    softBlob(cr, x + rx * 0.35, y + ry * 0.5, rx, ry, {0, 0, 0}, alpha);
}

void tuft(cairo_t* cr, Rng& rng, double x, double y) {
    const double lean = rng.range(-1, 1);
    shadowBlob(cr, x + 1, y - 2, 7, 3.5, 0.22);
    cairo_set_line_width(cr, 1.3);
    for (const auto& [colour, rise] : {std::pair{rgb(46, 86, 26), 0.0}, std::pair{rgb(116, 160, 60), 1.2}}) {
        for (int b = -2; b <= 2; ++b) {
            cairo_move_to(cr, x + b * 1.2, y - rise);
            cairo_curve_to(cr, x + b * 1.6, y - 4, x + b * 2.4 + lean, y - 6, x + b * 2.8 + lean * 2, y - 7 - std::abs(b) + rise);
        }
        setColour(cr, colour, 0.85);
        cairo_stroke(cr);
    }
}

void flower(cairo_t* cr, double x, double y, Colour petal) {
    for (int p = 0; p < 5; ++p) ellipsePath(cr, x + 2.3 * std::cos(p * 1.257), y + 2.3 * std::sin(p * 1.257), 1.7, 1.7);
    setColour(cr, petal);
    cairo_fill(cr);
    ellipsePath(cr, x, y, 1.2, 1.2);
    setColour(cr, rgb(240, 170, 40));
    cairo_fill(cr);
}

// A few flowers of one kind growing together.
void flowerPatch(cairo_t* cr, Rng& rng, double x, double y) {
    const Colour petal = rng.uniform() < 0.6 ? rgb(250, 242, 120) : rgb(250, 250, 250);
    const int count = 2 + int(rng.next() % 4);
    for (int k = 0; k < count; ++k) flower(cr, x + rng.range(-10, 10), y + rng.range(-8, 8), petal);
}

// A stone lit from the upper left, with its shadow to the lower right.
void pebble(cairo_t* cr, double x, double y, double r, Colour stone) {
    ellipsePath(cr, x + 1, y + 1, r, r * 0.7);
    setColour(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    ellipsePath(cr, x, y, r, r * 0.7);
    fillStroke(cr, stone, shade(stone, 0.6), 0.8);
    ellipsePath(cr, x - r * 0.3, y - r * 0.25, r * 0.4, r * 0.25);
    setColour(cr, shade(stone, 1.3), 0.8);
    cairo_fill(cr);
}

void dryTuft(cairo_t* cr, double x, double y) {
    cairo_set_line_width(cr, 1.1);
    for (int b = -3; b <= 3; ++b) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + b * 2.6, y - 5 - (3 - std::abs(b)));
    }
    setColour(cr, rgb(150, 126, 68));
    cairo_stroke(cr);
}

// A small drift: a lit mound of snow with its blue shadow on the far side.
void snowLump(cairo_t* cr, double x, double y, double r) {
    softBlob(cr, x + r * 0.3, y + r * 0.3, r, r * 0.55, rgb(140, 160, 200), 0.5);
    softBlob(cr, x - r * 0.15, y - r * 0.1, r * 0.8, r * 0.45, {1, 1, 1}, 0.85);
}

// A rock poking through the snow: its dark flank in a blue shadow, its top still white.
void cappedStone(cairo_t* cr, Rng& rng, double x, double y, double r) {
    softBlob(cr, x + r * 0.5, y + r * 0.5, r * 1.5, r, rgb(120, 140, 190), 0.45);
    blobPath(cr, rng, x, y, r, r * 0.8, 6, 0.25);
    fillStroke(cr, rgb(96, 92, 90), rgb(60, 58, 58), 0.8);
    blobPath(cr, rng, x - r * 0.15, y - r * 0.25, r * 0.8, r * 0.5, 5, 0.25);
    setColour(cr, rgb(244, 248, 255));
    cairo_fill(cr);
}

// The bare twigs of a shrub sticking out of the snow.
void twigs(cairo_t* cr, Rng& rng, double x, double y) {
    softBlob(cr, x + 2, y + 1, 6, 3, rgb(120, 140, 190), 0.4);
    for (int k = 0; k < 5; ++k) {
        const double angle = -M_PI / 2 + rng.range(-1.2, 1.2), length = rng.range(5, 10);
        const double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, ex, ey);
        cairo_move_to(cr, (x + ex) / 2, (y + ey) / 2);
        cairo_line_to(cr, (x + ex) / 2 + std::cos(angle + 0.6) * length * 0.4, (y + ey) / 2 + std::sin(angle + 0.6) * length * 0.4);
    }
    cairo_set_line_width(cr, 0.9);
    setColour(cr, rgb(74, 56, 42));
    cairo_stroke(cr);
}

// A clump of reeds at the water's edge: blades fanning up from one root, a few
// brown seed heads, and their shadow on the water.
void reeds(cairo_t* cr, Rng& rng, double x, double y) {
    const double height = rng.range(0.8, 1.4);
    shadowBlob(cr, x + 5 * height, y - 4 * height, 12 * height, 6 * height, 0.3);
    const int blades = 10 + int(rng.next() % 8);
    std::vector<std::pair<double, double>> tips;
    for (int b = 0; b < blades; ++b) {
        const double angle = -M_PI / 2 + rng.range(-1.0, 1.0), length = rng.range(10, 20) * height;
        const double tx = x + std::cos(angle) * length, ty = y + std::sin(angle) * length * 0.8;
        cairo_move_to(cr, x + rng.range(-2, 2), y);
        cairo_curve_to(cr, x, y - length * 0.4, tx - std::cos(angle) * 3, ty + 3, tx, ty);
        cairo_set_line_width(cr, rng.range(1.1, 1.8));
        setColour(cr, mix(rgb(48, 82, 30), rgb(140, 162, 70), rng.uniform()));
        cairo_stroke(cr);
        tips.emplace_back(tx, ty);
    }
    for (std::size_t k = 0; k < tips.size(); k += 6) {  // seed heads on a few stems
        ellipsePath(cr, tips[k].first, tips[k].second + 2, 1.2, 2.8);
        fillStroke(cr, rgb(92, 66, 40), rgb(54, 40, 26), 0.6);
    }
}

// A rock at the bank, half in the water: lit from the upper left, with a ring of
// ripples round its foot.
void bankRock(cairo_t* cr, Rng& rng, double x, double y, double r) {
    ellipsePath(cr, x, y + r * 0.2, r * 1.5, r * 1.1);
    setColour(cr, rgb(214, 226, 218), 0.3);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    blobPath(cr, rng, x + 1.5, y + 1.5, r, r * 0.75, 6, 0.2);
    setColour(cr, {0, 0, 0}, 0.3);
    cairo_fill(cr);
    blobPath(cr, rng, x, y, r, r * 0.75, 6, 0.2);
    const Colour stone = shade(rgb(138, 134, 124), rng.range(0.85, 1.1));
    fillStroke(cr, stone, shade(stone, 0.55), 0.9);
    ellipsePath(cr, x - r * 0.3, y - r * 0.3, r * 0.5, r * 0.3);
    setColour(cr, shade(stone, 1.35), 0.7);
    cairo_fill(cr);
}

// Rain water standing in a rut: dark, with the sky's light on it and a muddy rim.
void puddle(cairo_t* cr, Rng& rng, double x, double y) {
    blobPath(cr, rng, x, y, 15, 8, 7, 0.25);
    setColour(cr, rgb(70, 56, 40), 0.7);
    cairo_fill(cr);
    blobPath(cr, rng, x, y, 12, 6, 7, 0.2);
    setColour(cr, rgb(88, 104, 112));
    cairo_fill(cr);
    ellipsePath(cr, x - 4, y - 2, 5, 1.6);
    setColour(cr, rgb(170, 190, 200), 0.6);
    cairo_fill(cr);
}

// A hairline crack wandering across a slab: dark, its lower edge catching the light.
void crack(cairo_t* cr, Rng& rng, double x, double y) {
    double angle = rng.range(0, 2 * M_PI);
    std::vector<std::pair<double, double>> points{{x, y}};
    for (int k = 0; k < 5; ++k) {
        angle += rng.range(-0.7, 0.7);
        points.emplace_back(points.back().first + std::cos(angle) * 3.5, points.back().second + std::sin(angle) * 3.5);
    }
    for (const auto& [offset, colour, alpha] : {std::tuple{0.7, rgb(230, 230, 226), 0.35}, std::tuple{0.0, rgb(70, 70, 66), 0.5}}) {
        cairo_move_to(cr, points[0].first + offset, points[0].second + offset);
        for (const auto& [px, py] : points) cairo_line_to(cr, px + offset, py + offset);
        cairo_set_line_width(cr, 0.8);
        setColour(cr, colour, alpha);
        cairo_stroke(cr);
    }
}

// Weeds that took root in a joint between slabs.
void jointWeeds(cairo_t* cr, Rng& rng, double x, double y) {
    cairo_set_line_width(cr, 1);
    for (int b = 0; b < 6; ++b) {
        const double angle = rng.range(0, 2 * M_PI), length = rng.range(2.5, 5);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(angle) * length, y + std::sin(angle) * length);
    }
    setColour(cr, rgb(96, 118, 60), 0.9);
    cairo_stroke(cr);
}

// An old fuel stain soaked into the concrete, darkest where it was spilt.
void oilStain(cairo_t* cr, Rng& rng, double x, double y, double r) {
    softBlob(cr, x, y, r, r * 0.7, rgb(70, 68, 64), 0.22);
    softBlob(cr, x + rng.range(-3, 3), y + rng.range(-2, 2), r * 0.45, r * 0.35, rgb(48, 46, 44), 0.18);
}

enum class Detail { tuft, flowers, stone, dry, lump, reeds, rock, puddle, crack, stain, weeds };

struct Scatter {
    Detail detail;
    int count;
};

// How many of each detail a tile scatters. The commonest tiles get few, so that
// their repeats do not show a pattern; the rarer variants carry the showier ones.
std::vector<Scatter> scatterOf(int tile) {
    using enum Detail;
    switch (tile) {
    case 0: return {{tuft, 6}, {stone, 1}};
    case 1: return {{tuft, 8}, {flowers, 2}};
    case 4: return {{tuft, 26}, {stone, 2}};
    case 5: return {{tuft, 10}, {stone, 12}};
    case 10: case 14: case 11: case 15: return {{tuft, 14}, {stone, 4}, {puddle, 1}};
    case 32: return {{stone, 2}, {dry, 1}};
    case 33: return {{stone, 6}, {dry, 5}};
    case 34: return {{stone, 14}, {dry, 2}};
    case 35: return {{stone, 3}, {dry, 9}};
    case 48: return {{lump, 2}, {dry, 1}};
    case 49: return {{lump, 6}, {dry, 3}};
    case 50: return {{lump, 12}, {dry, 2}};
    case 51: return {{lump, 3}, {dry, 5}};
    case 60: return {{crack, 2}, {stain, 1}, {weeds, 1}};
    case 61: return {{crack, 3}, {weeds, 2}};
    default:
        if (riverTile(tile)) return {{tuft, 10}, {stone, 2}, {reeds, 9}, {rock, 3}};
        if (grassRoadTile(tile)) return {{tuft, 14}, {stone, 4}};
        return tile < 32 ? std::vector<Scatter>{{tuft, 10}, {flowers, 1}, {stone, 2}} : std::vector<Scatter>{{stone, 4}, {dry, 2}};
    }
}

// Where a detail may stand: tufts and stones on open ground (and stones on a road's
// middle), reeds and rocks along the bank, puddles in a road's rut, cracks and
// stains inside a slab.
bool fits(Detail detail, int tile, double x, double y) {
    const double open = intoOpenGround(tile, x, y);
    switch (detail) {
    case Detail::reeds: return open > -14 && open < 0;
    case Detail::rock: return open > -5 && open < 5;
    case Detail::puddle: return std::abs(roadAcross(tile, x, y) - 46) < 4 || std::abs(roadAcross(tile, x, y) - 118) < 4;
    case Detail::crack:
    case Detail::stain: return std::fmod(x, 88) > 20 && std::fmod(x, 88) < 68 && std::fmod(y, 72) > 20 && std::fmod(y, 72) < 52;
    case Detail::weeds: return std::abs(x - 88) < 1.5 || std::abs(y - 72) < 1.5;  // the joints inside the tile
    case Detail::stone: return open > 12 || (grassRoadTile(tile) && open < -30);
    default: return open > 12;
    }
}

void draw(Detail detail, Canvas& c, double x, double y, double size) {
    const bool snow = snowTile(c.a), sand = sandTile(c.a);
    switch (detail) {
    case Detail::tuft: tuft(c.cr, c.rng, x, y); break;
    case Detail::flowers: flowerPatch(c.cr, c.rng, x, y); break;
    case Detail::stone:
        pebble(c.cr, x, y, 2.8 * size, sand ? rgb(176, 150, 116) : grassRoadTile(c.a) ? rgb(160, 148, 128) : rgb(150, 146, 136));
        break;
    case Detail::dry:
        if (!snow)
            dryTuft(c.cr, x, y);
        else if (c.rng.uniform() < 0.5)
            cappedStone(c.cr, c.rng, x, y, 5 * size);
        else
            twigs(c.cr, c.rng, x, y);
        break;
    case Detail::lump: snowLump(c.cr, x, y, 9 * size); break;
    case Detail::reeds: reeds(c.cr, c.rng, x, y); break;
    case Detail::rock: bankRock(c.cr, c.rng, x, y, 6 * size * size); break;
    case Detail::puddle: puddle(c.cr, c.rng, x, y); break;
    case Detail::crack: crack(c.cr, c.rng, x, y); break;
    case Detail::stain: oilStain(c.cr, c.rng, x, y, 15 * size); break;
    case Detail::weeds: jointWeeds(c.cr, c.rng, x, y); break;
    }
}

// How far a detail spreads from its point, shadow and all.
double reach(Detail detail) {
    switch (detail) {
    case Detail::reeds: return 30;
    case Detail::rock: case Detail::puddle: case Detail::stain: return 18;
    case Detail::flowers: case Detail::lump: return 14;
    default: return 10;
    }
}

}  // namespace

void decorateTile(Canvas& c) {
    for (const Scatter& scatter : scatterOf(c.a)) {
        // Details keep 8 texels clear of the tile's edges, where its neighbour's ground
        // must continue its own without a step.
        const double margin = reach(scatter.detail) + 8;
        for (int k = 0; k < scatter.count; ++k) {
            // Details that only a thin band takes are tried many times over.
            const bool narrow = scatter.detail == Detail::reeds || scatter.detail == Detail::rock ||
                                scatter.detail == Detail::puddle || scatter.detail == Detail::weeds;
            const int tries = narrow ? 200 : 1;
            for (int t = 0; t < tries; ++t) {
                const double x = c.rng.range(margin, c.width - margin), y = c.rng.range(margin, c.height - margin);
                const double size = c.rng.range(0.7, 1.3);
                if (!fits(scatter.detail, c.a, x, y)) continue;
                draw(scatter.detail, c, x, y, size);
                break;
            }
        }
    }
}
