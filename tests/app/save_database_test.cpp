#include "app/save_database.h"

#include "app/campaign_progress.h"
#include "app/roster.h"
#include "tests/app/save_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

namespace {
using Rows = std::vector<std::vector<std::string>>;

const std::string createProgress =
    "CREATE TABLE progress (campaign varchar(255) NOT NULL, level varchar(255) NOT NULL, timestamp integer "
    "DEFAULT(0), PRIMARY KEY (campaign, level));";
const std::string createRecruits =
    "CREATE TABLE recruits (campaign varchar(255) NOT NULL, unique_id integer NOT NULL, name varchar(255) NOT NULL, "
    "rank integer DEFAULT(0), PRIMARY KEY (campaign, unique_id));";

class SaveDatabaseTest : public testing::Test {
protected:
    std::filesystem::path file() const { return folder.path / "Progress.db"; }

    // A file at version 2 with brimfall's progress and squad, and a row of another campaign in each table.
    void writeSavedGame() {
        SqlConnection sql(file());
        sql.run(createProgress + createRecruits +
                "CREATE TABLE preferences (key varchar(255) PRIMARY KEY NOT NULL, value varchar(255));"
                "INSERT INTO progress VALUES ('brimfall', 'grass-tutorial', 100), ('brimfall', 'grass-2-02', 200),"
                " ('developer', 'menu', 300);"
                "INSERT INTO recruits VALUES ('brimfall', 4, 'Ace Adams', 2), ('brimfall', 7, 'Doc Baker', 0),"
                " ('developer', 50, 'Kong Zane', 6);"
                "PRAGMA user_version = 2;");
    }
    // Lowers the number of keys on the index's root page, a leaf at this size.
    void lowerKeyCount(const std::string& index, char count) {
        std::streamoff offset = 0;
        {
            SqlConnection sql(file());
            const std::streamoff page =
                std::stoi(sql.value("SELECT rootpage FROM sqlite_master WHERE name = '" + index + "'"));
            // The low byte of the page header's cell count.
            offset = (page - 1) * std::stoi(sql.value("PRAGMA page_size")) + 4;
        }
        std::fstream bytes(file(), std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(offset);
        bytes.put(count);
    }
    Rows storedProgress() { return SqlConnection(file()).rows("SELECT campaign, level FROM progress ORDER BY 1, 2"); }
    Rows storedRecruits() {
        return SqlConnection(file()).rows("SELECT campaign, unique_id, name, rank FROM recruits ORDER BY 1, 2");
    }
    // A roster of many long names: more than a file held at its size can take.
    Roster bigRoster() {
        Roster roster(nextId);
        for (std::uint64_t id = 1; id <= 400; ++id) roster.records.push_back({id, std::string(300, 'x'), 1, 0});
        return roster;
    }

    TemporaryFolder folder;
    std::uint64_t nextId = 1;
    SaveDatabase db;
};

const Rows savedProgress = {{"brimfall", "grass-2-02"}, {"brimfall", "grass-tutorial"}, {"developer", "menu"}};
const Rows savedRecruits = {
    {"brimfall", "4", "Ace Adams", "2"}, {"brimfall", "7", "Doc Baker", "0"}, {"developer", "50", "Kong Zane", "6"}};
}  // namespace

TEST_F(SaveDatabaseTest, ANewFileGetsTheThreeTablesAtVersionTwo) {
    db.open(file());
    EXPECT_TRUE(db.opened);
    EXPECT_TRUE(db.canSave());
    SqlConnection sql(file());
    EXPECT_EQ(sql.value("PRAGMA user_version"), "2");
    EXPECT_EQ(sql.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              (Rows{{"preferences"}, {"progress"}, {"recruits"}}));
    EXPECT_EQ(sql.value("PRAGMA synchronous"), "2");  // the default, full: a save survives a power cut
}

// Older files get the tables they lack and keep their rows; a file of the current
// version that lost a table gets it back.
TEST_F(SaveDatabaseTest, OlderFilesAndLostTablesAreBroughtToVersionTwo) {
    struct Case {
        const char* name;
        std::string setup;
    };
    const Case cases[] = {
        {"version 0 with a progress table", createProgress},
        {"version 1", createProgress + "PRAGMA user_version = 1;"},
        {"version 2 without recruits", createProgress + "PRAGMA user_version = 2;"},
        {"version -4", createProgress + "PRAGMA user_version = -4;"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file());
        SqlConnection(file()).run(c.setup + "INSERT INTO progress VALUES ('brimfall', 'grass-2-01', 5);");
        SaveDatabase opened;
        opened.open(file());
        CampaignProgress progress;
        opened.loadProgress("brimfall", progress);
        EXPECT_EQ(progress.levels, std::vector<std::string>{"grass-2-01"}) << c.name;
        Roster roster(nextId);
        roster.records = {{3, "Ace Adams", 1, 0}};
        EXPECT_TRUE(opened.saveRecruits("brimfall", roster)) << c.name;
        SqlConnection sql(file());
        EXPECT_EQ(sql.value("PRAGMA user_version"), "2") << c.name;
        EXPECT_EQ(sql.value("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), "3") << c.name;
        EXPECT_EQ(sql.value("SELECT name FROM recruits"), "Ace Adams") << c.name;
    }
}

TEST_F(SaveDatabaseTest, AFileOfANewerGameIsReportedAndLeftUntouched) {
    writeSavedGame();
    SqlConnection(file()).run("PRAGMA user_version = 3;");
    const std::string before = fileBytes(file());
    testing::internal::CaptureStderr();
    db.open(file());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("newer version of the game"), std::string::npos) << message;
    EXPECT_NE(message.find("progress will not be saved"), std::string::npos) << message;
    CampaignProgress progress;
    db.loadProgress("brimfall", progress);
    EXPECT_TRUE(progress.levels.empty());
    EXPECT_FALSE(db.addProgress("brimfall", "grass-2-03"));
    EXPECT_FALSE(db.saveRecruits("brimfall", Roster(nextId)));
    EXPECT_EQ(fileBytes(file()), before);
}

TEST_F(SaveDatabaseTest, AFileThatIsNoDatabaseIsReportedAndNeverOverwritten) {
    std::ofstream(file()) << "These are the notes of a player, not a save file.\n";
    const std::string before = fileBytes(file());
    testing::internal::CaptureStderr();
    db.open(file());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("not a database; progress will not be saved"), std::string::npos) << message;
    EXPECT_FALSE(db.canSave());
    EXPECT_FALSE(db.addProgress("brimfall", "grass-2-03"));
    Roster roster(nextId);
    db.loadRecruits("brimfall", roster.records, nextId);
    EXPECT_TRUE(roster.records.empty());
    EXPECT_FALSE(db.saveRecruits("brimfall", roster));
    EXPECT_EQ(fileBytes(file()), before);
}

TEST_F(SaveDatabaseTest, AFileThatCannotBeCreatedIsReportedOnceAndNothingIsSaved) {
    testing::internal::CaptureStderr();
    db.open(folder.path / "no such folder" / "Progress.db");
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("Progress.db.lock cannot be made (No such file or directory); this copy of the game shows "
                           "the saved progress and saves nothing until it can."),
              std::string::npos)
        << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_TRUE(db.opened);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(db.addProgress("brimfall", "grass-2-03"));
    EXPECT_FALSE(db.replaceProgress("brimfall", CampaignProgress{{"grass-tutorial"}}));
    EXPECT_FALSE(db.saveRecruits("brimfall", Roster(nextId)));
    db.prepareToSave();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Rows the game cannot read are never replaced by what it would save without them.
TEST_F(SaveDatabaseTest, AFileWhoseRowsCannotBeReadIsNeverOverwritten) {
    SqlConnection(file()).run(createProgress +
                              "CREATE TABLE recruits (campaign, unique_id, name); PRAGMA user_version = 2;"
                              "INSERT INTO recruits VALUES ('brimfall', 1, 'Ace Adams');"
                              "INSERT INTO progress VALUES ('brimfall', 'grass-2-01', 1);");
    db.open(file());
    CampaignProgress progress;
    db.loadProgress("brimfall", progress);
    EXPECT_EQ(progress.levels, std::vector<std::string>{"grass-2-01"});
    std::vector<SoldierRecord> records{{9, "Stale Name", 0, 0}};
    testing::internal::CaptureStderr();
    db.loadRecruits("brimfall", records, nextId);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("could not be read: no such column: rank; progress will not be saved"),
              std::string::npos)
        << message;
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(db.saveRecruits("brimfall", Roster(nextId)));
    EXPECT_FALSE(db.addProgress("brimfall", "grass-2-02"));
    EXPECT_EQ(SqlConnection(file()).value("SELECT name FROM recruits"), "Ace Adams");
    EXPECT_EQ(SqlConnection(file()).value("SELECT count(*) FROM progress"), "1");
}

