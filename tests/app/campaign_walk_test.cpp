// The main campaign played from its first step to its last as a player goes through
// it: start-up opens a fresh save file, the campaign map offers each level, a level
// that follows a headquarters scene is picked on the map so that the scene plays on
// its stage first, any other is reached from the mission summary, each briefing is
// left with a key, and each level is won through its world. The walk ends on the
// campaign-complete screen with every level step recorded in the save file.
#include "app/app_statics.h"
#include "app/game_state.h"
#include "app/level_lookup.h"
#include "app/level_start_end.h"
#include "app/saved_campaign.h"
#include "app/screen_states.h"
#include "engine/platform.h"
#include "content/cutscenes.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "tests/app/save_file.h"
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using Rows = std::vector<std::vector<std::string>>;

constexpr double frameSeconds = 1.0 / 60.0;
// Longer than the slowest level takes to win and than the longest scene.
constexpr float levelSeconds = 400.0f;

const Campaign& brimfall() { return *findCampaign(playedCampaign); }

// The frame of play without its input and drawing: the world advances on the
// clock, then the level's or the scene's end is looked at.
void playFrame() {
    Clock::now += frameSeconds;
    playerControl.handOver(playWorld, playWorld.controller);
    playWorld.advance();
    endLevelOrScene();
}

// A key pressed in this frame for the screen's step.
void pressKey(void (*screenStep)()) {
    appContext.input.events = {InputEvent{InputEventType::KeyDown, KeyCode::Space}};
    screenStep();
    appContext.input.events.clear();
}

const CampaignEntry* mapNode(std::string_view stem) {
    const auto node = std::find_if(campaignMap.nodes.begin(), campaignMap.nodes.end(),
                                   [&](const CampaignEntry* entry) { return entry->level == stem; });
    return node == campaignMap.nodes.end() ? nullptr : *node;
}

bool scenePlaying(std::string_view name) {
    return std::any_of(playWorld.actors.begin(), playWorld.actors.end(), [&](const std::unique_ptr<Actor>& a) {
        const auto* scene = dynamic_cast<const CutscenePlaybackActor*>(a.get());
        return scene && scene->script && scene->script->name == name;
    });
}

class CampaignWalk : public testing::Test {
protected:
    CampaignWalk() {
        Clock::now = 1000.0;
        appContext.nextRecruitId = 1;
        roster.records.clear();
        roster.sentIds.clear();
        gameState = GameState::MainMenu;
        currentEntry = nullptr;
        pendingLevelIndex = -1;
        pendingEntry = nullptr;
        testMode = false;
        userFolder = folder.path;
        openSavedCampaign();
    }

    // Frames until the scene has ended and its level has started.
    void playScene(const CampaignEntry& scene) {
        ASSERT_EQ(currentLevel.fileName, std::string(scene.level) + ".xml");
        EXPECT_TRUE(scenePlaying(scene.scene)) << scene.scene;
        const double end = Clock::now + levelSeconds;
        while (currentEntry == &scene && Clock::now < end) playFrame();
        ASSERT_NE(currentEntry, &scene) << scene.scene << " never ended";
        scenesPlayed.emplace_back(scene.scene);
    }

    void winLevel(std::string_view stem) {
        ASSERT_EQ(gameState, GameState::Play) << stem;
        ASSERT_EQ(currentLevel.fileName, std::string(stem) + ".xml");
        LevelPlay play(playWorld, currentLevel, spawned, playFrame);
        ASSERT_TRUE(play.win(levelSeconds)) << stem << " ended as " << static_cast<int>(playWorld.state);
        const double end = Clock::now + 6.0;
        while (gameState == GameState::Play && Clock::now < end) playFrame();
        levelsWon.emplace_back(stem);
    }

    // One campaign step, begun from the screen the last one left.
    void playStep(std::string_view stem) {
        const CampaignEntry* entry = mapNode(stem);
        ASSERT_NE(entry, nullptr) << stem;
        const CampaignEntry* scene = openingScene(brimfall(), entry);
        if (gameState == GameState::MissionEnd && !scene) {
            Clock::now += 1.0;
            pressKey(missionEndStep);
        } else {
            gameState = GameState::Map;
            startChosenLevel(findLevelIndex(stem), entry);
        }
        if (scene) playScene(*scene);
        if (entry->hasBriefing) {
            ASSERT_EQ(gameState, GameState::Briefing) << stem;
            pressKey(briefingStep);
        }
        ASSERT_EQ(currentEntry, entry);
        winLevel(stem);
    }

    TemporaryFolder folder;
    SpawnedActors spawned;
    std::vector<std::string> levelsWon;
    std::vector<std::string> scenesPlayed;
};
}  // namespace

TEST_F(CampaignWalk, FromTheFirstStepToTheLast) {
    for (std::size_t guard = 0; guard < brimfall().steps.size() && gameState != GameState::CampaignComplete; ++guard) {
        const std::string stem(campaignMap.nextLevelStem());
        ASSERT_FALSE(stem.empty()) << "no next level after " << levelsWon.size() << " wins";
        playStep(stem);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(gameState, GameState::CampaignComplete);

    std::vector<std::string> levelSteps, scenes;
    for (const CampaignEntry& step : brimfall().steps)
        (step.isScene ? scenes : levelSteps).emplace_back(step.isScene ? step.scene : step.level);
    EXPECT_EQ(levelsWon, levelSteps);
    EXPECT_EQ(scenesPlayed, scenes);
    SqlConnection saves(folder.path / "Progress.db");
    std::vector<std::string> stored;
    for (const auto& row : saves.rows("SELECT level FROM progress WHERE campaign = 'brimfall'"))
        stored.push_back(row[0]);
    std::sort(stored.begin(), stored.end());
    std::sort(levelSteps.begin(), levelSteps.end());
    EXPECT_EQ(stored, levelSteps);
    EXPECT_EQ(campaignMap.nextLevelStem(), "");
    // The squad that finished is saved, promoted by its wins; a soldier of many wins
    // is at the top rank.
    ASSERT_FALSE(roster.records.empty());
    EXPECT_EQ(saves.value("SELECT count(*) FROM recruits WHERE campaign = 'brimfall'"),
              std::to_string(roster.records.size()));
    EXPECT_EQ(saves.value("SELECT max(rank) FROM recruits"), "6");

    // The next start finds the campaign done.
    campaignProgress.levels.clear();
    roster.records.clear();
    openSavedCampaign();
    EXPECT_EQ(campaignProgress.levels.size(), levelSteps.size());
    EXPECT_EQ(campaignMap.nextLevelStem(), "");
    EXPECT_FALSE(roster.records.empty());
}
