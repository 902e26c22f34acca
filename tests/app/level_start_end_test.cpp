#include "app/level_start_end.h"

#include "app/debug_keys.h"

#include "app/front_end.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "app/level_lookup.h"
#include "app/saved_campaign.h"
#include "content/level_registry.h"
#include "engine/platform.h"
#include "game/actors/squad/soldier.h"
#include "tests/app/headless_front_end.h"
#include "tests/app/played_campaign.h"
#include "tests/app/save_file.h"
#include "tests/app/small_level.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {
using Rows = std::vector<std::vector<std::string>>;
using namespace std::chrono_literals;

const CampaignEntry* stepOf(std::string_view stem) {
    for (const CampaignEntry& step : brimfall().steps)
        if (step.level == stem && !step.isScene) return &step;
    return nullptr;
}

std::vector<Soldier*> soldiers() {
    std::vector<Soldier*> result;
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
        if (actor->kind() == ActorKind::Soldier) result.push_back(static_cast<Soldier*>(actor.get()));
    return result;
}

std::vector<int> ranksOf(const std::vector<SoldierRecord>& records) {
    std::vector<int> ranks;
    for (const SoldierRecord& r : records) ranks.push_back(r.rank);
    return ranks;
}

// The front end run without a window, with a save file of the test's own, in play:
// each case loads or starts its level itself.
class LevelStartEnd : public HeadlessFrontEnd {
protected:
    LevelStartEnd() {
        Clock::now = 1000.0;
        frontEnd.session.gameState = GameState::Play;
    }

    std::filesystem::path file() const { return folder.path / "Progress.db"; }

    // The level as the frame would have it: loaded, run until it has ended.
    void play(const Level& level, LevelState end) {
        frontEnd.session.currentLevel = level;
        loadCurrentLevel();
        frontEnd.session.playWorld.setState(end);
    }

    // Frames pass until `seconds` after the level ended, each running the end step.
    void waitAfterEnd(double seconds) {
        const double end = frontEnd.session.playWorld.stateTime;
        for (double t = 0.0; t <= seconds + 1e-9; t += 0.05) {
            Clock::now = end + t;
            endLevelOrScene();
        }
    }

    Rows stored(const std::string& sql) { return SqlConnection(file()).rows(sql); }
    void inFolder(const std::string& command) const { ASSERT_EQ(folder.run(command), 0) << command; }

    // Copy A claims a new file and stores Alpha, Bravo and Charlie (ids 1 to 3); the
    // front end, copy B, reads them beside it.
    void startTwoCopiesOnOneSquad(SaveDatabase& a) {
        frontEnd.appContext.saveDatabase.open(folder.path / "elsewhere" / "Progress.db");  // lets this file go
        std::filesystem::remove(file());
        a.open(file());
        storeSquad(a, {{1, "Alpha Xa", 0, 0}, {2, "Bravo Xb", 0, 0}, {3, "Charlie Xc", 0, 0}}, 4);
        frontEnd.userFolder = folder.path;
        openSavedCampaign();
    }
    // A squad and the next free id, stored by a copy other than the front end as the
    // game stores them: with the save id the file is known by, where it holds a squad.
    static void storeSquad(SaveDatabase& copy, std::vector<SoldierRecord> records, std::uint64_t nextId) {
        const std::uint64_t saveId = copy.loadSquad("brimfall").saveId;
        Roster squad(nextId);
        squad.records = std::move(records);
        ASSERT_TRUE(copy.saveRecruits("brimfall", squad));
        if (saveId != 0) {
            ASSERT_TRUE(copy.saveSaveId("brimfall", saveId));
        }
    }
};
}  // namespace

TEST_F(LevelStartEnd, AWonLevelIsRecordedAfterFourSecondsAndTheSurvivorsArePromoted) {
    frontEnd.session.roster.records = {{7, "Ace Adams", 2, 0}, {8, "Doc Baker", 6, 0}, {9, "Kong Cole", 0, 0}};
    frontEnd.appContext.nextRecruitId = 10;
    frontEnd.session.currentLevel = smallLevel("grass-2-05.xml", 3, true);
    loadCurrentLevel();
    soldiers()[0]->health()->damage(100.0f);  // Kong Cole, the lowest rank, is sent first
    World& world = frontEnd.session.playWorld;
    for (int i = 0; i < 5 && world.state == LevelState::Playing; ++i) world.tick();
    ASSERT_EQ(frontEnd.session.playWorld.state, LevelState::Completed);

    waitAfterEnd(4.15);
    EXPECT_EQ(frontEnd.session.gameState, GameState::Play);
    EXPECT_TRUE(frontEnd.session.campaignProgress.levels.empty());
    waitAfterEnd(4.2);
    EXPECT_EQ(frontEnd.session.gameState, GameState::MissionEnd);
    EXPECT_EQ(frontEnd.session.campaignProgress.levels, std::vector<std::string>{"grass-2-05"});
    const CampaignMap& map = frontEnd.screens.campaignMap;
    EXPECT_EQ(map.nodeStates[static_cast<std::size_t>(std::find(map.nodes.begin(), map.nodes.end(),
                                                                stepOf("grass-2-05")) -
                                                      map.nodes.begin())],
              MapNodeState::Done);
    EXPECT_EQ(ranksOf(frontEnd.session.roster.records), (std::vector<int>{3, 6}));
    EXPECT_EQ(stored("SELECT campaign, level FROM progress"), (Rows{{"brimfall", "grass-2-05"}}));
    EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY rank"),
              (Rows{{"7", "Ace Adams", "3"}, {"8", "Doc Baker", "6"}}));
    EXPECT_TRUE(frontEnd.screens.missionEndScreen.won);
    EXPECT_EQ(frontEnd.screens.missionEndScreen.rows[3].value, "2");
    EXPECT_EQ(frontEnd.screens.missionEndScreen.rows[4].value, "1");
}

TEST_F(LevelStartEnd, ALostLevelKeepsRanksErasesTheDeadAndRecordsNothing) {
    frontEnd.session.roster.records = {{7, "Ace Adams", 2, 0}, {8, "Doc Baker", 4, 0}};
    frontEnd.session.currentLevel = smallLevel("grass-2-05.xml", 2, false);
    loadCurrentLevel();
    soldiers()[1]->health()->damage(100.0f);
    frontEnd.session.playWorld.tick();
    frontEnd.session.playWorld.setState(LevelState::Failed);
    waitAfterEnd(1.45);
    EXPECT_EQ(frontEnd.session.gameState, GameState::Play);
    waitAfterEnd(1.5);
    EXPECT_EQ(frontEnd.session.gameState, GameState::MissionEnd);
    EXPECT_FALSE(frontEnd.screens.missionEndScreen.won);
    EXPECT_TRUE(frontEnd.session.campaignProgress.levels.empty());
    EXPECT_EQ(stored("SELECT count(*) FROM progress"), (Rows{{"0"}}));
    EXPECT_EQ(stored("SELECT unique_id, rank FROM recruits"), (Rows{{"7", "2"}}));
}

