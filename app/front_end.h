// The front end's whole state: one record, `frontEnd`, built before the entry point
// and destroyed at exit. Graphics and audio resources inside it are made by appInit
// and released by appCleanup; the record itself only holds them.
#pragma once

#include "app/app_context.h"
#include "app/briefing_screen.h"
#include "app/campaign_complete_screen.h"
#include "app/campaign_map.h"
#include "app/campaign_progress.h"
#include "app/credits_screen.h"
#include "app/game_state.h"
#include "app/launch_options.h"
#include "app/main_menu_screen.h"
#include "app/menu_backdrop.h"
#include "app/mission_end_screen.h"
#include "app/pause_menu.h"
#include "app/roster.h"
#include "app/text_block.h"
#include "engine/held_over_input.h"
#include "engine/sound_bank.h"
#include "engine/video_capture.h"
#include "game/world/core/player_control.h"
#include "game/world/core/world.h"
#include "game/world/core/world_services.h"
#include "game/world/drawing/camera_rig.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"

#include <filesystem>
#include <string>

// The level or headquarters scene in play, the squad and the campaign's progress,
// and which screen is up.
struct PlaySession {
    explicit PlaySession(AppContext& context) : gameVoices(context.mixer.game), roster(context.nextRecruitId) {}

    GameState gameState = GameState::Play;
    int pendingLevelIndex = -1;  // the level an opening scene plays before; -1 for none
    World playWorld;
    MixerVoices gameVoices;  // the mixer's "game" bus, which a new level silences
    Roster roster;
    // The squad, counter and save id as the save file held them when this run last
    // read or wrote it: a save tells this run's changes from another copy's by them.
    SavedSquad savedSquad;
    CampaignProgress campaignProgress;
    PlayerControl playerControl;
    Level currentLevel;
    float levelStartTime = 0.0f;  // the play world's time when currentLevel was loaded
    int currentLevelIndex = 0;
    const CampaignEntry* currentEntry = nullptr;  // the campaign step being played; null outside the campaign
    const CampaignEntry* pendingEntry = nullptr;  // the level step an opening scene is playing before
    bool testMode = false;
    HeldOverInput heldOver;  // the keys and buttons held as play last started
    GameState previousState = GameState::MainMenu;
    int speechLineCounter = 0;  // the debug talk key's next line
};

// The play world's camera: the rig, its modes' indices and the point it follows.
struct PlayCamera {
    PlayCamera(const World& world, const Input& input) : cameraRig{&world.spatialIndex, &input, {}} {}

    CameraRig cameraRig;
    int manualCamera = 0;
    int targetTrackCamera = 0;
    int freeLookCamera = 0;
    Vec2 cameraTarget;
    bool cameraSettled = false;  // the rig settled on the squad since the level was loaded
};

struct TextBlocks {
    TextBlock messageLines;  // the play world's
    TextBlock hintText;
    TextBlock mapCaption;
    TextBlock skipPrompt;
    TextBlock continuePrompt;
    TextBlock objectivesText;
    std::string objectivesSource;  // the description objectivesText was made from
};

struct Screens {
    MainMenuScreen mainMenu;
    PauseMenu pauseMenu;
    CreditsScreen creditsScreen;
    CampaignCompleteScreen campaignCompleteScreen;
    MissionEndScreen missionEndScreen;
    BriefingScreen briefingScreen;
    MenuBackdrop menuBackdrop;
    CampaignMap campaignMap;
};

// Built in member order and destroyed in reverse, so the order here is the front
// end's order of construction. The record is defined in one file, built after the
// built-in test level and the tile table (the play world's terrain reads the table)
// and before the content tables, so nothing in it may read content while it is
// built. The sound bank and the context come first: the context points at the bank,
// and the session and the camera point into the context (the game bus, the recruit
// ids, the input); the context goes last at exit, closing the save file after
// everything else is gone. The camera follows the session, as its rig points into
// the play world's spatial index.
struct FrontEnd {
    FrontEnd() { appContext.soundBank = &gameSoundBank; }

    SoundBank gameSoundBank;  // the generated table's two files, loaded at start-up
    AppContext appContext;
    PlaySession session{appContext};
    SpriteSet spriteSet;
    LaunchOptions launchOptions;
    std::filesystem::path userFolder;
    std::filesystem::path startFolder;  // the working folder the game was started in
    VideoCapture videoCapture;
    PlayCamera camera{session.playWorld, appContext.input};
    TextBlocks text;
    Screens screens;
    bool firstFrameDrawn = false;  // the start ends with the first frame shown
};

extern FrontEnd frontEnd;
