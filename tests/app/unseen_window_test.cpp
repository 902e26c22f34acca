#include "tests/app/headless_front_end.h"
#include "tests/app/small_level.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
AppEvent windowEvent(AppEventType type, AppKey key = AppKey::Invalid, AppMouseButton button = AppMouseButton::Left) {
    AppEvent event;
    event.type = type;
    event.key = key;
    event.button = button;
    return event;
}

// The window layer's events through the front end's event callback, and its sound
// through the audio output, as the device's thread pulls it.
class UnseenWindow : public HeadlessFrontEnd {
protected:
    UnseenWindow() { frontEnd.appContext.audioOutput.setRoot(&frontEnd.appContext.mixer.master); }
    ~UnseenWindow() override { frontEnd.appContext.audioOutput.setRoot(nullptr); }

    static void send(std::initializer_list<AppEvent> events) {
        for (const AppEvent& event : events) appEvent(event);
    }

    // The loudest value the output gives in that many seconds.
    static float hear(double seconds) {
        std::vector<float> out(2 * 1024);
        float loudest = 0.0f;
        for (double t = 0.0; t < seconds; t += 1024.0 / 44100.0) {
            frontEnd.appContext.audioOutput.render(out.data(), 1024);
            for (float value : out) loudest = std::max(loudest, std::abs(value));
        }
        return loudest;
    }
};
}  // namespace

// The soldier walked and fired with a grenade ready when the window went. As the
// window system reports it, the focus left first, letting go of space before the
// window was reported hidden, and no other release came: an unmapped window gets
// none. A space press sent to the unseen window came too. Shown again, the soldier
// stands, holds his fire and throws nothing.
TEST_F(UnseenWindow, NothingHeldOrDoneMeanwhileActsWhenItShowsAgain) {
    frontEnd.session.currentLevel = smallLevel("grass-2-06.xml", 1, false);
    loadCurrentLevel();
    World& world = frontEnd.session.playWorld;
    world.grenades = 3;
    frontEnd.session.gameState = frontEnd.session.previousState = GameState::Play;
    frame();  // the soldier takes control
    send({windowEvent(AppEventType::KeyDown, AppKey::D), windowEvent(AppEventType::MouseDown),
          windowEvent(AppEventType::KeyDown, AppKey::Space)});
    appFrame();
    ASSERT_TRUE(frontEnd.session.playerControl.moving);
    ASSERT_TRUE(world.controller.isFiring());

    send({windowEvent(AppEventType::KeyUp, AppKey::Space), windowEvent(AppEventType::Suspended),
          windowEvent(AppEventType::KeyDown, AppKey::Space), windowEvent(AppEventType::KeyUp, AppKey::Space),
          windowEvent(AppEventType::Resumed)});
    appFrame();
    EXPECT_EQ(world.grenades, 3);
    EXPECT_FALSE(frontEnd.session.playerControl.moving);
    EXPECT_FALSE(world.controller.isFiring());
}

// A menu row pressed when the window went gets no release; shown again, a click on
// a row handled before it is that row's.
TEST_F(UnseenWindow, AMenuRowPressedWhenItWentKeepsNoHoldOnThePointer) {
    auto at = [](AppEventType type, int row) {
        AppEvent event = windowEvent(type);
        event.mouseX = 400.0f;
        event.mouseY = 142.0f + 59.0f * static_cast<float>(row) + 29.5f;
        return event;
    };
    frame();
    send({at(AppEventType::MouseMove, 1), at(AppEventType::MouseDown, 1)});
    appFrame();
    send({windowEvent(AppEventType::Suspended), windowEvent(AppEventType::Resumed)});
    appFrame();
    send({at(AppEventType::MouseMove, 0), at(AppEventType::MouseDown, 0), at(AppEventType::MouseUp, 0)});
    appFrame();
    EXPECT_EQ(frontEnd.session.gameState, GameState::Map);
}

// Unseen, the sound stands still with the world: the game's loops hold, and so does
// the music in the middle of its fade to the next screen's tune. Shown again, both go
// on from where they were, and the tune follows the fade.
TEST_F(UnseenWindow, TheSoundHoldsUntilItShowsAgain) {
    Mixer& mixer = frontEnd.appContext.mixer;
    frame();  // the menu's theme
    const VoiceHandle loop = mixer.game.play(FrontEndSounds::indexOf(1075), {}, VoiceFlags{1, 0, 0});
    hear(0.5);
    frontEnd.session.gameState = GameState::Briefing;
    frame();
    hear(0.2);
    const VoiceHandle theme = frontEnd.appContext.music.current.voice;
    const float fadedTo = mixer.music.voiceVolume(theme);
    ASSERT_LT(fadedTo, -6.1f) << "the theme fades";
    const double loopAt = mixer.game.voices[loop.slot].position;

    send({windowEvent(AppEventType::Suspended)});
    EXPECT_EQ(hear(2.0), 0.0f);
    EXPECT_EQ(mixer.game.voices[loop.slot].position, loopAt);
    EXPECT_EQ(mixer.music.voiceVolume(theme), fadedTo);

    send({windowEvent(AppEventType::Resumed)});
    EXPECT_GT(hear(1.0), 0.0f);
    EXPECT_NE(mixer.game.voices[loop.slot].position, loopAt);
    frame();
    EXPECT_EQ(FrontEndSounds::playing(mixer.music), std::vector<std::uint32_t>{FrontEndSounds::indexOf(1179)});
}
