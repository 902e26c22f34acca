// Terrain tiles, painted texel by texel from world-aligned textures that repeat
// every 256 texels, so that every tile joins its neighbours. Water, shore and
// land follow the zones the game gives each river tile.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "tools/assetgen/noise.h"
#include "tools/assetgen/painters.h"

namespace {

// Meadow grass: broad patches of lush and drier green, clumps, and short blades
// (noise twice as fine across as down, so it streaks like grass seen from above).
Colour grassAt(double x, double y) {
    const double patch = fbm(x, y, 11), clump = valueNoise(x, y, 8, 13), blade = valueNoise(2 * x, y, 4, 97);
    Colour c = mix(rgb(62, 108, 36), rgb(104, 150, 54), patch);
    c = mix(c, rgb(136, 170, 66), 0.35 * clump * patch);        // sunlit tops of the clumps
    c = mix(c, rgb(146, 152, 78), 0.25 * smoothStep(0.55, 0.85, patch));  // the lightest patches dry out
    return shade(c, 0.84 + 0.3 * blade);
}

// Desert sand: wind ripples that bend and fade with the dunes, the dunes' lit and
// shaded sides, and a scatter of darker grains.
Colour sandAt(double x, double y) {
    const double dune = fbm(x, y, 23);
    const double bend = 10 * valueNoise(x, y, 64, 25);
    const double ripple = std::sin((y + bend + 5 * std::sin(x * 2 * M_PI / 128)) * 2 * M_PI / 12);
    const double strength = smoothStep(0.3, 0.7, valueNoise(x, y, 32, 27));
    Colour c = mix(rgb(200, 168, 112), rgb(236, 208, 152), dune);
    c = shade(c, 1 + 0.045 * ripple * strength);
    const double grain = valueNoise(x, y, 2, 29);
    return grain > 0.86 ? mix(c, rgb(150, 118, 78), (grain - 0.86) * 3) : c;
}

// Snow: soft blue hollows between drifts, wind-combed streaks, and glittering crystals.
Colour snowAt(double x, double y) {
    const double drift = fbm(x, y, 31), streak = valueNoise(x, 2 * y, 8, 33);
    Colour c = mix(rgb(212, 224, 240), rgb(248, 250, 255), drift);
    c = shade(c, 0.975 + 0.035 * streak);
    const double sparkle = valueNoise(x, y, 2, 35);
    return sparkle > 0.93 ? mix(c, rgb(255, 255, 255), (sparkle - 0.93) * 12) : c;
}

// Shallow water: the sandy, muddy bottom shows through, clearer near the bank, with
// the bright ripples of light that small waves throw on it.
Colour shallowAt(double x, double y, double fromBank) {
    const double n = fbm(x, y, 41);
    const Colour bottom = mix(rgb(146, 138, 98), rgb(170, 158, 112), n);
    const Colour water = mix(bottom, rgb(64, 118, 118), 0.3 + 0.5 * smoothStep(0, 48, fromBank));
    const double ripple = 1 - std::abs(2 * valueNoise(x + 9 * valueNoise(x, y, 32, 45), y, 8, 43) - 1);
    const double grain = valueNoise(x, y, 4, 47);  // sand and pebbles on the bottom
    return shade(water, 0.96 + 0.05 * std::pow(ripple, 4) + 0.05 * grain);
}

// Deep water: dark blue with broad darker and lighter swells, and a few soft
// glints lying along the waves, wider than they are tall.
Colour deepAt(double x, double y) {
    const double n = fbm(x, y, 53);
    Colour c = mix(rgb(22, 58, 112), rgb(38, 88, 146), n);
    const double waves = std::sin((y / 16 + 2.5 * fbm(x, y, 57)) * 2 * M_PI);  // 16 rows of waves a tile
    c = shade(c, 1 + 0.035 * waves * valueNoise(x, y, 64, 61));
    const double glint = smoothStep(0.92, 1.0, waves) * smoothStep(0.7, 0.9, valueNoise(x, y, 32, 59));
    return mix(c, rgb(120, 170, 215), 0.4 * glint);
}

// Packed earth with a scatter of gravel.
Colour roadAt(double x, double y) {
    const double n = fbm(x, y, 61), gravel = valueNoise(x, y, 2, 63);
    const Colour c = mix(rgb(100, 84, 62), rgb(142, 120, 88), n);
    if (gravel > 0.82) return mix(c, rgb(170, 158, 136), (gravel - 0.82) * 3.5);
    return gravel < 0.1 ? shade(c, 0.8) : c;
}

// Distance of (x, y) from a corner: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
double cornerDistance(double x, double y, int corner) {
    const double cx = (corner == 1 || corner == 2) ? 256 : 0, cy = corner >= 2 ? 256 : 0;
    return std::hypot(x - cx, y - cy);
}

// Distance from a point to the quarter of the tile beyond (a, a) from the top-left
// corner, its corner rounded with `radius`: > 0 outside that quarter.
double outsideRoundedQuarter(double x, double y, double a, double radius) {
    const double qx = a + radius - x, qy = a + radius - y;
    if (qx > 0 && qy > 0) return std::hypot(qx, qy) - radius;
    return std::max(qx, qy) - radius;
}

// The river tiles: signed distances (texels) into land and into deep water.
struct Shore {
    double land;  // > 0 on land
    double deep;  // > 0 in deep water
};

// Every bank keeps its shallows 56 texels wide, so that the deep water of one tile
// meets its neighbour's at the same place. Where the zones of neighbours put that
// line 16 texels apart (112 against 128, 128 against 144), it lies midway.
constexpr double shallowWidth = 56;

double riverLand(int tile, double x, double y) {
    switch (tile) {
    case 16: return cornerDistance(x, y, 0) - 192;
    case 17: return cornerDistance(x, y, 1) - 192;
    case 20: return cornerDistance(x, y, 3) - 192;
    case 21: return outsideRoundedQuarter(x, y, 64, 104);  // its zones turn in a nearly square bend
    case 18: return y - 192;
    case 22: return 64 - y;
    case 24: return x - 192;
    case 25: return 64 - x;
    case 28: return 64 - cornerDistance(x, y, 1);
    case 29:
    case 23: return 64 - cornerDistance(x, y, 0);
    case 30: return 64 - cornerDistance(x, y, 2);
    case 31:
    case 19: return 64 - cornerDistance(x, y, 3);
    default: return -999;  // 26 has its own island, 27 is open deep water
    }
}

Shore riverShore(int tile, double x, double y) {
    if (tile == 27) return {-999, 999};
    if (tile == 26) {
        // Shallows around an island, deep water beyond them; the deep pool at the
        // bottom left has a rounded corner and a wavering edge, not a square one.
        // Open deep water lies all round the tile, so the shallows deepen toward every edge.
        const double island = 56 - std::hypot(x - 108, y - 112);
        const double a = y - 224, b = 176 - x, k = 20, h = std::max(k - std::abs(a - b), 0.0);
        const double deepBottom = std::min(a, b) - h * h / (4 * k);
        const double waver = (valueNoise(x, y, 32, 73) - 0.5) * 14;
        const double edge = std::min({x, y, 256 - x, 256 - y});
        return {island, std::max({x - 208, deepBottom + waver, 16 - edge})};
    }
    const double land = riverLand(tile, x, y);
    return {land, -land - shallowWidth};
}

Colour riverTexel(int tile, double x, double y) {
    Shore s = riverShore(tile, x, y);
    // A wobble makes the bank look natural without moving it far from the zone line;
    // the deep edge wavers on its own, from noise that repeats with the tiles.
    const double wobble = (valueNoise(x, y, 16, 71) - 0.5) * 8;
    const double land = s.land + wobble, deep = s.deep + (valueNoise(x, y, 32, 75) - 0.5) * 10;
    if (land > 0) {
        const Colour mud = mix(rgb(104, 86, 58), rgb(140, 120, 84), smoothStep(0, 3, land));
        return mix(mud, grassAt(x, y), smoothStep(2, 8, land));
    }
    // A gradient 32 texels wide from the shallows into the deep.
    const Colour water = mix(shallowAt(x, y, -land), deepAt(x, y), smoothStep(-16, 16, deep));
    const double foam = std::exp(land / 2.2) * 0.45;  // a thin lap of foam along the bank
    return mix(water, rgb(214, 226, 218), foam);
}

// Grass roads: straight bands 46-210 or quarter rings around a corner.
bool grassRoad(int tile) { return tile >= 2 && tile <= 15 && tile != 4 && tile != 5; }

// Position across the road band, 0..164 on the road.
double roadAcross(int tile, double x, double y) {
    switch (tile) {
    case 8: case 10: case 12: case 14: return y - 46;
    case 9: case 11: case 13: case 15: return x - 46;
    case 7: return cornerDistance(x, y, 0) - 46;
    case 6: return cornerDistance(x, y, 1) - 46;
    case 2: return cornerDistance(x, y, 2) - 46;
    case 3: return cornerDistance(x, y, 3) - 46;
    default: return -999;
    }
}

Colour grassRoadTexel(int tile, double x, double y) {
    const double across = roadAcross(tile, x, y);
    const double edge = std::min(across, 164 - across) + (valueNoise(x, y, 8, 81) - 0.5) * 8;
    const Colour grass = grassAt(x, y);
    if (edge < -3) return grass;
    Colour road = roadAt(x, y);
    for (double rut : {46.0, 118.0}) {  // worn ruts, with the ridge of earth pushed up beside them
        const double d = (across - rut) / 6;
        road = mix(road, rgb(72, 60, 48), 0.55 * std::exp(-d * d));
        road = mix(road, rgb(156, 136, 104), 0.25 * std::exp(-(std::abs(d) - 1.6) * (std::abs(d) - 1.6) * 4));
    }
    road = shade(road, 0.86 + 0.14 * smoothStep(0, 10, edge));  // the verge, trodden darker
    return mix(grass, road, smoothStep(-3, 3, edge));
}

// Sand and snow tracks: arms of 96 texels (80-176) toward the joined edges.
enum Side { north = 1, east = 2, south = 4, west = 8 };

int trackSides(int tile) {
    switch (tile) {
    case 36: case 52: return east | west;
    case 37: case 53: return north | south;
    case 38: case 55: return north | east | south | west;
    case 40: case 54: return west | east | south;
    case 41: return north | south | west;
    case 42: return north | east | west;
    case 43: return north | south | east;
    case 44: case 56: return east | south;
    case 45: case 57: return west | south;
    case 46: case 58: return north | east;
    case 47: case 59: return north | west;
    default: return 0;
    }
}

// Distance inside the track (> 0 inside), and the nearest track centre line distance.
double trackInside(int sides, double x, double y, double& fromCentre) {
    const bool bend = sides == (east | south) || sides == (west | south) || sides == (north | east) || sides == (north | west);
    if (bend) {
        const int corner = sides == (north | west) ? 0 : sides == (north | east) ? 1 : sides == (east | south) ? 2 : 3;
        const double r = cornerDistance(x, y, corner);
        fromCentre = std::abs(r - 128);
        return 48 - fromCentre;
    }
    double best = -1e9;
    fromCentre = 1e9;
    auto arm = [&](bool on, double across, double along, double reach) {
        if (!on) return;
        const double inside = std::min(48 - std::abs(across - 128), reach - along);
        if (inside > best) {
            best = inside;
            fromCentre = std::abs(across - 128);
        }
    };
    arm(sides & north, x, y, 176);
    arm(sides & south, x, 256 - y, 176);
    arm(sides & west, y, x, 176);
    arm(sides & east, y, 256 - x, 176);
    return best;
}

Colour trackTexel(int tile, bool snow, double x, double y) {
    const Colour ground = snow ? snowAt(x, y) : sandAt(x, y);
    const int sides = trackSides(tile);
    if (!sides) return ground;
    double fromCentre;
    const double inside = trackInside(sides, x, y, fromCentre) + (valueNoise(x, y, 8, 91) - 0.5) * 6;
    Colour track = snow ? mix(rgb(192, 194, 200), rgb(222, 224, 230), fbm(x, y, 93))
                        : mix(rgb(222, 198, 150), rgb(240, 222, 180), fbm(x, y, 95));
    const Colour rut = snow ? rgb(128, 114, 100) : rgb(170, 134, 88);
    const double d = (fromCentre - 24) / 6;
    const double tread = 0.85 + 0.2 * valueNoise(x, y, 2, 97);  // the tyres' tread pressed in
    track = mix(track, shade(rut, tread), 0.7 * std::exp(-d * d));
    return mix(ground, track, smoothStep(-3, 4, inside));
}

Colour plainTexel(int tile, double x, double y) {
    if (tile >= 48) return snowAt(x, y);
    if (tile >= 32) return sandAt(x, y);
    return grassAt(x, y);
}

// Airfield concrete: slabs 88 x 72 between dark joints, each slab a shade lighter or
// darker than its neighbours. Both variants share one texture that repeats every
// 176 x 144 texels, so they join in any order; they differ in their slabs' shades.
Colour concreteTexel(int tile, double x, double y) {
    double n = 0;
    for (int cell : {16, 8, 4}) n += valueNoise(x, y, cell, 101 + cell, 176, 144) * (cell / 28.0);
    const int slab = int(x / 88) + 2 * int(y / 72);
    const double slabShade = 0.96 + 0.07 * lattice(slab, tile, 1, 111);
    const Colour concrete = mix(rgb(170, 170, 164), rgb(192, 192, 186), n);
    Colour c = shade(concrete, slabShade);
    const double grit = valueNoise(x, y, 2, 109, 176, 144);  // the aggregate in the concrete
    c = shade(c, 0.97 + 0.06 * grit);
    const double jointX = std::min(std::fmod(x, 88.0), 88 - std::fmod(x, 88.0));
    const double jointY = std::min(std::fmod(y, 72.0), 72 - std::fmod(y, 72.0));
    const double joint = std::min(jointX, jointY);
    if (joint < 1.2) return shade(concrete, 0.66);  // the same in every slab, so joints match
    return joint < 2.4 ? shade(c, 1.06) : c;  // the slab's worn, lighter rim
}

Colour tileTexel(int tile, double x, double y) {
    if (tile >= 60) return concreteTexel(tile, x, y);
    if ((tile >= 16 && tile <= 31)) return riverTexel(tile, x, y);
    if (grassRoad(tile)) return grassRoadTexel(tile, x, y);
    if (tile >= 36 && tile <= 47) return trackTexel(tile, false, x, y);
    if (tile >= 52 && tile <= 59) return trackTexel(tile, true, x, y);
    return plainTexel(tile, x, y);
}

// How far a point lies inside a tile's open ground (texels): off its road, track or water.
double intoOpenGround(int tile, double x, double y) {
    if (tile >= 16 && tile <= 31) return riverShore(tile, x, y).land;
    if (grassRoad(tile)) {
        const double across = roadAcross(tile, x, y);
        return std::max(-across, across - 164);
    }
    if (const int sides = trackSides(tile)) {
        double fromCentre;
        return -trackInside(sides, x, y, fromCentre);
    }
    return 999;
}

void tuft(cairo_t* cr, Rng& rng, double x, double y) {
    const double lean = rng.range(-1, 1);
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

// A stone poking through the snow, its top still white.
void cappedStone(cairo_t* cr, double x, double y, double r) {
    pebble(cr, x, y, r, rgb(120, 118, 116));
    ellipsePath(cr, x - r * 0.1, y - r * 0.3, r * 0.75, r * 0.35);
    setColour(cr, rgb(244, 248, 255), 0.9);
    cairo_fill(cr);
}

// How many of each detail a tile scatters. The commonest plain tiles get few, so
// that their repeats do not show a pattern.
struct Scatter {
    int tufts, flowers, stones, dry;
};

Scatter scatterOf(int tile) {
    switch (tile) {
    case 0: return {6, 1, 1, 0};
    case 1: return {8, 14, 0, 0};
    case 4: return {26, 2, 2, 0};
    case 5: return {10, 0, 12, 0};
    case 32: case 48: return {0, 0, 2, 1};
    case 33: case 49: return {0, 0, 6, 5};
    case 34: case 50: return {0, 0, 14, 2};
    case 35: case 51: return {0, 0, 3, 9};
    default: return tile < 32 ? Scatter{10, 2, 2, 0} : Scatter{0, 0, 4, 2};
    }
}

// An oil stain on one slab of variant 60 only: the stages lay the two variants in
// no order, so the stain turns up now and then instead of in a grid.
void oilStain(Canvas& c) {
    blobPath(c.cr, c.rng, 126, 30, 15, 10, 8, 0.3);
    setColour(c.cr, rgb(70, 68, 64), 0.2);
    cairo_fill(c.cr);
    blobPath(c.cr, c.rng, 128, 31, 7, 5, 6, 0.3);
    setColour(c.cr, rgb(48, 46, 44), 0.25);
    cairo_fill(c.cr);
}

// Small details that stay inside the tile so they never cut a seam, each on open
// ground only: not on a road, a track or the water.
void decorate(Canvas& c) {
    const int tile = c.a;
    if (tile >= 60) {
        if (tile == 60) oilStain(c);
        return;
    }
    const Scatter scatter = scatterOf(tile);
    const bool snow = tile >= 48, sand = tile >= 32 && !snow;
    const int total = scatter.tufts + scatter.flowers + scatter.stones + scatter.dry;
    for (int k = 0; k < total; ++k) {
        const double x = c.rng.range(12, 244), y = c.rng.range(12, 244), size = c.rng.range(0.7, 1.3);
        if (intoOpenGround(tile, x, y) < 12) continue;
        if (k < scatter.tufts) {
            tuft(c.cr, c.rng, x, y);
        } else if (k < scatter.tufts + scatter.flowers) {
            flower(c.cr, x, y, k % 3 ? rgb(250, 242, 120) : rgb(250, 250, 250));
        } else if (k < scatter.tufts + scatter.flowers + scatter.stones) {
            if (snow)
                snowLump(c.cr, x, y, 9 * size);
            else
                pebble(c.cr, x, y, 2.8 * size, sand ? rgb(176, 150, 116) : rgb(150, 146, 136));
        } else if (snow) {
            cappedStone(c.cr, x, y, 4 * size);
        } else {
            dryTuft(c.cr, x, y);
        }
    }
}

}  // namespace

void paintTile(Canvas& c) {
    cairo_surface_t* surface = cairo_get_target(c.cr);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < c.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < c.width; ++x) {
            const Colour col = tileTexel(c.a, x + 0.5, y + 0.5);
            auto channel = [](double v) { return std::uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            row[x] = 0xff000000u | (channel(col.r) << 16) | (channel(col.g) << 8) | channel(col.b);
        }
    }
    cairo_surface_mark_dirty(surface);
    decorate(c);
}
