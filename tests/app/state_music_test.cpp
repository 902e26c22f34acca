/*
 * Follows the music and interface buses of the headless front end through the game's states. Each
 * check reads which bank indices a bus is playing and, for one index, the volume ramp of its live
 * voice. FrontEndSounds::render advances the mixer by the given time, so fades can finish between
 * frames before the next frame chooses a tune.
 */
#include "tests/app/headless_front_end.h"
#include "tests/app/small_level.h"

namespace {
using StateMusic = HeadlessFrontEnd;

std::uint32_t track(SoundId id) { return FrontEndSounds::indexOf(id); }

std::vector<std::uint32_t> music() { return FrontEndSounds::playing(frontEnd.appContext.mixer.music); }

// The ramp of the first live voice, one with a nonzero generation, that plays this bank entry; a
// default Ramp when none does.
Ramp volumeOf(std::uint32_t bankIndex) {
    for (const Voice& voice : frontEnd.appContext.mixer.music.voices)
        if (voice.generation.load() != 0 && voice.bankIndex.load() == bankIndex) return voice.volume.load();
    return {};
}
}  // namespace

// The menus share the looping theme; the briefing's tune waits for it to fade; play
// and the pause are silent; a won level and the mission summary play their tunes once.
TEST_F(StateMusic, TheMusicFollowsTheStateWithItsFades) {
    frame();
    EXPECT_EQ(music(), std::vector<std::uint32_t>{track(1180)});
    FrontEndSounds::render(0.1);
    EXPECT_NEAR(volumeOf(track(1180)).value, -6.02f, 0.01f);
    // The theme's voice handle is kept to show that the map goes on with the same voice and does
    // not restart it.
    const VoiceHandle theme = frontEnd.appContext.music.current.voice;

    frame(click({400.0f, 171.5f}));  // Start: the map keeps the theme
    ASSERT_EQ(frontEnd.session.gameState, GameState::Map);
    frame();
    EXPECT_EQ(frontEnd.appContext.music.current.voice, theme);

    frontEnd.session.currentLevel = smallLevel("grass-2-06.xml", 1, false);
    loadCurrentLevel();
    frontEnd.session.gameState = GameState::Briefing;
    frame();
    EXPECT_EQ(music(), std::vector<std::uint32_t>{track(1180)}) << "the theme fades first";
    EXPECT_FLOAT_EQ(volumeOf(track(1180)).target, -60.0f);
    // Rendering 1.0 lets the fade reach its -60 target, after which the next frame starts the
    // briefing's tune.
    FrontEndSounds::render(1.0);
    frame();
    EXPECT_EQ(music(), std::vector<std::uint32_t>{track(1179)});

    frame({keyDown(KeyCode::Space)});
    ASSERT_EQ(frontEnd.session.gameState, GameState::Play);
    frame();
    EXPECT_TRUE(music().empty()) << "play stops the music at once";

    frame({keyDown(KeyCode::Escape)});
    ASSERT_EQ(frontEnd.session.gameState, GameState::Paused);
    EXPECT_TRUE(frontEnd.appContext.mixer.music.skip.load());
    // N answers the pause menu and resumes play; the level is then marked completed so the next
    // frame gives the won tune.
    frame({keyDown(KeyCode::N)});
    frontEnd.session.playWorld.setState(LevelState::Completed);
    frame();
    EXPECT_EQ(music(), std::vector<std::uint32_t>{track(1178)}) << "the won level's tune";
    // The won tune's voice has no loop flag, so it plays once.
    EXPECT_EQ(frontEnd.appContext.mixer.music.voiceFlag(frontEnd.appContext.music.current.voice, VoiceFlag::Loop), 0);

    FrontEndSounds::render(0.1);
    // won is set to false so that the summary picks the lost mission's tune.
    frontEnd.screens.missionEndScreen.won = false;
    frontEnd.session.gameState = GameState::MissionEnd;
    frame();
    EXPECT_FLOAT_EQ(volumeOf(track(1178)).target, -60.0f) << "the won tune fades";
    FrontEndSounds::render(1.0);
    frame();
    EXPECT_EQ(music(), std::vector<std::uint32_t>{track(1177)}) << "the lost mission's tune";
}

// The pointer on a row sounds once per entry; choosing Start or Credits clicks, Quit does not.
TEST_F(StateMusic, TheMenuSoundsOnHoverAndClick) {
    const auto uiSounds = [] { return FrontEndSounds::playing(frontEnd.appContext.mixer.ui); };
    // The pointer rests on row 0 for two frames, and the hover sound must play only once although
    // the pointer stays.
    frontEnd.appContext.input.pointer = {400.0f, 171.5f};
    frame();
    frame();
    EXPECT_EQ(uiSounds(), std::vector<std::uint32_t>{track(1075)});
    for (const Voice& voice : frontEnd.appContext.mixer.ui.voices) {
        if (voice.generation.load() == 0) continue;
        EXPECT_FLOAT_EQ(voice.volume.load().value, -4.43697f);
    }
    frontEnd.appContext.input.pointer = {400.0f, 230.5f};
    frame(click(frontEnd.appContext.input.pointer));
    EXPECT_EQ(frontEnd.session.gameState, GameState::Credits);
    const std::vector<std::uint32_t> sounds = uiSounds();
    // Moving onto row 1 adds a second hover sound before the click's one.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), track(1075)), 2) << "the Credits row entered";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), track(1076)), 1) << "and chosen";
}
