#include "app/level_start_end.h"

#include "app/app_statics.h"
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
constexpr float lostWait = 1.5f;
constexpr float wonWait = 4.2f;

bool won(LevelState state) { return state == LevelState::Completed || state == LevelState::CutsceneCompleted; }

void enterPlay() {
    gameState = GameState::Play;
    playWorld.accumulator = 0.0;
    playWorld.started = 0;
}

template <class Visit>
void forEachSoldier(Visit visit) {
    for (const std::unique_ptr<Actor>& actor : playWorld.actors)
        if (actor->kind() == ActorKind::Soldier) visit(static_cast<Soldier&>(*actor));
}

std::vector<SoldierRecord> squadRecords() {
    std::vector<SoldierRecord> records;
    forEachSoldier([&](Soldier& soldier) { records.push_back(soldier.record); });
    return records;
}

// The file name without a final ".xml".
std::string_view levelStem(std::string_view fileName) {
    return fileName.size() > 3 && fileName.ends_with(".xml") ? fileName.substr(0, fileName.size() - 4) : fileName;
}

void restartTestLevel() {
    currentLevel = *testLevel();
    loadCurrentLevel();
    enterPlay();
}

void endScene() {
    if (pendingLevelIndex == -1) {
        currentEntry = nullptr;
        gameState = GameState::Map;
        return;
    }
    const int index = pendingLevelIndex;
    const CampaignEntry* entry = pendingEntry;
    pendingLevelIndex = -1;
    pendingEntry = nullptr;
    startLevel(index, entry);
}

// True when the campaign is over.
bool recordWin(float now) {
    const Campaign* campaign = findCampaign(playedCampaign);
    const std::string stem(levelStem(currentLevel.fileName));
    if (campaign) {
        campaignProgress.add(stem);
        campaignMap.build(*campaign, campaignProgress);
    }
    finishMission(true);
    if (!campaign || !campaign->isLastLevel(stem)) return false;
    campaignCompleteScreen.openedAt = now;
    gameState = GameState::CampaignComplete;
    return true;
}

void endLevel() {
    if (testMode) {
        restartTestLevel();
        return;
    }
    const bool levelWon = won(playWorld.state);
    const float now = static_cast<float>(Clock::now);
    if (now - playWorld.stateTime < (levelWon ? wonWait : lostWait)) return;
    if (levelWon) {
        if (recordWin(now)) return;
    } else {
        finishMission(false);
    }
    missionEndScreen.setup(playWorld, levelWon, currentLevel.title, now);
    gameState = GameState::MissionEnd;
}
}  // namespace

bool isSceneStep(const CampaignEntry* entry) { return entry && entry->isScene; }

bool playingSkippableScene() {
    if (!isSceneStep(currentEntry)) return false;
    const CutsceneScript* script = findCutscene(currentEntry->scene);
    return script && script->skippable;
}

void startLevel(int index, const CampaignEntry* entry) {
    loadRegistryLevel(index);
    currentEntry = entry;
    waitForButtonRelease = true;
    if (isSceneStep(entry)) {
        // A scene whose script is missing leaves its stage without a scene.
        if (const CutsceneScript* script = findCutscene(entry->scene))
            playWorld.addActor(std::make_unique<CutscenePlaybackActor>(&playWorld, script));
    } else if (entry && entry->hasBriefing) {
        briefingScreen.setup(playWorld, currentLevel.title, squadRecords());
        gameState = GameState::Briefing;
        return;
    }
    enterPlay();
}

const CampaignEntry* openingScene(const Campaign& campaign, const CampaignEntry* entry) {
    const std::vector<CampaignEntry>& steps = campaign.steps;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (&steps[i] != entry) continue;
        const CampaignEntry& before = steps[i - 1];
        return before.isScene && before.opening && findLevelIndex(before.level) >= 0 ? &before : nullptr;
    }
    return nullptr;
}

void startChosenLevel(int index, const CampaignEntry* entry) {
    pendingLevelIndex = -1;
    pendingEntry = nullptr;
    const Campaign* campaign = findCampaign(playedCampaign);
    if (const CampaignEntry* opening = campaign ? openingScene(*campaign, entry) : nullptr) {
        pendingLevelIndex = index;
        pendingEntry = entry;
        startLevel(findLevelIndex(opening->level), opening);
        return;
    }
    startLevel(index, entry);
}

void startNextCampaignLevel() {
    const std::string_view stem = campaignMap.nextLevelStem();
    const int index = stem.empty() ? -1 : findLevelIndex(stem);
    if (index >= 0) {
        const auto node = std::find_if(campaignMap.nodes.begin(), campaignMap.nodes.end(),
                                       [&](const CampaignEntry* entry) { return entry->level == stem; });
        startLevel(index, node == campaignMap.nodes.end() ? nullptr : *node);
    } else {
        gameState = GameState::Map;
    }
    waitForButtonRelease = true;
}

void retryLevel() {
    loadRegistryLevel(currentLevelIndex);
    enterPlay();
    waitForButtonRelease = true;
}

void finishMission(bool levelWon) {
    std::vector<std::uint64_t> survivors;
    forEachSoldier([&](Soldier& soldier) {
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
    const LevelState state = playWorld.state;
    if (isSceneStep(currentEntry)) {
        // A scene that fails or is cancelled is left to the player.
        if (won(state)) endScene();
        return;
    }
    if (state >= LevelState::Completed && state <= LevelState::Cancelled) endLevel();
}