// Damaged so that SQLite still reads it: the counts of keys on the two tables'
// index pages lowered, so that the loads would give two of five wins and none of
// three soldiers, and saves would store levels twice. And a file whose two tables
// both lack their columns. Each is reported in one line and never written.
TEST_F(SaveDatabaseTest, AnUnusableFileIsReportedInOneLineAndNeverWritten) {
    struct Case {
        const char* name;
        std::string rows;
        bool damageIndexPages;
    };
    const Case cases[] = {
        {"index pages damaged",
         createProgress + createRecruits +
             "INSERT INTO progress VALUES ('brimfall', 'grass-tutorial', 1), ('brimfall', 'grass-2-01', 2),"
             " ('brimfall', 'grass-2-02', 3), ('brimfall', 'grass-2-03', 4), ('brimfall', 'grass-2-04', 5);"
             "INSERT INTO recruits VALUES ('brimfall', 1, 'Ace Adams', 2), ('brimfall', 2, 'Doc Baker', 1),"
             " ('brimfall', 3, 'Kong Cole', 0);",
         true},
        {"tables without their columns",
         "CREATE TABLE progress (campaign); CREATE TABLE recruits (campaign);"
         "INSERT INTO progress VALUES ('brimfall'); INSERT INTO recruits VALUES ('brimfall');",
         false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file());
        SqlConnection(file()).run(c.rows +
                                  "CREATE TABLE preferences (key varchar(255) PRIMARY KEY NOT NULL, value "
                                  "varchar(255)); PRAGMA user_version = 2;");
        if (c.damageIndexPages) {
            lowerKeyCount("sqlite_autoindex_progress_1", 2);
            lowerKeyCount("sqlite_autoindex_recruits_1", 0);
        }
        const std::string before = fileBytes(file());
        SaveDatabase opened;
        testing::internal::CaptureStderr();
        opened.open(file());
        CampaignProgress progress;
        opened.loadProgress("brimfall", progress);
        Roster roster(nextId);
        opened.loadRecruits("brimfall", roster.records, nextId);
        roster.records.push_back({8, "Mad Dog", 0, 0});
        EXPECT_FALSE(opened.addProgress("brimfall", "grass-2-05")) << c.name;
        EXPECT_FALSE(opened.saveRecruits("brimfall", roster)) << c.name;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << c.name << ": " << message;
        EXPECT_NE(message.find("progress will not be saved"), std::string::npos) << c.name << ": " << message;
        EXPECT_TRUE(progress.levels.empty()) << c.name;
        EXPECT_EQ(roster.records.size(), 1u) << c.name;
        EXPECT_TRUE(fileBytes(file()) == before) << c.name;
    }
}

