// Signed-distance-field text: a font built from its compiled-in description and
// its one-layer atlas, which measures text and queues one sprite per glyph into
// its own batch. The batch is drawn after the main one, so text lies over
// everything.
#pragma once

#include "engine/maths.h"
#include "engine/sprite_batch.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct FontDescriptor;

// In font pixels; the y offset is measured down from the top of the line.
struct GlyphMetrics {
    std::int32_t code;
    float xOffset;
    float yOffset;
    float advance;
};

// The characters start .. start + length - 1 take colour.
struct TextSpan {
    std::int32_t start = 0;
    std::int32_t length = 0;
    std::uint32_t colour = 0xffffffff;
};

struct TextDesc {
    std::string_view text;  // one glyph per byte
    Vec2 position;          // the anchor point, screen units
    float size = 0.0f;      // text size in screen units
    float tracking = 0.0f;  // extra advance per glyph, font pixels
    std::uint8_t anchor = 0;  // Right, CentreX, Bottom, CentreY; 0 is left and top
    std::uint32_t colour = 0xffffffff;  // outside every span
    std::uint16_t sortKey = 0;
    std::vector<TextSpan> spans;  // ascending, not overlapping
};

struct BitmapFont {
    float pixelSize = 0.0f;  // the size the metrics are given for
    std::uint8_t flag = 0;
    std::int32_t atlasWidth = 0;
    std::int32_t atlasHeight = 0;
    std::string fixedAdvanceChars;
    std::string charset;
    std::vector<GlyphMetrics> glyphs;
    std::array<std::uint8_t, 128> charMap{};  // glyph index per character, 0xff for none
    float fontLineHeight = 0.0f;              // in font pixels
    float fixedAdvance = -1.0f;
    const AtlasSprite* glyphFrames = nullptr;  // one per glyph, in the font atlas
    std::uint64_t glyphFrameCount = 0;
    SpriteBatch batch;
    std::vector<Sprite> scratch;

    // Loads the atlas file at the description's size; the batch gets the atlas
    // but no layers (the owner then calls batch.init).
    static BitmapFont load(const FontDescriptor& descriptor, const std::filesystem::path& atlas);
    float measure(const TextDesc& desc) const;
    float lineHeight(float size) const;
    // Queues the glyphs; returns the width and the line height at the text's size.
    Vec2 drawText(const TextDesc& desc);
    float charAdvance(char c, float size, float tracking) const;
    float glyphAdvance(const GlyphMetrics& glyph, float size, float tracking) const;
    void destroy();

private:
    // The glyph of a character, or null: codes of 128 and above have none.
    int glyphIndex(char c) const;
};
