// The one way into play; how a campaign step starts its level (with its opening
// scene, its briefing or its cut-scene) and what happens when a level or a scene
// ends: the waits, the record of a win, the squad settled and saved, and the screen
// that follows.
#pragma once

#include <string_view>

struct Campaign;
struct CampaignEntry;

// The campaign the game plays; every campaign lookup and save row names it.
inline constexpr std::string_view playedCampaign = "brimfall";

// Every way into play, from a start, a screen or the pause menu: the time spent
// elsewhere is not simulated, and what is held now acts only once pressed again.
void enterPlay();
// A headquarters scene step of the campaign; null is no step.
bool isSceneStep(const CampaignEntry* entry);
// Whether the step being played is a scene whose script Escape may skip.
bool playingSkippableScene();
// Loads registry level index (-1 is the last) for the step: a scene step plays its
// scene on its stage, a level step with a briefing opens the briefing, anything
// else (no step included) goes straight into play.
void startLevel(int index, const CampaignEntry* entry);
// The scene step just before the entry in the campaign, when it opens the entry's
// level and its stage is among the registry's levels; null otherwise, and for the
// first step.
const CampaignEntry* openingScene(const Campaign& campaign, const CampaignEntry* entry);
// A level chosen on the campaign map: the opening scene before its step plays
// first, and the level follows when the scene ends.
void startChosenLevel(int index, const CampaignEntry* entry);
// After a won mission: the level of the map's next node, or the map when there is none.
void startNextCampaignLevel();
// After a lost mission: the same level once more, straight into play.
void retryLevel();
// Settles the squad after a level: on a win the survivors go up a rank; the
// missing and the dead leave the roster. Then the roster and the won levels are
// saved together, so that a crash can never store a win without its promotions.
void finishMission(bool won);
// The frame's step after the play world has advanced: a finished scene returns to
// the map or starts its level; a finished level is recorded after its wait and
// leads to the mission summary, or restarts at once in test mode.
void endLevelOrScene();
