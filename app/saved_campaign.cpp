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
