// The description of a signed-distance-field font that `BitmapFont::load` reads:
// its metrics, glyphs and where each glyph lies in the font's atlas file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/atlas_sprite.h"

struct FontGlyph {
    std::int32_t code;
    float xOffset;  // sprite's top-left relative to the pen, y down from the line top
    float yOffset;
    float advance;
};

struct FontDescriptor {
    float pixelSize;
    std::uint8_t flag;  // copied with the record, read by nothing
    std::int32_t atlasWidth;
    std::int32_t atlasHeight;
    std::string fixedAdvanceChars;
    std::string charset;
    std::vector<FontGlyph> glyphs;
    std::uint8_t charMap[128];  // glyph index per character code, 0xFF = none
    float lineHeight;
    float fixedAdvance;
    const AtlasSprite* glyphSprites;  // one per glyph, positions in the font atlas
    std::uint64_t glyphSpriteCount;
    std::int32_t atlasLayers;
};
