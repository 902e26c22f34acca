#include "app/save_database.h"

#include "app/campaign_progress.h"
#include "app/roster.h"
#include "app/sql_statement.h"
#include "engine/platform.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {
struct Table {
    std::string_view name;
    // Creates the table only where it is missing, so that a file that lost a table
    // gets it back and the others keep their rows.
    std::string_view create;
};
constexpr std::array<Table, 3> tables = {{
    {"preferences",
     "CREATE TABLE IF NOT EXISTS preferences (key varchar(255) PRIMARY KEY NOT NULL, value varchar(255))"},
    {"progress", "CREATE TABLE IF NOT EXISTS progress (campaign varchar(255) NOT NULL, level varchar(255) NOT NULL, "
                 "timestamp integer DEFAULT(0), PRIMARY KEY (campaign, level))"},
    {"recruits", "CREATE TABLE IF NOT EXISTS recruits (campaign varchar(255) NOT NULL, unique_id integer NOT NULL, "
                 "name varchar(255) NOT NULL, rank integer DEFAULT(0), PRIMARY KEY (campaign, unique_id))"},
}};
constexpr std::string_view insertPreference = "INSERT OR REPLACE INTO preferences (key, value) VALUES ( ?, ? )";
constexpr std::string_view insertProgress =
    "INSERT OR IGNORE INTO progress (campaign, level, timestamp) VALUES ( ?, ?, ? )";
// The preferences row of a campaign's next free recruit id. It is kept past every id
// ever handed out for the file, by any copy of the game, and no id is handed out past
// the last one it can hold, so that while ids are left no id is handed out twice: two
// soldiers with one id would be taken for one. A file without the row counts from its
// highest stored id.
std::string recruitCounter(std::string_view campaign) { return fmt::format("{}.next_recruit_id", campaign); }
std::string saveIdKey(std::string_view campaign) { return fmt::format("{}.save_id", campaign); }

// FNV-1a: the same value for every copy and build of the game.
class StableHash {
public:
    void add(std::uint64_t number) {
        for (int byte = 0; byte < 8; ++byte) addByte(static_cast<std::uint8_t>(number >> (8 * byte)));
    }
    void add(std::string_view text) {
        add(text.size());
        for (const char c : text) addByte(static_cast<std::uint8_t>(c));
    }
    std::uint64_t value() const { return hash; }

private:
    void addByte(std::uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; }
    std::uint64_t hash = 14695981039346656037ull;
};

// A positive number of the file's signed 64-bit value, as a drawn save id is.
std::uint64_t derivedSaveId(std::filesystem::file_time_type modified, std::vector<SoldierRecord> squad,
                            std::uint64_t nextRecruitId) {
    std::sort(squad.begin(), squad.end(),
              [](const SoldierRecord& a, const SoldierRecord& b) { return a.uniqueId < b.uniqueId; });
    StableHash hash;
    hash.add(static_cast<std::uint64_t>(modified.time_since_epoch().count()));
    hash.add(nextRecruitId);
    for (const SoldierRecord& soldier : squad) {
        hash.add(soldier.uniqueId);
        hash.add(soldier.name);
        hash.add(soldier.rank);
    }
    return std::max<std::uint64_t>(hash.value() >> 1, 1);
}
}  // namespace

SaveDatabase::~SaveDatabase() { sqlite3_close(connection); }

template <class... Values>
bool SaveDatabase::execute(std::string_view sql, const Values&... values) {
    const StatementPtr statement = prepareStatement(connection, sql);
    return statement && executeStatement(statement.get(), values...) == SQLITE_DONE;
}

void SaveDatabase::open(const std::filesystem::path& file) {
    // A second open replaces the first file. The old claim goes first: a claim the
    // game still held would keep it from claiming the same file again.
    closeConnection();
    claim = {};
    nameClaim = {};
    opened = true;
    path = file;
    givenUp = false;
    reported.clear();
    fileRead = false;
    savingTakenOver = false;
    claimLockFiles();
    connect();
}

