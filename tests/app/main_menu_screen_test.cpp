#include "app/main_menu_screen.h"

#include "content/atlas.h"
#include "content/menu_layouts.h"
#include "tests/app/input_events.h"
#include "tests/app/screen_drawing.h"

namespace {
class MainMenuDrawing : public ScreenDrawing {
protected:
    MainMenuScreen menu{findMenuLayout("mainmenu02")};
    Input input;
    PointerCapture capture;

    MainMenuChoice update(Vec2 screen, Vec2 pointer, std::vector<InputEvent> events = {}) {
        frontEnd.appContext.sprites.layers[0].sprites.clear();
        input.pointer = pointer;
        input.events = std::move(events);
        return menu.update(screen, input, capture);
    }
    // The sprite of that picture, which must have been drawn.
    static Sprite drawn(int atlasIndex) {
        for (const Sprite& s : frontEnd.appContext.sprites.layers[0].sprites)
            if (s.frame == &atlasSprites[atlasIndex]) return s;
        ADD_FAILURE() << "picture " << atlasIndex << " not drawn";
        return {};
    }
};
}  // namespace

// The rows lie at 142, 201 and 260 and the filler at 319, with the layout or without it;
// each label is 1.5625 of its width wide and a row high, its strips reach the screen's edges.
TEST_F(MainMenuDrawing, TheItemsAreLaidOutInRows) {
    for (const MenuLayout* layout : {findMenuLayout("mainmenu02"), static_cast<const MenuLayout*>(nullptr)}) {
        menu = MainMenuScreen(layout);
        EXPECT_FLOAT_EQ(menu.firstRowY(), 142.0f);
        update({800, 600}, {-10, -10});
        const Sprite title = drawn(360), filler = drawn(361), start = drawn(362), credits = drawn(364);
        const Sprite quit = drawn(366);
        EXPECT_EQ(title.transform, Transform2D::fromScale(1.5625f, 1.5625f));
        EXPECT_FLOAT_EQ(filler.transform.ty, 319.0f);
        EXPECT_NEAR(filler.transform.d * 16.0f, 484.8f, 0.001f);
        EXPECT_EQ(start.transform, Transform2D::fromTranslationScale(275.0f, 142.0f, 1.5625f, 59.0f / 38.0f));
        EXPECT_EQ(credits.transform, Transform2D::fromTranslationScale(301.5625f, 201.0f, 1.5625f, 59.0f / 38.0f));
        EXPECT_FLOAT_EQ(quit.transform.ty, 260.0f);
        EXPECT_EQ(start.sortKey, 47);
        EXPECT_EQ(title.sortKey, 46);
        EXPECT_EQ(start.anchor, Anchor::Left | Anchor::Top);
    }
    const MainMenuRow& row0 = menu.rows[0];
    EXPECT_FLOAT_EQ(row0.leftStrip.scaleX * 4.0f, 276.0f);
    EXPECT_FLOAT_EQ(row0.rightStrip.offsetX, 527.125f);
    EXPECT_FLOAT_EQ(row0.rightStrip.offsetX + row0.rightStrip.scaleX * 4.0f, 800.0f);
    EXPECT_FLOAT_EQ(menu.rows[2].leftStrip.scaleX * 4.0f, 302.5625f);
    EXPECT_FLOAT_EQ(menu.rows[2].rightStrip.offsetX, 497.4375f);
}

TEST_F(MainMenuDrawing, ThePointerPicksTheRowUnderIt) {
    struct Case {
        Vec2 pointer;
        int row;
    };
    const Case cases[] = {{{0, 142}, 0},     {{799.9f, 200.9f}, 0}, {{400, 201}, 1}, {{400, 318.9f}, 2},
                          {{400, 319}, -1},  {{800, 150}, -1},      {{-0.1f, 150}, -1}, {{400, 141.9f}, -1}};
    for (const Case& c : cases) {
        update({800, 600}, c.pointer);
        EXPECT_EQ(menu.hovered, c.row) << c.pointer.x << ", " << c.pointer.y;
    }
    update({800, 600}, {400, 220});
    EXPECT_EQ(frontEnd.appContext.sprites.layers[0].sprites.size(), 11u);
    drawn(365);  // Credits highlighted, with its highlighted strips
    drawn(373);
}

// A wider screen has bars left and right: the menu, its hit test and its widgets
// move with the virtual screen and scale with it.
TEST_F(MainMenuDrawing, AWideScreenCentresTheMenu) {
    update({1000, 600}, {150, 150});
    EXPECT_EQ(menu.hovered, 0);
    EXPECT_FLOAT_EQ(drawn(360).transform.tx, 100.0f);
    EXPECT_EQ(update({1000, 600}, {}, click({120, 250})), MainMenuChoice::Credits);

    update({1600, 1200}, {800, 500});
    EXPECT_EQ(menu.hovered, 1) << "virtual (400, 250)";
    EXPECT_EQ(drawn(365).transform, Transform2D::fromTranslationScale(603.125f, 402.0f, 3.125f, 59.0f / 19.0f));
}

TEST_F(MainMenuDrawing, AScreenWithoutAreaDrawsAndChoosesNothing) {
    EXPECT_EQ(update({0, 600}, {400, 150}, click({400, 150})), MainMenuChoice::None);
    EXPECT_TRUE(frontEnd.appContext.sprites.layers[0].sprites.empty());
}

// A click chooses its row; Enter chooses the row the pointer made hot.
TEST_F(MainMenuDrawing, ClicksAndEnterChoose) {
    EXPECT_EQ(update({800, 600}, {}, click({400, 150})), MainMenuChoice::Start);
    EXPECT_EQ(update({800, 600}, {}, click({400, 300})), MainMenuChoice::Quit);
    update({800, 600}, {400, 230}, {mouseMove({400, 230})});
    EXPECT_EQ(update({800, 600}, {400, 230}, {keyDown(KeyCode::Return)}), MainMenuChoice::Credits);
    menu.reset(capture);
    EXPECT_EQ(capture.hot, 0u);
    EXPECT_EQ(menu.previousHovered, -1);
}
