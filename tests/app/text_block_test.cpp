#include "app/text_block.h"

#include "app/app_statics.h"
#include "content/font_descriptor.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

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
    static void SetUpTestSuite() {
        appContext.comicFont = BitmapFont::load(fontComic, std::filesystem::path(BRIMFALL_GAME_DIR) / "font_comic.lz4");
    }
    static float widthOf(const char* text) {
        TextDesc desc;
        desc.text = text;
        desc.size = 12.0f;
        return appContext.comicFont.measure(desc);
    }
};
}  // namespace

TEST_F(TextBlockMeasure, LinesStepBy14Point4) { EXPECT_FLOAT_EQ(textBlockLineStep(), 14.4f); }

TEST_F(TextBlockMeasure, OuterSizeOfTheWidestLineAndEveryLine) {
    TextBlock block;
    EXPECT_EQ(block.measure(), (Vec2{0, 0}));
    block.setText("");
    EXPECT_FLOAT_EQ(block.measure().x, 16.0f);
    EXPECT_FLOAT_EQ(block.measure().y, 14.4f + 16.0f);
    block.setText("Let's kill them.||Ssssh!");
    EXPECT_GT(widthOf("Let's kill them."), widthOf("Ssssh!"));
    EXPECT_FLOAT_EQ(block.measure().x, widthOf("Let's kill them.") + 16.0f);
    EXPECT_FLOAT_EQ(block.measure().y, 3 * 14.4f + 16.0f);
}
