/*
 * Builds a font from its description and atlas file, then turns text into glyph sprites.
 * Characters map through charMap to glyph metrics and atlas frames. glyphAdvance scales a glyph's
 * advance plus tracking from font pixels to the text size, and both measure and drawText sum those
 * advances. drawText collects its sprites in scratch first, because horizontal anchoring needs the
 * finished width, then shifts them into the batch.
 */
#include "engine/bitmap_font.h"

#include "engine/array_texture.h"
#include "engine/font_descriptor.h"

#include <algorithm>

BitmapFont BitmapFont::load(const FontDescriptor& descriptor, const std::filesystem::path& atlas) {
    BitmapFont font;
    font.pixelSize = descriptor.pixelSize;
    font.flag = descriptor.flag;
    font.atlasWidth = descriptor.atlasWidth;
    font.atlasHeight = descriptor.atlasHeight;
    font.fixedAdvanceChars = descriptor.fixedAdvanceChars;
    font.charset = descriptor.charset;
    for (const FontGlyph& g : descriptor.glyphs) font.glyphs.push_back({g.code, g.xOffset, g.yOffset, g.advance});
    std::copy(std::begin(descriptor.charMap), std::end(descriptor.charMap), font.charMap.begin());
    font.fontLineHeight = descriptor.lineHeight;
    font.fixedAdvance = descriptor.fixedAdvance;
    font.glyphFrames = descriptor.glyphSprites;
    font.glyphFrameCount = descriptor.glyphSpriteCount;
    font.batch.atlasLayers = descriptor.atlasLayers;
    font.batch.atlasWidth = descriptor.atlasWidth;
    font.batch.atlasHeight = descriptor.atlasHeight;
    font.batch.atlasImage =
        loadArrayTexture(atlas, descriptor.atlasWidth, descriptor.atlasHeight, descriptor.atlasLayers);
    return font;
}

int BitmapFont::glyphIndex(char c) const {
    // Cast to unsigned so that bytes above 127 reach the range check instead of giving a negative
    // index.
    const auto code = static_cast<std::uint8_t>(c);
    if (code >= charMap.size()) return -1;
    const std::uint8_t index = charMap[code];
    // A table that names a glyph it does not hold counts as having none.
    if (index == 0xff || index >= glyphs.size() || index >= glyphFrameCount) return -1;
    return index;
}

float BitmapFont::glyphAdvance(const GlyphMetrics& glyph, float size, float tracking) const {
    // Characters listed in fixedAdvanceChars use fixedAdvance. With pixelSize 32, size 16, advance
    // 20 and tracking 2, the result is 16 / 32 × 22 = 11.
    const bool fixed = fixedAdvanceChars.find(static_cast<char>(glyph.code)) != std::string::npos;
    return size / pixelSize * ((fixed ? fixedAdvance : glyph.advance) + tracking);
}

float BitmapFont::charAdvance(char c, float size, float tracking) const {
    const int index = glyphIndex(c);
    // A character without a glyph takes no space.
    return index < 0 ? 0.0f : glyphAdvance(glyphs[std::size_t(index)], size, tracking);
}

float BitmapFont::measure(const TextDesc& desc) const {
    float width = 0.0f;
    for (const char c : desc.text) width += charAdvance(c, desc.size, desc.tracking);
    return width;
}

float BitmapFont::lineHeight(float size) const { return size / pixelSize * fontLineHeight; }

Vec2 BitmapFont::drawText(const TextDesc& desc) {
    const float k = desc.size / pixelSize;
    const float h = fontLineHeight * k;
    float y = desc.position.y;
    // Bottom lifts the line by its full height and CentreY by half, because glyph offsets are
    // measured down from the top.
    if (desc.anchor & Anchor::Bottom) y -= h;
    if (desc.anchor & Anchor::CentreY) y -= 0.5f * h;
    float pen = desc.position.x, right = desc.position.x;
    scratch.clear();
    std::size_t span = 0;
    for (std::size_t i = 0; i < desc.text.size(); ++i) {
        const auto at = static_cast<std::int32_t>(i);
        while (span < desc.spans.size() && desc.spans[span].start + desc.spans[span].length <= at) ++span;
        const bool inSpan = span < desc.spans.size() && desc.spans[span].start <= at;
        const int index = glyphIndex(desc.text[i]);
        // Missing glyphs draw nothing and keep the pen still, but they still count as positions
        // for spans.
        if (index < 0) continue;
        const GlyphMetrics& glyph = glyphs[std::size_t(index)];
        Sprite s;
        // The glyph offset is applied after scaling, so it is given in font pixels.
        s.transform = Transform2D::identity().translated(pen, y).scaled(k).translated(glyph.xOffset, glyph.yOffset);
        s.frame = &glyphFrames[index];
        s.colour = inSpan ? desc.spans[span].colour : desc.colour;
        s.sortKey = desc.sortKey;
        s.anchor = Anchor::Top | Anchor::Left;
        scratch.push_back(s);
        pen += glyphAdvance(glyph, desc.size, desc.tracking);
        right = std::max(right, pen);
    }
    // With nothing queued, the returned size is zero rather than the line height.
    if (scratch.empty()) return {0.0f, 0.0f};
    const float width = right - desc.position.x;
    // CentreX is tested first, so it wins when Right is also set.
    const float shift = (desc.anchor & Anchor::CentreX) ? -0.5f * width : (desc.anchor & Anchor::Right) ? -width : 0.0f;
    for (Sprite& s : scratch) {
        s.transform.tx += shift;
        batch.add(s);
    }
    return {width, h};
}

void BitmapFont::destroy() { batch.destroy(); }
