// One frame of a texture atlas, as the asset generator writes it. A record's
// address is its identity: code refers to a frame by a pointer to its record.
#pragma once

#include <cstdint>

// A rectangle of a frame's trimmed texels (offsets from its top-left corner).
struct AtlasBand {
    std::int16_t x, y, width, height;
};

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
    // Large, mostly transparent frames list the bands that hold every texel
    // filtering can show; the rest of the quad is drawn only where it would
    // blend nothing, so they are drawn as these bands alone. Null: the whole quad.
    const AtlasBand* bands = nullptr;
    std::int32_t bandCount = 0;
    // Every texel filtering can read is black (a cloud's shadow), so blending
    // needs no weighing of its colour, which is nothing: the batch draws it so.
    bool black = false;
};

// {layer count, width, height} of an array-texture atlas.
struct AtlasInfo {
    std::int32_t layers;
    std::int32_t width;
    std::int32_t height;
};
