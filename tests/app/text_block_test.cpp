#include "app/text_block.h"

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
