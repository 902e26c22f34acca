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
    // On the fresh record every case starts from.
    HeadlessFrontEnd() {
        const std::filesystem::path game = BRIMFALL_GAME_DIR;
        AppContext& context = frontEnd.appContext;
        context.dinFont = BitmapFont::load(fontDin, game / "font_din.lz4");
        context.comicFont = BitmapFont::load(fontComic, game / "font_comic.lz4");
        for (SpriteBatch* batch : {&context.sprites, &context.dinFont.batch, &context.comicFont.batch})
            batch->init(spriteShader(), {100});
        SpriteSet& sprites = frontEnd.spriteSet;
        sprites.assignNamedSprites();
        sprites.batch = &context.sprites;
        sprites.hudFont = &context.comicFont;
        context.screen.update({800.0f, 600.0f}, 1.0f, {});
        sprites.viewSize = context.screen.viewSize;
        createPlayCameraModes();
        Screens& screens = frontEnd.screens;
        screens.mainMenu = MainMenuScreen(findMenuLayout("mainmenu02"));
        screens.creditsScreen.build();
        screens.campaignMap.setSprites();
        setupClock();
        Clock::tick();
        context.saveDatabase.open(folder.path / "Progress.db");
        screens.campaignMap.build(*findCampaign("brimfall"), frontEnd.session.campaignProgress);
        frontEnd.session.gameState = frontEnd.session.previousState = GameState::MainMenu;
    }

    // One frame with these events; they are gone afterwards.
    void frame(std::vector<InputEvent> events = {}) {
        frontEnd.appContext.input.events = std::move(events);
        appFrame();
    }

    TemporaryFolder folder;
    FrontEndSounds sounds;
};

// The player lets go of a key or button: it is no longer held, and its release is the
// event of one frame.
inline void letGo(const InputEvent& release) {
    Input& input = frontEnd.appContext.input;
    if (release.type == InputEventType::KeyUp) input.keysDown[static_cast<std::size_t>(release.key)] = 0;
    else input.buttons &= static_cast<std::uint8_t>(~release.button);
    input.events = {release};
    appFrame();
}

// The player lets go, in a frame of play, of a key or button held as play started;
// the grenades that release throws, with 3 to throw.
inline int grenadesThrownByRelease(const InputEvent& release) {
    World& world = frontEnd.session.playWorld;
    world.grenades = 3;
    letGo(release);
    return 3 - world.grenades;
}