void SaveDatabase::prepareToSave() {
    if (!opened || givenUp) return;
    const bool wasHeld = holdsClaim();
    claimLockFiles();
    if (!holdsClaim()) {
        writable = false;
        reportClaim();
        return;
    }
    savingTakenOver = savingTakenOver || !wasHeld;
    // Every save reads the file at the path as it is now. A connection trusts the
    // pages it has read while the file's change counter is unchanged, and a file
    // copied in place, over the same inode, may bring the same counter; a file
    // replaced, deleted or reached through a link pointed elsewhere is found too.
    reconnect();
}

// A lock file deleted or replaced keeps out no copy started since, and a link at the
// path pointed at another file leads to that file's: each claim not held, or whose
// lock file has left its place, is taken again. Where another copy took one first,
// this one saves nothing until that copy has ended. The claim beside the path comes
// first, so that a copy kept out there asks for nothing more.
void SaveDatabase::claimLockFiles() {
    const auto renew = [](ExclusiveClaim& held, const std::filesystem::path& lock) {
        if (!held.held() || held.lockFile() != lock || !held.lockFileInPlace()) held = ExclusiveClaim(lock);
    };
    renew(nameClaim, nameLockFile());
    const std::filesystem::path lock = lockFile();
    if (nameClaim.held() && lock != nameClaim.lockFile()) {
        renew(claim, lock);
    } else {
        claim = {};
    }
}

bool SaveDatabase::holdsClaim() const {
    return nameClaim.held() && (claim.held() || claim.state() == ExclusiveClaim::State::unasked);
}

void SaveDatabase::reconnect() {
    closeConnection();
    connect();
}

std::filesystem::path SaveDatabase::nameLockFile() const {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::error_code unresolved;
    std::filesystem::path lock = std::filesystem::weakly_canonical(folder, unresolved);
    if (unresolved) lock = folder;
    return lock / (path.filename().string() + ".lock");
}

// A link that leads nowhere yet still names the file that SQLite creates through it.
std::filesystem::path SaveDatabase::lockFile() const {
    constexpr int maxLinks = 40;  // as the system's own limit, so a loop of links ends
    std::filesystem::path file = path;
    std::error_code unresolved;
    for (int link = 0; link < maxLinks && std::filesystem::is_symlink(file, unresolved); ++link) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, unresolved);
        if (unresolved) break;
        file = file.parent_path() / target;
    }
    std::filesystem::path lock = std::filesystem::weakly_canonical(file, unresolved);
    if (unresolved) lock = file;
    return lock += ".lock";
}

void SaveDatabase::connect() {
    // Without the claim the file is only read: another copy may be writing it.
    const bool claimed = holdsClaim();
    readFile(claimed);
    // Said once the file has been read or not, so that it says what the run shows.
    if (!claimed) reportClaim();
}

void SaveDatabase::readFile(bool claimed) {
    const int mode = claimed ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(path.string().c_str(), &connection, mode, nullptr) != SQLITE_OK) {
        stopOpening();
        return;
    }
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    if (!checkIntegrity() || !migrate()) return;
    loadable = true;
    fileRead = true;
    // A file the game may only read still shows the progress it holds, and is
    // opened again before each save until the player has made it writable.
    writable = claimed && sqlite3_db_readonly(connection, "main") == 0;
    if (!claimed || writable) return;
    report("the file is read-only; the game tries again when it next saves.");
}

void SaveDatabase::reportClaim() {
    const ExclusiveClaim& refused = nameClaim.held() ? claim : nameClaim;
    const std::string lock = refused.lockFile().filename().string();
    switch (refused.state()) {
    case ExclusiveClaim::State::heldElsewhere:
        report(fmt::format("progress is being saved by another copy of the game; this one {}saves once that copy "
                           "has ended.",
                           fileRead ? "shows it, and " : ""));
        break;
    case ExclusiveClaim::State::noLockFile:
        report(fmt::format("the lock file {} cannot be made ({}); this copy of the game shows the saved progress "
                           "and saves nothing until it can.",
                           lock, std::strerror(refused.error())));
        break;
    case ExclusiveClaim::State::lockingRefused:
        report(fmt::format("the file system cannot lock {} ({}), which keeps two copies of the game from saving "
                           "over each other; this copy saves nothing.",
                           lock, std::strerror(refused.error())));
        break;
    case ExclusiveClaim::State::unasked:
    case ExclusiveClaim::State::held: break;
    }
}