TEST_F(LevelStartEnd, EachOutcomeWaitsItsTime) {
    struct Case {
        LevelState end;
        double wait;
        bool won;
    };
    const Case cases[] = {{LevelState::Completed, 4.2, true}, {LevelState::CutsceneCompleted, 4.2, true},
                          {LevelState::Failed, 1.5, false}, {LevelState::Cancelled, 1.5, false}};
    for (const Case& c : cases) {
        frontEnd.session.gameState = GameState::Play;
        frontEnd.session.campaignProgress.levels.clear();
        SqlConnection(file()).run("DELETE FROM progress");
        play(smallLevel("grass-2-06.xml", 1, false), c.end);
        Clock::now = frontEnd.session.playWorld.stateTime + c.wait - 0.01;
        endLevelOrScene();
        EXPECT_EQ(frontEnd.session.gameState, GameState::Play) << c.wait;
        Clock::now = frontEnd.session.playWorld.stateTime + c.wait;
        endLevelOrScene();
        EXPECT_EQ(frontEnd.session.gameState, GameState::MissionEnd) << c.wait;
        EXPECT_EQ(frontEnd.screens.missionEndScreen.won, c.won) << c.wait;
        EXPECT_EQ(frontEnd.session.campaignProgress.contains("grass-2-06"), c.won) << c.wait;
    }
}

TEST_F(LevelStartEnd, TheCampaignsLastLevelLeadsToTheCampaignCompleteScreen) {
    play(smallLevel("grass-take-me-to-your-leader-.xml", 2, false), LevelState::Completed);
    waitAfterEnd(4.2);
    EXPECT_EQ(frontEnd.session.gameState, GameState::CampaignComplete);
    EXPECT_FLOAT_EQ(frontEnd.screens.campaignCompleteScreen.openedAt, static_cast<float>(Clock::now));
    EXPECT_TRUE(frontEnd.screens.missionEndScreen.rows.empty());
    EXPECT_EQ(frontEnd.screens.campaignMap.nextLevelStem(), "");
    EXPECT_EQ(ranksOf(frontEnd.session.roster.records), (std::vector<int>{1, 1}));
    EXPECT_EQ(stored("SELECT count(*) FROM recruits WHERE rank = 1"), (Rows{{"2"}}));
}

TEST_F(LevelStartEnd, AWonLevelOutsideTheCampaignIsRecordedByItsFileStem) {
    play(smallLevel("extra.xml", 1, false), LevelState::Completed);
    waitAfterEnd(4.2);
    EXPECT_EQ(frontEnd.session.gameState, GameState::MissionEnd);
    EXPECT_EQ(frontEnd.session.campaignProgress.levels, std::vector<std::string>{"extra"});
    EXPECT_EQ(frontEnd.screens.campaignMap.nextLevelStem(), "grass-tutorial");
}

TEST_F(LevelStartEnd, TheTestLevelRestartsAtOnceAndRecordsNothing) {
    frontEnd.session.testMode = true;
    frontEnd.session.roster.records = {{3, "Ace Adams", 0, 0}};
    frontEnd.session.currentLevel = *testLevel();
    loadCurrentLevel();
    frontEnd.session.playWorld.setState(LevelState::Completed);
    endLevelOrScene();
    EXPECT_EQ(frontEnd.session.gameState, GameState::Play);
    EXPECT_EQ(frontEnd.session.playWorld.state, LevelState::Playing);
    EXPECT_TRUE(frontEnd.session.testMode);
    EXPECT_TRUE(frontEnd.session.campaignProgress.levels.empty());
    EXPECT_EQ(frontEnd.session.roster.records[0].rank, 0);
    EXPECT_EQ(stored("SELECT count(*) FROM recruits"), (Rows{{"0"}}));
}

// The progress row and the promoted squad are written together: when the squad's
// rows cannot be written, the progress row is not there either.
TEST_F(LevelStartEnd, AWinIsSavedWholeOrNotAtAll) {
    frontEnd.session.roster.records = {{100, "Ace Adams", 6, 0}};
    SqlConnection(file()).run(
        "CREATE TRIGGER refused BEFORE INSERT ON recruits BEGIN SELECT RAISE(ABORT, 'no room'); END");
    play(smallLevel("grass-2-07.xml", 1, false), LevelState::Completed);
    testing::internal::CaptureStderr();
    waitAfterEnd(4.2);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(frontEnd.session.gameState, GameState::MissionEnd);
    EXPECT_TRUE(frontEnd.session.campaignProgress.contains("grass-2-07"));
    EXPECT_EQ(stored("SELECT count(*) FROM progress"), (Rows{{"0"}}));
    EXPECT_EQ(stored("SELECT count(*) FROM recruits"), (Rows{{"0"}}));
}

// A win whose save failed (another program held the file, for writing, or for
// reading too, so that the save could not even open it to read what it holds) is
// kept in memory, and the next save, after a win or a loss, writes it with its own
// rows.
TEST_F(LevelStartEnd, AWinWhoseSaveFailedIsWrittenByTheNextSave) {
    struct Case {
        const char* lock;
        const char* failed;
        const char* next;
        LevelState nextEnd;
        Rows stored;
        const char* said;
    };
    const char* written = "the next save writes what this one could not";
    const Case cases[] = {
        {"BEGIN IMMEDIATE", "grass-2-05", "grass-2-06", LevelState::Completed, {{"grass-2-05"}, {"grass-2-06"}},
         written},
        {"BEGIN IMMEDIATE", "grass-2-07", "grass-2-08", LevelState::Failed,
         {{"grass-2-05"}, {"grass-2-06"}, {"grass-2-07"}}, written},
        {"BEGIN EXCLUSIVE", "grass-2-09", "grass-2-10", LevelState::Completed,
         {{"grass-2-05"}, {"grass-2-06"}, {"grass-2-07"}, {"grass-2-09"}, {"grass-2-10"}},
         "another program holds the file locked; the game tries again when it next saves."},
    };
    frontEnd.appContext.saveDatabase.busyTimeoutMs = 50;
    for (const Case& c : cases) {
        {
            SqlConnection other(file());
            other.run(c.lock);
            play(smallLevel(std::string(c.failed) + ".xml", 1, false), LevelState::Completed);
            testing::internal::CaptureStderr();
            waitAfterEnd(4.2);
            const std::string message = testing::internal::GetCapturedStderr();
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
            EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
            other.run("ROLLBACK");
        }
        EXPECT_TRUE(frontEnd.session.campaignProgress.contains(c.failed)) << c.failed;
        frontEnd.session.gameState = GameState::Play;
        play(smallLevel(std::string(c.next) + ".xml", 1, false), c.nextEnd);
        waitAfterEnd(4.2);
        EXPECT_EQ(stored("SELECT level FROM progress ORDER BY level"), c.stored) << c.failed;
        EXPECT_EQ(stored("SELECT count(*) FROM recruits"),
                  (Rows{{std::to_string(frontEnd.session.roster.records.size())}}));
    }
}

