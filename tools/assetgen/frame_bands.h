// The bands a large, mostly transparent frame is drawn as instead of its whole
// quad: a pixel whose texel cell has no visible texel beside it blends nothing,
// so only the cells next to visible texels need drawing.
#pragma once

#include <vector>

#include "engine/atlas_sprite.h"
#include "tools/assetgen/picture.h"

inline constexpr int maxBandsPerFrame = 16;

// Disjoint rectangles of the trimmed frame, top to bottom, that hold every cell
// within one texel of a visible texel: equal slices of rows, each as narrow as
// its cells allow, the empty ones left out and like neighbours joined.
std::vector<AtlasBand> coveringBands(const Picture& picture, const AtlasSprite& trimmed);
