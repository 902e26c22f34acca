/*
 * Moves the play session through a campaign step. A step starts its level through an optional
 * opening scene, a briefing or a cut-scene actor. When the play world reports an end state, the
 * result is recorded and the next screen is chosen. An opening scene parks the chosen level in
 * pendingLevelIndex and pendingEntry. endScene takes that pair once the scene is won, or goes back
 * to the map when the index is -1.
 */
#include "app/level_start_end.h"

#include "app/front_end.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "app/level_lookup.h"
#include "app/saved_campaign.h"
#include "content/cutscenes.h"
#include "content/level_registry.h"
#include "engine/platform.h"
#include "game/actors/squad/rank_skills.h"
#include "game/actors/squad/soldier.h"
#include "game/world/levels/cutscene_playback_actor.h"

#include <algorithm>

namespace {
// Seconds from the world's end state to leaving play; a win waits longer than a loss.
constexpr float lostWait = 1.5f;
constexpr float wonWait = 4.2f;

// CutsceneCompleted counts as a win, so a finished cut-scene ends its scene step the same way a
// completed level does.
bool won(LevelState state) { return state == LevelState::Completed || state == LevelState::CutsceneCompleted; }

// Visits only actors whose kind is Soldier and downcasts them by that tag. The visitor may change
// each soldier's record.
template <class Visit>
void forEachSoldier(Visit visit) {
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
        if (actor->kind() == ActorKind::Soldier) visit(static_cast<Soldier&>(*actor));
}

// Copies of each soldier's record, in the world's actor order, for the briefing screen.
std::vector<SoldierRecord> squadRecords() {
    std::vector<SoldierRecord> records;
    forEachSoldier([&](Soldier& soldier) { records.push_back(soldier.record); });
    return records;
}

// The file name without a final ".xml".
std::string_view levelStem(std::string_view fileName) {
    // For example, "farm.xml" gives "farm", and "farm" stays "farm".
    return fileName.size() > 3 && fileName.ends_with(".xml") ? fileName.substr(0, fileName.size() - 4) : fileName;
}

// In test mode every end, won or lost, replays the test level at once, with no wait and no record.
void restartTestLevel() {
    frontEnd.session.currentLevel = *testLevel();
    loadCurrentLevel();
    enterPlay();
}

void endScene() {
    PlaySession& session = frontEnd.session;
    // -1 means no level waits behind this scene.
    if (session.pendingLevelIndex == -1) {
        session.currentEntry = nullptr;
        session.gameState = GameState::Map;
        return;
    }
    const int index = session.pendingLevelIndex;
    const CampaignEntry* entry = session.pendingEntry;
    // Cleared before the level starts, so a later scene's end goes back to the map and does not
    // start this level again.
    session.pendingLevelIndex = -1;
    session.pendingEntry = nullptr;
    startLevel(index, entry);
}

// True when the campaign is over.
bool recordWin(float now) {
    PlaySession& session = frontEnd.session;
    // Without the played campaign, the win is still settled and saved, but no progress is added
    // and the campaign never completes.
    const Campaign* campaign = findCampaign(playedCampaign);
    const std::string stem(levelStem(session.currentLevel.fileName));
    if (campaign) {
        session.campaignProgress.add(stem);
        // The map is rebuilt from the updated progress, so it shows this win.
        frontEnd.screens.campaignMap.build(*campaign, session.campaignProgress);
    }
    finishMission(true);
    // Only the campaign's last level leads to the completion screen. Any other win goes on to the
    // mission summary.
    if (!campaign || !campaign->isLastLevel(stem)) return false;
    frontEnd.screens.campaignCompleteScreen.openedAt = now;
    session.gameState = GameState::CampaignComplete;
    return true;
}

void endLevel() {
    PlaySession& session = frontEnd.session;
    if (session.testMode) {
        restartTestLevel();
        return;
    }
    const bool levelWon = won(session.playWorld.state);
    const float now = static_cast<float>(Clock::now);
    // For example, a win reached at stateTime 10.0 leaves play at 14.2 or later, and a loss at
    // 11.5. Until then the function returns with nothing changed.
    if (now - session.playWorld.stateTime < (levelWon ? wonWait : lostWait)) return;
    if (levelWon) {
        if (recordWin(now)) return;
    } else {
        finishMission(false);
    }
    frontEnd.screens.missionEndScreen.setup(session.playWorld, levelWon, session.currentLevel.title, now);
    session.gameState = GameState::MissionEnd;
}
}  // namespace

void enterPlay() {
    PlaySession& session = frontEnd.session;
    session.gameState = GameState::Play;
    session.playWorld.accumulator = 0.0;
    session.playWorld.started = 0;
    session.heldOver.take(frontEnd.appContext.input);
}

