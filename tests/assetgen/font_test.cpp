/*
 * Checks the two font descriptors and their distance-field atlases. Both fonts share one order of
 * 97 glyphs: space, upper-case and lower-case letters, digits and 34 punctuation characters, three
 * of them backslash, with charMap sending each printable code to its glyph. The helpers look a
 * character up through charMap into glyphs or glyphSprites, and the atlas test decodes each font's
 * file to check every glyph box's texels and overlaps.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "content/font_descriptor.h"
#include "tests/assetgen/asset_files.h"

namespace {

// Both helpers index through charMap unchecked, so c must be a printable character.
const FontGlyph& glyphOf(const FontDescriptor& f, char c) { return f.glyphs[f.charMap[std::uint8_t(c)]]; }
const AtlasSprite& spriteOf(const FontDescriptor& f, char c) { return f.glyphSprites[f.charMap[std::uint8_t(c)]]; }

void expectGlyph(const FontDescriptor& f, char c, float x, float y, float advance) {
    const FontGlyph& g = glyphOf(f, c);
    EXPECT_EQ(g.code, c);
    EXPECT_NEAR(g.xOffset, x, 0.005) << c;
    EXPECT_NEAR(g.yOffset, y, 0.005) << c;
    EXPECT_NEAR(g.advance, advance, 0.005) << c;
}

void expectSprite(const FontDescriptor& f, char c, int w, int h, int x, int y) {
    const AtlasSprite& s = spriteOf(f, c);
    // memcmp compares the whole record byte for byte against these braced values, so every field
    // must match, not only the size and place.
    const AtlasSprite expected{w, h, 0, 0, x, y, w, h, 0};
    EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0) << c << " at " << s.atlasX << "," << s.atlasY << " size " << s.width << "x" << s.height;
}

}  // namespace

TEST(FontDescriptors, ShareTheGlyphOrderAndCharacterMap) {
    // The literal holds 34 characters, with the backslash three times, and fills glyphs 63 through
    // 96. The 95 printable codes plus two repeated backslashes make 97 glyphs.
    const std::string punctuation = "!@#$%^&*()-=_+[]{};'`~\\\\:\\\"|,./<>?";
    for (const FontDescriptor* f : {&fontDin, &fontComic}) {
        EXPECT_EQ(f->pixelSize, 50.0f);
        EXPECT_EQ(f->flag, 0);
        EXPECT_TRUE(f->fixedAdvanceChars.empty());
        EXPECT_EQ(f->fixedAdvance, -1.0f);
        EXPECT_EQ(f->atlasLayers, 1);
        EXPECT_EQ(f->charset.size(), 95u);
        ASSERT_EQ(f->glyphs.size(), 97u);
        ASSERT_EQ(f->glyphSpriteCount, 97u);
        EXPECT_EQ(f->glyphs[0].code, ' ');
        for (int i = 0; i < 26; ++i) {
            EXPECT_EQ(f->glyphs[1 + i].code, 'A' + i);
            EXPECT_EQ(f->glyphs[27 + i].code, 'a' + i);
        }
        for (int i = 0; i < 10; ++i) EXPECT_EQ(f->glyphs[53 + i].code, '0' + i);
        for (std::size_t i = 0; i < punctuation.size(); ++i) EXPECT_EQ(f->glyphs[63 + i].code, punctuation[i]) << i;
        // Control codes map to 0xFF, outside the glyph range.
        for (int code = 0; code < 32; ++code) EXPECT_EQ(f->charMap[code], 0xFF);
        for (int code = 32; code < 127; ++code) {
            ASSERT_LT(f->charMap[code], 97);
            EXPECT_EQ(f->glyphs[f->charMap[code]].code, code);
        }
        // The backslash glyphs sit at 85, 86 and 88 with ':' at 87 between them; charMap picks 88,
        // the last of the three.
        EXPECT_EQ(f->charMap['\\'], 88);
        EXPECT_EQ(f->charMap[':'], 87);
        EXPECT_EQ(f->charMap['?'], 96);
        // Code 127 maps to glyph 0, the space.
        EXPECT_EQ(f->charMap[127], 0);
        for (int i = 0; i < 97; ++i) {
            const AtlasSprite& s = f->glyphSprites[i];
            EXPECT_EQ(s.trimX, 0);
            EXPECT_EQ(s.trimY, 0);
            EXPECT_EQ(s.width, s.sourceWidth);
            EXPECT_EQ(s.height, s.sourceHeight);
            EXPECT_EQ(s.layer, 0);
            EXPECT_LE(s.atlasX + s.width, f->atlasWidth);
            EXPECT_LE(s.atlasY + s.height, f->atlasHeight);
        }
    }
    EXPECT_EQ(fontDin.atlasWidth, 320);
    EXPECT_EQ(fontDin.atlasHeight, 320);
    EXPECT_EQ(fontComic.atlasWidth, 576);
    EXPECT_EQ(fontComic.atlasHeight, 576);
    // The DIN line height is compared as a bit pattern, so only that exact float passes and not a
    // value near it.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(fontDin.lineHeight), 0x42480001u);
    EXPECT_EQ(fontComic.lineHeight, 50.0f);
}

TEST(FontDescriptors, TellingGlyphsHaveTheirFixedMetricsAndPlaces) {
    expectGlyph(fontDin, ' ', -4, 46, 7.74f);
    expectSprite(fontDin, ' ', 0, 0, 0, 0);
    expectGlyph(fontDin, 'A', -4, 16, 16.67f);
    expectSprite(fontDin, 'A', 25, 38, 1, 3);
    expectGlyph(fontDin, 'a', -3, 24, 15.88f);
    expectSprite(fontDin, 'a', 22, 31, 52, 286);
    expectGlyph(fontComic, ' ', -4, 46, 22.72f);
    expectSprite(fontComic, ' ', 0, 0, 0, 0);
    expectGlyph(fontComic, 'A', -2, -2, 38.78f);
    expectSprite(fontComic, 'A', 44, 59, 1, 3);
    expectGlyph(fontComic, 'W', 0, -1, 57.23f);
    expectSprite(fontComic, 'W', 59, 57, 149, 3);
}

// Glyph boxes must not overlap, and each must hold a field that crosses the outline.
TEST(FontAtlases, GlyphBoxesHoldDistanceFieldsWithoutOverlapping) {
    const struct {
        const FontDescriptor* font;
        const char* file;
    } fonts[] = {{&fontDin, "font_din.lz4"}, {&fontComic, "font_comic.lz4"}};
    for (const auto& [f, file] : fonts) {
        const int size = f->atlasWidth * f->atlasHeight * 4;
        std::vector<std::uint8_t> texels;
        ASSERT_EQ(decodeLz4(readFile(gameFile(file)), texels, size), size);
        // Glyph 0, the space, has an empty box and is skipped.
        for (int i = 1; i < 97; ++i) {
            const AtlasSprite& a = f->glyphSprites[i];
            int inside = 0, outside = 0, cutAtBorder = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x) {
                    // Texels are row-major RGBA, four bytes each, offset by the glyph's atlas
                    // position.
                    const std::uint8_t* t = &texels[(std::size_t(a.atlasY + y) * f->atlasWidth + a.atlasX + x) * 4];
                    // Colour is white throughout; the field lies in alpha, above 128 inside the
                    // outline.
                    EXPECT_EQ(t[0], 255);
                    (t[3] > 128 ? inside : outside)++;
                    const bool border = x == 0 || y == 0 || x == a.width - 1 || y == a.height - 1;
                    // An inside texel on the box's outermost row or column means the outline is
                    // cut off.
                    cutAtBorder += border && t[3] > 128;
                }
            EXPECT_EQ(cutAtBorder, 0) << file << " glyph " << i << " is cut by its box";
            EXPECT_GT(inside, 0) << file << " glyph " << i;
            EXPECT_GT(outside, 0) << file << " glyph " << i;
            for (int j = i + 1; j < 97; ++j) {
                const AtlasSprite& b = f->glyphSprites[j];
                // The backslash glyphs share one box, so pairs of them may overlap.
                if (f->glyphs[i].code == '\\' && f->glyphs[j].code == '\\') continue;  // the three share one box
                const bool apart = a.atlasX + a.width <= b.atlasX || b.atlasX + b.width <= a.atlasX ||
                                   a.atlasY + a.height <= b.atlasY || b.atlasY + b.height <= a.atlasY;
                EXPECT_TRUE(apart) << file << " glyphs " << i << " and " << j;
            }
        }
    }
}
