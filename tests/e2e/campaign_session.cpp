// The front end's campaign code without a window, for the end-to-end check of the
// save file: start-up's loading of "Progress.db" from the per-user folder, a level
// of the test's own played to its won end through the frame's end step, and a run
// of wins that a kill may cut short. Usage:
//   campaign_session show        load the campaign as start-up does and list it
//   campaign_session win STEM    win the level STEM.xml (three soldiers), then list
//   campaign_session churn       win level after level until killed, a line "won churn-K"
//                                once win K's end step, and with it its save, is done
//   campaign_session integrity   SQLite's integrity check of the file, a line per finding ("ok")
//   campaign_session forget-save-id  deletes the file's save id, as a file saved before they were kept
//   campaign_session hold        another program: holds the file locked, for reading too, from
//                                a line "held" until its standard input ends
// The listing: "progress STEM" per won level, then "recruit ID RANK NAME" per soldier.
#include "app/front_end.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "app/level_start_end.h"
#include "app/saved_campaign.h"
#include "engine/platform.h"
#include "game/actors/actor_classes.h"
#include "tests/app/small_level.h"

#include <fmt/core.h>

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace {
std::filesystem::path saveFile() { return userFolderPath("Pellow Games", "Brimfall") / "Progress.db"; }

void startUp() {
    installActorClasses();
    setupClock();
    frontEnd.userFolder = saveFile().parent_path();
    std::filesystem::create_directories(frontEnd.userFolder);
    openSavedCampaign();
}

// Runs the statements on the file, each row's first column printed on a line.
int runOnFile(const char* sql) {
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2(saveFile().c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        fmt::print("cannot open: {}\n", sqlite3_errmsg(connection));
        sqlite3_close(connection);
        return 1;
    }
    const auto print = [](void*, int, char** values, char**) {
        fmt::print("{}\n", values[0] ? values[0] : "NULL");
        return 0;
    };
    const int result = sqlite3_exec(connection, sql, print, nullptr, nullptr);
    if (result != SQLITE_OK) fmt::print("{}\n", sqlite3_errmsg(connection));
    sqlite3_close(connection);
    return result == SQLITE_OK ? 0 : 1;
}

// Without the game's claim: a program of its own, such as a backup or sync tool.
int holdLocked() {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(saveFile().c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    if (sqlite3_exec(connection, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fmt::print("cannot lock: {}\n", sqlite3_errmsg(connection));
        sqlite3_close(connection);
        return 1;
    }
    fmt::print("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(connection);
    return 0;
}

void list() {
    for (const std::string& level : frontEnd.session.campaignProgress.levels) fmt::print("progress {}\n", level);
    for (const SoldierRecord& r : frontEnd.session.roster.records)
        fmt::print("recruit {} {} {}\n", r.uniqueId, r.rank, r.name);
}

// Real frames, about 60 a second, until the level is won; then its end step, past
// the wait before the summary without waiting it out.
void win(const std::string& stem) {
    frontEnd.session.currentLevel = smallLevel(stem + ".xml", 3, true);
    loadCurrentLevel();
    frontEnd.session.gameState = GameState::Play;
    while (frontEnd.session.playWorld.state == LevelState::Playing) {
        Clock::tick();
        frontEnd.session.playWorld.advance();
        sleepMilliseconds(16);
    }
    Clock::now += 5.0;
    endLevelOrScene();
}

// Win k saves the level "churn-k" and a squad of the one soldier k, promoted, so
// that a file cut short shows whether a win was stored whole. A run goes on from
// the wins the file holds.
[[noreturn]] void churn() {
    for (std::uint64_t k = frontEnd.session.campaignProgress.levels.size() + 1;; ++k) {
        frontEnd.session.roster.records = {{k, fmt::format("churn-{}", k), 0, 0}};
        frontEnd.session.currentLevel = smallLevel(fmt::format("churn-{}.xml", k), 1, false);
        loadCurrentLevel();
        frontEnd.session.gameState = GameState::Play;
        frontEnd.session.playWorld.setState(LevelState::Completed);
        Clock::now += 5.0;  // past the wait, without waiting
        endLevelOrScene();
        fmt::print("won churn-{}\n", k);
        std::fflush(stdout);
    }
}
}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "win" && argc > 2) {
        startUp();
        win(argv[2]);
    } else if (mode == "churn") {
        startUp();
        churn();
    } else if (mode == "show") {
        startUp();
    } else if (mode == "integrity") {
        return runOnFile("PRAGMA integrity_check");
    } else if (mode == "forget-save-id") {
        return runOnFile("DELETE FROM preferences WHERE key = 'brimfall.save_id'");
    } else if (mode == "hold") {
        return holdLocked();
    } else {
        fmt::print(stderr, "usage: campaign_session show | win STEM | churn | integrity | forget-save-id | hold\n");
        return 2;
    }
    list();
    return 0;
}