bool isSceneStep(const CampaignEntry* entry) { return entry && entry->isScene; }

bool playingSkippableScene() {
    const CampaignEntry* entry = frontEnd.session.currentEntry;
    if (!isSceneStep(entry)) return false;
    const CutsceneScript* script = findCutscene(entry->scene);
    return script && script->skippable;
}

void startLevel(int index, const CampaignEntry* entry) {
    PlaySession& session = frontEnd.session;
    loadRegistryLevel(index);
    session.currentEntry = entry;
    // The cut-scene actor is added after loadRegistryLevel has built the stage, so it runs inside
    // that level's world.
    if (isSceneStep(entry)) {
        // A scene whose script is missing leaves its stage without a scene.
        if (const CutsceneScript* script = findCutscene(entry->scene))
            session.playWorld.addActor(std::make_unique<CutscenePlaybackActor>(&session.playWorld, script));
    } else if (entry && entry->hasBriefing) {
        frontEnd.screens.briefingScreen.setup(session.playWorld, session.currentLevel.title, squadRecords());
        session.gameState = GameState::Briefing;
        return;
    }
    enterPlay();
}

const CampaignEntry* openingScene(const Campaign& campaign, const CampaignEntry* entry) {
    const std::vector<CampaignEntry>& steps = campaign.steps;
    // Starts at 1 because the first step has nothing before it. Steps are matched by address, so
    // the entry must point into campaign.steps.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (&steps[i] != entry) continue;
        const CampaignEntry& before = steps[i - 1];
        // The stage must be found in the registry. Otherwise startChosenLevel would pass -1, which
        // loadRegistryLevel wraps to the last level.
        return before.isScene && before.opening && findLevelIndex(before.level) >= 0 ? &before : nullptr;
    }
    return nullptr;
}

void startChosenLevel(int index, const CampaignEntry* entry) {
    PlaySession& session = frontEnd.session;
    // Any pending level is cleared first, so a choice without an opening scene never inherits one
    // left from before.
    session.pendingLevelIndex = -1;
    session.pendingEntry = nullptr;
    const Campaign* campaign = findCampaign(playedCampaign);
    if (const CampaignEntry* opening = campaign ? openingScene(*campaign, entry) : nullptr) {
        session.pendingLevelIndex = index;
        session.pendingEntry = entry;
        // The scene plays first; when it is won, endScene starts index with entry.
        startLevel(findLevelIndex(opening->level), opening);
        return;
    }
    startLevel(index, entry);
}

void startNextCampaignLevel() {
    const std::vector<const CampaignEntry*>& nodes = frontEnd.screens.campaignMap.nodes;
    const std::string_view stem = frontEnd.screens.campaignMap.nextLevelStem();
    // Both an empty stem (no next node) and a stem that no registry level matches send the player
    // back to the map.
    const int index = stem.empty() ? -1 : findLevelIndex(stem);
    if (index >= 0) {
        // The map node is found by level name to recover its campaign step, so a briefing still
        // opens. A level with no node starts with no step and goes straight into play.
        const auto node = std::find_if(nodes.begin(), nodes.end(),
                                       [&](const CampaignEntry* entry) { return entry->level == stem; });
        startLevel(index, node == nodes.end() ? nullptr : *node);
    } else {
        frontEnd.session.gameState = GameState::Map;
    }
}

void retryLevel() {
    // Reloads from the registry by index, so the retry starts from the level's first state and
    // skips any briefing.
    loadRegistryLevel(frontEnd.session.currentLevelIndex);
    enterPlay();
}

void finishMission(bool levelWon) {
    Roster& roster = frontEnd.session.roster;
    std::vector<std::uint64_t> survivors;
    forEachSoldier([&](Soldier& soldier) {
        // Dead soldiers are left out of survivors, so markMissingDead also marks every roster
        // soldier no longer in the world.
        if (soldier.record.dead) return;
        if (levelWon) soldier.record.rank = promoteRank(soldier.record.rank);
        survivors.push_back(soldier.record.uniqueId);
        roster.update(soldier.record);
    });
    roster.markMissingDead(survivors);
    roster.eraseDead();
    saveCampaign();
}

void endLevelOrScene() {
    const LevelState state = frontEnd.session.playWorld.state;
    if (isSceneStep(frontEnd.session.currentEntry)) {
        // A scene that fails or is cancelled is left to the player.
        if (won(state)) endScene();
        return;
    }
    // Depends on the enum's order: only the states from Completed through Cancelled end a level.
    if (state >= LevelState::Completed && state <= LevelState::Cancelled) endLevel();
}
