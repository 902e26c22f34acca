// Terrain tiles, painted texel by texel from world-aligned textures that repeat
// every 256 texels, so that every tile joins its neighbours. Water, shore and
// land follow the zones the game gives each river tile.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/assetgen/painters.h"

namespace {

// Value noise that repeats every 256 texels (cell sizes divide 256), or every
// repeatX by repeatY texels for the airfield slabs.
double lattice(int x, int y, int cell, std::uint32_t seed, int repeatX = 256, int repeatY = 256) {
    const int periodX = repeatX / cell, periodY = repeatY / cell;
    x = ((x % periodX) + periodX) % periodX;
    y = ((y % periodY) + periodY) % periodY;
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double valueNoise(double x, double y, int cell, std::uint32_t seed, int repeatX = 256, int repeatY = 256) {
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy, cell, seed, repeatX, repeatY), b = lattice(ix + 1, iy, cell, seed, repeatX, repeatY);
    const double c = lattice(ix, iy + 1, cell, seed, repeatX, repeatY);
    const double d = lattice(ix + 1, iy + 1, cell, seed, repeatX, repeatY);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

double fbm(double x, double y, std::uint32_t seed) {
    double sum = 0, weight = 0.5, total = 0;
    for (int cell : {64, 32, 16, 8, 4}) {
        sum += valueNoise(x, y, cell, seed + cell) * weight;
        total += weight;
        weight *= 0.6;
    }
    return sum / total;
}

double smooth(double edge0, double edge1, double v) {
    const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Colour grassAt(double x, double y) {
    const double n = fbm(x, y, 11), fine = valueNoise(x, y, 4, 97);
    Colour c = mix(rgb(70, 120, 40), rgb(118, 162, 62), n);
    return shade(c, 0.9 + 0.2 * fine);
}

Colour sandAt(double x, double y) {
    const double n = fbm(x, y, 23);
    const double ripple = 0.5 + 0.5 * std::sin((y + 6 * std::sin(x * 2 * M_PI / 128)) * 2 * M_PI / 16);
    return shade(mix(rgb(205, 175, 120), rgb(232, 206, 152), n), 0.95 + 0.07 * ripple);
}

Colour snowAt(double x, double y) {
    const double n = fbm(x, y, 31);
    return mix(rgb(212, 224, 238), rgb(248, 250, 255), n);
}

// Shallow water: the sandy, muddy bottom shows through, clearer near the bank, with
// the bright ripples of light that small waves throw on it.
Colour shallowAt(double x, double y, double fromBank) {
    const double n = fbm(x, y, 41);
    const Colour bottom = mix(rgb(146, 138, 98), rgb(170, 158, 112), n);
    const Colour water = mix(bottom, rgb(64, 118, 118), 0.3 + 0.5 * smooth(0, 48, fromBank));
    const double ripple = 1 - std::abs(2 * valueNoise(x + 9 * valueNoise(x, y, 32, 45), y, 8, 43) - 1);
    const double grain = valueNoise(x, y, 4, 47);  // sand and pebbles on the bottom
    return shade(water, 0.95 + 0.08 * std::pow(ripple, 3) + 0.05 * grain);
}

// Deep water: dark blue with broad darker and lighter swells, and a few soft
// glints lying along the waves, wider than they are tall.
Colour deepAt(double x, double y) {
    const double n = fbm(x, y, 53);
    Colour c = mix(rgb(22, 58, 112), rgb(38, 88, 146), n);
    const double waves = std::sin((y / 16 + 2.5 * fbm(x, y, 57)) * 2 * M_PI);  // 16 rows of waves a tile
    c = shade(c, 1 + 0.035 * waves * valueNoise(x, y, 64, 61));
    const double glint = smooth(0.9, 1.0, waves) * smooth(0.66, 0.86, valueNoise(x, y, 32, 59));
    return mix(c, rgb(150, 196, 232), 0.55 * glint);
}

Colour roadAt(double x, double y) {
    const double n = fbm(x, y, 61);
    return mix(rgb(104, 88, 66), rgb(140, 118, 88), n);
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
        const Colour mud = mix(rgb(104, 86, 58), rgb(140, 120, 84), smooth(0, 3, land));
        return mix(mud, grassAt(x, y), smooth(2, 8, land));
    }
    // A gradient 32 texels wide from the shallows into the deep.
    const Colour water = mix(shallowAt(x, y, -land), deepAt(x, y), smooth(-16, 16, deep));
    const double foam = std::exp(land / 2.2) * 0.45;  // a thin lap of foam along the bank
    return mix(water, rgb(214, 226, 218), foam);
}

// Grass roads: straight bands 46-210 or quarter rings around a corner.
Colour grassRoadTexel(int tile, double x, double y) {
    double across = -1;  // position across the road band, 0..164, or outside
    switch (tile) {
    case 8: case 10: case 12: case 14: across = y - 46; break;
    case 9: case 11: case 13: case 15: across = x - 46; break;
    case 7: across = cornerDistance(x, y, 0) - 46; break;
    case 6: across = cornerDistance(x, y, 1) - 46; break;
    case 2: across = cornerDistance(x, y, 2) - 46; break;
    case 3: across = cornerDistance(x, y, 3) - 46; break;
    default: break;
    }
    const double edge = std::min(across, 164 - across) + (valueNoise(x, y, 8, 81) - 0.5) * 6;
    const Colour grass = grassAt(x, y);
    if (edge < -2) return grass;
    Colour road = roadAt(x, y);
    for (double rut : {46.0, 118.0}) road = mix(road, rgb(75, 65, 55), 0.6 * std::exp(-std::pow((across - rut) / 5, 2)));
    return mix(grass, road, smooth(-2, 4, edge));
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
    Colour track = snow ? mix(rgb(196, 192, 188), rgb(220, 220, 222), fbm(x, y, 93))
                        : mix(rgb(238, 222, 186), rgb(248, 236, 205), fbm(x, y, 95));
    const Colour rut = snow ? rgb(130, 110, 90) : rgb(165, 128, 82);
    track = mix(track, rut, 0.8 * std::exp(-std::pow((fromCentre - 24) / 5, 2)));
    return mix(ground, track, smooth(-2, 4, inside));
}

Colour plainTexel(int tile, double x, double y) {
    if (tile >= 48) return snowAt(x, y);
    if (tile >= 32) return sandAt(x, y);
    return grassAt(x, y);
}

// Airfield concrete: slabs with seams and the odd oil stain. Both variants share one
// texture that repeats every 176 x 144 texels, so they join in any order.
Colour concreteTexel(int tile, double x, double y) {
    double n = 0;
    for (int cell : {16, 8, 4}) n += valueNoise(x, y, cell, 101 + cell, 176, 144) * (cell / 28.0);
    Colour c = mix(rgb(168, 168, 162), rgb(196, 196, 190), n);
    const double seamX = std::min(std::fmod(x, 88.0), 88 - std::fmod(x, 88.0));
    const double seamY = std::min(std::fmod(y, 72.0), 72 - std::fmod(y, 72.0));
    if (std::min(seamX, seamY) < 1.2) c = shade(c, 0.72);
    const double sx = tile == 60 ? 50 : 120, sy = tile == 60 ? 100 : 40;
    const double stain = std::exp(-std::pow(std::hypot(x - sx, (y - sy) * 1.4) / 14, 2));
    return mix(c, rgb(60, 58, 56), stain * 0.6);
}

Colour tileTexel(int tile, double x, double y) {
    if (tile >= 60) return concreteTexel(tile, x, y);
    if ((tile >= 16 && tile <= 31)) return riverTexel(tile, x, y);
    if (tile >= 2 && tile <= 15 && tile != 4 && tile != 5) return grassRoadTexel(tile, x, y);
    if (tile >= 36 && tile <= 47) return trackTexel(tile, false, x, y);
    if (tile >= 52 && tile <= 59) return trackTexel(tile, true, x, y);
    return plainTexel(tile, x, y);
}

// Small details that stay inside the tile so they never cut a seam.
void decorate(Canvas& c) {
    const int tile = c.a;
    const bool grass = tile <= 5 && tile != 2 && tile != 3;
    const bool sand = tile >= 32 && tile <= 35, snow = tile >= 48 && tile <= 51;
    if (!(grass || sand || snow)) return;
    const int count = grass ? (tile == 0 ? 12 : 28) : 8;
    for (int k = 0; k < count; ++k) {
        const double x = c.rng.range(12, 244), y = c.rng.range(12, 244);
        if (grass) {
            if (tile == 1 && k % 3 == 0) {  // flowers
                Colour petal = k % 2 ? rgb(250, 240, 90) : rgb(250, 250, 250);
                for (int p = 0; p < 5; ++p) {
                    ellipsePath(c.cr, x + 2.5 * std::cos(p * 1.257), y + 2.5 * std::sin(p * 1.257), 1.8, 1.8);
                    setColour(c.cr, petal);
                    cairo_fill(c.cr);
                }
                continue;
            }
            if (tile == 5 && k % 2 == 0) {  // pebbles
                ellipsePath(c.cr, x, y, 3, 2.2);
                fillStroke(c.cr, rgb(150, 145, 135), rgb(90, 88, 80), 0.8);
                continue;
            }
            cairo_set_line_width(c.cr, 1.2);  // tufts
            setColour(c.cr, rgb(55, 100, 30), 0.8);
            for (int b = -2; b <= 2; ++b) {
                cairo_move_to(c.cr, x + b, y);
                cairo_line_to(c.cr, x + b * 2.5, y - 6 - std::abs(b));
            }
            cairo_stroke(c.cr);
        } else if (sand && tile != 32) {
            if (tile == 34 || k % 2) {
                ellipsePath(c.cr, x, y, 3.5, 2.5);
                fillStroke(c.cr, rgb(170, 150, 120), rgb(110, 95, 75), 0.8);
            } else {
                cairo_set_line_width(c.cr, 1.2);
                setColour(c.cr, rgb(150, 130, 70));
                for (int b = -2; b <= 2; ++b) {
                    cairo_move_to(c.cr, x, y);
                    cairo_line_to(c.cr, x + b * 3, y - 5);
                }
                cairo_stroke(c.cr);
            }
        } else if (snow && tile != 48) {
            softBlob(c.cr, x, y, 10, 6, rgb(180, 195, 220), 0.3);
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