// Another program holds the file locked through start-up: the run plays with a
// new squad, says so once, and tries again at each save. Once the file opens, the
// stored wins and soldiers join this run's and none is lost.
TEST_F(LevelStartEnd, AFileLockedAtStartUpIsOpenedAgainWhenTheNextSaveIsDue) {
    SaveDatabase& saves = frontEnd.appContext.saveDatabase;
    Roster squad(frontEnd.appContext.nextRecruitId);
    squad.records = {{1, "Ace Adams", 3, 0}, {2, "Doc Baker", 1, 0}};
    saves.inOneTransaction([&] {
        return saves.addProgress("brimfall", "grass-tutorial") && saves.addProgress("brimfall", "grass-2-01") &&
               saves.saveRecruits("brimfall", squad);
    });
    frontEnd.userFolder = folder.path;
    saves.busyTimeoutMs = 50;
    {
        SqlConnection other(file());
        other.run("BEGIN EXCLUSIVE");
        testing::internal::CaptureStderr();
        openSavedCampaign();
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("locked, so the map and squad shown are not the saved ones"), std::string::npos)
            << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_TRUE(frontEnd.session.campaignProgress.levels.empty());
        testing::internal::CaptureStderr();
        play(smallLevel("grass-2-05.xml", 3, false), LevelState::Completed);
        waitAfterEnd(4.2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once";
        other.run("COMMIT");
    }
    saves.busyTimeoutMs = 3000;
    frontEnd.session.gameState = GameState::Play;
    play(smallLevel("grass-2-06.xml", 3, false), LevelState::Failed);
    waitAfterEnd(1.5);
    // This run's wins, then the stored ones as SQLite gives them.
    EXPECT_EQ(frontEnd.session.campaignProgress.levels,
              (std::vector<std::string>{"grass-2-05", "grass-2-01", "grass-tutorial"}));
    EXPECT_EQ(stored("SELECT level FROM progress ORDER BY level"),
              (Rows{{"grass-2-01"}, {"grass-2-05"}, {"grass-tutorial"}}));
    // This run's soldiers, recruited from id 1 while nothing was read (a redraw of a
    // name skips an id): those whose ids the stored soldiers have go on under new
    // ones, and the stored soldiers follow.
    const std::vector<SoldierRecord>& records = frontEnd.session.roster.records;
    ASSERT_EQ(records.size(), 5u);
    Rows expected = {{"1", "Ace Adams", "3"}, {"2", "Doc Baker", "1"}};
    for (std::size_t i = 0; i < 3; ++i) expected.push_back({std::to_string(records[i].uniqueId), records[i].name, "1"});
    std::sort(expected.begin(), expected.end(),
              [](const auto& a, const auto& b) { return std::stoull(a[0]) < std::stoull(b[0]); });
    EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), expected);
}

// A second copy of the game, started while a first held the file, takes over once
// the first has ended. Its save keeps what the first stored: the soldier the first
// lost stays lost, the first's promotion and win stay, this copy's promotion adds
// to it, and this copy's recruit joins under an id of its own.
TEST_F(LevelStartEnd, ASecondCopyTakesOverOnceTheFirstHasEndedAndUndoesNothingItSaved) {
    SaveDatabase& saves = frontEnd.appContext.saveDatabase;
    saves.open(folder.path / "elsewhere" / "Progress.db");  // lets this file go
    frontEnd.userFolder = folder.path;
    {
        SaveDatabase first;
        first.open(file());
        Roster squad(frontEnd.appContext.nextRecruitId);
        squad.records = {{1, "Ace Adams", 2, 0}, {2, "Doc Baker", 1, 0}};
        ASSERT_TRUE(first.addProgress("brimfall", "grass-tutorial") && first.saveRecruits("brimfall", squad));
        testing::internal::CaptureStderr();
        openSavedCampaign();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("another copy"), std::string::npos);
        storeSquad(first, {{1, "Ace Adams", 3, 0}, {3, "Kong Cole", 0, 0}}, 4);  // Doc Baker fell, Kong Cole joined
        ASSERT_TRUE(first.addProgress("brimfall", "grass-2-01"));
    }
    frontEnd.session.currentLevel = smallLevel("grass-2-05.xml", 3, true);
    loadCurrentLevel();
    World& world = frontEnd.session.playWorld;
    for (int i = 0; i < 5 && world.state == LevelState::Playing; ++i) world.tick();
    testing::internal::CaptureStderr();
    waitAfterEnd(4.2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("this copy of the game now saves progress"),
              std::string::npos);
    EXPECT_EQ(stored("SELECT level FROM progress ORDER BY level"),
              (Rows{{"grass-2-01"}, {"grass-2-05"}, {"grass-tutorial"}}));
    // This copy sent Ace Adams, Doc Baker and a recruit that took id 3 here.
    EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"),
              (Rows{{"1", "Ace Adams", "4"},
                    {"3", "Kong Cole", "0"},
                    {"4", frontEnd.session.roster.records[1].name, "1"}}));
    EXPECT_EQ(frontEnd.session.campaignProgress.levels.size(), 3u);
    EXPECT_EQ(frontEnd.session.roster.records.size(), 3u);
}

// Copies A and B of the game start from one squad. A loses Charlie, ends, and is
// started again, and its level's recruit joins; then B, which read Charlie, ends
// its mission. A recruit never takes the id of a soldier handed out before, so B
// tells the two apart: Charlie, whom A lost, stays lost, and the recruit B never
// knew stays whatever became of B's squad.
TEST_F(LevelStartEnd, ARecruitNeverTakesTheIdOfASoldierHandedOutBefore) {
    struct Case {
        const char* name;
        bool bWins;  // with its whole squad; else it loses them all
        Rows alphaAndBravo;
    };
    const Case cases[] = {
        {"B wins with Alpha, Bravo and Charlie", true, {{"1", "Alpha Xa", "1"}, {"2", "Bravo Xb", "1"}}},
        {"B loses Alpha, Bravo and Charlie", false, {}},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        {
            SaveDatabase a;
            startTwoCopiesOnOneSquad(a);
            storeSquad(a, {{1, "Alpha Xa", 0, 0}, {2, "Bravo Xb", 0, 0}}, 4);
        }
        std::string recruit;
        {
            SaveDatabase aAgain;
            aAgain.open(file());
            std::uint64_t aNextId = 1;
            Roster squad(aNextId);
            aAgain.loadRecruits("brimfall", squad.records, aNextId);
            recruit = squad.assemble(3).back().name;
            ASSERT_TRUE(aAgain.saveRecruits("brimfall", squad)) << c.name;
        }
        frontEnd.session.gameState = GameState::Play;
        frontEnd.session.currentLevel = smallLevel("grass-2-05.xml", 3, false);
        loadCurrentLevel();
        if (!c.bWins)
            for (Soldier* soldier : soldiers()) soldier->health()->damage(100.0f);
        frontEnd.session.playWorld.tick();
        frontEnd.session.playWorld.setState(c.bWins ? LevelState::Completed : LevelState::Failed);
        waitAfterEnd(4.2);
        testing::internal::GetCapturedStderr();
        Rows expected = c.alphaAndBravo;
        expected.push_back({"4", recruit, "0"});
        EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), expected) << c.name;
    }
}

// A second copy read the file, which was then deleted; the first copy ended. Once
// the second takes over, the file at the path holds nothing of what it read: it
// writes its squad as it stands.
TEST_F(LevelStartEnd, ACopyThatTakesOverAFileOtherThanTheOneItReadWritesItsSquadAsItStands) {
    SaveDatabase& saves = frontEnd.appContext.saveDatabase;
    saves.open(folder.path / "elsewhere" / "Progress.db");  // lets this file go
    frontEnd.userFolder = folder.path;
    {
        SaveDatabase first;
        first.open(file());
        Roster squad(frontEnd.appContext.nextRecruitId);
        squad.records = {{1, "Ace Adams", 2, 0}, {2, "Doc Baker", 1, 0}, {3, "Kong Cole", 0, 0}};
        ASSERT_TRUE(first.saveRecruits("brimfall", squad));
        testing::internal::CaptureStderr();
        openSavedCampaign();
        testing::internal::GetCapturedStderr();
        std::filesystem::remove(file());
    }
    play(smallLevel("grass-2-05.xml", 3, false), LevelState::Completed);
    testing::internal::CaptureStderr();
    waitAfterEnd(4.2);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"),
              (Rows{{"1", "Ace Adams", "3"}, {"2", "Doc Baker", "2"}, {"3", "Kong Cole", "1"}}));
    EXPECT_EQ(frontEnd.session.roster.records.size(), 3u);
}