// Two copies of the game on one file: the first claims it for its run. The second
// shows what is stored, says once that it saves nothing, and writes nothing while
// the first runs; once the first has ended, the second's next save takes the claim,
// says so, and reaches the file.
TEST_F(SaveDatabaseTest, ASecondCopyOfTheGameSavesOnlyOnceTheFirstHasEnded) {
    writeSavedGame();
    SaveDatabase second;
    CampaignProgress progress;
    Roster secondSquad(nextId);
    {
        SaveDatabase first;
        first.open(file());
        testing::internal::CaptureStderr();
        second.open(file());
        second.loadProgress("brimfall", progress);
        second.loadRecruits("brimfall", secondSquad.records, nextId);
        Roster firstSquad(nextId);
        firstSquad.records = {{4, "Ace Adams", 3, 0}};  // Doc Baker fell
        EXPECT_TRUE(first.saveRecruits("brimfall", firstSquad));
        second.prepareToSave();
        EXPECT_FALSE(second.saveRecruits("brimfall", secondSquad));
        EXPECT_FALSE(second.addProgress("brimfall", "grass-2-04"));
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("progress is being saved by another copy of the game; this one shows it, and saves "
                               "once that copy has ended."),
                  std::string::npos)
            << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
    EXPECT_EQ(progress.levels.size(), 2u);
    EXPECT_EQ(secondSquad.records.size(), 2u);
    EXPECT_EQ(storedRecruits(), (Rows{{"brimfall", "4", "Ace Adams", "3"}, {"developer", "50", "Kong Zane", "6"}}));
    testing::internal::CaptureStderr();
    second.prepareToSave();
    EXPECT_TRUE(second.addProgress("brimfall", "grass-2-04"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              file().string() + ": this copy of the game now saves progress.\n");
    EXPECT_EQ(storedProgress().size(), savedProgress.size() + 1);
}

// A save folder the player may write but not read (mode 0300) keeps the second copy
// out as well; the check runs in a child process that has given root up.
TEST_F(SaveDatabaseTest, ACopyInAFolderItCannotReadStillKeepsASecondCopyFromSaving) {
    [[maybe_unused]] const int owned = chown(folder.path.c_str(), 65534, 65534);
    std::filesystem::permissions(folder.path,
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    const auto twoCopies = [&] {
        if (geteuid() == 0 && setuid(65534) != 0) std::exit(2);
        SaveDatabase first;
        first.open(file());
        SaveDatabase second;
        second.open(file());
        const bool firstSaves = first.addProgress("brimfall", "grass-2-01");
        std::exit(firstSaves && !second.canSave() && !second.addProgress("brimfall", "grass-2-02") ? 0 : 1);
    };
    EXPECT_EXIT(twoCopies(), testing::ExitedWithCode(0), "progress is being saved by another copy of the game");
}

// A player deletes the lock file, taking it for a stale one: the copy that holds it
// claims the path again before its next save, silently while no other copy has, so
// that a copy started later is still kept out. Where another copy claimed the path
// first, that copy alone saves; the first says so once, as a second copy does.
TEST_F(SaveDatabaseTest, ALockFileDeletedWhileTheGameRunsIsClaimedAgainBeforeTheNextSave) {
    writeSavedGame();
    const std::filesystem::path lock = folder.path / "Progress.db.lock";
    db.open(file());
    std::filesystem::remove(lock);
    testing::internal::CaptureStderr();
    db.prepareToSave();
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-09"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    SaveDatabase later;
    testing::internal::CaptureStderr();
    later.open(file());
    EXPECT_FALSE(later.canSave());
    std::filesystem::remove(lock);
    later.prepareToSave();  // claims the new lock file first
    EXPECT_TRUE(later.canSave());
    db.prepareToSave();
    EXPECT_FALSE(db.addProgress("brimfall", "grass-2-10"));
    db.prepareToSave();
    EXPECT_TRUE(later.addProgress("brimfall", "grass-2-11"));
    const std::string message = testing::internal::GetCapturedStderr();
    const std::string anotherCopy = "progress is being saved by another copy of the game; this one shows it, and saves "
                                    "once that copy has ended.";
    EXPECT_EQ(message, file().string() + ": " + anotherCopy + "\n" + file().string() + ": " + anotherCopy + "\n" +
                           file().string() + ": this copy of the game now saves progress.\n");
    EXPECT_EQ(storedProgress(), (Rows{{"brimfall", "grass-2-02"}, {"brimfall", "grass-2-09"},
                                      {"brimfall", "grass-2-11"}, {"brimfall", "grass-tutorial"},
                                      {"developer", "menu"}}));
}

// A link at the lock file's name is never followed: it is said once, like a lock
// file that cannot be made, and nothing is made where it points.
TEST_F(SaveDatabaseTest, ALinkInPlaceOfTheLockFileIsSaidOnceAndNothingIsMadeWhereItPoints) {
    writeSavedGame();
    const std::filesystem::path target = folder.path / "elsewhere" / "Progress.db.lock";
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::create_symlink(target, folder.path / "Progress.db.lock");
    testing::internal::CaptureStderr();
    db.open(file());
    db.prepareToSave();
    EXPECT_FALSE(db.addProgress("brimfall", "grass-2-09"));
    db.prepareToSave();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              file().string() + ": the lock file Progress.db.lock cannot be made (Too many levels of symbolic links); "
                                "this copy of the game shows the saved progress and saves nothing until it can.\n");
    EXPECT_FALSE(std::filesystem::exists(target));
    CampaignProgress progress;
    db.loadProgress("brimfall", progress);
    EXPECT_EQ(progress.levels.size(), 2u);
    EXPECT_EQ(storedProgress(), savedProgress);
}

// What a restore or a sync tool does while the game runs: the file copied and the
// copy renamed over it, the file deleted, or a link in its place pointed at another
// file. The next save opens the file at the path again, checks it as at start, and
// writes there, never into the file the path has left.
TEST_F(SaveDatabaseTest, AFileReplacedOrDeletedWhileTheGameRunsIsOpenedAgainAtItsPath) {
    struct Case {
        const char* name;
        std::string before, change;
        Rows progress;
    };
    const Rows copyAndWin = {{"brimfall", "grass-2-02"}, {"brimfall", "grass-2-09"}, {"brimfall", "grass-tutorial"},
                             {"developer", "menu"}};
    const Case cases[] = {
        {"replaced by a copy", "true", "cp Progress.db copy && mv copy Progress.db", copyAndWin},
        {"deleted", "true", "rm Progress.db", {{"brimfall", "grass-2-09"}}},
        {"a link pointed at another file", "mv Progress.db first.db && ln -s first.db Progress.db",
         "cp first.db other.db && ln -sfn other.db Progress.db", copyAndWin},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(folder.run("rm -f Progress.db first.db other.db"), 0) << c.name;
        writeSavedGame();
        ASSERT_EQ(folder.run(c.before), 0) << c.name;
        SaveDatabase saves;
        saves.open(file());
        ASSERT_EQ(folder.run(c.change), 0) << c.name;
        testing::internal::CaptureStderr();
        saves.prepareToSave();
        EXPECT_TRUE(saves.addProgress("brimfall", "grass-2-09")) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
        EXPECT_EQ(storedProgress(), c.progress) << c.name;
    }
    EXPECT_EQ(SqlConnection(folder.path / "first.db").rows("SELECT level FROM progress WHERE level = 'grass-2-09'"),
              Rows{})
        << "the link's first file is left as it was";
}

// Copy B's save file, in a folder of its own, is a link to copy A's file: from B's
// start, or swapped in while B runs, or leading nowhere once A's file is deleted while
// B runs (SQLite makes the file through it). B asks for the claim beside the file the
// link leads to, which A holds, so that the two never save into one file at once.
TEST_F(SaveDatabaseTest, ACopyWhoseFileLinksToAnotherCopysClaimsBesideThatFile) {
    enum class Link { fromTheStart, swappedIn, toADeletedFile };
    for (const Link how : {Link::fromTheStart, Link::swappedIn, Link::toADeletedFile}) {
        const int c = static_cast<int>(how);
        TemporaryFolder elsewhere;
        const std::filesystem::path link = elsewhere.path / "Progress.db";
        const bool swappedIn = how == Link::swappedIn;
        const std::filesystem::path linkMade = swappedIn ? elsewhere.path / "new link" : link;
        SaveDatabase a;
        a.open(file());
        testing::internal::CaptureStderr();
        SaveDatabase b;
        if (swappedIn) b.open(link);
        std::filesystem::create_symlink(file(), linkMade);
        if (!swappedIn) b.open(link);
        std::filesystem::rename(linkMade, link);
        if (how == Link::toADeletedFile) std::filesystem::remove(file());
        b.prepareToSave();
        EXPECT_FALSE(b.addProgress("brimfall", "grass-2-09")) << c;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("progress is being saved by another copy of the game"), std::string::npos) << message;
        a.prepareToSave();
        EXPECT_TRUE(a.addProgress("brimfall", "grass-2-10")) << c;
        EXPECT_EQ(storedProgress(), (Rows{{"brimfall", "grass-2-10"}})) << c;
        std::filesystem::remove(file());
    }
}

