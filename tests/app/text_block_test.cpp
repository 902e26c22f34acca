/*
 * Checks TextBlock from text to pixels' worth of sprites. setText splits a string at every bar
 * into lines, and setLine keeps the string whole as one line. empty() is true only while the block
 * has no lines at all. measure() sizes the widest line and the line count with 16 units of
 * padding, using the comic font loaded without a graphics device. drawBubble and drawPanel queue
 * the bubble's pieces into the main sprite batch and the text into the comic font's own batch, and
 * the fixtures read both back from layer 0.
 */
#include "app/text_block.h"

#include "app/front_end.h"
#include "content/font_descriptor.h"
#include "engine/shaders/shaders.h"
#include "game/world/drawing/sprite_set.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

// N bars give N + 1 lines, so empty pieces survive at either end and between adjacent bars:
// "two||words" gives three lines with an empty middle one, and "" gives one empty line rather than
// none.
TEST(TextBlock, SplitsAtEveryBar) {
    struct Case {
        const char* text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"Those morons are|having a party.", {"Those morons are", "having a party."}},
        {"two||words", {"two", "", "words"}},
        {"ends|", {"ends", ""}},
        {"|", {"", ""}},
    };
    for (const Case& c : cases) {
        TextBlock block;
        block.setText(c.text);
        // Streaming the text labels a failing case with its input.
        EXPECT_EQ(block.lines, c.lines) << c.text;
    }
}

TEST(TextBlock, SetTextReplacesEarlierLines) {
    TextBlock block;
    block.setText("a|b|c");
    block.setText("d");
    EXPECT_EQ(block.lines, Lines{"d"});
}

TEST(TextBlock, SetLineKeepsBars) {
    TextBlock block;
    block.setText("x|y");
    block.setLine("a|b");
    EXPECT_EQ(block.lines, Lines{"a|b"});
}

// A block with one empty line still counts as non-empty, so empty() tests for no lines, not for
// blank text.
TEST(TextBlock, NeverSetOrClearedIsEmptyButOneEmptyLineIsNot) {
    TextBlock block;
    EXPECT_TRUE(block.empty());
    block.setText("");
    EXPECT_FALSE(block.empty());
    block.clear();
    EXPECT_TRUE(block.empty());
}

namespace {
// The comic font's metrics without a graphics device: its atlas image stays empty.
class TextBlockMeasure : public ::testing::Test {
protected:
    // On the fresh record every case starts from.
    TextBlockMeasure() {
        const std::filesystem::path file = std::filesystem::path(BRIMFALL_GAME_DIR) / "font_comic.lz4";
        frontEnd.appContext.comicFont = BitmapFont::load(fontComic, file);
    }
    // Measures one string at size 12 with the same comic font the block uses, so width checks on a
    // block follow the font rather than fixed numbers.
    static float widthOf(const char* text) {
        TextDesc desc;
        desc.text = text;
        desc.size = 12.0f;
        return frontEnd.appContext.comicFont.measure(desc);
    }
};
}  // namespace

TEST_F(TextBlockMeasure, LinesStepBy14Point4) { EXPECT_FLOAT_EQ(textBlockLineStep(), 14.4f); }

TEST_F(TextBlockMeasure, OuterSizeOfTheWidestLineAndEveryLine) {
    TextBlock block;
    // No lines means no size at all, not even the padding.
    EXPECT_EQ(block.measure(), (Vec2{0, 0}));
    block.setText("");
    // One empty line: width is the 16 of padding alone, height one line step plus the same 16.
    EXPECT_FLOAT_EQ(block.measure().x, 16.0f);
    EXPECT_FLOAT_EQ(block.measure().y, 14.4f + 16.0f);
    block.setText("Let's kill them.||Ssssh!");
    // Guards the next check, which only proves that the widest line sets the width if the first
    // line really is the widest.
    EXPECT_GT(widthOf("Let's kill them."), widthOf("Ssssh!"));
    EXPECT_FLOAT_EQ(block.measure().x, widthOf("Let's kill them.") + 16.0f);
    // The empty middle line still takes a step: 3 × 14.4 + 16 = 59.2.
    EXPECT_FLOAT_EQ(block.measure().y, 3 * 14.4f + 16.0f);
}

namespace {
// Records what the blocks queue: the main batch's and the comic font's sprites.
class TextBlockDrawing : public TextBlockMeasure {
protected:
    // Each of the ten zeroed frames fills one bubbleSprites slot, so every bubble piece has a
    // frame to queue; sprites.batch points at the batch that queued() reads.
    void SetUp() override {
        frontEnd.appContext.sprites.init(spriteShader(), {100});
        frontEnd.appContext.comicFont.batch.init(sdfShader(), {100});
        for (std::size_t i = 0; i < pieces.size(); ++i) sprites.bubbleSprites[i] = &pieces[i];
        sprites.batch = &frontEnd.appContext.sprites;
    }
    static const std::vector<Sprite>& queued() { return frontEnd.appContext.sprites.layers[0].sprites; }
    static const std::vector<Sprite>& glyphs() { return frontEnd.appContext.comicFont.batch.layers[0].sprites; }