// Copies A and B read one squad: Alpha, Bravo and Charlie. A, which saves, loses
// soldiers and may recruit; a sync tool may then put a copy of the file in its place,
// which changes what the file is but not what it says; A ends, and B wins a mission.
// B's save keeps what A stored either way: whom A lost stays lost, A's recruit stays.
TEST_F(LevelStartEnd, WhatAnotherCopyStoredStaysWhetherOrNotTheFileWasCopiedOverItself) {
    struct Case {
        const char* name;
        std::vector<SoldierRecord> aSquad;
        std::uint64_t aNextId;
        bool copied;
        Rows stored;
    };
    const std::vector<SoldierRecord> alphaCharlieDelta = {
        {1, "Alpha Xa", 0, 0}, {3, "Charlie Xc", 0, 0}, {4, "Delta Xd", 0, 0}};
    const Rows promotedAlphaCharlieAndDelta = {
        {"1", "Alpha Xa", "1"}, {"3", "Charlie Xc", "1"}, {"4", "Delta Xd", "0"}};
    const Case cases[] = {
        {"A loses the squad", {}, 4, false, {}},
        {"A loses the squad, and the file is copied over itself", {}, 4, true, {}},
        {"A loses Bravo and recruits Delta, and the file is copied over itself", alphaCharlieDelta, 5, true,
         promotedAlphaCharlieAndDelta},
        {"A loses Charlie", {{1, "Alpha Xa", 0, 0}, {2, "Bravo Xb", 0, 0}}, 4, false,
         {{"1", "Alpha Xa", "1"}, {"2", "Bravo Xb", "1"}}},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        {
            SaveDatabase a;
            startTwoCopiesOnOneSquad(a);
            storeSquad(a, c.aSquad, c.aNextId);
            if (c.copied) {
                ASSERT_EQ(folder.run("cp Progress.db copy && mv copy Progress.db"), 0) << c.name;
            }
        }
        frontEnd.session.gameState = GameState::Play;
        play(smallLevel("grass-2-05.xml", 3, false), LevelState::Completed);
        waitAfterEnd(4.2);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), c.stored) << c.name;
    }
}

// Copies A and B read one squad from a file saved before save ids were kept, and
// neither gives it one at start: here a third copy holds the claim then, as a lock
// file that is a link, a read-only file or another program's lock would keep A from
// writing. A, the front end, takes over and saves its mission, which gives the file a
// save id; B, the front end again with the state B read, then wins with its whole
// squad. B knows the file as the one it read: whom A lost stays lost, and no soldier
// is stored twice. A mission that A marks won with the debug keys first writes the
// file too, and moves its time, which a squad without a save id is known by; so does
// a touch, which leaves the rows as both copies read them. After a touch, the debug
// keys' write still knows the file as the one both copies read.
TEST_F(LevelStartEnd, CopiesThatReadASquadWithoutASaveIdKnowTheFileOnceOneHasSavedIt) {
    struct Case {
        const char* name;
        std::vector<std::string> aLoses;
        bool aMarksAWin;
        bool touched;
        Rows stored;
    };
    const Rows alphaAndBravo = {{"1", "Alpha Xa", "1"}, {"2", "Bravo Xb", "1"}};
    const Case cases[] = {
        {"A loses Charlie", {"Charlie Xc"}, false, false, alphaAndBravo},
        {"A loses the squad", {"Alpha Xa", "Bravo Xb", "Charlie Xc"}, false, false, {}},
        {"A marks a win with the debug keys, then loses Charlie", {"Charlie Xc"}, true, false, alphaAndBravo},
        {"the file is touched, then A loses Charlie", {"Charlie Xc"}, false, true, alphaAndBravo},
        {"the file is touched, A marks a win with the debug keys, then loses Charlie", {"Charlie Xc"}, true, true,
         alphaAndBravo},
    };
    PlaySession& session = frontEnd.session;
    for (const Case& c : cases) {
        Clock::now = 1000.0;  // each case's waits end where the first's do
        frontEnd.appContext.saveDatabase.open(folder.path / "elsewhere" / "Progress.db");  // lets the file go
        std::filesystem::remove(file());
        frontEnd.appContext.nextRecruitId = 1;  // as at start-up
        testing::internal::CaptureStderr();
        {
            SaveDatabase third;
            startTwoCopiesOnOneSquad(third);
        }
        const SavedSquad bRead = session.savedSquad;
        if (c.touched) std::filesystem::last_write_time(file(), std::filesystem::last_write_time(file()) + 1s);

        if (c.aMarksAWin) setCompletedCount(1);
        session.gameState = GameState::Play;
        session.currentLevel = smallLevel("grass-2-05.xml", 3, false);
        loadCurrentLevel();
        for (Soldier* soldier : soldiers())
            if (std::ranges::count(c.aLoses, soldier->record.name)) soldier->health()->damage(100.0f);
        session.playWorld.tick();
        session.playWorld.setState(LevelState::Failed);
        waitAfterEnd(4.2);

        session.savedSquad = bRead;
        session.roster.records = bRead.records;
        frontEnd.appContext.nextRecruitId = 4;
        session.gameState = GameState::Play;
        play(smallLevel("grass-2-06.xml", 3, false), LevelState::Completed);
        waitAfterEnd(4.2);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), c.stored) << c.name;
    }
}

// Starting reads the file and writes nothing, nor does an end without play: a file
// in the current format is left byte for byte as it was, a squad without a save id
// included, and a write another program has begun keeps the start waiting for nothing.
// Each row starts from a file of its own, which no start has read.
TEST_F(LevelStartEnd, AStartAndAnEndWithoutPlayLeaveTheFileAsItWas) {
    frontEnd.userFolder = folder.path;
    frontEnd.appContext.saveDatabase.busyTimeoutMs = 50;
    for (const bool anotherWrites : {false, true}) {
        testing::internal::CaptureStderr();
        frontEnd.appContext.saveDatabase.open(folder.path / "elsewhere" / "Progress.db");  // lets the file go
        std::filesystem::remove(file());
        {
            SaveDatabase game;  // makes the file in the current format
            game.open(file());
        }
        testing::internal::GetCapturedStderr();
        SqlConnection other(file());
        other.run("INSERT INTO recruits VALUES ('brimfall', 1, 'Alpha Xa', 2), ('brimfall', 2, 'Bravo Xb', 0);"
                  "INSERT INTO progress VALUES ('brimfall', 'grass-tutorial', 100);");
        const std::string before = fileBytes(file());
        if (anotherWrites) other.run("BEGIN IMMEDIATE");
        testing::internal::CaptureStderr();
        openSavedCampaign();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << anotherWrites;
        EXPECT_EQ(frontEnd.session.roster.records.size(), 2u) << anotherWrites;
        testing::internal::CaptureStderr();
        frontEnd.appContext.saveDatabase.open(folder.path / "elsewhere" / "Progress.db");  // ends with the file
        testing::internal::GetCapturedStderr();
        if (anotherWrites) other.run("ROLLBACK");
        EXPECT_TRUE(fileBytes(file()) == before) << "written to: " << anotherWrites;
    }
}

