// The levels of the campaign that the player has won, and the queries the front
// end makes on a campaign's steps: its level steps and the step to offer next.
#pragma once

#include "content/campaigns.h"

#include <string>
#include <string_view>
#include <vector>

struct CampaignProgress {
    std::vector<std::string> levels;  // level file stems, unique, in order of winning

    bool contains(std::string_view stem) const;
    // Appends the stem unless it is listed already.
    void add(std::string_view stem);
    // The level step after the latest won one in campaign order (gaps before it do
    // not matter), or the first level step when none is won; null past the end.
    // Scene steps are never offered.
    const CampaignEntry* nextEntry(const Campaign& campaign) const;
};

// The campaign's steps that are not scenes, in campaign order.
std::vector<const CampaignEntry*> levelSteps(const Campaign& campaign);
