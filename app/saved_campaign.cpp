#include "app/saved_campaign.h"

#include "app/front_end.h"
#include "app/level_start_end.h"

namespace {
// A file that replaced the one this run read holds nothing of this run's squad, so
// the squad it holds counts as read now: the save then writes this run's squad
// over it.
void prepareSaveFile() {
    PlaySession& session = frontEnd.session;
    SaveDatabase& saves = frontEnd.appContext.saveDatabase;
    if (saves.prepareToSave())
        saves.loadRecruits(playedCampaign, session.savedSquad, frontEnd.appContext.nextRecruitId);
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

void catchUpWithSaveFile() {
    prepareSaveFile();
    CampaignProgress& progress = frontEnd.session.campaignProgress;
    CampaignProgress stored;
    frontEnd.appContext.saveDatabase.loadProgress(playedCampaign, stored);
    const std::size_t known = progress.levels.size();
    for (const std::string& level : stored.levels) progress.add(level);
    const Campaign* campaign = findCampaign(playedCampaign);
    if (campaign && progress.levels.size() != known) frontEnd.screens.campaignMap.build(*campaign, progress);
}

void saveCampaign() {
    AppContext& context = frontEnd.appContext;
    PlaySession& session = frontEnd.session;
    SaveDatabase& saves = context.saveDatabase;
    catchUpWithSaveFile();
    Roster squad(context.nextRecruitId);
    const bool saved = saves.inOneTransaction([&] {
        std::vector<SoldierRecord> stored;
        saves.loadRecruits(playedCampaign, stored, context.nextRecruitId);
        squad.records = mergedSquad(stored, session.savedSquad, session.roster.records, context.nextRecruitId);
        for (const std::string& level : session.campaignProgress.levels)
            if (!saves.addProgress(playedCampaign, level)) return false;
        return saves.saveRecruits(playedCampaign, squad);
    });
    if (!saved) return;
    session.roster.records = squad.records;
    session.savedSquad = std::move(squad.records);
}

void saveProgressList() {
    prepareSaveFile();
    frontEnd.appContext.saveDatabase.replaceProgress(playedCampaign, frontEnd.session.campaignProgress);
}