// A damaged file can read back only some of its rows, and writes into it can
// store a level twice; at a save file's size the full check costs next to nothing.
bool SaveDatabase::checkIntegrity() {
    const std::optional<std::string> finding = firstIntegrityFinding();
    if (!finding) {
        stopOpening();
        return false;
    }
    if (*finding == "ok") return true;
    giveUp("the file is damaged");
    return false;
}

bool SaveDatabase::migrate() {
    const std::optional<int> version = userVersion();
    const std::optional<bool> complete = hasEveryTable();
    if (!version || !complete) {
        stopOpening();
        return false;
    }
    if (*version > currentVersion) {
        giveUp(fmt::format("it was written by a newer version of the game (format {})", *version));
        return false;
    }
    // A file that needs nothing is only read, so that opening it again before a save
    // waits for no other program's write.
    if (*version == currentVersion && *complete) return true;
    bool migrated = begin();
    for (const Table& table : tables) migrated = migrated && execute(table.create);
    migrated = migrated && (*version == currentVersion || setUserVersion(currentVersion)) && commit();
    if (!migrated) stopOpening();
    return migrated;
}

std::optional<std::string> SaveDatabase::firstIntegrityFinding() {
    const StatementPtr statement = prepareStatement(connection, "PRAGMA integrity_check(1)");
    if (!statement || executeStatement(statement.get()) != SQLITE_ROW) return std::nullopt;
    return columnText(statement.get(), 0);
}

