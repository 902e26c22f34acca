/*
 * Lays the campaign's level steps out as nodes along a route on an 800 × 600 map fitted to the
 * screen. build pairs nodes with route points, measures each curve segment and sets each node's
 * state from the progress. draw queues the background, dots drifting along the segments, the
 * markers and the overlays at sort keys 41 to 44. The hit tests and rectangles share draw's fit
 * and marker box, so a change to one must be made to all.
 */
#include "app/campaign_map.h"

#include "app/front_end.h"
#include "content/atlas.h"
#include "game/world/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr std::uint8_t leftTop = Anchor::Left | Anchor::Top;
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr int chordsPerSegment = 40;
constexpr Vec2 lensCentre{644.0f, 294.0f};  // where the overlay's glass enlarges the dots
// Where each marker picture's top-left corner lies from its node, in marker units.
constexpr std::array<Vec2, 4> markerOffsets = {{{-36.0f, -54.0f}, {-35.0f, -52.0f}, {-40.0f, -59.0f}, {-13.0f, -60.0f}}};
// The locked marker's box, by which every node is hit.
constexpr Vec2 markerCorner{36.0f, 54.0f};
constexpr Vec2 markerSize{86.0f, 93.0f};

// The 800 × 600 map fitted into the screen: a map point p lies at offset + p × scale.
struct MapFit {
    float scale;
    Vec2 offset;
};

// The smaller ratio keeps the whole map on screen: a 1024 × 600 screen gives scale 1 and offset
// (112, 0).
MapFit fitMap(Vec2 screen) {
    const float s = std::min(screen.x / 800.0f, screen.y / 600.0f);
    return {s, {(screen.x - 800.0f * s) / 2.0f, (screen.y - 600.0f * s) / 2.0f}};
}

Vec2 toMap(const MapFit& fit, Vec2 pointer) { return (pointer - fit.offset) / fit.scale; }

bool inBox(Vec2 point, Vec2 corner, Vec2 size) {
    return point.x >= corner.x && point.x < corner.x + size.x && point.y >= corner.y && point.y < corner.y + size.y;
}

void queue(const Transform2D& transform, const AtlasSprite* frame, std::uint32_t colour, std::uint16_t sortKey) {
    frontEnd.appContext.sprites.add({transform, frame, colour, sortKey, leftTop});
}

// About one dot per 16 map units, 1 to 32.
int dotCount(float length) {
    // A length of 100 rounds 6.25 to 6 dots, a length of 20 gives 1 dot, and a length of 600 is
    // capped at 32.
    const int k = static_cast<int>(std::round(length * 0.0625f));
    return k < 2 ? 1 : std::min(k, 32);
}
}  // namespace

// Segment s runs from points[s − 1] at t = 0 to points[s] at t = 1, shaped by points[s − 2] and
// points[s + 1]. The weights are twice the uniform Catmull-Rom basis, halved at the end.
Vec2 catmullRom(const std::vector<Vec2>& points, int segment, float t) {
    const float weights[4] = {((2.0f - t) * t - 1.0f) * t, (3.0f * t - 5.0f) * t * t + 2.0f,
                              ((-3.0f * t + 4.0f) * t + 1.0f) * t, (t - 1.0f) * t * t};
    Vec2 sum;
    for (int k = 0; k < 4; ++k) {
        const int index = segment - 2 + k;
        if (index >= 0 && index < static_cast<int>(points.size())) sum = sum + points[index] * weights[k];
    }
    return sum * 0.5f;
}

void CampaignMap::setSprites() {
    background = &atlasSprites[418];
    nodeSprites = {&atlasSprites[413], &atlasSprites[414], &atlasSprites[415], &atlasSprites[416]};
    dotSprite = &atlasSprites[412];
    overlay = &atlasSprites[417];
    backSprites = {&atlasSprites[410], &atlasSprites[411]};
}

void CampaignMap::build(const Campaign& campaign, const CampaignProgress& progress) {
    nodes = levelSteps(campaign);
    markerScale = campaign.markerScale;
    route.clear();
    segmentLengths.clear();
    // States of an earlier build must not outlive its nodes.
    nodeStates.clear();
    const std::size_t n = std::min(nodes.size(), campaign.routePoints.size());
    nodes.resize(n);
    // With no nodes the route stays empty, and draw, nodeRect and nodeAt check for that before
    // use.
    if (n == 0) return;
    // Two copies of the first point in front and one of the last behind give every segment four
    // control points and put node u at route[u + 2]; for example, three nodes make six points and
    // three segments.
    route = {campaign.routePoints[0], campaign.routePoints[0]};
    route.insert(route.end(), campaign.routePoints.begin(), campaign.routePoints.begin() + n);
    route.push_back(campaign.routePoints[n - 1]);
    for (int i = 2; i + 2 <= static_cast<int>(route.size()); ++i) {
        float length = 0.0f;
        for (int k = 1; k <= chordsPerSegment; ++k)
            length += distance(catmullRom(route, i, static_cast<float>(k - 1) / chordsPerSegment),
                               catmullRom(route, i, static_cast<float>(k) / chordsPerSegment));
        segmentLengths.push_back(length);
    }
    // A node in the progress is done even if it is also the next entry; the next entry's node is
    // offered, and the rest are locked.
    const CampaignEntry* next = progress.nextEntry(campaign);
    for (const CampaignEntry* node : nodes)
        nodeStates.push_back(progress.contains(node->level) ? MapNodeState::Done
                             : node == next                 ? MapNodeState::Next
                                                            : MapNodeState::Locked);
}

