#include "tools/assetgen/terrain_shapes.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/noise.h"

bool riverTile(int tile) { return tile >= 16 && tile <= 31; }
bool grassRoadTile(int tile) { return tile >= 2 && tile <= 15 && tile != 4 && tile != 5; }
bool sandTile(int tile) { return tile >= 32 && tile <= 47; }
bool snowTile(int tile) { return tile >= 48 && tile <= 59; }
bool concreteTile(int tile) { return tile >= 60; }

namespace {

// A tile's corner: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
double cornerX(int corner) { return corner == 1 || corner == 2 ? 256 : 0; }
double cornerY(int corner) { return corner >= 2 ? 256 : 0; }

double cornerDistance(double x, double y, int corner) { return std::hypot(x - cornerX(corner), y - cornerY(corner)); }

// Distance from a point to the quarter of the tile beyond (a, a) from the top-left
// corner, its corner rounded with `radius`: > 0 outside that quarter.
double outsideRoundedQuarter(double x, double y, double a, double radius) {
    const double qx = a + radius - x, qy = a + radius - y;
    if (qx > 0 && qy > 0) return std::hypot(qx, qy) - radius;
    return std::max(qx, qy) - radius;
}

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

}  // namespace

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

// Grass roads: straight bands 46-210 or quarter rings around a corner.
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

// Sand and snow tracks: arms of 96 texels (80-176) toward the joined edges.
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

TrackPoint trackPoint(int sides, double x, double y) {
    const int bendCorner = sides == (north | west) ? 0 : sides == (north | east) ? 1 : sides == (east | south) ? 2
                         : sides == (west | south) ? 3 : -1;
    if (bendCorner >= 0) {
        const double r = cornerDistance(x, y, bendCorner);
        const double turned = std::atan2(std::abs(y - cornerY(bendCorner)), std::abs(x - cornerX(bendCorner)));
        return {trackHalfWidth - std::abs(r - 128), std::abs(r - 128), turned * 128};
    }
    TrackPoint best{-1e9, 1e9, 0};
    auto arm = [&](bool on, double across, double along) {
        const double inside = std::min(trackHalfWidth - std::abs(across - 128), 176 - along);
        if (on && inside > best.inside) best = {inside, std::abs(across - 128), along};
    };
    arm(sides & north, x, y);
    arm(sides & south, x, 256 - y);
    arm(sides & west, y, x);
    arm(sides & east, y, 256 - x);
    return best;
}

double intoOpenGround(int tile, double x, double y) {
    if (riverTile(tile)) return riverShore(tile, x, y).land;
    if (grassRoadTile(tile)) {
        const double across = roadAcross(tile, x, y);
        return std::max(-across, across - roadWidth);
    }
    if (const int sides = trackSides(tile)) return -trackPoint(sides, x, y).inside;
    return 999;
}
