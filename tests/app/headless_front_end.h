// The front end as start-up leaves it, run without a window: both fonts with their
// real metrics, the sprite set, the camera modes, the screens, a save file of the
// test's own and the mixer with the test's sounds. A frame is the real appFrame
// with the given input events; the graphics calls do nothing.
#pragma once

#include "app/app_callbacks.h"
#include "app/app_statics.h"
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
        appContext.dinFont = BitmapFont::load(fontDin, game / "font_din.lz4");
        appContext.comicFont = BitmapFont::load(fontComic, game / "font_comic.lz4");
        spriteSet.assignNamedSprites();
        spriteSet.batch = &appContext.sprites;
        spriteSet.hudFont = &appContext.comicFont;
        appContext.screen.update({800.0f, 600.0f}, 1.0f, {});
        spriteSet.viewSize = appContext.screen.viewSize;
        if (cameraRig.modes.empty()) createPlayCameraModes();
        mainMenu = MainMenuScreen(findMenuLayout("mainmenu02"));
        creditsScreen.build();
        campaignMap.setSprites();
    }

    HeadlessFrontEnd() {
        for (SpriteBatch* batch : {&appContext.sprites, &appContext.dinFont.batch, &appContext.comicFont.batch}) {
            batch->layers.clear();
            batch->init(spriteShader(), {100});
        }
        setupClock();
        Clock::tick();
        appContext.saveDatabase.open(folder.path / "Progress.db");
        appContext.input = Input();
        appContext.pointer = PointerCapture();
        roster.records.clear();
        campaignProgress.levels.clear();
        campaignMap.build(*findCampaign("brimfall"), campaignProgress);
        launchOptions = LaunchOptions();
        gameState = previousState = GameState::MainMenu;
        currentEntry = pendingEntry = nullptr;
        pendingLevelIndex = -1;
        testMode = waitForButtonRelease = false;
        pauseMenu.question.clear();
    }

    // One frame with these events; they are gone afterwards.
    void frame(std::vector<InputEvent> events = {}) {
        appContext.input.events = std::move(events);
        appFrame();
    }

    TemporaryFolder folder;
    FrontEndSounds sounds;
};
