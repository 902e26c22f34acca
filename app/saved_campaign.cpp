#include "app/saved_campaign.h"

#include "app/front_end.h"
#include "app/level_start_end.h"
#include "engine/platform.h"

#include <fmt/core.h>

#include <algorithm>

namespace {
// Any positive number the file's signed 64-bit value holds.
std::uint64_t newSaveId() { return std::max<std::uint64_t>(systemRandom() >> 1, 1); }

// A squad read without a save id (one saved before they were kept, or in the
// original format) takes one as the file opens, where this copy may write: a save
// can then tell a file from elsewhere that was put in its place from this one.
std::uint64_t ownSaveId(SaveDatabase& saves, const std::vector<SoldierRecord>& squad) {
    const std::uint64_t stored = saves.loadSaveId(playedCampaign);
    if (stored != 0 || squad.empty() || !saves.canSave()) return stored;
    const std::uint64_t given = newSaveId();
    return saves.saveSaveId(playedCampaign, given) ? given : 0;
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
    saves.loadProgress(playedCampaign, session.campaignProgress);
    saves.loadRecruits(playedCampaign, session.roster.records, context.nextRecruitId);
    session.savedSquad = session.roster.records;
    session.savedSquadSaveId = ownSaveId(saves, session.savedSquad);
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
        std::vector<SoldierRecord> stored;
        std::uint64_t storedNextId = 1;
        saves.loadRecruits(playedCampaign, stored, storedNextId);
        const std::uint64_t storedSaveId = saves.loadSaveId(playedCampaign);
        // A file whose save id is not the one this run last read or wrote never knew
        // this run's squad: it comes from elsewhere, or was made anew after a delete.
        // Only a run that could give the squad it read no save id (the file was
        // read-only, or another copy held it) takes a file without one for its own:
        // most likely it is still the file it read.
        const bool knewSquad = storedSaveId == session.savedSquadSaveId;
        squad.records = mergedSquad(stored, storedNextId, knewSquad ? session.savedSquad : std::vector<SoldierRecord>{},
                                    session.roster.records, context.nextRecruitId);
        // The file keeps its save id. One without that holds a squad comes from
        // elsewhere and takes a new one, which no other copy of this run's file
        // shares; one that holds none (made anew after a delete) takes the run's, so
        // that another copy that read the run's squad still knows it.
        saveId = storedSaveId != 0 ? storedSaveId : stored.empty() ? session.savedSquadSaveId : 0;
        if (saveId == 0) saveId = newSaveId();
        for (const std::string& level : session.campaignProgress.levels)
            if (!saves.addProgress(playedCampaign, level)) return false;
        return saves.saveRecruits(playedCampaign, squad) && saves.saveSaveId(playedCampaign, saveId);
    });
    if (!saved) return;
    session.roster.records = squad.records;
    session.savedSquad = std::move(squad.records);
    session.savedSquadSaveId = saveId;
}

void saveProgressList() {
    frontEnd.appContext.saveDatabase.prepareToSave();
    frontEnd.appContext.saveDatabase.replaceProgress(playedCampaign, frontEnd.session.campaignProgress);
}