// The run's squad is Alpha, Bravo and Charlie, which its file holds: won there, which
// gives the file a save id, or read from a file without one (saved before save ids
// were kept), which the run knows by the id it derives as it reads it. Then another
// player's file, with a save id or without, is moved over it, and the run wins again,
// or loses Charlie on the way. Every new campaign draws the same names, so neither ids
// nor names tell the two squads apart; the save id does. The other squad stays, and
// the run's soldiers join it, under new ids where the file has handed theirs out. One
// case the file cannot tell: the other player's file without a save id, equal row for
// row and in its counter to the one the run read without one, is taken for the run's
// own, unless the run has given its file the id it knew it by, here with the debug keys.
TEST_F(LevelStartEnd, AFileFromAnotherCampaignKeepsItsSquadAndTheRunsSoldiersJoinIt) {
    struct Case {
        const char* name;
        bool readWithoutSaveId;  // else won
        const char* squad;       // the other campaign's rows
        const char* nextId;
        bool otherHasSaveId;
        bool charlieFalls;
        Rows stored;
        bool runMarksAWin = false;  // with the debug keys, before the other file is moved in
    };
    const auto promoted = [](int wins, std::vector<const char*> ids) {
        const char* names[] = {"Alpha Xa", "Bravo Xb", "Charlie Xc"};
        Rows rows;
        for (std::size_t i = 0; i < ids.size(); ++i) rows.push_back({ids[i], names[i], std::to_string(wins)});
        return rows;
    };
    const auto withOthers = [](Rows others, const Rows& run) {
        others.insert(others.end(), run.begin(), run.end());
        return others;
    };
    const Rows xavierAndYuri = {{"7", "Xavier Xx", "2"}, {"8", "Yuri Xy", "1"}};
    const char* theRunsOwn = "(1, 'Alpha Xa', 0), (2, 'Bravo Xb', 0), (3, 'Charlie Xc', 0)";
    const Rows theRunsOwnRows = {{"1", "Alpha Xa", "0"}, {"2", "Bravo Xb", "0"}, {"3", "Charlie Xc", "0"}};
    const Case cases[] = {
        {"other ids", false, "(7, 'Xavier Xx', 2), (8, 'Yuri Xy', 1)", "9", true, false,
         withOthers(xavierAndYuri, promoted(2, {"9", "10", "11"}))},
        {"this run's first ids", false, "(1, 'Xavier Xx', 2), (2, 'Yuri Xy', 1)", "4", true, false,
         withOthers({{"1", "Xavier Xx", "2"}, {"2", "Yuri Xy", "1"}}, promoted(2, {"4", "5", "6"}))},
        {"this run's ids and names", false, theRunsOwn, "4", true, false,
         withOthers(theRunsOwnRows, promoted(2, {"4", "5", "6"}))},
        {"read without a save id: other ids", true, "(7, 'Xavier Xx', 2), (8, 'Yuri Xy', 1)", "9", true, false,
         withOthers(xavierAndYuri, promoted(1, {"9", "10", "11"}))},
        {"read without a save id: other ids, without a save id too", true, "(7, 'Xavier Xx', 2), (8, 'Yuri Xy', 1)",
         "9", false, false, withOthers(xavierAndYuri, promoted(1, {"9", "10", "11"}))},
        {"read without a save id: this run's ids and names, and Charlie falls", true, theRunsOwn, "4", true, true,
         withOthers(theRunsOwnRows, promoted(1, {"4", "5"}))},
        {"read without a save id: this run's ids and names without a save id too, taken for the run's own, and "
         "Charlie falls",
         true, theRunsOwn, "4", false, true, promoted(1, {"1", "2"})},
        {"read without a save id: this run's ids and names and another counter, without a save id too, and "
         "Charlie falls",
         true, theRunsOwn, "5", false, true, withOthers(theRunsOwnRows, promoted(1, {"5", "6"}))},
        {"read without a save id, a win marked with the debug keys: this run's ids and names without a save id "
         "too, and Charlie falls",
         true, theRunsOwn, "4", false, true, withOthers(theRunsOwnRows, promoted(1, {"4", "5"})), true},
    };
    const std::filesystem::path other = folder.path / "other.db";
    int otherSaveId = 700;  // each case's own: the run takes the id of the file it wrote last
    const auto writeSquad = [](const std::filesystem::path& file, const std::string& squad, const std::string& nextId,
                               const std::string& saveId) {
        {
            SaveDatabase schema;
            schema.open(file);
        }
        SqlConnection(file).run("INSERT INTO recruits SELECT 'brimfall', * FROM (VALUES " + squad +
                                "); INSERT INTO preferences VALUES ('brimfall.next_recruit_id', " + nextId + ")" +
                                (saveId.empty() ? "" : ", ('brimfall.save_id', " + saveId + ")") + ";");
    };
    for (const Case& c : cases) {
        Clock::now = 1000.0;  // each case's waits end where the first's do
        std::filesystem::remove(file());
        if (c.readWithoutSaveId) {
            frontEnd.appContext.saveDatabase.open(other);  // lets the file go
            writeSquad(file(), theRunsOwn, "4", "");
            frontEnd.appContext.nextRecruitId = 1;  // as at start-up
            frontEnd.userFolder = folder.path;
            openSavedCampaign();
            if (c.runMarksAWin) setCompletedCount(1);
        } else {
            frontEnd.appContext.saveDatabase.open(file());
            frontEnd.session.roster.records = {{1, "Alpha Xa", 0, 0}, {2, "Bravo Xb", 0, 0}, {3, "Charlie Xc", 0, 0}};
            frontEnd.appContext.nextRecruitId = 4;
            frontEnd.session.gameState = GameState::Play;
            play(smallLevel("grass-2-05.xml", 3, true), LevelState::Completed);
            waitAfterEnd(4.2);
        }
        std::filesystem::remove(other);
        writeSquad(other, c.squad, c.nextId, c.otherHasSaveId ? std::to_string(++otherSaveId) : "");
        std::filesystem::rename(other, file());
        frontEnd.session.gameState = GameState::Play;
        frontEnd.session.currentLevel = smallLevel("grass-2-06.xml", 3, false);
        loadCurrentLevel();
        for (Soldier* soldier : soldiers())
            if (c.charlieFalls && soldier->record.name == "Charlie Xc") soldier->health()->damage(100.0f);
        frontEnd.session.playWorld.tick();
        frontEnd.session.playWorld.setState(LevelState::Completed);
        testing::internal::CaptureStderr();
        waitAfterEnd(4.2);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), c.stored) << c.name;
    }
}

// Copies A and B read one squad from a file with a save id. Another player's file
// without one, whose squad has the same ids and names, is moved over it. A wins: both
// squads stay, and the file takes a save id of its own, not the one B shares. B, once
// A has ended, loses Charlie: the other player's Charlie stays, and B's other two join
// under new ids rather than pass for the other player's.
TEST_F(LevelStartEnd, AFileWithoutASaveIdMovedOverTheSquadTwoCopiesReadTakesASaveIdOfItsOwn) {
    const std::string squad = "INSERT INTO recruits VALUES ('brimfall', 1, 'Alpha Xa', 0), "
                              "('brimfall', 2, 'Bravo Xb', 0), ('brimfall', 3, 'Charlie Xc', 0);"
                              "INSERT INTO preferences VALUES ('brimfall.next_recruit_id', 4)";
    SqlConnection(file()).run(squad + ", ('brimfall.save_id', 4242);");
    frontEnd.userFolder = folder.path;
    openSavedCampaign();
    PlaySession& session = frontEnd.session;
    const SavedSquad bRead = session.savedSquad;
    const std::filesystem::path other = folder.path / "other.db";
    {
        SaveDatabase schema;
        schema.open(other);
    }
    SqlConnection(other).run(squad + ";");
    std::filesystem::rename(other, file());

    session.gameState = GameState::Play;
    play(smallLevel("grass-2-05.xml", 3, true), LevelState::Completed);
    testing::internal::CaptureStderr();
    waitAfterEnd(4.2);
    const Rows theOthers = {{"1", "Alpha Xa", "0"}, {"2", "Bravo Xb", "0"}, {"3", "Charlie Xc", "0"}};
    Rows expected = theOthers;
    expected.insert(expected.end(), {{"4", "Alpha Xa", "1"}, {"5", "Bravo Xb", "1"}, {"6", "Charlie Xc", "1"}});
    EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), expected);
    const Rows saveId = stored("SELECT value FROM preferences WHERE key = 'brimfall.save_id'");
    ASSERT_EQ(saveId.size(), 1u);
    EXPECT_NE(saveId[0][0], "4242");

    // B: the same squad and save id as A read, its counter where A's was.
    session.savedSquad = bRead;
    session.roster.records = bRead.records;
    frontEnd.appContext.nextRecruitId = 4;
    session.gameState = GameState::Play;
    session.currentLevel = smallLevel("grass-2-06.xml", 3, false);
    loadCurrentLevel();
    for (Soldier* soldier : soldiers())
        if (soldier->record.name == "Charlie Xc") soldier->health()->damage(100.0f);
    session.playWorld.tick();
    session.playWorld.setState(LevelState::Completed);
    waitAfterEnd(4.2);
    testing::internal::GetCapturedStderr();
    expected.insert(expected.end(), {{"7", "Alpha Xa", "1"}, {"8", "Bravo Xb", "1"}});
    EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"), expected);
}

