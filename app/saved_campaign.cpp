#include "app/saved_campaign.h"

#include "app/app_statics.h"
#include "app/level_start_end.h"

namespace {
// A run that could not read the file at start-up meets the stored campaign here.
// The stored wins and soldiers come first and this run's follow, its soldiers
// under ids past every stored one, so that none of them replaces a stored soldier.
void joinStoredCampaign(const Campaign& campaign) {
    SaveDatabase& saves = appContext.saveDatabase;
    CampaignProgress progress;
    saves.loadProgress(playedCampaign, progress);
    for (const std::string& level : campaignProgress.levels) progress.add(level);
    campaignProgress = std::move(progress);
    campaignMap.build(campaign, campaignProgress);
    std::vector<SoldierRecord> squad;
    saves.loadRecruits(playedCampaign, squad, appContext.nextRecruitId);
    for (SoldierRecord& record : roster.records) {
        record.uniqueId = appContext.nextRecruitId++;
        squad.push_back(record);
    }
    roster.records = std::move(squad);
}
}  // namespace

void openSavedCampaign() {
    SaveDatabase& saves = appContext.saveDatabase;
    saves.open(userFolder / "Progress.db");
    const Campaign* campaign = findCampaign(playedCampaign);
    if (!campaign) return;
    saves.loadProgress(playedCampaign, campaignProgress);
    saves.loadRecruits(playedCampaign, roster.records, appContext.nextRecruitId);
    campaignMap.build(*campaign, campaignProgress);
}

void saveCampaign() {
    SaveDatabase& saves = appContext.saveDatabase;
    const Campaign* campaign = findCampaign(playedCampaign);
    if (saves.waitsForLock() && saves.openAgain() && campaign) joinStoredCampaign(*campaign);
    saves.inOneTransaction([&] {
        for (const std::string& level : campaignProgress.levels)
            if (!saves.addProgress(playedCampaign, level)) return false;
        return saves.saveRecruits(playedCampaign, roster);
    });
}
