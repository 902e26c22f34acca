/*
 * Chooses each frame's music from the game state and hands the request to the music player, then
 * updates the player. Menu, map and credits share the menu theme. Briefing, won levels, mission
 * ends and the campaign's end play their tunes through once(). Every other state stops the music.
 */
#include "app/state_music.h"

#include "app/front_end.h"
#include "app/game_state.h"

namespace {
constexpr std::int32_t lostTune = 1177;
constexpr std::int32_t wonTune = 1178;
constexpr std::int32_t briefingTune = 1179;
constexpr std::int32_t menuTheme = 1180;
constexpr float musicVolume = 0.5f;

// Asks with a last field of 0, where the menu theme passes 1.
void once(std::int32_t id) { frontEnd.appContext.music.play({id, musicVolume, 0}); }

bool levelWon() {
    const LevelState state = frontEnd.session.playWorld.state;
    return state == LevelState::Completed || state == LevelState::CutsceneCompleted;
}
}  // namespace

void playStateMusic() {
    MusicPlayer& music = frontEnd.appContext.music;
    switch (frontEnd.session.gameState) {
    case GameState::MainMenu:
    case GameState::Map:
    case GameState::Credits: music.play({menuTheme, musicVolume, 1}); break;
    case GameState::Play:
        // A level in play has music only when it is completed or its cutscene completed; otherwise
        // play is silent.
        if (levelWon()) once(wonTune);
        else music.stop();
        break;
    case GameState::CampaignComplete: once(wonTune); break;
    case GameState::Briefing: once(briefingTune); break;
    // The summary screen's won flag picks between the won and lost tunes.
    case GameState::MissionEnd: once(frontEnd.screens.missionEndScreen.won ? wonTune : lostTune); break;
    default: music.stop(); break;
    }
    // Runs each frame after whichever request the switch made.
    music.update();
}
