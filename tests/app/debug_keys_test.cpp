/*
 * Tests the debug keys handled by a headless front end during play. The fixture turns the debug
 * option on, loads a small level with three soldiers, sets 3 grenades and the Play state, and runs
 * one frame so a soldier takes control. Each press is one frame carrying a single key-down event.
 * Results are read back from the session's world, the camera rig, the hint text, the roster, the
 * campaign progress and Progress.db in the fixture's folder.
 */
#include "app/debug_keys.h"

#include "app/level_start_end.h"
#include "content/level_registry.h"
#include "game/actors/explosions/air_strike.h"
#include "game/actors/squad/soldier.h"
#include "game/world/levels/property_key.h"
#include "tests/app/headless_front_end.h"
#include "tests/app/small_level.h"

#include <algorithm>

namespace {
class DebugKeys : public HeadlessFrontEnd {
protected:
    DebugKeys() {
        frontEnd.launchOptions.debug = true;
        // RankBoost counts on the three soldiers this level gives.
        frontEnd.session.currentLevel = smallLevel("grass-2-06.xml", 3, false);
        loadCurrentLevel();
        // The grenade tests start from 3: after one press and one repeat of G the count is 5, and
        // the status line shows "grenades 3".
        frontEnd.session.playWorld.grenades = 3;
        // Both states are set to Play, so the keys see play and nothing treats the level as
        // returning from another screen.
        frontEnd.session.gameState = frontEnd.session.previousState = GameState::Play;
        frame();  // the squad's first soldier takes control
    }

    // repeat marks a held key's auto-repeat; the first test shows that repeats act as well.
    void press(KeyCode key, bool repeat = false) { frame({keyDown(key, repeat)}); }

    // Soldiers are collected in actor order and cast by their kind tag, so squad[0] in RankBoost
    // is the first soldier actor.
    std::vector<Soldier*> soldiers() const {
        std::vector<Soldier*> result;
        for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
            if (actor->kind() == ActorKind::Soldier) result.push_back(static_cast<Soldier*>(actor.get()));
        return result;
    }
    // Matches the controller's unit against each soldier as a Controllable, and throws when a
    // vehicle or nothing is controlled.
    Soldier& controlled() const {
        const Controllable* unit = frontEnd.session.playWorld.controller.controlled;
        for (Soldier* soldier : soldiers())
            if (static_cast<Controllable*>(soldier) == unit) return *soldier;
        throw std::logic_error("no soldier is controlled");
    }
};
}  // namespace

// Held keys repeat their action; without "--debug", or out of play, the keys do nothing.
TEST_F(DebugKeys, OnlyInPlayAndOnlyWithTheDebugOption) {
    press(KeyCode::G);
    // 3 grenades, plus one for the press and one for the repeat, gives 5.
    press(KeyCode::G, true);
    EXPECT_EQ(frontEnd.session.playWorld.grenades, 5);
    frontEnd.launchOptions.debug = false;
    press(KeyCode::G);
    EXPECT_EQ(frontEnd.session.playWorld.grenades, 5);
    frontEnd.launchOptions.debug = true;
    // With Escape and G in the same frame, the pause wins and G finds no play state to act in.
    frame({keyDown(KeyCode::Escape), keyDown(KeyCode::G)});
    EXPECT_EQ(frontEnd.session.gameState, GameState::Paused);
    EXPECT_EQ(frontEnd.session.playWorld.grenades, 5) << "paused first";
}

TEST_F(DebugKeys, TogglesAndTheCamera) {
    press(KeyCode::O);
    EXPECT_TRUE(frontEnd.launchOptions.overlays);
    press(KeyCode::L);
    EXPECT_EQ(frontEnd.session.playWorld.spatialIndex.swapSegmentCells, 1);
    // The status line lists the level file, camera mode, actor count, world state, grenades and
    // sight, separated by "  |  ".
    EXPECT_EQ(debugStatusLine(), "grass-2-06.xml  |  camera TargetTrack  |  " +
                                     std::to_string(frontEnd.session.playWorld.actors.size()) +
                                     " actors, state Playing  |  grenades 3  |  sight original");
    press(KeyCode::M);
    EXPECT_EQ(frontEnd.session.playWorld.mineDetector, 1);
    // The Manual mode only follows a camera hold, which the frame gives it.
    press(KeyCode::C);
    EXPECT_EQ(frontEnd.camera.cameraRig.currentIndex, frontEnd.camera.freeLookCamera);
    EXPECT_TRUE(debugStatusLine().find("camera FreeLook") != std::string::npos);
    // K shakes the current camera with amplitude 1.0 for 0.6 s.
    press(KeyCode::K);
    EXPECT_EQ(frontEnd.camera.cameraRig.current()->shakeAmplitude, 1.0f);
    EXPECT_EQ(frontEnd.camera.cameraRig.current()->shakeDuration, 0.6f);
    // A second C returns to the target-track camera, so C toggles between the two.
    press(KeyCode::C);
    EXPECT_EQ(frontEnd.camera.cameraRig.currentIndex, frontEnd.camera.targetTrackCamera);
    // P goes to the map, and the empty progress shows the level was not counted as won.
    press(KeyCode::P);
    EXPECT_EQ(frontEnd.session.gameState, GameState::Map) << "the level is left unrecorded";
    EXPECT_TRUE(frontEnd.session.campaignProgress.levels.empty());
}

