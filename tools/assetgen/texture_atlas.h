// Trims the rendered frames, packs them into the four layers of the array texture
// and fills the transparent margins so that linear filtering shows no fringes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/atlas_sprite.h"
#include "tools/assetgen/picture.h"

inline constexpr int atlasLayers = 4;
inline constexpr int atlasSize = 2048;

struct TextureAtlas {
    std::vector<std::uint8_t> texels;  // layers x 2048 x 2048 RGBA8
    std::vector<AtlasSprite> frames;   // 911
    std::vector<AtlasSprite> effects;  // 26, all on layer 0
    // The bands of each frame, by index (empty: drawn whole); the records'
    // band pointers stay null, the table's source links them.
    std::vector<std::vector<AtlasBand>> frameBands;
};

TextureAtlas buildTextureAtlas(const std::vector<FrameSpec>& frameSpecs, const std::vector<Picture>& frames,
                               const std::vector<FrameSpec>& effectSpecs, const std::vector<Picture>& effects);