// Two copies play on a file reached through a link, which is pointed at a copy of
// that file while they run. Whichever saves first after the change, the copy started
// first goes on saving, into the file the link leads to now, and the second saves
// nothing until the first has ended.
TEST_F(SaveDatabaseTest, ALinkPointedElsewhereWhileTwoCopiesRunKeepsTheFirstSaving) {
    for (const bool secondSavesFirst : {true, false}) {
        ASSERT_EQ(folder.run("rm -f Progress.db first.db other.db"), 0);
        writeSavedGame();
        ASSERT_EQ(folder.run("mv Progress.db first.db && ln -s first.db Progress.db"), 0);
        std::optional<SaveDatabase> first(std::in_place);
        first->open(file());
        SaveDatabase second;
        testing::internal::CaptureStderr();
        second.open(file());
        ASSERT_EQ(folder.run("cp first.db other.db && ln -sfn other.db Progress.db"), 0);
        if (secondSavesFirst) {
            second.prepareToSave();
            EXPECT_FALSE(second.addProgress("brimfall", "grass-2-08")) << secondSavesFirst;
        }
        first->prepareToSave();
        EXPECT_TRUE(first->addProgress("brimfall", "grass-2-09")) << secondSavesFirst;
        second.prepareToSave();
        EXPECT_FALSE(second.addProgress("brimfall", "grass-2-10")) << secondSavesFirst;
        first.reset();
        second.prepareToSave();
        EXPECT_TRUE(second.addProgress("brimfall", "grass-2-11")) << secondSavesFirst;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(storedProgress(), (Rows{{"brimfall", "grass-2-02"}, {"brimfall", "grass-2-09"},
                                          {"brimfall", "grass-2-11"}, {"brimfall", "grass-tutorial"},
                                          {"developer", "menu"}}))
            << secondSavesFirst;
    }
}

// Another program holds the file locked, for reading too, as a copy of the game
// starts. Whether the copy is the first, which claims the file, or a second beside a
// first, it says that the map and squad it shows are not the saved ones.
TEST_F(SaveDatabaseTest, ACopyThatCannotReadTheFileAtStartSaysItShowsNoSavedProgress) {
    writeSavedGame();
    const std::string notRead = file().string() +
                                ": another program holds the file locked, so the map and squad shown are not the "
                                "saved ones; the game tries again to read it when it next saves.\n";
    for (const bool second : {false, true}) {
        SaveDatabase first;
        if (second) first.open(file());
        SqlConnection other(file());
        other.run("BEGIN EXCLUSIVE");
        SaveDatabase copy;
        copy.busyTimeoutMs = 50;
        testing::internal::CaptureStderr();
        copy.open(file());
        const std::string message = testing::internal::GetCapturedStderr();
        other.run("ROLLBACK");
        EXPECT_EQ(message, second ? notRead + file().string() +
                                        ": progress is being saved by another copy of the game; this one saves once "
                                        "that copy has ended.\n"
                                  : notRead);
    }
}

// Another player's file is copied over the save file in place: the file keeps its
// inode and takes the other's bytes. SQLite keeps the pages a connection has read
// while the file's change counter and size are unchanged, as they are for two files
// saved alike; the next save reads what the file holds now all the same.
TEST_F(SaveDatabaseTest, AFileCopiedInPlaceIsReadAtTheNextSaveThoughItsChangeCounterIsTheSame) {
    writeSavedGame();
    const std::filesystem::path other = folder.path / "other.db";
    std::filesystem::copy_file(file(), other);
    SqlConnection(other).run("UPDATE recruits SET name = 'Xavier Xx' WHERE unique_id = 4");
    db.open(file());
    std::vector<SoldierRecord> squad;
    db.loadRecruits("brimfall", squad, nextId);
    ASSERT_EQ(squad.front().name, "Ace Adams");
    // The other file takes the save file's change counter, and its copy of it.
    std::string bytes = fileBytes(other);
    const std::string saved = fileBytes(file());
    for (const std::size_t at : {24, 92}) bytes.replace(at, 4, saved.substr(at, 4));
    ASSERT_EQ(bytes.substr(24, 16), saved.substr(24, 16)) << "the header's counter, size and free list";
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    db.prepareToSave();
    db.loadRecruits("brimfall", squad, nextId);
    EXPECT_EQ(squad.front().name, "Xavier Xx");
}

