/*
 * Exercises the bitmap font's layout on a hand-built three-glyph font. drawText queues one sprite
 * per glyph into the first layer of the font's batch, and the tests read back frames, anchors,
 * transforms and colours. They also check the returned sizes against measure, lineHeight and
 * charAdvance. The batch is set up without a graphics device and never flushed, so queued sprites
 * stay put for inspection.
 */
#include "engine/bitmap_font.h"

#include <gtest/gtest.h>

namespace {

// Glyphs A (advance 30, offset 2, 5), B (advance 25, offset 1, 4) and space
// (advance 10) at pixel size 50 and line height 50; glyph frames 20 × 30.
const AtlasSprite frames[3] = {{20, 30, 0, 0, 0, 0, 20, 30, 0}, {20, 30, 0, 0, 20, 0, 20, 30, 0},
                               {20, 30, 0, 0, 40, 0, 20, 30, 0}};

class Text : public testing::Test {
protected:
    void SetUp() override {
        font.pixelSize = 50;
        font.fontLineHeight = 50;
        font.glyphs = {{'A', 2, 5, 30}, {'B', 1, 4, 25}, {' ', 0, 0, 10}};
        // 0xff marks every byte as having no glyph before the three real ones are mapped.
        font.charMap.fill(0xff);
        font.charMap['A'] = 0;
        font.charMap['B'] = 1;
        font.charMap[' '] = 2;
        font.glyphFrames = frames;
        font.glyphFrameCount = 3;
        font.batch.init(gfx::ShaderDesc{}, {2000});
    }

    // drawText only queues sprites and nothing flushes the layer, so each call's sprites pile up
    // after the previous call's.
    const std::vector<Sprite>& queued() { return font.batch.layers[0].sprites; }

    TextDesc text(std::string_view s, float size = 50, std::uint8_t anchor = 0) {
        TextDesc d;
        d.text = s;
        // Every text is laid out from the pen position (100, 200).
        d.position = {100, 200};
        d.size = size;
        d.anchor = anchor;
        return d;
    }

    BitmapFont font;
};

// fontLineHeight equals pixelSize, so the line height comes out as the size itself.
TEST_F(Text, LineHeightScalesWithSize) { EXPECT_FLOAT_EQ(font.lineHeight(12), 12); }

TEST_F(Text, GlyphsPlacedAtPenPlusScaledOffset) {
    // At size 25 the scale is 25/50 = 0.5. The width is 0.5 × (30 + 25) = 27.5 and the height one
    // scaled line of 25. A lands at 100 + 0.5 × 2 and 200 + 0.5 × 5.
    const Vec2 r = font.drawText(text("AB", 25));
    EXPECT_FLOAT_EQ(r.x, 27.5f);
    EXPECT_FLOAT_EQ(r.y, 25);
    ASSERT_EQ(queued().size(), 2u);
    EXPECT_EQ(queued()[0].frame, &frames[0]);
    EXPECT_EQ(queued()[0].anchor, Anchor::Top | Anchor::Left);
    EXPECT_EQ(queued()[0].transform.transformPoint({0, 0}), (Vec2{101, 202.5f}));
    EXPECT_EQ(queued()[1].transform.transformPoint({2, 0}), (Vec2{116.5f, 202}));  // pen 115 + 0.5 × (1 + 2)
}

TEST_F(Text, CentredTextIsMiddledAndWidthEqualsMeasure) {
    TextDesc d = text("AB", 50, Anchor::CentreX);
    const Vec2 r = font.drawText(d);
    EXPECT_FLOAT_EQ(r.x, font.measure(d));
    EXPECT_FLOAT_EQ(r.x, 55);
    // CentreX starts the pen half the width, 27.5, to the left of x, and the first glyph then adds
    // its offset of 2.
    EXPECT_FLOAT_EQ(queued()[0].transform.tx, 100 - 27.5f + 2);
    font.batch.layers[0].sprites.clear();
    font.drawText(text("AB", 50, Anchor::Right));
    EXPECT_FLOAT_EQ(queued()[0].transform.tx, 100 - 55 + 2);
}

TEST_F(Text, VerticalAnchorsMoveUpByLines) {
    // Size 20 scales by 0.4, so A's y offset of 5 becomes 2 and a line is 20. Bottom moves the
    // text up one line, Bottom with CentreY one and a half, and CentreY alone half a line.
    font.drawText(text("A", 20, Anchor::Bottom));
    font.drawText(text("A", 20, Anchor::Bottom | Anchor::CentreY));
    font.drawText(text("A", 20, Anchor::CentreY));
    EXPECT_FLOAT_EQ(queued()[0].transform.ty, 200 - 20 + 2);
    EXPECT_FLOAT_EQ(queued()[1].transform.ty, 200 - 30 + 2);
    EXPECT_FLOAT_EQ(queued()[2].transform.ty, 200 - 10 + 2);
}

TEST_F(Text, CharactersWithoutGlyphsDrawNothingAndDoNotAdvance) {
    // Bytes mapped to 0xff queue no sprite and add no advance, and an empty string gives a zero
    // size.
    EXPECT_EQ(font.drawText(text("\x80\xff\xc3")), (Vec2{0, 0}));
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(font.drawText(text("")), (Vec2{0, 0}));
    const Vec2 r = font.drawText(text("A\x80\tB"));
    EXPECT_FLOAT_EQ(r.x, 55);
    EXPECT_FLOAT_EQ(font.measure(text("A\x80\tB")), 55);
    // B follows straight after A's advance of 30, since the 0x80 and tab bytes add nothing, then
    // adds its own offset of 1.
    EXPECT_FLOAT_EQ(queued()[1].transform.tx, 100 + 30 + 1);
}

TEST_F(Text, SpansColourTheirCharactersOnly) {
    TextDesc d = text("ABABABA");
    d.colour = 1;
    // Each span is start, count and colour. Character 0 gets 7 and characters 2 to 4 get 9. A
    // count of 0 colours nothing, so the rest keep colour 1.
    d.spans = {{0, 1, 7}, {2, 3, 9}, {6, 0, 4}};
    font.drawText(d);
    std::vector<std::uint32_t> colours;
    for (const Sprite& s : queued()) colours.push_back(s.colour);
    EXPECT_EQ(colours, (std::vector<std::uint32_t>{7, 1, 9, 9, 9, 1, 1}));
}

TEST_F(Text, TrackingAndFixedAdvance) {
    // Tracking is added before scaling: 0.5 × (30 + 4) = 17. A character with no glyph advances 0,
    // tracking included.
    EXPECT_FLOAT_EQ(font.charAdvance('A', 25, 4), 17);
    EXPECT_FLOAT_EQ(font.charAdvance('\x80', 25, 4), 0);
    font.fixedAdvanceChars.assign(1, 'B');  // (assigning "B" trips a false g++ 12 warning)
    font.fixedAdvance = 40;
    // Characters listed in fixedAdvanceChars take fixedAdvance in place of their glyph's advance,
    // while the others keep their own.
    EXPECT_FLOAT_EQ(font.charAdvance('B', 50, 0), 40);
    EXPECT_FLOAT_EQ(font.charAdvance('A', 50, 0), 30);
}

}  // namespace
