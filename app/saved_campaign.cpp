#include "app/saved_campaign.h"

#include "app/front_end.h"
#include "app/level_start_end.h"

namespace {
// A run that could not read the file at start-up meets the stored campaign here.
// The stored wins and soldiers come first and this run's follow, its soldiers
// under ids past every stored one, so that none of them replaces a stored soldier.
void joinStoredCampaign(const Campaign& campaign) {
    AppContext& context = frontEnd.appContext;
    PlaySession& session = frontEnd.session;
    SaveDatabase& saves = context.saveDatabase;
    CampaignProgress progress;
    saves.loadProgress(playedCampaign, progress);
    for (const std::string& level : session.campaignProgress.levels) progress.add(level);
    session.campaignProgress = std::move(progress);
    frontEnd.screens.campaignMap.build(campaign, session.campaignProgress);
    std::vector<SoldierRecord> squad;
    saves.loadRecruits(playedCampaign, squad, context.nextRecruitId);
    for (SoldierRecord& record : session.roster.records) {
        record.uniqueId = context.nextRecruitId++;
        squad.push_back(record);
    }
    session.roster.records = std::move(squad);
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
    frontEnd.screens.campaignMap.build(*campaign, session.campaignProgress);
}

void saveCampaign() {
    SaveDatabase& saves = frontEnd.appContext.saveDatabase;
    const PlaySession& session = frontEnd.session;
    const Campaign* campaign = findCampaign(playedCampaign);
    if (saves.waitsForLock() && saves.openAgain() && campaign) joinStoredCampaign(*campaign);
    saves.inOneTransaction([&] {
        for (const std::string& level : session.campaignProgress.levels)
            if (!saves.addProgress(playedCampaign, level)) return false;
        return saves.saveRecruits(playedCampaign, session.roster);
    });
}
