// Terrain tiles, painted texel by texel from noise that is each tile's own inside
// and the same for every tile along its edges (TileNoise), so that every tile
// joins its neighbours and a field of tiles does not repeat. Water, shore and
// land follow the zones the game gives each river tile; the light comes from the
// upper left, as on every other picture.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/noise.h"
#include "tools/assetgen/painters.h"
#include "tools/assetgen/terrain_details.h"
#include "tools/assetgen/terrain_shapes.h"
#include "tools/assetgen/tile_noise.h"

namespace {

// How much a height field at (x, y) faces the light from the upper left: > 0 on
// slopes turned toward it, < 0 on slopes turned away.
template <typename Height>
double facingLight(Height height, double x, double y) {
    return height(x + 1, y + 1) - height(x - 1, y - 1);
}

// Broad, smooth swells of the ground (dunes, drifts): only the coarse octaves, so
// that their lit and shaded sides stay soft.
double swell(const TileNoise& n, double x, double y, std::uint32_t seed) {
    return 0.55 * n.value(x, y, 64, seed) + 0.3 * n.value(x, y, 32, seed + 1) + 0.15 * n.value(x, y, 16, seed + 2);
}

// Meadow grass: broad patches of lush and drier green, clumps, short blades (noise
// twice as fine across as down, so it streaks like grass seen from above), and
// single blades catching the light or leaving a gap of shade.
Colour grassAt(const TileNoise& n, double x, double y) {
    const double patch = n.fbm(x, y, 11), clump = n.value(x, y, 8, 13), blade = n.value(2 * x, y, 4, 97);
    Colour c = mix(rgb(66, 112, 38), rgb(100, 146, 52), patch);
    c = mix(c, rgb(136, 170, 66), 0.35 * clump * patch);                  // sunlit tops of the clumps
    c = mix(c, rgb(150, 154, 80), 0.25 * smoothStep(0.55, 0.85, patch));  // the lightest patches dry out
    c = shade(c, 0.84 + 0.3 * blade);
    const double single = n.value(2 * x, y, 2, 17);
    if (single > 0.8) return mix(c, rgb(176, 204, 96), (single - 0.8) * 2);
    return single < 0.14 ? shade(c, 0.86) : c;
}

// Desert sand: dunes lit on one side, wind ripples that bend and fade with them,
// and a scatter of darker grains.
Colour sandAt(const TileNoise& n, double x, double y) {
    const double dune = n.fbm(x, y, 23);
    const double slope = facingLight([&](double u, double v) { return swell(n, u, v, 21); }, x, y);
    const double bend = 10 * n.value(x, y, 64, 25);
    const double ripple = std::sin((y + bend + 5 * std::sin(x * 2 * M_PI / 128)) * 2 * M_PI / 12);
    const double strength = smoothStep(0.3, 0.7, n.value(x, y, 32, 27));
    Colour c = mix(rgb(202, 168, 112), rgb(236, 208, 152), dune);
    c = shade(c, 1 + 0.045 * ripple * strength + std::clamp(5 * slope, -0.07, 0.07));
    const double grain = n.value(x, y, 2, 29);
    return grain > 0.86 ? mix(c, rgb(150, 118, 78), (grain - 0.86) * 3) : c;
}

// Snow: drifts lit on one side with soft blue hollows between, wind-combed streaks,
// and glittering crystals.
Colour snowAt(const TileNoise& n, double x, double y) {
    const double drift = n.fbm(x, y, 31), streak = n.value(x, 2 * y, 8, 33);
    const double slope = facingLight([&](double u, double v) { return swell(n, u, v, 37); }, x, y);
    Colour c = mix(rgb(206, 220, 240), rgb(248, 250, 255), drift);
    c = mix(c, rgb(170, 190, 226), std::clamp(-8 * slope, 0.0, 0.3));  // the drifts' shaded sides turn blue
    c = shade(c, 0.975 + 0.035 * streak + std::clamp(4 * slope, 0.0, 0.04));
    const double sparkle = n.value(x, y, 2, 35);
    return sparkle > 0.93 ? mix(c, rgb(255, 255, 255), (sparkle - 0.93) * 12) : c;
}

// Shallow water: the sandy, muddy bottom shows through, clearer near the bank, with
// the bright ripples of light that small waves throw on it.
Colour shallowAt(const TileNoise& n, double x, double y, double fromBank) {
    const Colour bottom = mix(rgb(146, 138, 98), rgb(170, 158, 112), n.fbm(x, y, 41));
    const Colour water = mix(bottom, rgb(64, 118, 118), 0.3 + 0.5 * smoothStep(0, 48, fromBank));
    // The same on every tile: warped, it would not meet its neighbours'.
    const double ripple = 1 - std::abs(2 * valueNoise(x + 9 * valueNoise(x, y, 32, 45), y, 8, 43) - 1);
    const double grain = n.value(x, y, 4, 47);  // sand and pebbles on the bottom
    return shade(water, 0.96 + 0.05 * std::pow(ripple, 4) + 0.05 * grain);
}

// Deep water: dark blue with broad darker and lighter swells, and a few soft
// glints lying along the waves, wider than they are tall.
Colour deepAt(const TileNoise& n, double x, double y) {
    Colour c = mix(rgb(22, 58, 112), rgb(38, 88, 146), n.fbm(x, y, 53));
    const double waves = std::sin((y / 16 + 2.5 * n.fbm(x, y, 57)) * 2 * M_PI);  // 16 rows of waves a tile
    c = shade(c, 1 + 0.035 * waves * n.value(x, y, 64, 61));
    const double glint = smoothStep(0.92, 1.0, waves) * smoothStep(0.7, 0.9, n.value(x, y, 32, 59));
    return mix(c, rgb(120, 170, 215), 0.4 * glint);
}

Colour riverTexel(const TileNoise& n, int tile, double x, double y) {
    const Shore s = riverShore(tile, x, y);
    // A wobble makes the bank look natural without moving it far from the zone line;
    // the deep edge wavers on its own.
    const double land = s.land + (n.value(x, y, 16, 71) - 0.5) * 8;
    const double deep = s.deep + (n.value(x, y, 32, 75) - 0.5) * 10;
    if (land > 0) {
        // Wet mud at the water's edge, then grass that grows lusher and darker near
        // the water, meeting the mud along a ragged line.
        const Colour mud = mix(rgb(92, 76, 50), rgb(136, 116, 80), smoothStep(0, 4, land) * n.value(x, y, 4, 77));
        const Colour grass = shade(grassAt(n, x, y), 0.86 + 0.14 * smoothStep(8, 30, land));
        return mix(mud, grass, smoothStep(2, 8, land + 5 * (n.value(x, y, 4, 79) - 0.5)));
    }
    // A gradient 32 texels wide from the shallows into the deep.
    const Colour water = mix(shallowAt(n, x, y, -land), deepAt(n, x, y), smoothStep(-16, 16, deep));
    const double foam = std::exp(land / 2.2) * 0.45;  // a thin lap of foam along the bank
    return mix(water, rgb(214, 226, 218), foam);
}

// Packed earth with a scatter of gravel.
Colour roadAt(const TileNoise& n, double x, double y) {
    const double gravel = n.value(x, y, 2, 63);
    const Colour c = mix(rgb(100, 84, 62), rgb(142, 120, 88), n.fbm(x, y, 61));
    if (gravel > 0.82) return mix(c, rgb(170, 158, 136), (gravel - 0.82) * 3.5);
    return gravel < 0.1 ? shade(c, 0.8) : c;
}

// The road's surface across its band: two ruts worn into it by wheels, and the
// ridge of earth between them.
constexpr double ruts[] = {46, 118};
double roadHeight(int tile, double x, double y) {
    const double across = roadAcross(tile, x, y);
    double h = 0;
    for (double rut : ruts) h -= std::exp(-std::pow((across - rut) / 7, 2));
    return h;
}

Colour grassRoadTexel(const TileNoise& n, int tile, double x, double y) {
    const double across = roadAcross(tile, x, y);
    // The verge is torn: grass reaches onto the road in tufts and the road's dust into the grass.
    const double torn = (n.value(x, y, 8, 81) - 0.5) * 8 + (n.value(x, y, 2, 83) - 0.5) * 6;
    const double edge = std::min(across, roadWidth - across) + torn;
    const Colour grass = grassAt(n, x, y);
    if (edge < -4) return grass;
    Colour road = roadAt(n, x, y);
    for (double rut : ruts) road = mix(road, rgb(76, 62, 48), 0.45 * std::exp(-std::pow((across - rut) / 6, 2)));
    const double slope = facingLight([&](double u, double v) { return roadHeight(tile, u, v); }, x, y);
    road = shade(road, 1 + std::clamp(0.6 * slope, -0.16, 0.16));
    // Sparse grass on the ridge between the ruts, where no wheel runs.
    const double ridge = std::exp(-std::pow((across - 82) / 14, 2));
    road = mix(road, grass, 0.8 * smoothStep(0.6, 0.8, n.value(x, y, 4, 85) * 0.7 + 0.45 * ridge));
    road = shade(road, 0.88 + 0.12 * smoothStep(0, 12, edge));  // the verge, trodden darker
    return mix(grass, road, smoothStep(-2, 2, edge));
}

// The ground of a sand or snow track: two ruts and, beside the track, a low ridge
// of sand or snow that the wheels pushed aside, higher in some places than others.
double trackHeight(const TileNoise& n, int sides, bool snow, double x, double y) {
    const TrackPoint p = trackPoint(sides, x, y);
    const double rut = std::exp(-std::pow((p.fromCentre - 24) / 8, 2));
    const double ridge = std::exp(-std::pow((p.inside + 6) / 7, 2)) * n.value(x, y, 16, 99);
    return (snow ? 1.4 : 0.6) * ridge - 0.8 * rut;
}

Colour trackTexel(const TileNoise& n, int tile, double x, double y) {
    const bool snow = snowTile(tile);
    const Colour ground = snow ? snowAt(n, x, y) : sandAt(n, x, y);
    const int sides = trackSides(tile);
    if (!sides) return ground;
    const TrackPoint p = trackPoint(sides, x, y);
    const double inside = p.inside + (n.value(x, y, 8, 91) - 0.5) * 6;
    if (inside < -16) return ground;
    const double slope = facingLight([&](double u, double v) { return trackHeight(n, sides, snow, u, v); }, x, y);
    const double lit = std::clamp((snow ? 0.45 : 0.3) * slope, -0.12, 0.08);
    Colour track = snow ? mix(rgb(194, 198, 206), rgb(224, 228, 236), n.fbm(x, y, 93))
                        : mix(rgb(222, 198, 150), rgb(240, 222, 180), n.fbm(x, y, 95));
    // In the ruts, the tyres' tread: chevrons pressed into the ground along the track.
    const double inRut = std::exp(-std::pow((p.fromCentre - 24) / 7, 2));
    const double tread = 0.5 + 0.5 * std::sin((p.along + 0.8 * std::abs(p.fromCentre - 24)) * 2 * M_PI / 5);
    const Colour rut = snow ? rgb(140, 126, 112) : rgb(184, 150, 104);
    track = mix(track, shade(rut, 0.92 + 0.1 * tread), 0.6 * inRut * (0.7 + 0.3 * n.value(x, y, 8, 98)));
    Colour c = mix(ground, track, smoothStep(-5, 5, inside));
    return lit < 0 ? mix(c, snow ? rgb(120, 140, 190) : rgb(150, 112, 70), -lit * 2.5) : shade(c, 1 + lit);
}

Colour plainTexel(const TileNoise& n, int tile, double x, double y) {
    if (snowTile(tile)) return snowAt(n, x, y);
    if (sandTile(tile)) return sandAt(n, x, y);
    return grassAt(n, x, y);
}

// Airfield concrete: slabs 88 x 72 between dark joints, each slab a shade lighter or
// darker than its neighbours and dirtier toward its joints. Both variants share
// their edges, so they join in any order; inside, each has its own grain and shades.
constexpr double slabWidth = 88, slabHeight = 72;

Colour concreteTexel(int tile, double x, double y) {
    const TileNoise n(tile, 176, 144);
    double grain = 0;
    for (int cell : {16, 8, 4}) grain += n.value(x, y, cell, 101 + cell) * (cell / 28.0);
    const int slab = int(x / slabWidth) + 2 * int(y / slabHeight);
    const double slabShade = 0.96 + 0.07 * lattice(slab, tile, 1, 111);
    const Colour concrete = mix(rgb(170, 170, 164), rgb(192, 192, 186), grain);
    Colour c = shade(concrete, slabShade);
    c = shade(c, 0.97 + 0.06 * n.value(x, y, 2, 109));  // the aggregate in the concrete
    const double jointX = std::min(std::fmod(x, slabWidth), slabWidth - std::fmod(x, slabWidth));
    const double jointY = std::min(std::fmod(y, slabHeight), slabHeight - std::fmod(y, slabHeight));
    const double joint = std::min(jointX, jointY);
    if (joint < 1.2) return shade(concrete, 0.66);  // the same in every slab, so joints match
    if (joint < 2.4) return shade(c, 1.06);         // the slab's worn, lighter rim
    // Dust and rain water gather toward the joints; old water stains, and pits
    // where the surface has crumbled.
    c = shade(c, 0.93 + 0.07 * smoothStep(2.4, 9, joint + 3 * n.value(x, y, 4, 113)));
    const double stain = 0.6 * n.value(x, y, 16, 115) + 0.3 * n.value(x, y, 8, 116) + 0.1 * n.value(x, y, 4, 117);
    c = shade(c, 1 - 0.06 * smoothStep(0.5, 0.75, stain));
    return n.value(x, y, 2, 119) > 0.9 ? shade(c, 0.88) : c;
}

Colour tileTexel(int tile, double x, double y) {
    if (concreteTile(tile)) return concreteTexel(tile, x, y);
    const TileNoise n(tile, 256, 256);
    if (riverTile(tile)) return riverTexel(n, tile, x, y);
    if (grassRoadTile(tile)) return grassRoadTexel(n, tile, x, y);
    if (trackSides(tile)) return trackTexel(n, tile, x, y);
    return plainTexel(n, tile, x, y);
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
    decorateTile(c);
}
