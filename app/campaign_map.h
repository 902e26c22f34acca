// The campaign map: every level step of the campaign as a node on one map picture,
// done, next or locked, joined in campaign order by a dotted route whose dots
// drift along a Catmull-Rom curve; with hit tests for the nodes and the back
// button. The map is laid out in an 800 × 600 frame fitted into the screen.
#pragma once

#include "app/campaign_progress.h"
#include "engine/atlas_sprite.h"
#include "engine/maths.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

enum class MapNodeState : std::int32_t { Done = 0, Next = 1, Locked = 2 };

// The uniform Catmull-Rom segment from points[segment - 1] (t = 0) to
// points[segment] (t = 1); a term whose point lies outside the list adds nothing.
Vec2 catmullRom(const std::vector<Vec2>& points, int segment, float t);

class CampaignMap {
public:
    const AtlasSprite* background = nullptr;
    std::array<const AtlasSprite*, 4> nodeSprites{};  // locked, next's glow, next's brightest, done
    const AtlasSprite* dotSprite = nullptr;
    const AtlasSprite* overlay = nullptr;  // drawn above route and nodes
    std::array<const AtlasSprite*, 2> backSprites{};  // normal, hovered
    std::uint8_t backHovered = 0;
    std::vector<Vec2> route;  // control points: the first node's point three times, the last's twice
    std::vector<float> segmentLengths;  // of segments 2, 3, ...
    std::vector<const CampaignEntry*> nodes;
    std::vector<MapNodeState> nodeStates;
    float markerScale = 1.0f;

    void setSprites();
    // One node per level step that has a route point; a campaign without either
    // leaves the map empty.
    void build(const Campaign& campaign, const CampaignProgress& progress);
    // Into the main sprite batch; the dots fade in over the first 2 s of time.
    void draw(Vec2 screen, float time) const;
    bool backButtonHit(Vec2 screen, Vec2 pointer) const;
    Rect backButtonRect(Vec2 screen) const;
    // The locked marker's box whatever the node's state; zero for no node.
    Rect nodeRect(Vec2 screen, int index) const;
    // The node under the pointer, the later one where boxes overlap; -1 for none.
    int nodeAt(Vec2 screen, Vec2 pointer) const;
    // The level of the node on offer; empty when none is.
    std::string_view nextLevelStem() const;
};
