// The save file "Progress.db": which levels of a campaign have been won and the
// campaign's squad roster, kept between runs in SQLite. Every query names its
// campaign. A file that cannot be used is reported in one line and the game plays
// on without saving; a write that fails leaves the stored rows as they were. One
// copy of the game at a time saves into a folder: a second one started beside it
// only reads, so that it never writes back a squad the first has moved on from.
#pragma once

#include "engine/platform_claim.h"
#include "game/world/core/squad_roster.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CampaignProgress;
class Roster;

class SaveDatabase {
public:
    static constexpr int currentVersion = 2;

    sqlite3* connection = nullptr;
    bool opened = false;  // open has run, whatever came of it
    // How long a statement waits for another connection's lock (a second copy of
    // the game) before it fails.
    int busyTimeoutMs = 3000;

    SaveDatabase() = default;
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;
    ~SaveDatabase();

    // Claims the file's folder for this copy of the game, opens or creates the
    // file, checks it and brings its schema to the current version. A file that
    // cannot be opened, is no database, is damaged or comes from a newer game is
    // reported on standard error and left untouched; a read-only one, or one that
    // another copy has claimed, is read and never written. A lock another program
    // holds past the busy timeout is reported, and the file is opened again by
    // openAgain.
    void open(const std::filesystem::path& path);
    // Whether writes can reach the file.
    bool canSave() const { return writable; }
    // Whether open found the file locked, so that nothing could be read yet.
    bool waitsForLock() const { return lockedOut; }
    // Opens the file once more after such a lock, quietly; true when its rows can
    // now be read.
    bool openAgain();

    // Each load empties its output first, so a failed load never leaves old
    // entries behind. A load that fails stops all saving, so that the rows it could
    // not read are never overwritten.
    void loadProgress(std::string_view campaign, CampaignProgress& progress);
    void loadRecruits(std::string_view campaign, std::vector<SoldierRecord>& records, std::uint64_t& nextRecruitId);

    // The writes return true only once their rows are committed (or, inside
    // inOneTransaction, written into its transaction). A failure rolls the whole
    // transaction back and is reported on standard error.
    // A stored level keeps its first row and time.
    bool addProgress(std::string_view campaign, std::string_view level);
    bool replaceProgress(std::string_view campaign, const CampaignProgress& progress);
    bool saveRecruits(std::string_view campaign, const Roster& roster);
    // Runs the writes as one transaction: all of them are stored or none. The
    // operations above join it; once one fails, the rest do nothing.
    bool inOneTransaction(const std::function<bool()>& writes);

private:
    void connect();
    bool checkIntegrity();
    // The connection cannot be closed while a statement of it lives, so the
    // queries of open hand their answer back before open acts on it.
    std::optional<std::string> firstIntegrityFinding();  // "ok" for a sound file
    std::optional<int> userVersion();
    bool begin();
    bool setUserVersion(int version);
    bool commit();
    bool migrate();
    // Runs a statement once with these values; true when it completed.
    template <class... Values>
    bool execute(std::string_view sql, const Values&... values);
    // A write of the game: joins the open transaction, or runs in one of its own.
    bool save(const std::function<bool()>& statements);
    void rollBack();
    // Ends the open after a failed statement: a lock another program holds waits
    // for openAgain, anything else gives the file up.
    void stopOpening();
    // Says why progress will not be saved and leaves the file alone from then on.
    void giveUp(std::string_view reason);
    void stopSaving(std::string_view reason);
    void closeConnection();
    // The file's one line on standard error when it cannot be used: what follows
    // the first reason tells the player nothing more to act on.
    void report(std::string_view text);
    std::string lastError() const;

    std::filesystem::path path;
    ExclusiveClaim claim;  // of the file's folder, held until the next open or the end
    bool writable = false;
    bool loadable = false;
    bool lockedOut = false;
    bool reported = false;
    bool lockReported = false;
    int transactionDepth = 0;
    bool transactionFailed = false;
};
