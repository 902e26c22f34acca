// The campaign the front end plays, and the level steps of the campaigns tests make up.
#pragma once

#include <string_view>

#include "app/level_start_end.h"
#include "content/campaigns.h"

inline const Campaign& brimfall() { return *findCampaign(playedCampaign); }

// A level step that opens its briefing first.
inline CampaignEntry levelStep(std::string_view stem) { return {stem, {}, 0, 0, 1}; }
