#include "app/pause_menu.h"

#include "tests/app/screen_drawing.h"

using PauseMenuDrawing = ScreenDrawing;

TEST(PauseMenu, Answers) {
    PauseMenu menu;
    EXPECT_EQ(menu.answer(false, false), 0);
    EXPECT_EQ(menu.answer(true, false), 1);
    EXPECT_EQ(menu.answer(false, true), 2);
    EXPECT_EQ(menu.answer(true, true), 1) << "both keys abort";
}

TEST_F(PauseMenuDrawing, NothingBeforeTheFirstPause) {
    PauseMenu menu;
    menu.draw(frontEnd.spriteSet, {800, 600});
    EXPECT_TRUE(frontEnd.appContext.sprites.layers[0].sprites.empty());
    EXPECT_TRUE(glyphs().empty());
}

// The question's panel lies above the middle; the help panel 16 units under it,
// centred on its own width, with the actions in a column right of the widest key.
TEST_F(PauseMenuDrawing, TheQuestionAndTheControls) {
    PauseMenu menu;
    menu.open();
    ASSERT_EQ(menu.question.lines, (std::vector<std::string>{"ABORT MISSION?", "Y / N"}));
    menu.draw(frontEnd.spriteSet, {800, 600});
    const Vec2 question = menu.question.measure();
    const std::vector<Sprite> panels = sprites(48);
    ASSERT_EQ(panels.size(), 18u);
    const float top = (600.0f - question.y) / 2.6f;
    EXPECT_FLOAT_EQ(panels[4].transform.ty, top) << "the question's top-left corner";
    EXPECT_FLOAT_EQ(panels[4].transform.tx, (800.0f - question.x) / 2.0f);
    const Sprite helpCorner = panels[13];
    EXPECT_FLOAT_EQ(helpCorner.transform.ty, top + question.y + 16.0f);
    const float helpRight = panels[15].transform.tx + 8.0f;
    EXPECT_NEAR(helpCorner.transform.tx + helpRight, 800.0f, 0.01f) << "centred";

    // Keys start 8 units inside the panel; "MOVE" starts 12 units right of the widest key.
    const float keyWidth = textWidth("WASD OR ARROWS");
    float moveX = 0.0f;
    for (const Sprite& glyph : glyphs())
        if (glyph.transform.ty < helpCorner.transform.ty + 8.0f + 12.0f && glyph.transform.tx > moveX &&
            glyph.transform.ty > helpCorner.transform.ty)
            moveX = glyph.transform.tx;
    EXPECT_GT(moveX, helpCorner.transform.tx + 8.0f + keyWidth + 12.0f - 1.0f);
    for (const Sprite& glyph : glyphs()) EXPECT_EQ(glyph.colour, 0xFF000000u);
}