std::optional<int> SaveDatabase::userVersion() {
    const StatementPtr statement = prepareStatement(connection, "PRAGMA user_version");
    if (!statement || executeStatement(statement.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int(statement.get(), 0);
}

std::optional<bool> SaveDatabase::hasEveryTable() {
    const StatementPtr statement = prepareStatement(connection, "SELECT name FROM sqlite_master WHERE type = 'table'");
    int result = statement ? executeStatement(statement.get()) : SQLITE_ERROR;
    std::size_t found = 0;
    for (; result == SQLITE_ROW; result = sqlite3_step(statement.get()))
        found += std::ranges::count(tables, columnText(statement.get(), 0), &Table::name);
    if (result != SQLITE_DONE) return std::nullopt;
    return found == tables.size();
}

bool SaveDatabase::begin() { return execute("BEGIN"); }

bool SaveDatabase::setUserVersion(int version) { return execute(fmt::format("PRAGMA user_version={}", version)); }

bool SaveDatabase::commit() { return execute("COMMIT"); }

// Only while a transaction is open: SQLite ends some failed ones by itself.
void SaveDatabase::rollBack() {
    if (connection && !sqlite3_get_autocommit(connection)) execute("ROLLBACK");
}

// SQLite names a folder where the journal cannot be made a read-only database.
std::string SaveDatabase::lastError() const {
    if (!connection) return "out of memory";
    if (sqlite3_extended_errcode(connection) == SQLITE_READONLY_DIRECTORY) return "the folder cannot be written";
    return sqlite3_errmsg(connection);
}

void SaveDatabase::stopOpening() {
    const int code = connection ? sqlite3_errcode(connection) : SQLITE_NOMEM;
    const std::string reason = lastError();
    rollBack();
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
        giveUp(reason);
        return;
    }
    closeConnection();
    // A lock keeps the saved progress from the run, which says so with or without the
    // claim. Without it, any other failure, such as a file not made yet, is the other
    // copy's doing, and the claim's line says so.
    if (code == SQLITE_BUSY) {
        report(lockedReport());
    } else if (holdsClaim()) {
        report(fmt::format("{}; the game tries again when it next saves.", reason));
    }
}

// Until the file has been read, the run shows a new campaign in place of the saved one.
std::string SaveDatabase::lockedReport() const {
    return fileRead ? "another program holds the file locked; the game tries again when it next saves."
                    : "another program holds the file locked, so the map and squad shown are not the saved ones; "
                      "the game tries again to read it when it next saves.";
}

void SaveDatabase::giveUp(std::string_view reason) {
    report(fmt::format("{}; progress will not be saved.", reason));
    closeConnection();
    givenUp = true;
}

// A lock is another program's and passes: inside a save's transaction it fails that
// save, which the next one makes good. Rows that cannot be read in a file that opened
// stay so: saving stops, so that they are never overwritten.
void SaveDatabase::loadFailed() {
    const int code = sqlite3_errcode(connection);
    if (code != SQLITE_BUSY && code != SQLITE_LOCKED) {
        stopSaving(lastError());
    } else if (transactionDepth > 0) {
        transactionFailed = true;
    } else {
        report(lockedReport());
    }
}

void SaveDatabase::stopSaving(std::string_view reason) {
    // Once the file is given up, a further finding tells the player nothing more.
    if (givenUp) return;
    report(fmt::format("the saved progress could not be read: {}; progress will not be saved.", reason));
    writable = false;
    givenUp = true;
}

void SaveDatabase::closeConnection() {
    sqlite3_close(connection);
    connection = nullptr;
    loadable = false;
    writable = false;
}

void SaveDatabase::report(const std::string& text) {
    if (!reported.insert(text).second) return;
    fmt::print(stderr, "{}: {}\n", path.string(), text);
}

bool SaveDatabase::inOneTransaction(const std::function<bool()>& writes) {
    if (transactionDepth > 0) return writes() && !transactionFailed;
    // A file that cannot be written still lets the writes' other work run; every
    // save inside then fails at once.
    const bool begun = writable && begin();
    transactionDepth = 1;
    transactionFailed = !begun;
    const bool written = writes() && !transactionFailed;
    transactionDepth = 0;
    if (written && commit()) {
        reported.clear();
        if (std::exchange(savingTakenOver, false)) report("this copy of the game now saves progress.");
        return true;
    }
    if (!begun && !writable) return false;
    const std::string reason = lastError();
    rollBack();
    // Saving given up inside the transaction has said why.
    if (givenUp) return false;
    report(fmt::format("saving progress failed: {}; what was saved before stays, and the next save writes what this "
                       "one could not.",
                       reason));
    return false;
}

bool SaveDatabase::save(const std::function<bool()>& statements) {
    return inOneTransaction([&] {
        // A load that failed inside the transaction has failed it: nothing built on
        // what it could not read may be written.
        if (transactionFailed || !writable || !statements()) transactionFailed = true;
        return !transactionFailed;
    });
}

bool SaveDatabase::loadProgress(std::string_view campaign, CampaignProgress& progress) {
    progress.levels.clear();
    // A file read before that cannot be opened again now (another program holds it
    // locked) may hold wins this run does not know.
    if (!loadable) return !fileRead || givenUp;
    const StatementPtr select = prepareStatement(connection, "SELECT level FROM progress WHERE campaign = ?");
    int result = select ? executeStatement(select.get(), campaign) : SQLITE_ERROR;
    for (; result == SQLITE_ROW; result = sqlite3_step(select.get())) progress.add(columnText(select.get(), 0));
    if (result == SQLITE_DONE) return true;
    progress.levels.clear();
    loadFailed();
    return false;
}

void SaveDatabase::loadRecruits(std::string_view campaign, std::vector<SoldierRecord>& records,
                                std::uint64_t& nextRecruitId) {
    records.clear();
    if (!loadable) return;
    const StatementPtr select =
        prepareStatement(connection, "SELECT unique_id, name, rank FROM recruits WHERE campaign = ?");
    int result = select ? executeStatement(select.get(), campaign) : SQLITE_ERROR;
    std::vector<std::size_t> withoutId;
    for (; result == SQLITE_ROW; result = sqlite3_step(select.get())) {
        // A text or a real that SQLite would read as some integer is no id at all.
        const bool integer = sqlite3_column_type(select.get(), 0) == SQLITE_INTEGER;
        const std::int64_t id = sqlite3_column_int64(select.get(), 0);
        const auto rank = static_cast<std::uint8_t>(sqlite3_column_int(select.get(), 2));
        const bool valid = integer && isRecruitId(id);
        if (valid) {
            nextRecruitId = std::max(nextRecruitId, static_cast<std::uint64_t>(id) + 1);
        } else {
            withoutId.push_back(records.size());
        }
        // 0, no id, until he is given one: an absent id never stands in the way of one.
        records.push_back({valid ? static_cast<std::uint64_t>(id) : 0, columnText(select.get(), 1), rank, 0});
    }
    std::optional<std::int64_t> next;
    if (result != SQLITE_DONE) {
        loadFailed();
    } else if (loadPreference(recruitCounter(campaign), next)) {
        if (next && isNextRecruitId(*next)) nextRecruitId = std::max(nextRecruitId, static_cast<std::uint64_t>(*next));
        for (const std::size_t i : withoutId)
            records[i].uniqueId = recruitIdsLeft(nextRecruitId) ? nextRecruitId++ : unheldRecruitId({&records});
        return;
    }
    records.clear();
}

std::uint64_t SaveDatabase::loadSaveId(std::string_view campaign) {
    std::optional<std::int64_t> saveId;
    if (!loadable || !loadPreference(saveIdKey(campaign), saveId) || !saveId || *saveId < 1) return 0;
    return static_cast<std::uint64_t>(*saveId);
}

SavedSquad SaveDatabase::loadSquad(std::string_view campaign) {
    SavedSquad squad;
    // The file's time is taken inside the read, so that it is the rows' own.
    readAsOne([&] {
        loadRecruits(campaign, squad.records, squad.nextRecruitId);
        squad.saveId = loadSaveId(campaign);
        squad.saveIdStored = squad.saveId != 0;
        std::error_code unread;
        const std::filesystem::file_time_type modified = std::filesystem::last_write_time(path, unread);
        if (!squad.saveIdStored && !squad.records.empty() && !unread)
            squad.saveId = derivedSaveId(modified, squad.records, squad.nextRecruitId);
    });
    return squad;
}

// A read transaction of its own where none is open: while it holds the file no other
// connection commits, so what the reads find is of one moment.
void SaveDatabase::readAsOne(const std::function<void()>& reads) {
    const bool ownRead = loadable && sqlite3_get_autocommit(connection) != 0 && begin();
    reads();
    if (ownRead) rollBack();  // nothing was written: this ends the read
}

bool SaveDatabase::loadPreference(const std::string& key, std::optional<std::int64_t>& value) {
    value.reset();
    const StatementPtr select = prepareStatement(connection, "SELECT value FROM preferences WHERE key = ?");
    const int result = select ? executeStatement(select.get(), key) : SQLITE_ERROR;
    if (result == SQLITE_ROW) value = sqlite3_column_int64(select.get(), 0);
    if (result == SQLITE_ROW || result == SQLITE_DONE) return true;
    // The statement lives until the failure is read from the connection.
    loadFailed();
    return false;
}

bool SaveDatabase::addProgress(std::string_view campaign, std::string_view level) {
    return save([&] {
        const StatementPtr insert = prepareStatement(connection, insertProgress);
        return insert && executeStatement(insert.get(), campaign, level, timeStamp()) == SQLITE_DONE;
    });
}

bool SaveDatabase::replaceProgress(std::string_view campaign, const CampaignProgress& progress) {
    return save([&] {
        if (!execute("DELETE FROM progress WHERE campaign = ?", campaign)) return false;
        const StatementPtr insert = prepareStatement(connection, insertProgress);
        if (!insert) return false;
        for (const std::string& level : progress.levels)
            if (executeStatement(insert.get(), campaign, level, timeStamp()) != SQLITE_DONE) return false;
        return true;
    });
}

bool SaveDatabase::saveRecruits(std::string_view campaign, const Roster& roster) {
    return save([&] {
        if (!execute("DELETE FROM recruits WHERE campaign = ?", campaign)) return false;
        const StatementPtr insert = prepareStatement(
            connection, "INSERT OR REPLACE INTO recruits (campaign, unique_id, name, rank) VALUES ( ?, ?, ?, ? )");
        if (!insert) return false;
        std::uint64_t nextRecruitId = roster.nextRecruitId();
        for (const SoldierRecord& record : roster.records) {
            if (executeStatement(insert.get(), campaign, static_cast<std::int64_t>(record.uniqueId), record.name,
                                 static_cast<int>(record.rank)) != SQLITE_DONE)
                return false;
            if (isRecruitId(static_cast<std::int64_t>(record.uniqueId)))
                nextRecruitId = std::max(nextRecruitId, record.uniqueId + 1);
        }
        return execute(insertPreference, recruitCounter(campaign), static_cast<std::int64_t>(nextRecruitId));
    });
}

bool SaveDatabase::saveSaveId(std::string_view campaign, std::uint64_t saveId) {
    return save([&] { return execute(insertPreference, saveIdKey(campaign), static_cast<std::int64_t>(saveId)); });
}
