// Signed-distance-field font atlases: glyphs of a free font rendered as distance
// fields, packed around the glyph rectangles the game pins, with their metrics.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/font_descriptor.h"

// A glyph whose box, place and metrics the game fixes.
struct PinnedGlyph {
    char character;
    int x, y, width, height;
    float xOffset, yOffset, advance;
};

struct FontStyle {
    const char* name;      // "din", "comic"
    const char* fontPath;
    int atlasSize;         // square atlas, texels
    std::uint32_t lineHeightBits;
    PinnedGlyph space;     // metrics only: the space has an empty sprite
    std::vector<PinnedGlyph> pinned;
};

struct FontAtlas {
    int size = 0;
    std::vector<std::uint8_t> rgba;  // size x size RGBA8: white, alpha = field
    std::vector<FontGlyph> glyphs;   // 97, in glyph order
    std::vector<AtlasSprite> sprites;
    std::array<std::uint8_t, 128> charMap{};
    float lineHeight = 50;
};

inline constexpr int glyphCount = 97;
std::array<int, glyphCount> glyphCodes();      // the character of each glyph
std::array<std::uint8_t, 128> characterMap();  // code -> glyph, 0xFF for none
std::string characterSet();                    // the 95 characters in glyph order

FontAtlas buildFontAtlas(const FontStyle& style);
