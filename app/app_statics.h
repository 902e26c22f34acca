// The front end's long-lived state: plain globals built before the entry point,
// in the order of their definitions, and destroyed at exit in reverse.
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
#include "engine/video_capture.h"
#include "game/world/drawing/camera_rig.h"
#include "game/world/levels/level.h"
#include "game/world/core/player_control.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/world.h"

#include <filesystem>
#include <string>

extern AppContext appContext;
extern GameState gameState;
extern int pendingLevelIndex;
extern World playWorld;
extern MixerVoices gameVoices;  // the mixer's "game" bus, which a new level silences
extern Roster roster;
extern SpriteSet spriteSet;
extern LaunchOptions launchOptions;
extern std::filesystem::path userFolder;
extern std::filesystem::path startFolder;
extern VideoCapture videoCapture;
extern CameraRig cameraRig;
extern PlayerControl playerControl;
extern Level currentLevel;
extern float levelStartTime;  // the play world's time when currentLevel was loaded
extern TextBlock messageLines;  // the play world's
extern TextBlock hintText;
extern TextBlock mapCaption;
extern TextBlock skipPrompt;
extern TextBlock continuePrompt;
extern TextBlock objectivesText;
extern std::string objectivesSource;
extern MainMenuScreen mainMenu;
extern PauseMenu pauseMenu;
extern CreditsScreen creditsScreen;
extern CampaignCompleteScreen campaignCompleteScreen;
extern MissionEndScreen missionEndScreen;
extern BriefingScreen briefingScreen;
extern MenuBackdrop menuBackdrop;
extern CampaignMap campaignMap;
extern CampaignProgress campaignProgress;
extern GameState previousState;
extern bool waitForButtonRelease;
extern int manualCamera;
extern int targetTrackCamera;
extern int speechLineCounter;
extern int currentLevelIndex;
extern const CampaignEntry* currentEntry;  // the campaign step being played; null outside the campaign
extern bool testMode;
extern Vec2 cameraTarget;
extern bool cameraSettled;
extern const CampaignEntry* pendingEntry;  // the level step an opening scene is playing before
extern int freeLookCamera;