// b starts a strike that waits for its trigger; one already under way keeps its start.
TEST_F(DebugKeys, AirStrikesStartAtOnce) {
    Level level = smallLevel("strike.xml", 1, false);
    // Mark 10 is the strike's target. Trigger 30 needs 1000 money, which this level never reaches,
    // so strike 31 waits on its input trigger with a start time of 0.
    level.objects.push_back({LevelObjectType::Mark, 10, 500.0f, 500.0f, 0, 0, {}});
    level.objects.push_back(
        {LevelObjectType::TriggerMoney, 30, 0.0f, 0.0f, 0, 0, {{PropertyKey::MoneyNeeded, "1000"}}});
    level.objects.push_back({LevelObjectType::AirStrike,
                             31,
                             0.0f,
                             0.0f,
                             0,
                             0,
                             {{PropertyKey::FirstTargetMark, "10"}, {PropertyKey::InputTrigger, "30"}}});
    frontEnd.session.currentLevel = level;
    loadCurrentLevel();
    frame();
    const auto strike = [] {
        for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
            if (actor->kind() == ActorKind::AirStrike) return static_cast<const AirStrike*>(actor.get());
        throw std::logic_error("no air strike");
    };
    ASSERT_EQ(strike()->startTime(), 0.0f) << "the trigger never turns on";
    frontEnd.session.playWorld.time = 12.5f;
    // B starts the waiting strike at the current world time of 12.5; pressing again at 20 leaves
    // that start in place.
    press(KeyCode::B);
    EXPECT_EQ(strike()->startTime(), 12.5f);
    frontEnd.session.playWorld.time = 20.0f;
    press(KeyCode::B);
    EXPECT_EQ(strike()->startTime(), 12.5f);
}

// y shows and hides the hint; loading a level empties it. Comma and period step
// through the registry, wrapping, and leave test mode.
TEST_F(DebugKeys, TheHintAndTheLevelKeys) {
    // The hint has three lines. The third press shows it again so the loading below can be seen to
    // empty it.
    press(KeyCode::Y);
    EXPECT_EQ(frontEnd.text.hintText.lines.size(), 3u);
    press(KeyCode::Y);
    EXPECT_TRUE(frontEnd.text.hintText.empty());
    press(KeyCode::Y);
    frontEnd.session.testMode = true;
    // Comma from the first registry index wraps to the last; two Periods then go last to 0 to 1.
    press(KeyCode::Comma);
    EXPECT_EQ(frontEnd.session.currentLevelIndex, levelCount() - 1);
    EXPECT_EQ(frontEnd.session.currentLevel.fileName, levelAt(static_cast<std::uint32_t>(levelCount() - 1))->fileName);
    EXPECT_TRUE(frontEnd.text.hintText.empty());
    EXPECT_FALSE(frontEnd.session.testMode);
    press(KeyCode::Period);
    press(KeyCode::Period);
    EXPECT_EQ(frontEnd.session.currentLevelIndex, 1);
    EXPECT_EQ(frontEnd.session.gameState, GameState::Play);
}

// The living soldiers go up a rank in their own records; the roster hears of it at the level's end.
TEST_F(DebugKeys, RankBoost) {
    std::vector<Soldier*> squad = soldiers();
    ASSERT_EQ(squad.size(), 3u);
    // 100 damage kills the first soldier, so R raises only the two living ones from rank 0 to 1.
    squad[0]->health()->damage(100.0f);
    press(KeyCode::R);
    EXPECT_EQ(squad[0]->record.rank, 0);
    EXPECT_EQ(squad[1]->record.rank, 1);
    EXPECT_EQ(squad[2]->record.rank, 1);
    // The roster's records stay at rank 0 because only the soldiers' own records change.
    for (const SoldierRecord& record : frontEnd.session.roster.records) EXPECT_EQ(record.rank, 0);
}

// The controlled soldier says the next line of the list for 3 s; a vehicle says nothing.
TEST_F(DebugKeys, Talk) {
    press(KeyCode::U);
    EXPECT_EQ(controlled().speech, (std::vector<std::string>{"Those morons are", "having a party."}));
    EXPECT_FLOAT_EQ(controlled().speechDuration, 3.0f);
    // The first line has two text lines; three more presses reach the fourth, which has three.
    for (int i = 0; i < 3; ++i) press(KeyCode::U);
    EXPECT_EQ(controlled().speech.size(), 3u) << "the fourth line";
    // A fifth press wraps back to the first line of two text lines.
    press(KeyCode::U);
    EXPECT_EQ(controlled().speech.size(), 2u) << "round again";

    frontEnd.session.currentLevel = *testLevel();
    loadCurrentLevel();
    World& world = frontEnd.session.playWorld;
    for (const std::unique_ptr<Actor>& actor : world.actors)
        if (actor->kind() == ActorKind::Vehicle) world.controller.setControlled(actor->controllable());
    press(KeyCode::U);
    // Five presses came before, so a counter still at 5 shows the press while driving advanced
    // nothing.
    EXPECT_EQ(frontEnd.session.speechLineCounter, 5) << "nothing said";
}

