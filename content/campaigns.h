// The campaigns: the running order of levels and headquarters scenes, with the
// route points on which the campaign map places the level markers. The game plays
// "brimfall"; "developer" is data that nothing looks up.
#pragma once

#include "engine/maths.h"

#include <cstdint>
#include <string_view>
#include <vector>

struct CampaignEntry {
    std::string_view level;  // registry file stem; for a scene, the stage it plays on
    std::string_view scene;  // cut-scene script of a scene step; empty on a level step
    std::uint8_t isScene = 0;
    std::uint8_t opening = 0;      // every scene: it plays before the level step after it
    std::uint8_t hasBriefing = 0;  // level steps that open the briefing first
};

struct Campaign {
    std::string_view name;
    std::vector<CampaignEntry> steps;  // playing order
    float markerScale = 1.0f;          // of the map's level markers and their hit rectangles
    std::vector<Vec2> routePoints;     // point k places the k-th level step

    // Whether the stem names the last level step; a scene after it does not count.
    bool isLastLevel(std::string_view stem) const;
};

// The campaign whose name has exactly these bytes; null when none has.
const Campaign* findCampaign(std::string_view name);