    std::array<AtlasSprite, 10> pieces{};
    SpriteSet sprites;
};

void expectPiece(const Sprite& sprite, Vec2 position, Vec2 scale, const char* what) {
    EXPECT_NEAR(sprite.transform.tx, position.x, 1e-3f) << what;
    EXPECT_NEAR(sprite.transform.ty, position.y, 1e-3f) << what;
    EXPECT_NEAR(sprite.transform.a, scale.x, 1e-4f) << what;
    EXPECT_NEAR(sprite.transform.d, scale.y, 1e-4f) << what;
    EXPECT_EQ(sprite.sortKey, 33) << what;
    EXPECT_EQ(sprite.anchor, Anchor::Left | Anchor::Top) << what;
}
}  // namespace

// "Hi" at (100, 200) with scale 1 and 0.5: the body runs from x 114 to 165, 51 wide, and its top
// is one line step above 127, at 112.6; the top-left corner sits 24 above that, at 88.6.
TEST_F(TextBlockDrawing, BubbleOfANarrowLineIs51Wide) {
    TextBlock block;
    block.setText("Hi");
    block.drawBubble(sprites, Transform2D(), {100, 200}, 1.0f, 0.5f);
    ASSERT_EQ(queued().size(), 10u);
    const float h = 14.4f;
    const float top = 127.0f - h;
    expectPiece(queued()[0], {114, 127}, {1, 1}, "tail");
    expectPiece(queued()[1], {114, top}, {51.0f / 24, h / 24}, "body");
    expectPiece(queued()[2], {165, 127}, {0, 1}, "bottom edge");
    expectPiece(queued()[5], {90, top - 24}, {1, 1}, "top-left");
    expectPiece(queued()[8], {165, top}, {1, h / 16}, "right edge");
    expectPiece(queued()[9], {165, 127}, {1, 1}, "bottom-right");
    // The 0.5 shows as the 0x7F top byte on every white piece and on the black glyphs alike.
    for (const Sprite& sprite : queued()) EXPECT_EQ(sprite.colour, 0x7FFFFFFFu);
    ASSERT_FALSE(glyphs().empty());
    // The text's sort key is one above the pieces' 33.
    EXPECT_EQ(glyphs().front().sortKey, 34);
    EXPECT_EQ(glyphs().front().colour, 0x7F000000u);
}

TEST_F(TextBlockDrawing, DoubleScaleDoublesOffsetsAndTextButNotThroughTheTransform) {
    TextBlock block;
    block.setText("Hi");
    block.drawBubble(sprites, Transform2D().scaled(3.0f), {10, 100}, 2.0f, 1.0f);
    ASSERT_EQ(queued().size(), 10u);
    // The tail's corner: (10 + 28, 100 - 146) through the transform's scale of 3.
    EXPECT_NEAR(queued()[0].transform.tx, 3 * 38.0f, 1e-3f);
    EXPECT_NEAR(queued()[0].transform.ty, 3 * -46.0f, 1e-3f);
    // The glyph height from a transform scaled by 3 must equal that from the identity transform,
    // so the text takes the bubble's scale argument of 2 but not the transform's scale.
    const float scaledGlyphHeight = glyphs().front().transform.d;
    // Clearing the glyph layer makes front() the second draw's first glyph.
    frontEnd.appContext.comicFont.batch.layers[0].sprites.clear();
    block.drawBubble(sprites, Transform2D(), {10, 100}, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(glyphs().front().transform.d, scaledGlyphHeight);
}

TEST_F(TextBlockDrawing, EmptyBlocksAndMissingPiecesDrawNothing) {
    TextBlock block;
    block.drawBubble(sprites, Transform2D(), {0, 0}, 1.0f, 1.0f);
    block.drawPanel(sprites, Transform2D(), {0, 0}, 1.0f, 1.0f);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(glyphs().empty());
    // With every bubble slot emptied the pieces are left out, yet the text still draws, one glyph
    // per letter.
    sprites.bubbleSprites = {};
    block.setText("a||b");
    block.drawBubble(sprites, Transform2D(), {0, 0}, 1.0f, 1.0f);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(glyphs().size(), 2u);  // the empty middle line draws nothing
}

TEST_F(TextBlockDrawing, PanelLinesStartInsideTheBorder) {
    TextBlock block;
    block.setText("a|b");
    block.drawPanel(sprites, Transform2D(), {20, 70}, 1.0f, 1.0f);
    ASSERT_EQ(glyphs().size(), 2u);
    // Panel text goes under key 49, and the first line lies above the second, with ty growing down
    // the lines.
    EXPECT_EQ(glyphs()[0].sortKey, 49);
    EXPECT_LT(glyphs()[0].transform.ty, glyphs()[1].transform.ty);
}
