#include "app/saved_campaign.h"

#include "app/app_statics.h"
#include "app/level_start_end.h"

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
    saves.inOneTransaction([&] {
        for (const std::string& level : campaignProgress.levels)
            if (!saves.addProgress(playedCampaign, level)) return false;
        return saves.saveRecruits(playedCampaign, roster);
    });
}
