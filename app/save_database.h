// The save file "Progress.db": which levels of a campaign have been won and the
// campaign's squad roster, kept between runs in SQLite. Every query names its
// campaign. A file that cannot be used (damaged, or from a newer game) is reported
// in one line and left alone; a problem that may pass (a lock, a full disk) is
// tried again before the next save; a write that fails leaves the stored rows as
// they were. One copy of the game at a time saves: a second one started beside it
// only reads until the first has ended, so that it never writes back a squad the
// first has moved on from.
#pragma once

#include "engine/platform_claim.h"
#include "game/world/core/squad_roster.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct CampaignProgress;
class Roster;

// A campaign's squad as the file held it at one moment of reading.
struct SavedSquad {
    std::vector<SoldierRecord> records;
    std::uint64_t nextRecruitId = 1;  // the file's next free recruit id (loadRecruits, counted from 1)
    // The file's save id, or for a squad saved without one the one derived as it was
    // read (SaveDatabase::loadSquad); 0 for neither.
    std::uint64_t saveId = 0;
    bool saveIdStored = false;  // saveId is the file's own
};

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

    // Claims the file for this copy of the game, opens or creates it, checks it and
    // brings its schema to the current version. A file that is no database, is
    // damaged or comes from a newer game is reported on standard error and left
    // untouched; one that another copy has claimed is read and not written, and a
    // read-only one is read and tried again by prepareToSave. Any other failure is
    // reported and tried again by prepareToSave.
    void open(const std::filesystem::path& path);
    // Whether writes can reach the file.
    bool canSave() const { return writable; }
    // Run before every save: takes the claim once another copy has let it go, claims
    // a lock file deleted or replaced again (and saves nothing while a copy that
    // claimed it first runs), and then opens the file at the path anew, through a
    // link too, so that the save reads what the file holds now, whatever was done to
    // it (a failure that has passed, a read-only file made writable, a file replaced,
    // copied over in place or deleted).
    void prepareToSave();

    // Each load empties its output first, so a failed load never leaves old
    // entries behind. Rows that cannot be read stop all saving, so that they are never
    // overwritten; a lock another program holds fails only the save of the
    // transaction it meets, and outside one is said once.
    // False when the progress could not be read, also where the file, read before,
    // could not be opened again.
    bool loadProgress(std::string_view campaign, CampaignProgress& progress);
    // Raises the counter past every loaded id and to the file's next free recruit id,
    // then gives each soldier whose id is absent (not an integer from 1 to
    // lastRecruitId) a new one from it, in the file's order, and where no id is left
    // the lowest that no soldier holds: no two soldiers loaded share an id.
    void loadRecruits(std::string_view campaign, std::vector<SoldierRecord>& records, std::uint64_t& nextRecruitId);
    // The squad, its counter and the save id, read as one: another copy's save comes
    // before or after the whole read. The save id is a number that the file takes with
    // its first save and every copy of it keeps, so that a save can tell a file from
    // elsewhere from one that holds this run's squad. A squad saved without one (before
    // save ids were kept) is given one drawn from what every copy of the game that reads
    // this same file sees alike: the squad and counter, and when the file was last
    // written, to the nanosecond, taken while the read holds the file. So copies that
    // read it with no write between their reads know it as the same file once one of
    // them has saved, though none wrote to it at start. The time, not the inode, so that
    // a copy of the file renamed into its place with its time kept, as backups and sync
    // tools restore one, is still the file. Once the run has written the file, the time
    // keeps most files equal row for row apart, not all: file times come from a coarse
    // clock, and files written within one of its steps share one. Before then nothing
    // does: the run knows the file it read by its squad and counter alone.
    // An empty squad and a file that cannot be read have no save id.
    SavedSquad loadSquad(std::string_view campaign);
    // Runs the loads as one read: another copy's save comes before or after all of
    // them. Inside a save's transaction they are part of it.
    void readAsOne(const std::function<void()>& reads);

    // The writes return true only once their rows are committed (or, inside
    // inOneTransaction, written into its transaction). A failure rolls the whole
    // transaction back and is reported on standard error.
    // A stored level keeps its first row and time.
    bool addProgress(std::string_view campaign, std::string_view level);
    bool replaceProgress(std::string_view campaign, const CampaignProgress& progress);
    // Stores the roster's records and, with them, the next free recruit id: the
    // roster's counter, or one past the highest id stored where that is higher.
    bool saveRecruits(std::string_view campaign, const Roster& roster);
    // In place of the file's save id, if any.
    bool saveSaveId(std::string_view campaign, std::uint64_t saveId);
    // Runs the writes as one transaction: all of them are stored or none. The
    // operations above join it; once one fails, the rest do nothing.
    bool inOneTransaction(const std::function<bool()>& writes);

private:
    // Opens the file, read-only without the claim, and reads it as open says.
    void connect();
    void readFile(bool claimed);
    void reconnect();
    void claimLockFiles();
    // Both claims where the path is a link, else the one beside it.
    bool holdsClaim() const;
    // Beside the path itself, in its folder's own place. Where the path is a link, a
    // claim on it too keeps the copy that took it first saving after the link is
    // pointed at another file.
    std::filesystem::path nameLockFile() const;
    // Beside the file that the path leads to, through links too, a link to a file not
    // made yet included, so that a path through links and the file's own path ask for
    // one claim.
    std::filesystem::path lockFile() const;
    // The file's own save id; 0 where it has none or it cannot be read.
    std::uint64_t loadSaveId(std::string_view campaign);
    // False when the row could not be read: loadFailed has dealt with that.
    bool loadPreference(const std::string& key, std::optional<std::int64_t>& value);
    bool checkIntegrity();
    // The connection cannot be closed while a statement of it lives, so the
    // queries of open hand their answer back before open acts on it.
    std::optional<std::string> firstIntegrityFinding();  // "ok" for a sound file
    std::optional<int> userVersion();
    std::optional<bool> hasEveryTable();  // each of the game's tables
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
    // Ends the open after a failed statement: a file that is no database or is
    // damaged is given up, any other failure waits for prepareToSave.
    void stopOpening();
    // Why this copy does not save while another holds the claim or it cannot be taken.
    void reportClaim();
    // What a lock another program holds outside a save means for the run.
    std::string lockedReport() const;
    // Says why progress will not be saved and leaves the file alone from then on.
    void giveUp(std::string_view reason);
    void loadFailed();
    void stopSaving(std::string_view reason);
    void closeConnection();
    // A problem's line on standard error, said once while it lasts: a save that
    // succeeds ends every problem, so that one that comes back is said again.
    void report(const std::string& text);
    std::string lastError() const;

    std::filesystem::path path;
    // On the lock files beside the path and, where it is a link, beside the file it
    // leads to; held until the next open or the end.
    ExclusiveClaim nameClaim;
    ExclusiveClaim claim;
    bool writable = false;
    bool loadable = false;
    bool fileRead = false;            // the file has opened since open: the run shows what it held
    bool savingTakenOver = false;     // the claim was taken after open; said at the first save that writes
    bool givenUp = false;             // the file cannot be used: it is left alone for the run
    std::set<std::string> reported;
    int transactionDepth = 0;
    bool transactionFailed = false;
};
