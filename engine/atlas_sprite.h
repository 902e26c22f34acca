// One frame of a texture atlas, as the asset generator writes it. A record's
// address is its identity: code refers to a frame by a pointer to its record.
#pragma once

#include <cstdint>

struct AtlasSprite {
    std::int32_t sourceWidth;  // untrimmed frame, texels
    std::int32_t sourceHeight;
    std::int32_t trimX;  // trimmed rectangle inside the untrimmed frame
    std::int32_t trimY;
    std::int32_t atlasX;  // trimmed rectangle in its atlas layer
    std::int32_t atlasY;
    std::int32_t width;
    std::int32_t height;
    std::int32_t layer;
};

// {layer count, width, height} of an array-texture atlas.
struct AtlasInfo {
    std::int32_t layers;
    std::int32_t width;
    std::int32_t height;
};
