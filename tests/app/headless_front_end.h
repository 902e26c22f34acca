// The front end as start-up leaves it, run without a window: both fonts with their
// real metrics, the sprite set, the camera modes, the screens, a save file of the
// test's own and the mixer with the test's sounds. A frame is the real appFrame
// with the given input events; the graphics calls do nothing.
#pragma once

#include "app/app_callbacks.h"
#include "app/front_end.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "content/font_descriptor.h"
#include "content/menu_layouts.h"
#include "engine/platform.h"
#include "engine/shaders/shaders.h"
#include "tests/app/front_end_sounds.h"
#include "tests/app/input_events.h"
#include "tests/app/save_file.h"

#include <gtest/gtest.h>

class HeadlessFrontEnd : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path game = BRIMFALL_GAME_DIR;
        frontEnd.appContext.dinFont = BitmapFont::load(fontDin, game / "font_din.lz4");
        frontEnd.appContext.comicFont = BitmapFont::load(fontComic, game / "font_comic.lz4");
        frontEnd.spriteSet.assignNamedSprites();
        frontEnd.spriteSet.batch = &frontEnd.appContext.sprites;
        frontEnd.spriteSet.hudFont = &frontEnd.appContext.comicFont;
        frontEnd.appContext.screen.update({800.0f, 600.0f}, 1.0f, {});
        frontEnd.spriteSet.viewSize = frontEnd.appContext.screen.viewSize;
        if (frontEnd.camera.cameraRig.modes.empty()) createPlayCameraModes();
        frontEnd.screens.mainMenu = MainMenuScreen(findMenuLayout("mainmenu02"));
        frontEnd.screens.creditsScreen.build();
        frontEnd.screens.campaignMap.setSprites();
    }

    HeadlessFrontEnd() {
        AppContext& context = frontEnd.appContext;
        for (SpriteBatch* batch : {&context.sprites, &context.dinFont.batch, &context.comicFont.batch}) {
            batch->layers.clear();
            batch->init(spriteShader(), {100});
        }
        setupClock();
        Clock::tick();
        frontEnd.appContext.saveDatabase.open(folder.path / "Progress.db");
        frontEnd.appContext.input = Input();
        frontEnd.appContext.pointer = PointerCapture();
        frontEnd.session.roster.records.clear();
        frontEnd.session.campaignProgress.levels.clear();
        frontEnd.screens.campaignMap.build(*findCampaign("brimfall"), frontEnd.session.campaignProgress);
        frontEnd.launchOptions = LaunchOptions();
        frontEnd.session.gameState = frontEnd.session.previousState = GameState::MainMenu;
        frontEnd.session.currentEntry = frontEnd.session.pendingEntry = nullptr;
        frontEnd.session.pendingLevelIndex = -1;
        frontEnd.session.testMode = frontEnd.session.waitForButtonRelease = false;
        frontEnd.screens.pauseMenu.question.clear();
    }

    // One frame with these events; they are gone afterwards.
    void frame(std::vector<InputEvent> events = {}) {
        frontEnd.appContext.input.events = std::move(events);
        appFrame();
    }

    TemporaryFolder folder;
    FrontEndSounds sounds;
};
