#include "app/save_database.h"

#include "app/campaign_progress.h"
#include "app/roster.h"
#include "app/sql_statement.h"
#include "engine/platform.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace {
// Each creates its table only where it is missing, so that a file that lost a
// table gets it back and the others keep their rows.
constexpr std::array<std::string_view, 3> createTables = {
    "CREATE TABLE IF NOT EXISTS preferences (key varchar(255) PRIMARY KEY NOT NULL, value varchar(255))",
    "CREATE TABLE IF NOT EXISTS progress (campaign varchar(255) NOT NULL, level varchar(255) NOT NULL, "
    "timestamp integer DEFAULT(0), PRIMARY KEY (campaign, level))",
    "CREATE TABLE IF NOT EXISTS recruits (campaign varchar(255) NOT NULL, unique_id integer NOT NULL, "
    "name varchar(255) NOT NULL, rank integer DEFAULT(0), PRIMARY KEY (campaign, unique_id))",
};
constexpr std::string_view insertProgress =
    "INSERT OR IGNORE INTO progress (campaign, level, timestamp) VALUES ( ?, ?, ? )";
}  // namespace

SaveDatabase::~SaveDatabase() { sqlite3_close(connection); }

template <class... Values>
bool SaveDatabase::execute(std::string_view sql, const Values&... values) {
    const StatementPtr statement = prepareStatement(connection, sql);
    return statement && executeStatement(statement.get(), values...) == SQLITE_DONE;
}

void SaveDatabase::open(const std::filesystem::path& file) {
    // A second open replaces the first file. The old claim goes first: a claim the
    // game still held would keep it from claiming the same folder again.
    closeConnection();
    claim = {};
    opened = true;
    path = file;
    reported = false;
    lockReported = false;
    claim = ExclusiveClaim(path.has_parent_path() ? path.parent_path() : ".");
    connect();
}

bool SaveDatabase::openAgain() {
    if (lockedOut) connect();
    return loadable;
}

void SaveDatabase::connect() {
    lockedOut = false;
    const bool anotherCopySaves = claim.heldElsewhere();
    const int mode = anotherCopySaves ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.string().c_str(), &connection, mode, nullptr) != SQLITE_OK) {
        giveUp(lastError());
        return;
    }
    sqlite3_busy_timeout(connection, busyTimeoutMs);
    if (!checkIntegrity() || !migrate()) return;
    loadable = true;
    // A file the game may only read still shows the progress it holds.
    writable = !anotherCopySaves && sqlite3_db_readonly(connection, "main") == 0;
    if (anotherCopySaves) {
        report("progress is being saved by another copy of the game; this one shows it and saves nothing.");
    } else if (!writable) {
        report("the file is read-only; progress will not be saved.");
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
    if (!version) {
        stopOpening();
        return false;
    }
    if (*version > currentVersion) {
        giveUp(fmt::format("it was written by a newer version of the game (format {})", *version));
        return false;
    }
    bool migrated = begin();
    for (const std::string_view create : createTables) migrated = migrated && execute(create);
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

bool SaveDatabase::begin() { return execute("BEGIN"); }

bool SaveDatabase::setUserVersion(int version) { return execute(fmt::format("PRAGMA user_version={}", version)); }

bool SaveDatabase::commit() { return execute("COMMIT"); }

// Only while a transaction is open: SQLite ends some failed ones by itself.
void SaveDatabase::rollBack() {
    if (connection && !sqlite3_get_autocommit(connection)) execute("ROLLBACK");
}

std::string SaveDatabase::lastError() const {
    return connection ? sqlite3_errmsg(connection) : "out of memory";
}

void SaveDatabase::stopOpening() {
    // Another copy of the game only reads; a lock then is nothing to wait for.
    const bool locked = sqlite3_errcode(connection) == SQLITE_BUSY && !claim.heldElsewhere();
    const std::string reason = lastError();
    rollBack();
    if (!locked) {
        giveUp(reason);
        return;
    }
    closeConnection();
    lockedOut = true;
    // Said once: every later try that meets the lock is as quiet as a save that waits.
    if (std::exchange(lockReported, true)) return;
    fmt::print(stderr, "{}: another program holds the file locked; the game tries again when it next saves.\n",
               path.string());
}

void SaveDatabase::giveUp(std::string_view reason) {
    report(fmt::format("{}; progress will not be saved.", reason));
    closeConnection();
}

void SaveDatabase::stopSaving(std::string_view reason) {
    report(fmt::format("the saved progress could not be read: {}; progress will not be saved.", reason));
    writable = false;
}

void SaveDatabase::closeConnection() {
    sqlite3_close(connection);
    connection = nullptr;
    loadable = false;
    writable = false;
    lockedOut = false;
}

void SaveDatabase::report(std::string_view text) {
    if (reported) return;
    reported = true;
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
    if (written && commit()) return true;
    if (!writable) return false;
    const std::string reason = lastError();
    rollBack();
    fmt::print(stderr,
               "{}: saving progress failed: {}; what was saved before stays, and the next save writes what this "
               "one could not.\n",
               path.string(), reason);
    return false;
}

bool SaveDatabase::save(const std::function<bool()>& statements) {
    return inOneTransaction([&] {
        if (transactionFailed) return false;
        if (!statements()) transactionFailed = true;
        return !transactionFailed;
    });
}

void SaveDatabase::loadProgress(std::string_view campaign, CampaignProgress& progress) {
    progress.levels.clear();
    if (!loadable) return;
    const StatementPtr select = prepareStatement(connection, "SELECT level FROM progress WHERE campaign = ?");
    int result = select ? executeStatement(select.get(), campaign) : SQLITE_ERROR;
    for (; result == SQLITE_ROW; result = sqlite3_step(select.get())) progress.add(columnText(select.get(), 0));
    if (result == SQLITE_DONE) return;
    progress.levels.clear();
    stopSaving(lastError());
}

void SaveDatabase::loadRecruits(std::string_view campaign, std::vector<SoldierRecord>& records,
                                std::uint64_t& nextRecruitId) {
    records.clear();
    if (!loadable) return;
    const StatementPtr select =
        prepareStatement(connection, "SELECT unique_id, name, rank FROM recruits WHERE campaign = ?");
    int result = select ? executeStatement(select.get(), campaign) : SQLITE_ERROR;
    for (; result == SQLITE_ROW; result = sqlite3_step(select.get())) {
        const std::int64_t id = sqlite3_column_int64(select.get(), 0);
        const auto rank = static_cast<std::uint8_t>(sqlite3_column_int(select.get(), 2));
        records.push_back({static_cast<std::uint64_t>(id), columnText(select.get(), 1), rank, 0});
        // A negative id would carry the counter past the end and back to 0.
        if (id >= 0 && static_cast<std::uint64_t>(id) >= nextRecruitId)
            nextRecruitId = static_cast<std::uint64_t>(id) + 1;
    }
    if (result == SQLITE_DONE) return;
    records.clear();
    stopSaving(lastError());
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
        for (const SoldierRecord& record : roster.records)
            if (executeStatement(insert.get(), campaign, static_cast<std::int64_t>(record.uniqueId), record.name,
                                 static_cast<int>(record.rank)) != SQLITE_DONE)
                return false;
        return true;
    });
}