// B, which read the squad beside A, takes over once A has ended, but another program
// holds the file locked through that save; the file is then deleted. The file at the
// path never handed B's soldiers out, so B's next save writes them as they stand.
TEST_F(LevelStartEnd, AFileDeletedAfterASaveThatMetALockGetsTheSquadAsItStands) {
    testing::internal::CaptureStderr();
    {
        SaveDatabase a;
        startTwoCopiesOnOneSquad(a);
    }
    frontEnd.appContext.saveDatabase.busyTimeoutMs = 50;
    {
        SqlConnection other(file());
        other.run("BEGIN EXCLUSIVE");
        play(smallLevel("grass-2-05.xml", 3, false), LevelState::Completed);
        waitAfterEnd(4.2);
        other.run("ROLLBACK");
    }
    EXPECT_TRUE(stored("SELECT level FROM progress").empty()) << "the save under the lock failed";
    std::filesystem::remove(file());
    frontEnd.session.gameState = GameState::Play;
    play(smallLevel("grass-2-06.xml", 3, false), LevelState::Completed);
    waitAfterEnd(4.2);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(stored("SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"),
              (Rows{{"1", "Alpha Xa", "2"}, {"2", "Bravo Xb", "2"}, {"3", "Charlie Xc", "2"}}));
}

// A file saved before save ids were kept is written again while the run plays, its
// squad and counter as the run read them: touched, copied over itself, or a copy of it
// renamed into its place, with its time or without, as sync tools, backups and editors
// do, or another program writes a row of its own to it. It is still the run's file. A
// further program, such as the sync tool, then takes it locked the moment the game
// first reads from it after the mission, which fails that save; the next save writes
// the squad once.
TEST_F(LevelStartEnd, AFileWrittenAgainUnchangedStoresTheSquadOnceThoughALockFailsTheFirstSave) {
    struct Case {
        const char* name;
        std::function<void()> writeAgain;
    };
    const Case cases[] = {
        {"touched", [&] { inFolder("touch Progress.db"); }},
        {"copied over itself", [&] { inFolder("cp Progress.db copy && cp copy Progress.db"); }},
        {"a copy renamed into its place", [&] { inFolder("cp Progress.db copy && mv copy Progress.db"); }},
        {"a copy renamed into its place with its time kept",
         [&] { inFolder("cp -p Progress.db copy && mv copy Progress.db"); }},
        {"another program's row", [&] { SqlConnection(file()).run("INSERT INTO preferences VALUES ('volume', 7)"); }},
    };
    SaveDatabase& saves = frontEnd.appContext.saveDatabase;
    saves.busyTimeoutMs = 50;
    frontEnd.userFolder = folder.path;
    for (const Case& c : cases) {
        Clock::now = 1000.0;  // each case's waits end where the first's do
        frontEnd.session.gameState = GameState::Play;
        frontEnd.appContext.nextRecruitId = 1;  // as at start-up
        testing::internal::CaptureStderr();
        saves.open(folder.path / "elsewhere" / "Progress.db");  // lets the file go
        std::filesystem::remove(file());
        saves.open(file());
        Roster squad(frontEnd.appContext.nextRecruitId);
        squad.records = {{1, "Ace Adams", 0, 0}, {2, "Doc Baker", 0, 0}, {3, "Kong Cole", 0, 0}};
        ASSERT_TRUE(saves.saveRecruits("brimfall", squad)) << c.name;
        // Saved long ago: any write moves the time on.
        std::filesystem::last_write_time(file(), std::filesystem::last_write_time(file()) - 24h);
        openSavedCampaign();
        c.writeAgain();
        SqlConnection other(file());
        {
            const AtStatement lock(other, "BEGIN EXCLUSIVE", "FROM progress");
            play(smallLevel("grass-2-05.xml", 3, false), LevelState::Completed);
            waitAfterEnd(4.2);
        }
        sqlite3_exec(other.handle, "ROLLBACK", nullptr, nullptr, nullptr);
        EXPECT_TRUE(stored("SELECT level FROM progress").empty()) << c.name << ": the save under the lock failed";
        frontEnd.session.gameState = GameState::Play;
        play(smallLevel("grass-2-06.xml", 3, false), LevelState::Completed);
        waitAfterEnd(4.2);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(stored("SELECT unique_id, name FROM recruits ORDER BY unique_id"),
                  (Rows{{"1", "Ace Adams"}, {"2", "Doc Baker"}, {"3", "Kong Cole"}}))
            << c.name;
    }
}

// Copy A and the front end, copy B, read one squad from a file saved before save ids
// were kept, last written long ago. A wins a mission and loses Charlie, and saves as B
// starts: at the start of any one of the statements that B's start runs, as B's read
// of the save id ends, before B takes the file's time, which A's save moves, or once
// B's start has ended. B reads the wins, the squad, its counter, its save id and the
// file's time as one, before A's save or after it: it shows A's win where it shows
// Charlie lost, and only there. Once A has ended, B wins a mission for two with the
// squad it read: Charlie stays lost, and no soldier is stored twice.
TEST_F(LevelStartEnd, AnotherCopysSaveComesBeforeOrAfterTheWholeOfAStartsRead) {
    PlaySession& session = frontEnd.session;
    frontEnd.userFolder = folder.path;
    // B's start with A's save at the given statement; whether that statement came.
    const auto startWithASave = [&](const std::string& sqlText, int statement, AtStatement::Moment moment,
                                    const std::string& place) {
        Clock::now = 1000.0;  // each case's waits end where the first's do
        session.gameState = GameState::Play;
        frontEnd.appContext.nextRecruitId = 1;  // as at start-up
        testing::internal::CaptureStderr();
        frontEnd.appContext.saveDatabase.open(folder.path / "elsewhere" / "Progress.db");  // lets the file go
        std::filesystem::remove(file());
        bool savedDuringTheStart = false;
        {
            SaveDatabase a;
            a.open(file());
            storeSquad(a, {{1, "Alpha Xa", 0, 0}, {2, "Bravo Xb", 0, 0}, {3, "Charlie Xc", 0, 0}}, 4);
            std::filesystem::last_write_time(file(), std::filesystem::last_write_time(file()) - 24h);
            // A's save as the game writes it: the win, the squad without Charlie, and the
            // save id A knows the file by.
            const std::string aSaves =
                "BEGIN IMMEDIATE; INSERT INTO progress VALUES ('brimfall', 'grass-2-01', 100); DELETE FROM recruits "
                "WHERE unique_id = 3; INSERT OR REPLACE INTO preferences VALUES ('brimfall.save_id', " +
                std::to_string(a.loadSquad("brimfall").saveId) + "); COMMIT";
            SqlConnection other(file());
            {
                const AtStatement save(other, aSaves, sqlText, statement, moment);
                openSavedCampaign();
                savedDuringTheStart = save.ran();
            }
            const bool showsTheWin = !session.campaignProgress.levels.empty();
            const bool showsTheLoss = session.roster.records.size() == 2;
            EXPECT_EQ(showsTheWin, showsTheLoss) << place;
            // A's commit waited for B's read, or A saved once B had started.
            if (!savedDuringTheStart) {
                other.run(aSaves);
            } else if (sqlite3_get_autocommit(other.handle) == 0) {
                other.run("COMMIT");
            }
        }
        play(smallLevel("grass-2-05.xml", 2, false), LevelState::Completed);
        waitAfterEnd(4.2);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(stored("SELECT unique_id, name FROM recruits ORDER BY unique_id"),
                  (Rows{{"1", "Alpha Xa"}, {"2", "Bravo Xb"}}))
            << place;
        return savedDuringTheStart;
    };
    for (int statement = 1;; ++statement) {
        const std::string place = fmt::format("A's save at the start of B's statement {}", statement);
        if (!startWithASave("", statement, AtStatement::Moment::start, place)) break;
    }
    // The preferences' second row read is the save id, after the counter.
    EXPECT_TRUE(startWithASave("FROM preferences", 2, AtStatement::Moment::end, "A's save as B's save id read ends"));
}

