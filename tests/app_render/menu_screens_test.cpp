/*
 * Draws the main menu, the pause menu and the credits through the front end window and judges the
 * pictures by colour. The fixture fixes the clock at 80 s, builds the main menu from its layout
 * and the credits, and creates the play camera modes. count() tallies the pixels in a box that
 * pass a colour test, and the tests compare such counts or whole boxes between frames.
 */
#include "app/front_end.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "app/screen_states.h"
#include "content/menu_layouts.h"
#include "engine/platform.h"
#include "tests/app/small_level.h"
#include "tests/app_render/front_end_window.h"

#include <gtest/gtest.h>

namespace {
// Bright yellow: the title's letters.
bool yellow(Rgba p) { return p.r > 180 && p.g > 150 && p.b < 110; }

// All three channels above 200.
bool white(Rgba p) { return p.r > 200 && p.g > 200 && p.b > 200; }

// Adds each test result as 0 or 1 over the box's rows and columns.
template <class Test>
int count(const std::vector<Rgba>& pixels, int width, Rect box, Test test) {
    int n = 0;
    for (int y = int(box.y); y < int(box.y + box.h); ++y)
        for (int x = int(box.x); x < int(box.x + box.w); ++x) n += test(pixels[std::size_t(y) * width + x]);
    return n;
}

class MenuScreens : public FrontEndWindow {
protected:
    MenuScreens() {
        Clock::now = 80.0;
        frontEnd.screens.mainMenu = MainMenuScreen(findMenuLayout("mainmenu02"));
        frontEnd.screens.creditsScreen.build();
        createPlayCameraModes();
    }
};
}  // namespace

// The banner across the top and the three rows; the row under the pointer lights up.
TEST_F(MenuScreens, TheMainMenu) {
    frontEnd.session.gameState = GameState::MainMenu;
    // y 171 lies in the Start row, which spans 142 to 201 at 59 per row.
    frontEnd.appContext.input.pointer = {400, 171};
    const std::vector<Rgba> onStart = frame(mainMenuStep);
    save(onStart, "main_menu");
    EXPECT_GT(count(onStart, width, {150, 20, 500, 110}, yellow), 5000) << "the title's letters";
    EXPECT_GT(count(onStart, width, {300, 150, 200, 45}, [](Rgba p) { return p.r > 150 && p.g > 150; }), 500)
        << "Start";
    // y 290 lies in the row spanning 260 to 319, the Quit row.
    frontEnd.appContext.input.pointer = {400, 290};
    const std::vector<Rgba> onQuit = frame(mainMenuStep);
    EXPECT_GT(differingPixels(onStart, onQuit, {0, 142, 800, 59}), 10000) << "Start no longer lit";
    EXPECT_GT(differingPixels(onStart, onQuit, {0, 260, 800, 59}), 10000) << "Quit lit";
    // Under 2000 differing pixels allows for small changes while the banner stays put.
    EXPECT_LT(differingPixels(onStart, onQuit, {0, 0, 800, 130}), 2000) << "the banner stays";
}

// The question and the controls over the frozen level.
TEST_F(MenuScreens, ThePauseMenu) {
    frontEnd.session.currentLevel = smallLevel("grass-2-01.xml", 2, false);
    loadCurrentLevel();
    frontEnd.camera.cameraRig.applyTo(frontEnd.appContext.view);
    frontEnd.screens.pauseMenu.open();
    frontEnd.session.gameState = GameState::Paused;
    const std::vector<Rgba> paused = frame(pausedStep);
    save(paused, "pause");
    const Vec2 question = frontEnd.screens.pauseMenu.question.measure();
    // The question sits above the centre: with a height of 40 its top is (600 − 40) / 2.6 ≈ 215.4;
    // the panel sample keeps 4 pixels in from each edge.
    const float top = (600.0f - question.y) / 2.6f;
    const Rgba panel = mean(paused, {400 - question.x / 2 + 4, top + 4, question.x - 8, question.y - 8});
    EXPECT_GT(panel.r, 170) << "the question's light panel";
    // The controls' sample starts 30 below the question.
    const Rgba help = mean(paused, {300, top + question.y + 30, 200, 80});
    EXPECT_GT(help.r, 160) << "the controls' panel";
    const Rgba edge = mean(paused, {0, 0, 120, 600});
    EXPECT_GT(edge.g, edge.r) << "the level's grass around it";
}

// Fourteen seconds in, the picture has risen 364 units over black and the first line follows it.
TEST_F(MenuScreens, TheCredits) {
    // Starting the credits 14 s ago puts the scroll where the picture and the first line are on
    // screen.
    frontEnd.screens.creditsScreen.startTime = static_cast<float>(Clock::now) - 14.0f;
    frontEnd.session.gameState = GameState::Credits;
    const std::vector<Rgba> credits = frame(creditsStep);
    save(credits, "credits");
    EXPECT_EQ(at(credits, 5, 5), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(at(credits, 5, 595), (Rgba{0, 0, 0, 255}));
    // Rows 0 to 225 must be pure black in every channel.
    EXPECT_EQ(count(credits, width, {0, 0, 800, 226}, [](Rgba p) { return p.r + p.g + p.b > 0; }), 0)
        << "nothing above the picture";
    EXPECT_GT(count(credits, width, {144, 236, 512, 256}, yellow), 2000) << "the picture";
    EXPECT_GT(count(credits, width, {200, 534, 400, 42}, white), 300) << "the first line";
}
