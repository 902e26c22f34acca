#include "app/saved_campaign.h"

#include "app/front_end.h"
#include "app/level_start_end.h"
#include "engine/platform.h"

#include <fmt/core.h>

#include <algorithm>

namespace {
// Any positive number the file's signed 64-bit value holds.
std::uint64_t newSaveId() { return std::max<std::uint64_t>(systemRandom() >> 1, 1); }

// The same soldiers, in any order: ids, names and ranks.
bool sameSoldiers(const std::vector<SoldierRecord>& a, const std::vector<SoldierRecord>& b) {
    return std::ranges::is_permutation(a, b, [](const SoldierRecord& x, const SoldierRecord& y) {
        return x.uniqueId == y.uniqueId && x.name == y.name && x.rank == y.rank;
    });
}

// The save id this run knows the file by, which holds `file` now; `read` is what it
// held when the run last read or wrote it. A file without a save id that the run read
// without one, and that holds exactly the squad and counter read, is the run's own
// whatever its time, which a touch, a copy put in its place or another program's
// write moves though the rows stay: it is known by the id the run derived as it read
// it, as every other copy that read it alike knows it. Any other file is known by the
// id it has or is given as it stands.
std::uint64_t knownSaveId(const SavedSquad& file, const SavedSquad& read) {
    const bool asRead = !file.saveIdStored && !read.saveIdStored && file.nextRecruitId == read.nextRecruitId &&
                        sameSoldiers(file.records, read.records);
    return asRead ? read.saveId : file.saveId;
}

// Adds the wins the file holds that this run does not know to the run's progress and
// map; false when they could not be read.
bool addStoredWins() {
    CampaignProgress& progress = frontEnd.session.campaignProgress;
    CampaignProgress stored;
    if (!frontEnd.appContext.saveDatabase.loadProgress(playedCampaign, stored)) return false;
    const std::size_t known = progress.levels.size();
    for (const std::string& level : stored.levels) progress.add(level);
    const Campaign* campaign = findCampaign(playedCampaign);
    if (campaign && progress.levels.size() != known) frontEnd.screens.campaignMap.build(*campaign, progress);
    return true;
}
}  // namespace

void openSavedCampaign() {
    AppContext& context = frontEnd.appContext;
    PlaySession& session = frontEnd.session;
    SaveDatabase& saves = context.saveDatabase;
    saves.open(frontEnd.userFolder / "Progress.db");
    const Campaign* campaign = findCampaign(playedCampaign);
    if (!campaign) return;
    // Read, not written: a start leaves the file as it was. The wins and the squad are
    // of one moment, so that the start never shows one copy's loss without its win.
    saves.readAsOne([&] {
        saves.loadProgress(playedCampaign, session.campaignProgress);
        session.savedSquad = saves.loadSquad(playedCampaign);
    });
    session.roster.records = session.savedSquad.records;
    context.nextRecruitId = std::max(context.nextRecruitId, session.savedSquad.nextRecruitId);
    if (!recruitIdsLeft(context.nextRecruitId))
        fmt::print(stderr, "{}: every recruit id has been handed out; no new recruit can join the squad.\n",
                   (frontEnd.userFolder / "Progress.db").string());
    frontEnd.screens.campaignMap.build(*campaign, session.campaignProgress);
}

bool catchUpWithSaveFile() {
    frontEnd.appContext.saveDatabase.prepareToSave();
    return addStoredWins();
}

void saveCampaign() {
    AppContext& context = frontEnd.appContext;
    PlaySession& session = frontEnd.session;
    SaveDatabase& saves = context.saveDatabase;
    saves.prepareToSave();
    Roster squad(context.nextRecruitId);
    std::uint64_t saveId = 0;
    // What the file holds is read inside the transaction, so that a lock met while
    // reading it fails this save as any other failure does.
    const bool saved = saves.inOneTransaction([&] {
        if (!addStoredWins()) return false;
        const SavedSquad file = saves.loadSquad(playedCampaign);
        const std::uint64_t fileId = knownSaveId(file, session.savedSquad);
        // A file known by another save id than the one this run last read or wrote never
        // knew this run's squad: it comes from elsewhere, or was made anew after a delete.
        const bool knewSquad = fileId == session.savedSquad.saveId;
        const std::vector<SoldierRecord> known = knewSquad ? session.savedSquad.records : std::vector<SoldierRecord>{};
        squad.records =
            mergedSquad(file.records, file.nextRecruitId, known, session.roster.records, context.nextRecruitId);
        // The file keeps the save id it is known by. One that holds no squad (made anew
        // after a delete) takes the run's, so that another copy that read the run's
        // squad still knows it.
        saveId = fileId;
        if (saveId == 0)
            saveId = file.records.empty() && session.savedSquad.saveId != 0 ? session.savedSquad.saveId : newSaveId();
        for (const std::string& level : session.campaignProgress.levels)
            if (!saves.addProgress(playedCampaign, level)) return false;
        return saves.saveRecruits(playedCampaign, squad) && saves.saveSaveId(playedCampaign, saveId);
    });
    if (!saved) return;
    session.roster.records = squad.records;
    // The counter as the file now holds it: the roster's, past every id it wrote.
    session.savedSquad = {std::move(squad.records), context.nextRecruitId, saveId, true};
}

void saveProgressList() {
    SaveDatabase& saves = frontEnd.appContext.saveDatabase;
    SavedSquad& known = frontEnd.session.savedSquad;
    saves.prepareToSave();
    // The write moves the file's time, by which a squad saved without a save id is
    // known: such a file takes the id it is known by with it.
    std::uint64_t fileId = 0;
    const bool saved = saves.inOneTransaction([&] {
        fileId = knownSaveId(saves.loadSquad(playedCampaign), known);
        return saves.replaceProgress(playedCampaign, frontEnd.session.campaignProgress) &&
               (fileId == 0 || saves.saveSaveId(playedCampaign, fileId));
    });
    // A file the run knew by the id it derived now holds that id, as after a save.
    if (saved && fileId != 0 && fileId == known.saveId) known.saveIdStored = true;
}