TEST_F(SaveDatabaseTest, AFileReplacedByADamagedOneIsReportedAndLeftUntouched) {
    writeSavedGame();
    db.open(file());
    std::ofstream(folder.path / "copy") << "These are the notes of a player, not a save file.\n";
    std::filesystem::rename(folder.path / "copy", file());
    const std::string before = fileBytes(file());
    testing::internal::CaptureStderr();
    db.prepareToSave();
    EXPECT_FALSE(db.addProgress("brimfall", "grass-2-09"));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("not a database; progress will not be saved"), std::string::npos) << message;
    EXPECT_EQ(fileBytes(file()), before);
}

// A failure at start-up that may pass (here the file's name taken by a folder; a
// full disk, or a lock, alike) is said once, and tried again before each save
// until the file opens.
TEST_F(SaveDatabaseTest, AFileThatCouldNotBeOpenedAtStartUpIsTriedAgainBeforeEachSave) {
    std::filesystem::create_directories(file());
    testing::internal::CaptureStderr();
    db.open(file());
    db.prepareToSave();
    EXPECT_FALSE(db.addProgress("brimfall", "grass-2-09"));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, file().string() + ": unable to open database file; the game tries again when it next saves.\n");
    std::filesystem::remove(file());
    db.prepareToSave();
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-09"));
    EXPECT_EQ(storedProgress(), (Rows{{"brimfall", "grass-2-09"}}));
}

// Each problem is said once while it lasts; a different one is said too, and a save
// that succeeds ends them all, so that one that comes back is said again.
TEST_F(SaveDatabaseTest, EachSaveProblemIsSaidOnceWhileItLasts) {
    writeSavedGame();
    db.busyTimeoutMs = 50;
    db.open(file());
    const auto saveWhile = [&](const char* otherConnectionHolds) {
        SqlConnection other(file());
        other.run(otherConnectionHolds);
        const bool saved = db.addProgress("brimfall", "grass-2-10");
        other.run("ROLLBACK");
        return saved;
    };
    testing::internal::CaptureStderr();
    EXPECT_FALSE(saveWhile("BEGIN IMMEDIATE"));
    EXPECT_FALSE(saveWhile("BEGIN IMMEDIATE"));
    SqlConnection(file()).run("VACUUM");
    const std::string pages = SqlConnection(file()).value("PRAGMA page_count");
    sqlite3_exec(db.connection, ("PRAGMA max_page_count = " + pages).c_str(), nullptr, nullptr, nullptr);
    EXPECT_FALSE(db.saveRecruits("brimfall", bigRoster()));
    EXPECT_FALSE(db.saveRecruits("brimfall", bigRoster()));
    const std::string problems = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 2) << problems;
    EXPECT_NE(problems.find("saving progress failed: database is locked"), std::string::npos) << problems;
    EXPECT_NE(problems.find("saving progress failed: database or disk is full"), std::string::npos) << problems;
    sqlite3_exec(db.connection, "PRAGMA max_page_count = 1000000", nullptr, nullptr, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-11"));
    EXPECT_FALSE(saveWhile("BEGIN IMMEDIATE"));
    const std::string again = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(again.begin(), again.end(), '\n'), 1) << again;
    EXPECT_NE(again.find("saving progress failed: database is locked"), std::string::npos) << again;
}

TEST_F(SaveDatabaseTest, BeforeOpeningLoadsAreEmptyAndWritesDoNothing) {
    CampaignProgress progress{{"stale"}};
    db.loadProgress("brimfall", progress);
    EXPECT_TRUE(progress.levels.empty());
    std::vector<SoldierRecord> records{{1, "Stale Name", 0, 0}};
    db.loadRecruits("brimfall", records, nextId);
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(db.addProgress("brimfall", "grass-2-03"));
    EXPECT_FALSE(db.saveRecruits("brimfall", Roster(nextId)));
}

TEST_F(SaveDatabaseTest, EveryQueryKeepsToItsCampaign) {
    writeSavedGame();
    db.open(file());
    CampaignProgress progress;
    db.loadProgress("brimfall", progress);
    EXPECT_EQ(progress.levels.size(), 2u);
    EXPECT_TRUE(db.replaceProgress("brimfall", CampaignProgress{{"grass-2-05"}}));
    EXPECT_TRUE(db.addProgress("brimfall", "menu"));  // the other campaign's level, a row of its own
    Roster roster(nextId);
    db.loadRecruits("brimfall", roster.records, nextId);
    EXPECT_EQ(roster.records.size(), 2u);
    roster.records.pop_back();
    EXPECT_TRUE(db.saveRecruits("brimfall", roster));
    EXPECT_EQ(storedProgress(), (Rows{{"brimfall", "grass-2-05"}, {"brimfall", "menu"}, {"developer", "menu"}}));
    EXPECT_EQ(storedRecruits(), (Rows{{"brimfall", "4", "Ace Adams", "2"}, {"developer", "50", "Kong Zane", "6"}}));
}

TEST_F(SaveDatabaseTest, AStoredLevelKeepsItsFirstTime) {
    writeSavedGame();
    db.open(file());
    EXPECT_TRUE(db.addProgress("brimfall", "grass-tutorial"));
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-07"));
    SqlConnection sql(file());
    EXPECT_EQ(sql.value("SELECT timestamp FROM progress WHERE level = 'grass-tutorial'"), "100");
    const std::int64_t written = std::stoll(sql.value("SELECT timestamp FROM progress WHERE level = 'grass-2-07'"));
    EXPECT_NEAR(static_cast<double>(written), static_cast<double>(std::time(nullptr)), 5.0);
}