// Survivors of a won level go up a rank, to 6 at most; the dead and the missing
// leave the roster; the unsent stay as they were.
TEST_F(LevelStartEnd, SettlingTheSquad) {
    enum Fate { Lives, Dies, Removed };
    struct Case {
        const char* name;
        bool won;
        std::vector<Fate> fates;  // of the sent soldiers, in roster order
        std::vector<int> ranks;   // the roster's afterwards, in roster order
    };
    // The roster: ranks 0 (not sent), 1, 5, 6 (sent).
    const Case cases[] = {
        {"won, all alive", true, {Lives, Lives, Lives}, {0, 2, 6, 6}},
        {"won, one dead", true, {Lives, Dies, Lives}, {0, 2, 6}},
        {"won, one removed", true, {Removed, Lives, Lives}, {0, 6, 6}},
        {"lost, all alive", false, {Lives, Lives, Lives}, {0, 1, 5, 6}},
        {"lost, all dead", false, {Dies, Dies, Removed}, {0}},
    };
    for (const Case& c : cases) {
        // A squad the file has not held: the save writes it as this run has it.
        SqlConnection(file()).run("DELETE FROM recruits");
        frontEnd.session.savedSquad = {};
        frontEnd.session.roster.records = {{1, "A Xa", 0, 0}, {2, "B Xb", 1, 0}, {3, "C Xc", 5, 0}, {4, "D Xd", 6, 0}};
        frontEnd.session.currentLevel = smallLevel("grass-2-08.xml", 3, false);
        loadCurrentLevel();
        const std::vector<Soldier*> squad = soldiers();
        ASSERT_EQ(squad.size(), 3u) << c.name;
        for (std::size_t i = 0; i < squad.size(); ++i) {
            if (c.fates[i] == Dies) squad[i]->health()->damage(100.0f);
            if (c.fates[i] == Removed) frontEnd.session.playWorld.removeActor(squad[i]);
        }
        frontEnd.session.playWorld.tick();
        finishMission(c.won);
        EXPECT_EQ(ranksOf(frontEnd.session.roster.records), c.ranks) << c.name;
        EXPECT_EQ(stored("SELECT count(*) FROM recruits"), (Rows{{std::to_string(c.ranks.size())}})) << c.name;
    }
}

TEST_F(LevelStartEnd, StartingAStep) {
    struct Case {
        const char* name;
        int index;
        CampaignEntry entry;
        bool withEntry;
        GameState state;
        int levelIndex;
    };
    const Case cases[] = {
        {"no step", 0, {}, false, GameState::Play, 0},
        {"-1 is the last level", -1, {"x", {}, 0, 0, 0}, true, GameState::Play, 57},
        {"the count is level 0", 58, {"x", {}, 0, 0, 0}, true, GameState::Play, 0},
        {"a briefing", 3, {"x", {}, 0, 0, 1}, true, GameState::Briefing, 3},
        {"a scene", 0, {"snow-little-creatures", "hq-plan9", 1, 1, 0}, true, GameState::Play, 0},
    };
    const InputEvent rightRelease = mouseButton(InputEventType::MouseUp, MouseButton::Right, {400.0f, 300.0f});
    for (const Case& c : cases) {
        frontEnd.appContext.input.buttons = MouseButton::Right;  // held through the click that started the step
        frontEnd.session.testMode = true;
        frontEnd.session.heldOver = {};
        frontEnd.session.gameState = GameState::Map;
        frontEnd.session.playWorld.accumulator = 0.5;
        startLevel(c.index, c.withEntry ? &c.entry : nullptr);
        EXPECT_EQ(frontEnd.session.gameState, c.state) << c.name;
        EXPECT_EQ(frontEnd.session.currentLevelIndex, c.levelIndex) << c.name;
        EXPECT_EQ(frontEnd.session.currentEntry, c.withEntry ? &c.entry : nullptr) << c.name;
        EXPECT_FALSE(frontEnd.session.testMode) << c.name;
        // A scene step adds one playback behind the level's own, which some levels place.
        const bool scene = c.withEntry && c.entry.isScene;
        const auto& objects = levelAt(static_cast<std::uint32_t>(c.levelIndex))->objects;
        const auto placed = std::count_if(objects.begin(), objects.end(), [](const LevelObject& o) {
            return o.type == LevelObjectType::CutscenePlaybackActor;
        });
        const std::vector<std::unique_ptr<Actor>>& actors = frontEnd.session.playWorld.actors;
        const auto playbacks = std::count_if(actors.begin(), actors.end(), [](const std::unique_ptr<Actor>& a) {
            return a->kind() == ActorKind::CutscenePlayback;
        });
        EXPECT_EQ(playbacks, placed + (scene ? 1 : 0)) << c.name;
        if (c.state != GameState::Play) continue;
        EXPECT_EQ(frontEnd.session.playWorld.accumulator, 0.0) << c.name;
        EXPECT_EQ(grenadesThrownByRelease(rightRelease), 0) << c.name << ": the held button threw a grenade";
    }
    const CampaignEntry missingScript{"snow-little-creatures", "no-such-scene", 1, 1, 0};
    startLevel(0, &missingScript);
    EXPECT_EQ(frontEnd.session.gameState, GameState::Play);
    EXPECT_EQ(frontEnd.session.currentEntry, &missingScript);
}

TEST_F(LevelStartEnd, ABriefingListsTheObjectivesAndTheSquadJustPlaced) {
    frontEnd.session.roster.records = {{5, "Ace Adams", 2, 0}, {6, "Bo Baker", 0, 0}};
    const CampaignEntry briefed{"snow-little-creatures", {}, 0, 0, 1};
    startLevel(0, &briefed);
    ASSERT_EQ(frontEnd.session.gameState, GameState::Briefing);
    EXPECT_EQ(frontEnd.screens.briefingScreen.lines,
              (std::vector<std::string>{"\"Little creatures\"", "", "* Destroy all saucers", "* Kill all enemy", "",
                                        "With", "", "* pv. Bo Baker", "* cpt. Ace Adams"}));
}