// The number of won level steps, clamped, goes into the progress, the save file and the map.
TEST_F(DebugKeys, CompletedLevels) {
    const auto wins = [] { return frontEnd.session.campaignProgress.levels.size(); };
    // Minus at zero wins stays at zero, because the count is clamped.
    press(KeyCode::Minus);
    EXPECT_EQ(wins(), 0u);
    press(KeyCode::Equals);
    press(KeyCode::Equals);
    EXPECT_EQ(wins(), 2u);
    const std::vector<const CampaignEntry*> steps = levelSteps(*findCampaign("brimfall"));
    // The wins are the first two level steps in campaign order, and the save file holds one row
    // for each.
    EXPECT_EQ(frontEnd.session.campaignProgress.levels,
              (std::vector<std::string>{std::string(steps[0]->level), std::string(steps[1]->level)}));
    EXPECT_EQ(frontEnd.screens.campaignMap.nodeStates[1], MapNodeState::Done);
    EXPECT_EQ(frontEnd.screens.campaignMap.nodeStates[2], MapNodeState::Next);
    EXPECT_EQ(SqlConnection(folder.path / "Progress.db").value("SELECT count(*) FROM progress"), "2");

    // 1000 is clamped to the number of level steps, and Equals at that count adds nothing.
    setCompletedCount(1000);
    EXPECT_EQ(wins(), steps.size());
    press(KeyCode::Equals);
    EXPECT_EQ(wins(), steps.size());
}

// The keys count from the progress as it stands, wins of this run included.
TEST_F(DebugKeys, CompletedLevelsCountTheWinsOfThisRun) {
    const std::vector<const CampaignEntry*> steps = levelSteps(*findCampaign("brimfall"));
    const std::string first(steps[0]->level);
    const std::string second(steps[1]->level);
    frontEnd.session.currentLevel = smallLevel(first + ".xml", 1, false);
    loadCurrentLevel();
    // The level is marked completed and the clock moved 5 s, so endLevelOrScene records the first
    // step as won.
    frontEnd.session.playWorld.setState(LevelState::Completed);
    Clock::now += 5.0;
    endLevelOrScene();
    ASSERT_EQ(frontEnd.session.campaignProgress.levels, std::vector<std::string>{first});
    frontEnd.session.currentLevel = smallLevel("grass-2-06.xml", 3, false);
    loadCurrentLevel();
    frontEnd.session.gameState = GameState::Play;
    // Equals counts from the one win of this run, giving two wins rather than one.
    press(KeyCode::Equals);
    EXPECT_EQ(frontEnd.session.campaignProgress.levels, (std::vector<std::string>{first, second}));
    press(KeyCode::Minus);
    EXPECT_EQ(frontEnd.session.campaignProgress.levels, std::vector<std::string>{first});
    // Minus also rewrites the save file, which is left with only the first stem.
    EXPECT_EQ(SqlConnection(folder.path / "Progress.db").value("SELECT level FROM progress"), first);
}

// Another program holds the file locked, for reading too, across a press: the press
// cannot count the wins the file holds, so it changes nothing, says so once, and
// the next press after the lock has gone counts and saves.
TEST_F(DebugKeys, APressWhileAnotherProgramHoldsTheFileLockedIsTriedAgainByTheNext) {
    const auto stored = [&] {
        // A new connection opens each time, so the count comes from the file and not from the
        // front end's connection.
        return SqlConnection(folder.path / "Progress.db").value("SELECT count(*) FROM progress");
    };
    press(KeyCode::Equals);
    // A 50 ms busy timeout makes the locked presses give up quickly instead of waiting.
    frontEnd.appContext.saveDatabase.busyTimeoutMs = 50;
    {
        SqlConnection other(folder.path / "Progress.db");
        // An exclusive transaction from a second connection blocks the front end's reads as well
        // as its writes.
        other.run("BEGIN EXCLUSIVE");
        testing::internal::CaptureStderr();
        press(KeyCode::Equals);
        // Two locked presses log only one line, and the progress stays at the single win from
        // before.
        press(KeyCode::Equals);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find("locked"), std::string::npos) << message;
        EXPECT_EQ(frontEnd.session.campaignProgress.levels.size(), 1u);
        // Rolling back releases the lock before the retrying press.
        other.run("ROLLBACK");
    }
    press(KeyCode::Equals);
    EXPECT_EQ(frontEnd.session.campaignProgress.levels.size(), 2u);
    EXPECT_EQ(stored(), "2");
}
