// Where the water, the roads and the tracks lie on each terrain tile, in texels
// from the tile's top-left corner. The pictures follow the zones the game gives
// each tile, and every road or track of a family meets its tile's edges at the
// same place, so that neighbours join.
#pragma once

bool riverTile(int tile);        // 16-31: banks, shallows and deep water
bool grassRoadTile(int tile);    // a dirt road through grass
int trackSides(int tile);        // the edges a sand or snow track joins, as Side bits; 0 for none
bool snowTile(int tile);         // 48-59
bool sandTile(int tile);         // 32-47
bool concreteTile(int tile);     // 60, 61: the airfield

enum Side { north = 1, east = 2, south = 4, west = 8 };

// Signed distances (texels) into land and into deep water.
struct Shore {
    double land;  // > 0 on land
    double deep;  // > 0 in deep water
};
Shore riverShore(int tile, double x, double y);

// Position across a grass road's band, 0..roadWidth on the road.
constexpr double roadWidth = 164;
double roadAcross(int tile, double x, double y);

// A point's place on a sand or snow track.
struct TrackPoint {
    double inside;      // distance inside the track's edge, > 0 on it
    double fromCentre;  // distance from the nearest centre line
    double along;       // distance along that centre line
};
constexpr double trackHalfWidth = 48;
TrackPoint trackPoint(int sides, double x, double y);

// How far a point lies inside a tile's open ground (texels): off its road, track or water.
double intoOpenGround(int tile, double x, double y);
