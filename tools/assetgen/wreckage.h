// The ground a wreck or a ruin lies in: charred earth with a torn outline of its
// own round the rectangles that stop a unit, fading into whatever terrain it lies on.
#pragma once

#include <span>

#include "tools/assetgen/canvas.h"

struct ScorchLook {
    double warp;   // how far its outline bends away from the rectangles' straight edges, at most (texels)
    double spill;  // how far the charred ground reaches past that, on average (texels)
    double fade;   // how wide its torn edge fades into the terrain (texels)
    Colour soot, earth, ash;
    double lip;  // how brightly the earth thrown up round the edge catches the light
};

// Paints the charred ground over `ground` (frame texels) and the hollows between
// its boxes, never reaching the frame's outermost texels.
void scorchedGround(Canvas& c, std::span<const Box> ground, const ScorchLook& look);

// Clods and stones thrown out round `ground`, on the fading edge of its scorch.
void thrownDebris(Canvas& c, std::span<const Box> ground, const ScorchLook& look, int count, Colour stone);
