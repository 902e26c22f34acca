/*
 * Defines the front end's globals, each built from its own initialiser; several are built from
 * members of globals defined above them, so moving a definition below its users would have them
 * read it before its constructor has run.
 */
#include "app/app_statics.h"

#include "app/game_state.h"

// One translation unit, so the definitions are built in this order.
SoundBank gameSoundBank;
// gameVoices, roster and cameraRig below are built from members of this context, so it must stay
// above all three.
AppContext appContext;
GameState gameState = GameState::Play;
int pendingLevelIndex = -1;
World playWorld;
MixerVoices gameVoices(appContext.mixer.game);
Roster roster(appContext.nextRecruitId);
SpriteSet spriteSet;
LaunchOptions launchOptions;
std::filesystem::path userFolder;
std::filesystem::path startFolder;
VideoCapture videoCapture;
CameraRig cameraRig{&playWorld.spatialIndex, &appContext.input, {}};
PlayerControl playerControl;
Level currentLevel;
float levelStartTime = 0.0f;
TextBlock messageLines;
TextBlock hintText;
TextBlock mapCaption;
TextBlock skipPrompt;
TextBlock continuePrompt;
TextBlock objectivesText;
std::string objectivesSource;
MainMenuScreen mainMenu;
PauseMenu pauseMenu;
CreditsScreen creditsScreen;
CampaignCompleteScreen campaignCompleteScreen;
MissionEndScreen missionEndScreen;
BriefingScreen briefingScreen;
MenuBackdrop menuBackdrop;
CampaignMap campaignMap;
CampaignProgress campaignProgress;
// Starts different from gameState, so the first comparison of the two sees a change of state.
GameState previousState = GameState::MainMenu;
bool waitForButtonRelease = false;
int manualCamera = 0;
int targetTrackCamera = 0;
int speechLineCounter = 0;
int currentLevelIndex = 0;
const CampaignEntry* currentEntry = nullptr;
bool testMode = false;
Vec2 cameraTarget;
bool cameraSettled = false;
const CampaignEntry* pendingEntry = nullptr;
int freeLookCamera = 0;
