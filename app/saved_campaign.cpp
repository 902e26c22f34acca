#include "app/saved_campaign.h"

#include "app/front_end.h"
#include "app/level_start_end.h"

namespace {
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
    // What the file holds is read inside the transaction, so that a lock met while
    // reading it fails this save as any other failure does.
    const bool saved = saves.inOneTransaction([&] {
        if (!addStoredWins()) return false;
        std::vector<SoldierRecord> stored;
        std::uint64_t storedNextId = 1;
        saves.loadRecruits(playedCampaign, stored, storedNextId);
        squad.records =
            mergedSquad(stored, storedNextId, session.savedSquad, session.roster.records, context.nextRecruitId);
        for (const std::string& level : session.campaignProgress.levels)
            if (!saves.addProgress(playedCampaign, level)) return false;
        return saves.saveRecruits(playedCampaign, squad);
    });
    if (!saved) return;
    session.roster.records = squad.records;
    session.savedSquad = std::move(squad.records);
}

void saveProgressList() {
    frontEnd.appContext.saveDatabase.prepareToSave();
    frontEnd.appContext.saveDatabase.replaceProgress(playedCampaign, frontEnd.session.campaignProgress);
}