TEST_F(SaveDatabaseTest, SavingAnEmptyRosterEmptiesTheCampaignsSquad) {
    writeSavedGame();
    db.open(file());
    EXPECT_TRUE(db.saveRecruits("brimfall", Roster(nextId)));
    EXPECT_EQ(storedRecruits(), (Rows{{"developer", "50", "Kong Zane", "6"}}));
}

// Ids raise the counter past themselves (never lower it); a negative id, which
// would carry it round to 0, leaves it and takes a new id from it; ranks keep their
// low 8 bits; a NULL name reads as empty.
TEST_F(SaveDatabaseTest, LoadedRecruitsFollowTheRankAndIdRules) {
    struct Case {
        const char* rows;
        std::uint64_t counterBefore;
        std::uint64_t counterAfter;
        std::vector<SoldierRecord> records;
    };
    const Case cases[] = {
        {"(5, 'A Xa', 1), (9, 'B Xb', 300)", 1, 10, {{5, "A Xa", 1, 0}, {9, "B Xb", 44, 0}}},
        {"(5, 'A Xa', 1), (9, 'B Xb', 2)", 12, 12, {{5, "A Xa", 1, 0}, {9, "B Xb", 2, 0}}},
        {"(-1, 'C Xc', 0), (3, 'D Xd', 6)", 1, 5, {{4, "C Xc", 0, 0}, {3, "D Xd", 6, 0}}},
        {"(-9223372036854775808, NULL, 0)", 7, 8, {{7, "", 0, 0}}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file());
        SqlConnection(file()).run(createProgress +
                                  "CREATE TABLE recruits (campaign, unique_id integer, name, rank integer);"
                                  "PRAGMA user_version = 2; INSERT INTO recruits SELECT 'brimfall', * FROM (VALUES " +
                                  c.rows + ");");
        SaveDatabase opened;
        opened.open(file());
        std::uint64_t counter = c.counterBefore;
        std::vector<SoldierRecord> records;
        opened.loadRecruits("brimfall", records, counter);
        EXPECT_EQ(counter, c.counterAfter) << c.rows;
        ASSERT_EQ(records.size(), c.records.size()) << c.rows;
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].uniqueId, c.records[i].uniqueId) << c.rows;
            EXPECT_EQ(records[i].name, c.records[i].name) << c.rows;
            EXPECT_EQ(records[i].rank, c.records[i].rank) << c.rows;
            EXPECT_EQ(records[i].dead, 0) << c.rows;
        }
    }
}

// A hand-edited file's ids that are not integers from 1 to 2^62, and next free ids
// outside 1 to 2^62 + 1, count as absent: the counter comes from the valid ones and
// each soldier without an id takes a new one from it, or the lowest no soldier holds
// once every id is handed out, so that no two share one. No id past 2^62 is handed
// out, and the counter written reads back as it was written.
TEST_F(SaveDatabaseTest, IdsAndCountersOutOfRangeCountAsAbsent) {
    struct Case {
        const char* name;
        const char* rows;
        const char* counter;
        int recruits;                    // wanted beyond the stored soldiers
        std::vector<std::uint64_t> ids;  // of the squad then, in order
        std::string written;
    };
    const std::uint64_t last = lastRecruitId;
    const Case cases[] = {
        {"a negative id", "(-5, 'Neg Xn', 0), (7, 'Sev Xs', 0)", "20", 0, {7, 20}, "21"},
        {"the largest counter", "(1, 'One Xo', 0), (3, 'Thr Xt', 0)", "9223372036854775807", 1, {1, 3, 4}, "5"},
        {"an id past the range", "(4611686018427387905, 'Big Xb', 0), (3, 'Thr Xt', 0)", "2", 1, {3, 4, 5}, "6"},
        {"texts", "('x', 'Ex Xe', 0), ('y', 'Why Xw', 0), (1, 'One Xo', 0)", "2", 0, {1, 2, 3}, "4"},
        {"a text that starts as another soldier's id", "(1, 'Alpha Xa', 0), ('1x', 'Bravo Xb', 0)", "2", 0, {1, 2},
         "3"},
        {"a real", "(1, 'Alpha Xa', 0), (1.5, 'Bravo Xb', 0)", "2", 0, {1, 2}, "3"},
        {"the last id left", "(1, 'Alpha Xa', 0)", "4611686018427387904", 3, {1, last}, "4611686018427387905"},
        {"every id handed out", "(1, 'Alpha Xa', 0)", "4611686018427387905", 3, {1}, "4611686018427387905"},
        {"texts when every id is handed out", "(1, 'Alpha Xa', 0), ('x', 'Bravo Xb', 0), ('y', 'Charlie Xc', 0)",
         "4611686018427387905", 0, {1, 2, 3}, "4611686018427387905"},
        {"a text like another soldier's id when every id is handed out", "(1, 'Alpha Xa', 0), ('1x', 'Bravo Xb', 0)",
         "4611686018427387905", 0, {1, 2}, "4611686018427387905"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file());
        SqlConnection(file()).run(createProgress + createRecruits +
                                  "CREATE TABLE preferences (key varchar(255) PRIMARY KEY NOT NULL, value "
                                  "varchar(255)); PRAGMA user_version = 2;"
                                  "INSERT INTO recruits SELECT 'brimfall', * FROM (VALUES " +
                                  c.rows + "); INSERT INTO preferences VALUES ('brimfall.next_recruit_id', " +
                                  c.counter + ");");
        SaveDatabase saves;
        saves.open(file());
        std::uint64_t counter = 1;
        Roster squad(counter);
        saves.loadRecruits("brimfall", squad.records, counter);
        squad.assemble(static_cast<int>(squad.records.size()) + c.recruits);
        std::vector<std::uint64_t> ids;
        for (const SoldierRecord& r : squad.records) ids.push_back(r.uniqueId);
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids) << c.name;
        ASSERT_TRUE(saves.saveRecruits("brimfall", squad)) << c.name;
        EXPECT_EQ(SqlConnection(file()).value("SELECT value FROM preferences"), c.written) << c.name;
        std::uint64_t readAgain = 1;
        saves.loadRecruits("brimfall", squad.records, readAgain);
        EXPECT_EQ(std::to_string(readAgain), c.written) << c.name;
        EXPECT_EQ(squad.records.size(), c.ids.size()) << c.name;
    }
}