void CampaignMap::draw(Vec2 screen, float time) const {
    const MapFit fit = fitMap(screen);
    // Nothing is drawn before build has made a route, or when the screen has no area.
    if (route.empty() || !(fit.scale > 0.0f)) return;
    const float s = fit.scale;
    const auto at = [&](Vec2 mapPoint) { return Transform2D::fromTranslation(fit.offset.x + mapPoint.x * s,
                                                                             fit.offset.y + mapPoint.y * s); };
    queue(at({}).scale(s), background, white, 41);

    const float fade = time < 2.0f ? time / 2.0f : 1.0f;
    for (int i = 2; i + 2 <= static_cast<int>(route.size()); ++i) {
        const float length = segmentLengths[static_cast<std::size_t>(i - 2)];
        const int k = dotCount(length);
        // The dots move 12 map units a second, which is 12 / length in t, wrapped to the spacing 1
        // / k so the row repeats without a jump. For length 96, k is 6 and the drift after one
        // second is 0.125.
        const float drift = std::fmod(12.0f * time / std::max(length, 1.0f), 1.0f / static_cast<float>(k));
        for (int j = 0; j < k; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(k) + drift;
            const Vec2 p = catmullRom(route, i, t);
            const float d = distance(p, lensCentre);
            // Within 40 map units of the lens centre a dot grows, up to 2.6 times at the centre;
            // at 20 units it is 1.8 times.
            const float enlarge = d >= 40.0f ? 1.0f : 1.0f + 1.6f * (1.0f - d / 40.0f);
            // Opacity peaks at mid-segment and falls to zero at both ends: t = 0.25 at full fade
            // gives 63.
            const auto alpha = static_cast<std::uint32_t>((0.5f - std::fabs(0.5f - t)) * fade * 255.0f);
            queue(at(p).scale(enlarge * s).translate(-4.0f, -4.0f), dotSprite, (alpha << 24) | 0xFFFFFF, 42);
        }
    }

    // The node on offer steps through pictures 0, 1, 0, 2, six a second.
    static constexpr int nextFrames[4] = {0, 1, 0, 2};
    // The max guards against a negative frame, which % gives for a negative time.
    const int frame = static_cast<int>(time * 6.0f) % 4;
    for (std::size_t u = 0; u < nodeStates.size(); ++u) {
        const int picture = nodeStates[u] == MapNodeState::Done   ? 3
                            : nodeStates[u] == MapNodeState::Next ? nextFrames[std::max(frame, 0)]
                                                                  : 0;
        queue(at(route[u + 2]).scale(markerScale * s).translate(markerOffsets[picture]), nodeSprites[picture], white,
              43);
    }
    queue(at({585.0f, 189.0f}).scale(s), overlay, white, 44);
    if (const AtlasSprite* back = backSprites[backHovered ? 1 : 0])
        queue(at({779.0f, 11.0f}).scale(s).scale(1.0f, 0.8f), back, white, 44);
}

// The box reaches 8 map units past the map's right edge.
bool CampaignMap::backButtonHit(Vec2 screen, Vec2 pointer) const {
    const MapFit fit = fitMap(screen);
    return fit.scale > 0.0f && inBox(toMap(fit, pointer), {768.0f, 0.0f}, {40.0f, 40.0f});
}

Rect CampaignMap::backButtonRect(Vec2 screen) const {
    const MapFit fit = fitMap(screen);
    if (!(fit.scale > 0.0f)) return {};
    return {fit.offset.x + 768.0f * fit.scale, fit.offset.y, 40.0f * fit.scale, 40.0f * fit.scale};
}

Rect CampaignMap::nodeRect(Vec2 screen, int index) const {
    const MapFit fit = fitMap(screen);
    if (index < 0 || index >= static_cast<int>(nodeStates.size()) || route.empty() || !(fit.scale > 0.0f)) return {};
    // This is the same box that nodeAt tests, turned into screen pixels: the corner passes through
    // the fit, and the size is multiplied by the map scale.
    const Vec2 corner = route[static_cast<std::size_t>(index) + 2] - markerCorner * markerScale;
    const Vec2 size = markerSize * (markerScale * fit.scale);
    return {fit.offset.x + corner.x * fit.scale, fit.offset.y + corner.y * fit.scale, size.x, size.y};
}

int CampaignMap::nodeAt(Vec2 screen, Vec2 pointer) const {
    const MapFit fit = fitMap(screen);
    if (route.empty() || nodeStates.empty() || !(fit.scale > 0.0f)) return -1;
    const Vec2 m = toMap(fit, pointer);
    // The search runs from the last node down, so a pointer over overlapping boxes picks the later
    // node.
    for (int i = static_cast<int>(nodeStates.size()) - 1; i >= 0; --i) {
        const Vec2 corner = route[static_cast<std::size_t>(i) + 2] - markerCorner * markerScale;
        if (inBox(m, corner, markerSize * markerScale)) return i;
    }
    return -1;
}

// Returns the level of the first node on offer, or an empty view when there is none, as when every
// node is done.
std::string_view CampaignMap::nextLevelStem() const {
    for (std::size_t i = 0; i < nodeStates.size(); ++i)
        if (nodeStates[i] == MapNodeState::Next) return nodes[i]->level;
    return {};
}
