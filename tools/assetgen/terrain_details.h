// Small details drawn over a terrain tile once its ground is painted.
#pragma once

#include "tools/assetgen/canvas.h"

// Tufts, flowers and stones on the open ground, reeds and rocks along the banks,
// stones and puddles on the roads, cracks and stains on the airfield's slabs. Each
// stays inside its tile, so that none is cut at a seam.
void decorateTile(Canvas& c);
