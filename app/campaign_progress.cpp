#include "app/campaign_progress.h"

#include <algorithm>

bool CampaignProgress::contains(std::string_view stem) const {
    return std::find(levels.begin(), levels.end(), stem) != levels.end();
}

void CampaignProgress::add(std::string_view stem) {
    if (!contains(stem)) levels.emplace_back(stem);
}

namespace {
// The first step from index `from` on that is not a scene.
const CampaignEntry* firstLevelStepFrom(const std::vector<CampaignEntry>& steps, std::size_t from) {
    for (std::size_t i = from; i < steps.size(); ++i)
        if (steps[i].isScene != 1) return &steps[i];
    return nullptr;
}
}  // namespace

const CampaignEntry* CampaignProgress::nextEntry(const Campaign& campaign) const {
    const std::vector<CampaignEntry>& steps = campaign.steps;
    std::size_t afterLatest = 0;  // one past the latest won level step; 0 when none is won
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (!steps[i].isScene && contains(steps[i].level)) afterLatest = i + 1;
    return firstLevelStepFrom(steps, afterLatest);
}

std::vector<const CampaignEntry*> levelSteps(const Campaign& campaign) {
    std::vector<const CampaignEntry*> result;
    for (const CampaignEntry& step : campaign.steps)
        if (!step.isScene) result.push_back(&step);
    return result;
}
