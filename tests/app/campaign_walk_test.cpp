// The main campaign played from its first step to its last as a player goes through
// it: start-up opens a fresh save file, the campaign map offers each level, a level
// that follows a headquarters scene is picked on the map so that the scene plays on
// its stage first, any other is reached from the mission summary, each briefing is
// left with a key, and each level is won through its world. The walk ends on the
// campaign-complete screen with every level step recorded in the save file.
#include "app/front_end.h"
#include "app/game_state.h"
#include "app/level_lookup.h"
#include "app/level_start_end.h"
#include "app/saved_campaign.h"
#include "app/screen_states.h"
#include "engine/platform.h"
#include "content/cutscenes.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "tests/app/played_campaign.h"
#include "tests/app/save_file.h"
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using Rows = std::vector<std::vector<std::string>>;

constexpr double frameSeconds = 1.0 / 60.0;
// Longer than the slowest level takes to win and than the longest scene.
constexpr float levelSeconds = 400.0f;

// The frame of play without its input and drawing: the world advances on the
// clock, then the level's or the scene's end is looked at.
void playFrame() {
    Clock::now += frameSeconds;
    World& world = frontEnd.session.playWorld;
    frontEnd.session.playerControl.handOver(world, world.controller);
    world.advance();
    endLevelOrScene();
}

// A key pressed in this frame for the screen's step.
void pressKey(void (*screenStep)()) {
    frontEnd.appContext.input.events = {InputEvent{InputEventType::KeyDown, KeyCode::Space}};
    screenStep();
    frontEnd.appContext.input.events.clear();
}

const CampaignEntry* mapNode(std::string_view stem) {
    const std::vector<const CampaignEntry*>& nodes = frontEnd.screens.campaignMap.nodes;
    const auto node =
        std::find_if(nodes.begin(), nodes.end(), [&](const CampaignEntry* entry) { return entry->level == stem; });
    return node == nodes.end() ? nullptr : *node;
}

bool scenePlaying(std::string_view name) {
    const std::vector<std::unique_ptr<Actor>>& actors = frontEnd.session.playWorld.actors;
    return std::any_of(actors.begin(), actors.end(), [&](const std::unique_ptr<Actor>& a) {
        const auto* scene = dynamic_cast<const CutscenePlaybackActor*>(a.get());
        return scene && scene->script && scene->script->name == name;
    });
}

class CampaignWalk : public testing::Test {
protected:
    // On the fresh record every case starts from, as start-up leaves it behind the main menu.
    CampaignWalk() {
        Clock::now = 1000.0;
        frontEnd.session.gameState = GameState::MainMenu;
        frontEnd.userFolder = folder.path;
        openSavedCampaign();
    }

    // Frames until the scene has ended and its level has started.
    void playScene(const CampaignEntry& scene) {
        ASSERT_EQ(frontEnd.session.currentLevel.fileName, std::string(scene.level) + ".xml");
        EXPECT_TRUE(scenePlaying(scene.scene)) << scene.scene;
        const double end = Clock::now + levelSeconds;
        while (frontEnd.session.currentEntry == &scene && Clock::now < end) playFrame();
        ASSERT_NE(frontEnd.session.currentEntry, &scene) << scene.scene << " never ended";
        scenesPlayed.emplace_back(scene.scene);
    }

    void winLevel(std::string_view stem) {
        ASSERT_EQ(frontEnd.session.gameState, GameState::Play) << stem;
        ASSERT_EQ(frontEnd.session.currentLevel.fileName, std::string(stem) + ".xml");
        LevelPlay play(frontEnd.session.playWorld, frontEnd.session.currentLevel, spawned, playFrame);
        ASSERT_TRUE(play.win(levelSeconds))
            << stem << " ended as " << static_cast<int>(frontEnd.session.playWorld.state);
        const double end = Clock::now + 6.0;
        while (frontEnd.session.gameState == GameState::Play && Clock::now < end) playFrame();
        levelsWon.emplace_back(stem);
    }

    // One campaign step, begun from the screen the last one left.
    void playStep(std::string_view stem) {
        const CampaignEntry* entry = mapNode(stem);
        ASSERT_NE(entry, nullptr) << stem;
        const CampaignEntry* scene = openingScene(brimfall(), entry);
        if (frontEnd.session.gameState == GameState::MissionEnd && !scene) {
            Clock::now += 1.0;
            pressKey(missionEndStep);
        } else {
            frontEnd.session.gameState = GameState::Map;
            startChosenLevel(findLevelIndex(stem), entry);
        }
        if (scene) playScene(*scene);
        if (entry->hasBriefing) {
            ASSERT_EQ(frontEnd.session.gameState, GameState::Briefing) << stem;
            pressKey(briefingStep);
        }
        ASSERT_EQ(frontEnd.session.currentEntry, entry);
        winLevel(stem);
    }

    TemporaryFolder folder;
    SpawnedActors spawned;
    std::vector<std::string> levelsWon;
    std::vector<std::string> scenesPlayed;
};
}  // namespace

TEST_F(CampaignWalk, FromTheFirstStepToTheLast) {
    for (std::size_t guard = 0;
         guard < brimfall().steps.size() && frontEnd.session.gameState != GameState::CampaignComplete; ++guard) {
        const std::string stem(frontEnd.screens.campaignMap.nextLevelStem());
        ASSERT_FALSE(stem.empty()) << "no next level after " << levelsWon.size() << " wins";
        playStep(stem);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(frontEnd.session.gameState, GameState::CampaignComplete);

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
    EXPECT_EQ(frontEnd.screens.campaignMap.nextLevelStem(), "");
    // The squad that finished is saved, promoted by its wins; a soldier of many wins
    // is at the top rank.
    ASSERT_FALSE(frontEnd.session.roster.records.empty());
    EXPECT_EQ(saves.value("SELECT count(*) FROM recruits WHERE campaign = 'brimfall'"),
              std::to_string(frontEnd.session.roster.records.size()));
    EXPECT_EQ(saves.value("SELECT max(rank) FROM recruits"), "6");

    // The next start finds the campaign done.
    frontEnd.session.campaignProgress.levels.clear();
    frontEnd.session.roster.records.clear();
    openSavedCampaign();
    EXPECT_EQ(frontEnd.session.campaignProgress.levels.size(), levelSteps.size());
    EXPECT_EQ(frontEnd.screens.campaignMap.nextLevelStem(), "");
    EXPECT_FALSE(frontEnd.session.roster.records.empty());
}
