#include "app/saved_campaign.h"

#include "app/front_end.h"
#include "app/level_start_end.h"
#include "engine/platform.h"

#include <fmt/core.h>

#include <algorithm>

namespace {
// Any positive number the file's signed 64-bit value holds.
std::uint64_t newSaveId() { return std::max<std::uint64_t>(systemRandom() >> 1, 1); }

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
    // Read, not written: a start leaves the file as it was.
    session.savedSquadSaveId = saves.fileSaveId(playedCampaign);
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
        const std::uint64_t fileId = saves.fileSaveId(playedCampaign);
        // A file whose save id is not the one this run last read or wrote never knew
        // this run's squad: it comes from elsewhere, or was made anew after a delete.
        const bool knewSquad = fileId == session.savedSquadSaveId;
        squad.records = mergedSquad(stored, storedNextId, knewSquad ? session.savedSquad : std::vector<SoldierRecord>{},
                                    session.roster.records, context.nextRecruitId);
        // The file keeps its save id, or takes the one its squad is known by. One that
        // holds no squad (made anew after a delete) takes the run's, so that another
        // copy that read the run's squad still knows it.
        saveId = fileId;
        if (saveId == 0) saveId = stored.empty() && session.savedSquadSaveId != 0 ? session.savedSquadSaveId : newSaveId();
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
    SaveDatabase& saves = frontEnd.appContext.saveDatabase;
    saves.prepareToSave();
    // The write moves the file's time, by which a squad saved without a save id is
    // known: such a file takes that id with it.
    saves.inOneTransaction([&] {
        const std::uint64_t fileId = saves.fileSaveId(playedCampaign);
        return saves.replaceProgress(playedCampaign, frontEnd.session.campaignProgress) &&
               (fileId == 0 || saves.saveSaveId(playedCampaign, fileId));
    });
}