// A finished scene returns to the map, or starts the level it opened; one that
// fails or is cancelled is left alone.
TEST_F(LevelStartEnd, TheEndOfAScene) {
    const CampaignEntry scene{"snow-little-creatures", "hq-plan9", 1, 1, 0};
    const CampaignEntry level{"snow-little-creatures", {}, 0, 0, 1};
    struct Case {
        LevelState end;
        bool pending;
        GameState state;
        const CampaignEntry* entry;
    };
    const Case cases[] = {
        {LevelState::CutsceneCompleted, false, GameState::Map, nullptr},
        {LevelState::Completed, false, GameState::Map, nullptr},
        {LevelState::CutsceneCompleted, true, GameState::Briefing, &level},
        {LevelState::Failed, true, GameState::Play, &scene},
        {LevelState::Cancelled, false, GameState::Play, &scene},
    };
    for (const Case& c : cases) {
        startLevel(0, &scene);
        frontEnd.session.pendingLevelIndex = c.pending ? 0 : -1;
        frontEnd.session.pendingEntry = c.pending ? &level : nullptr;
        frontEnd.session.playWorld.setState(c.end);
        Clock::now += 10.0;
        endLevelOrScene();
        EXPECT_EQ(frontEnd.session.gameState, c.state) << static_cast<int>(c.end);
        EXPECT_EQ(frontEnd.session.currentEntry, c.entry) << static_cast<int>(c.end);
        if (c.state != GameState::Play) {
            EXPECT_EQ(frontEnd.session.pendingLevelIndex, -1);
        }
        EXPECT_TRUE(frontEnd.session.campaignProgress.levels.empty());
    }
}

TEST_F(LevelStartEnd, AChosenLevelPlaysItsOpeningSceneFirstWhenItsStageExists) {
    // "grass-positive-contact" follows the scene "hq-plan9" on the stage "hq", which
    // the imported levels may not hold yet.
    const CampaignEntry* chosen = stepOf("grass-positive-contact");
    const bool stageExists = findLevelIndex("hq") >= 0;
    startChosenLevel(0, chosen);
    if (stageExists) {
        EXPECT_EQ(frontEnd.session.currentEntry, chosen - 1);
        EXPECT_EQ(frontEnd.session.pendingEntry, chosen);
        EXPECT_EQ(frontEnd.session.pendingLevelIndex, 0);
    } else {
        EXPECT_EQ(frontEnd.session.currentEntry, chosen);
        EXPECT_EQ(frontEnd.session.pendingLevelIndex, -1);
        EXPECT_EQ(frontEnd.session.gameState, GameState::Briefing);
    }
    // The first step has no step before it, so no scene.
    startChosenLevel(0, &brimfall().steps.front());
    EXPECT_EQ(frontEnd.session.currentEntry, &brimfall().steps.front());
    EXPECT_EQ(frontEnd.session.pendingEntry, nullptr);
    EXPECT_EQ(frontEnd.session.gameState, GameState::Play);  // the tutorial has no briefing
    // An entry of no campaign starts as it is.
    const CampaignEntry stray{"snow-little-creatures", {}, 0, 0, 0};
    frontEnd.session.pendingLevelIndex = 4;
    startChosenLevel(0, &stray);
    EXPECT_EQ(frontEnd.session.currentEntry, &stray);
    EXPECT_EQ(frontEnd.session.pendingLevelIndex, -1);
}

TEST(OpeningScene, OnlyAnOpeningSceneOnARegistryStageJustBeforeTheStep) {
    // "snow-little-creatures" is a registry level; "nowhere" is not.
    const CampaignEntry scene{"snow-little-creatures", "hq-plan9", 1, 1, 0};
    const CampaignEntry closing{"snow-little-creatures", "hq-plan9", 1, 0, 0};
    const CampaignEntry lost{"nowhere", "hq-plan9", 1, 1, 0};
    const CampaignEntry level{"grass-2-01", {}, 0, 0, 1};
    const Campaign campaign{"c", {scene, level, level, closing, level, lost, level, scene}};
    const std::vector<CampaignEntry>& s = campaign.steps;
    EXPECT_EQ(openingScene(campaign, &s[1]), &s[0]);
    EXPECT_EQ(openingScene(campaign, &s[2]), nullptr);  // a level step before it
    EXPECT_EQ(openingScene(campaign, &s[4]), nullptr);  // a scene that does not open
    EXPECT_EQ(openingScene(campaign, &s[6]), nullptr);  // its stage is no registry level
    EXPECT_EQ(openingScene(campaign, &s[0]), nullptr);  // the first step
    EXPECT_EQ(openingScene(campaign, &level), nullptr);  // not a step of this campaign
    EXPECT_EQ(openingScene(campaign, nullptr), nullptr);
}

TEST_F(LevelStartEnd, AfterAWonMissionTheMapsNextNodeStartsWithoutItsScene) {
    frontEnd.session.campaignProgress.levels = {"snow-if-i-should-fall-behind"};
    frontEnd.screens.campaignMap.build(brimfall(), frontEnd.session.campaignProgress);
    ASSERT_EQ(frontEnd.screens.campaignMap.nextLevelStem(), "snow-little-creatures");
    // The right button is held through the click that left the summary, and through the briefing.
    const InputEvent rightRelease = mouseButton(InputEventType::MouseUp, MouseButton::Right, {400.0f, 300.0f});
    frontEnd.appContext.input.buttons = MouseButton::Right;
    startNextCampaignLevel();
    EXPECT_EQ(frontEnd.session.gameState, GameState::Briefing);
    EXPECT_EQ(frontEnd.session.currentEntry, stepOf("snow-little-creatures"));
    EXPECT_EQ(frontEnd.session.currentLevelIndex, 0);
    frame(click({400.0f, 300.0f}));
    ASSERT_EQ(frontEnd.session.gameState, GameState::Play);
    EXPECT_EQ(grenadesThrownByRelease(rightRelease), 0) << "the held button threw a grenade";

    // grass-tutorial, next with no progress, is not among the imported levels until its level lands.
    frontEnd.session.campaignProgress.levels.clear();
    frontEnd.screens.campaignMap.build(brimfall(), frontEnd.session.campaignProgress);
    frontEnd.session.gameState = GameState::MissionEnd;
    frontEnd.session.heldOver = {};
    frontEnd.appContext.input.buttons = MouseButton::Right;
    startNextCampaignLevel();
    const bool played = findLevelIndex("grass-tutorial") >= 0;
    EXPECT_EQ(frontEnd.session.gameState, played ? GameState::Play : GameState::Map);
    if (played) {
        EXPECT_EQ(grenadesThrownByRelease(rightRelease), 0) << "the held button threw a grenade";
    }
}

TEST_F(LevelStartEnd, TryingAgainReloadsTheSameLevelStraightIntoPlay) {
    const CampaignEntry briefed{"snow-little-creatures", {}, 0, 0, 1};
    startLevel(-1, &briefed);
    frontEnd.session.testMode = true;
    frontEnd.session.gameState = GameState::MissionEnd;
    frontEnd.appContext.input.buttons = MouseButton::Right;  // held through the click that left the summary
    frontEnd.session.playWorld.accumulator = 0.3;
    retryLevel();
    EXPECT_EQ(frontEnd.session.gameState, GameState::Play);
    EXPECT_EQ(frontEnd.session.currentLevelIndex, 57);
    EXPECT_EQ(frontEnd.session.currentEntry, &briefed);
    EXPECT_FALSE(frontEnd.session.testMode);
    EXPECT_EQ(frontEnd.session.playWorld.accumulator, 0.0);
    const InputEvent rightRelease = mouseButton(InputEventType::MouseUp, MouseButton::Right, {400.0f, 300.0f});
    EXPECT_EQ(grenadesThrownByRelease(rightRelease), 0) << "the held button threw a grenade";
}