// Another program drops a table the save then reads: saving stops, said once, and
// the save's transaction is rolled back, so that the file is not left locked.
TEST_F(SaveDatabaseTest, AFailureOtherThanALockInsideASaveRollsItsTransactionBack) {
    writeSavedGame();
    db.open(file());
    SqlConnection(file()).run("DROP TABLE recruits");
    testing::internal::CaptureStderr();
    const bool saved = db.inOneTransaction([&] {
        std::vector<SoldierRecord> records;
        db.loadRecruits("brimfall", records, nextId);
        return db.addProgress("brimfall", "grass-2-09");
    });
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_EQ(message, file().string() +
                           ": the saved progress could not be read: no such table: recruits; progress will not be "
                           "saved.\n");
    EXPECT_NE(sqlite3_get_autocommit(db.connection), 0) << "the transaction is still open";
    SqlConnection other(file());
    other.run("INSERT INTO progress VALUES ('developer', 'grass-2-10', 0)");
}

TEST_F(SaveDatabaseTest, ASavedRosterReadsBackWholeIdsIncluded) {
    db.open(file());
    Roster roster(nextId);
    roster.records = {{lastRecruitId, "Big Id", 6, 0}, {2, "Mad Dog O'Brien", 3, 0}};
    EXPECT_TRUE(db.saveRecruits("brimfall", roster));
    std::vector<SoldierRecord> records;
    std::uint64_t counter = 1;
    db.loadRecruits("brimfall", records, counter);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "Mad Dog O'Brien");
    EXPECT_EQ(records[1].uniqueId, lastRecruitId);
    EXPECT_EQ(counter, lastRecruitId + 1);
}

// Full: the roster's rows run out of room half-way; the whole save is undone,
// and the next save commits normally.
TEST_F(SaveDatabaseTest, AFullFileKeepsTheRowsSavedBefore) {
    writeSavedGame();
    db.open(file());
    SqlConnection(file()).run("VACUUM");
    const std::string pages = SqlConnection(file()).value("PRAGMA page_count");
    sqlite3_exec(db.connection, ("PRAGMA max_page_count = " + pages).c_str(), nullptr, nullptr, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(db.saveRecruits("brimfall", bigRoster()));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("saving progress failed: database or disk is full"), std::string::npos) << message;
    EXPECT_EQ(storedRecruits(), savedRecruits);
    sqlite3_exec(db.connection, "PRAGMA max_page_count = 1000000", nullptr, nullptr, nullptr);
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-09"));
    EXPECT_EQ(storedProgress().size(), savedProgress.size() + 1);
}

// A second copy of the game holds the write lock: the save waits, fails, and
// leaves the rows; once the lock is gone, saving works again.
TEST_F(SaveDatabaseTest, ASecondConnectionHoldingTheWriteLockFailsTheSaveAndKeepsTheRows) {
    writeSavedGame();
    db.busyTimeoutMs = 50;
    db.open(file());
    {
        SqlConnection other(file());
        other.run("BEGIN IMMEDIATE; DELETE FROM progress;");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(db.replaceProgress("brimfall", CampaignProgress{{"grass-2-11"}}));
        EXPECT_FALSE(db.saveRecruits("brimfall", Roster(nextId)));
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("database is locked"), std::string::npos) << message;
        other.run("ROLLBACK");
    }
    EXPECT_EQ(storedProgress(), savedProgress);
    EXPECT_EQ(storedRecruits(), savedRecruits);
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-11"));
    EXPECT_EQ(storedProgress().size(), savedProgress.size() + 1);
}

// Another program holds the file locked while a save reads it: before the save's
// transaction (the catch-up with the stored wins) or inside it. Each fails that save
// alone, leaves no transaction open, is said once, and the next save writes.
TEST_F(SaveDatabaseTest, ALockMetWhileASaveReadsFailsThatSaveAlone) {
    writeSavedGame();
    db.busyTimeoutMs = 50;
    db.open(file());
    testing::internal::CaptureStderr();
    for (int save = 0; save < 2; ++save) {
        SqlConnection other(file());
        other.run("BEGIN EXCLUSIVE");
        CampaignProgress progress;
        db.loadProgress("brimfall", progress);
        EXPECT_TRUE(progress.levels.empty());
        std::vector<SoldierRecord> stored;
        EXPECT_FALSE(db.inOneTransaction([&] {
            db.loadRecruits("brimfall", stored, nextId);
            return db.addProgress("brimfall", "grass-2-09");
        }));
        EXPECT_TRUE(sqlite3_get_autocommit(db.connection));
        other.run("ROLLBACK");
    }
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, file().string() + ": another program holds the file locked; the game tries again when it next "
                                         "saves.\n" +
                           file().string() + ": saving progress failed: database is locked; what was saved before "
                                             "stays, and the next save writes what this one could not.\n");
    EXPECT_TRUE(db.canSave());
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-09"));
    EXPECT_EQ(storedProgress().size(), savedProgress.size() + 1);
}

// A second copy takes over once the first has ended, but another program holds the
// file locked through its first save. It says that it now saves at its first save
// that writes.
TEST_F(SaveDatabaseTest, ACopyThatTakesOverSaysSoAtItsFirstSaveThatWrites) {
    writeSavedGame();
    db.busyTimeoutMs = 50;
    testing::internal::CaptureStderr();
    {
        SaveDatabase first;
        first.open(file());
        db.open(file());
    }
    {
        SqlConnection other(file());
        other.run("BEGIN EXCLUSIVE");
        db.prepareToSave();
        EXPECT_FALSE(db.addProgress("brimfall", "grass-2-09"));
        other.run("ROLLBACK");
    }
    db.prepareToSave();
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-09"));
    const std::string said = file().string() + ": ";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              said + "progress is being saved by another copy of the game; this one shows it, and saves once that copy "
                     "has ended.\n" +
                  said + "another program holds the file locked; the game tries again when it next saves.\n" + said +
                  "this copy of the game now saves progress.\n");
}

// A reader keeps the save from committing: the failed COMMIT is rolled back, so
// the next save is not swallowed by a transaction left open.
TEST_F(SaveDatabaseTest, AFailedCommitIsRolledBackAndLaterSavesReachTheFile) {
    writeSavedGame();
    db.busyTimeoutMs = 50;
    db.open(file());
    {
        SqlConnection reader(file());
        reader.run("BEGIN; SELECT count(*) FROM recruits;");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(db.saveRecruits("brimfall", Roster(nextId)));
        testing::internal::GetCapturedStderr();
        reader.run("COMMIT");
    }
    EXPECT_TRUE(sqlite3_get_autocommit(db.connection));
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-12"));
    EXPECT_EQ(storedRecruits(), savedRecruits);
    EXPECT_EQ(storedProgress().size(), savedProgress.size() + 1);
}

TEST_F(SaveDatabaseTest, TheBusyTimeoutWaitsOutASecondCopysShortWrite) {
    writeSavedGame();
    db.open(file());
    SqlConnection other(file());
    other.run("BEGIN IMMEDIATE; DELETE FROM progress WHERE campaign = 'developer';");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.run("COMMIT");
    });
    EXPECT_TRUE(db.addProgress("brimfall", "grass-2-13"));
    release.join();
    EXPECT_EQ(storedProgress(), (Rows{{"brimfall", "grass-2-02"}, {"brimfall", "grass-2-13"},
                                      {"brimfall", "grass-tutorial"}}));
}

// The progress row and the roster of a won level go in together or not at all.
TEST_F(SaveDatabaseTest, WritesInOneTransactionAreUndoneTogether) {
    writeSavedGame();
    db.open(file());
    SqlConnection(file()).run("VACUUM");
    const std::string pages = SqlConnection(file()).value("PRAGMA page_count");
    sqlite3_exec(db.connection, ("PRAGMA max_page_count = " + pages).c_str(), nullptr, nullptr, nullptr);
    bool inMemoryWorkRan = false;
    testing::internal::CaptureStderr();
    const bool saved = db.inOneTransaction([&] {
        const bool added = db.addProgress("brimfall", "grass-2-14");
        EXPECT_TRUE(added);  // written into the transaction
        EXPECT_FALSE(db.saveRecruits("brimfall", bigRoster()));
        EXPECT_FALSE(db.addProgress("brimfall", "grass-2-15"));  // the transaction has failed
        inMemoryWorkRan = true;
        return true;
    });
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(inMemoryWorkRan);
    EXPECT_EQ(storedProgress(), savedProgress);
    EXPECT_EQ(storedRecruits(), savedRecruits);
}

TEST_F(SaveDatabaseTest, WithoutAFileTheWritesOfOneTransactionStillDoTheirOtherWork) {
    bool ran = false;
    EXPECT_FALSE(db.inOneTransaction([&] {
        ran = true;
        return db.addProgress("brimfall", "grass-2-14");
    }));
    EXPECT_TRUE(ran);
}

// Root writes any file whatever its mode; a player does not. The check runs in a
// child process that has given root up.
TEST_F(SaveDatabaseTest, AReadOnlyFileIsReadButNeverWritten) {
    writeSavedGame();
    // The folder is the player's: the claim's lock file can be made there.
    std::filesystem::permissions(folder.path, std::filesystem::perms::all);
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    const std::string before = fileBytes(file());
    const auto readOnlyRun = [&] {
        if (geteuid() == 0 && setuid(65534) != 0) std::exit(2);
        db.open(file());
        CampaignProgress progress;
        db.loadProgress("brimfall", progress);
        Roster roster(nextId);
        db.loadRecruits("brimfall", roster.records, nextId);
        const bool read = progress.levels.size() == 2 && roster.records.size() == 2 && nextId == 8;
        const bool refused = !db.canSave() && !db.addProgress("brimfall", "grass-2-16") &&
                             !db.saveRecruits("brimfall", Roster(nextId));
        std::exit(read && refused ? 0 : 1);
    };
    EXPECT_EXIT(readOnlyRun(), testing::ExitedWithCode(0),
                "the file is read-only; the game tries again when it next saves");
    EXPECT_EQ(fileBytes(file()), before);
}

// A file, or a folder that holds the lock file already, that the player may not
// write: said once in words the player can act on, and tried again at each save, so
// that saving resumes once it is made writable. As the player, in a child process.
TEST_F(SaveDatabaseTest, AReadOnlyFileOrFolderIsSaidOnceAndTriedAgainAtEachSave) {
    struct Case {
        const char* name;
        std::filesystem::path readOnly;
        std::string message;
    };
    const Case cases[] = {
        {"file", file(), "the file is read-only; the game tries again when it next saves."},
        {"folder", folder.path,
         "saving progress failed: the folder cannot be written; what was saved before stays, and the next save "
         "writes what this one could not."},
    };
    const std::filesystem::path lock = folder.path / "Progress.db.lock";
    constexpr auto writable = std::filesystem::perms::owner_write;
    for (const Case& c : cases) {
        std::filesystem::remove(file());
        writeSavedGame();
        std::ofstream{lock};
        for (const std::filesystem::path& owned : {folder.path, file(), lock})
            ASSERT_EQ(chown(owned.c_str(), 65534, 65534), 0) << c.name;
        std::filesystem::permissions(c.readOnly, writable, std::filesystem::perm_options::remove);
        const auto asPlayer = [&] {
            if (geteuid() == 0 && setuid(65534) != 0) std::exit(2);
            db.open(file());
            bool refused = true;
            for (const char* level : {"grass-2-09", "grass-2-10"}) {
                db.prepareToSave();
                refused = !db.addProgress("brimfall", level) && refused;
            }
            std::filesystem::permissions(c.readOnly, writable, std::filesystem::perm_options::add);
            db.prepareToSave();
            std::exit(refused && db.addProgress("brimfall", "grass-2-11") ? 0 : 1);
        };
        // The whole of standard error: the one line.
        EXPECT_EXIT(asPlayer(), testing::ExitedWithCode(0), "^" + file().string() + ": " + c.message + "\n$")
            << c.name;
        std::filesystem::permissions(c.readOnly, writable, std::filesystem::perm_options::add);
    }
}
