/*
 * Tests the campaign map built from a campaign and the levels won. Each level step with a route
 * point becomes a node, and the route is padded so a Catmull-Rom curve runs through the nodes,
 * with a length kept for each segment. Node states and the next level follow the progress. Hit
 * tests cover the back button and the node markers, and drawing tests read the recorded sprites by
 * sort key.
 */
#include "app/campaign_map.h"

#include "content/atlas.h"
#include "game/world/core/geometry.h"
#include "tests/app/played_campaign.h"
#include "tests/app/recorded_sprites.h"

#include <gtest/gtest.h>

namespace {
constexpr Vec2 screen{800.0f, 600.0f};

// Sets the sprites before building, the order every test here uses.
CampaignMap builtMap(const Campaign& campaign, std::vector<std::string> won = {}) {
    CampaignMap map;
    map.setSprites();
    map.build(campaign, CampaignProgress{std::move(won)});
    return map;
}

std::vector<MapNodeState> statesOf(const CampaignMap& map) { return map.nodeStates; }

void expectRect(Rect r, Rect expected) {
    EXPECT_FLOAT_EQ(r.x, expected.x);
    EXPECT_FLOAT_EQ(r.y, expected.y);
    EXPECT_FLOAT_EQ(r.w, expected.w);
    EXPECT_FLOAT_EQ(r.h, expected.h);
}
}  // namespace

TEST(CampaignMap, BrimfallsLevelStepsBecomeNodesOnTheRoute) {
    const CampaignMap map = builtMap(brimfall());
    // Node 0 fills the first three route points and the last node the last two, so 53 nodes give
    // 56 points and 53 segments, the first beginning and ending at node 0.
    EXPECT_EQ(map.nodes.size(), 53u);
    EXPECT_EQ(map.route.size(), 56u);
    EXPECT_EQ(map.segmentLengths.size(), 53u);
    EXPECT_EQ(map.nodes.front()->level, "grass-tutorial");
    EXPECT_EQ(map.route[0].x, 27.0f);
    EXPECT_EQ(map.route[2].x, 27.0f);
    EXPECT_EQ(map.route[54].x, map.route[55].x);
    EXPECT_EQ(map.route[54].y, 525.0f);  // node 52, the last, at route point 52
    EXPECT_LT(map.markerScale, 0.75f);
    EXPECT_GT(map.markerScale, 0.74f);
}

TEST(CampaignMap, TheCurveRunsFromNodeToNode) {
    const CampaignMap map = builtMap(brimfall());
    // Segment i runs from route point i − 1 to point i, and the curve passes through both ends.
    for (int i = 3; i < 56 - 1; ++i) {
        const Vec2 start = catmullRom(map.route, i, 0.0f), end = catmullRom(map.route, i, 1.0f);
        EXPECT_NEAR(start.x, map.route[i - 1].x, 1e-3f);
        EXPECT_NEAR(start.y, map.route[i - 1].y, 1e-3f);
        EXPECT_NEAR(end.x, map.route[i].x, 1e-3f);
        EXPECT_NEAR(end.y, map.route[i].y, 1e-3f);
    }
    // Segment 2 starts and ends at node 0; its length is the swing towards node 1 and back.
    EXPECT_GT(map.segmentLengths[0], 0.0f);
    EXPECT_LT(map.segmentLengths[0], distance(map.route[2], map.route[3]));
    // A straight leg is as long as the distance between its nodes.
    const CampaignMap straight = builtMap(Campaign{"line", {levelStep("a"), levelStep("b")}, 1.0f, {{0, 0}, {160, 0}}});
    EXPECT_NEAR(straight.segmentLengths[1], 160.0f, 0.01f);
}

TEST(CampaignMap, NodeStatesFollowTheProgress) {
    const Campaign small{"small", {levelStep("a"), levelStep("b"), levelStep("c"), levelStep("d")}, 1.0f,
                         {{10, 10}, {100, 10}, {200, 10}, {300, 10}}};
    using S = MapNodeState;
    struct Case {
        std::vector<std::string> won;
        std::vector<MapNodeState> states;
        const char* next;
    };
    // The next node is the one after the latest won, even with earlier ones unwon; with the last
    // won there is none and the stem is empty.
    const Case cases[] = {
        {{}, {S::Next, S::Locked, S::Locked, S::Locked}, "a"},
        {{"a"}, {S::Done, S::Next, S::Locked, S::Locked}, "b"},
        {{"c"}, {S::Locked, S::Locked, S::Done, S::Next}, "d"},
        {{"a", "b", "c", "d"}, {S::Done, S::Done, S::Done, S::Done}, ""},
        {{"d"}, {S::Locked, S::Locked, S::Locked, S::Done}, ""},
    };
    for (const Case& c : cases) {
        const CampaignMap map = builtMap(small, c.won);
        EXPECT_EQ(statesOf(map), c.states) << ::testing::PrintToString(c.won);
        EXPECT_EQ(map.nextLevelStem(), c.next) << ::testing::PrintToString(c.won);
    }
    // Winning this brimfall level leaves no next stem.
    EXPECT_EQ(builtMap(brimfall(), {"grass-take-me-to-your-leader-"}).nextLevelStem(), "");
}

TEST(CampaignMap, OnlyNodesWithARoutePointAreShown) {
    // Three steps but two route points: only a and b become nodes, and winning c, which has none,
    // marks nothing done and offers no node.
    const Campaign shortRoute{"short", {levelStep("a"), levelStep("b"), levelStep("c")}, 1.0f, {{10, 10}, {90, 10}}};
    const CampaignMap map = builtMap(shortRoute, {"c"});
    EXPECT_EQ(map.nodes.size(), 2u);
    EXPECT_EQ(map.route.size(), 5u);
    EXPECT_EQ(statesOf(map), (std::vector<MapNodeState>{MapNodeState::Locked, MapNodeState::Locked}));

    CampaignMap empty = builtMap(brimfall());
    // Building again with no route clears the earlier brimfall state.
    empty.build(Campaign{"no route", {levelStep("a")}, 1.0f, {}}, {});
    EXPECT_TRUE(empty.route.empty());
    EXPECT_TRUE(empty.nodeStates.empty());
    EXPECT_EQ(empty.nextLevelStem(), "");
    EXPECT_EQ(empty.nodeAt(screen, {10, 10}), -1);
    recordedSprites().clear();
    empty.draw(screen, 5.0f);
    EXPECT_TRUE(recordedSprites().empty());  // not even the background or the back button
    // The back button is still hit even though nothing was drawn.
    EXPECT_TRUE(empty.backButtonHit(screen, {780, 10}));
}

TEST(CampaignMap, TheBackButtonReachesPastTheMapsRightEdge) {
    const CampaignMap map = builtMap(brimfall());
    struct Case {
        Vec2 screen, pointer;
        bool hit;
    };
    // At 800 × 600 the button is 40 square at x 768, and hits reach on to x 808 past the map's
    // edge but stop at y 40. A 1600-wide screen centres the map 400 in, putting the button at
    // 1168. At 400 × 300 everything halves, and a zero-width screen hits nothing.
    const Case cases[] = {
        {screen, {768, 0}, true},     {screen, {767.9f, 20}, false}, {screen, {807.9f, 39.9f}, true},
        {screen, {808, 20}, false},   {screen, {780, 40}, false},    {{1600, 600}, {1168, 5}, true},
        {{1600, 600}, {780, 5}, false}, {{400, 300}, {390, 10}, true}, {{0, 600}, {0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map.backButtonHit(c.screen, c.pointer), c.hit) << c.screen.x << " " << c.pointer.x << "," << c.pointer.y;
    expectRect(map.backButtonRect(screen), {768, 0, 40, 40});
    expectRect(map.backButtonRect({1600, 1200}), {1536, 0, 80, 80});
    expectRect(map.backButtonRect({0, 0}), {});
}

TEST(CampaignMap, NodesAreHitByTheLockedMarkersBoxAndTheLaterOneWins) {
    // Nodes 0 and 1 stand only 20 apart, so their boxes overlap.
    const Campaign close{"close", {levelStep("a"), levelStep("b"), levelStep("c")}, 0.5f,
                         {{100, 100}, {120, 100}, {400, 300}}};
    const CampaignMap map = builtMap(close, {"c"});  // c is done: its box is still the locked marker's
    // Every node's box is the locked marker's, 43 by 46.5 here, starting 18 left of and 27 above
    // the node; a 1600-wide screen moves it 400 right.
    expectRect(map.nodeRect(screen, 0), {82, 73, 43, 46.5f});
    expectRect(map.nodeRect({1600, 600}, 2), {400 + 382, 273, 43, 46.5f});
    expectRect(map.nodeRect(screen, -1), {});
    expectRect(map.nodeRect(screen, 3), {});
    struct Case {
        Vec2 pointer;
        int node;
    };
    // Points in both boxes go to node 1, the later one, and the right and bottom edges are
    // outside: x 145 misses node 1 and y 319.5 misses node 2.
    const Case cases[] = {{{85, 80}, 0}, {{110, 100}, 1}, {{102, 118}, 1}, {{124.9f, 119.4f}, 1}, {{81.9f, 80}, -1},
                          {{145, 100}, -1}, {{400, 300}, 2}, {{425, 300}, -1}, {{400, 319.5f}, -1}};
    for (const Case& c : cases) EXPECT_EQ(map.nodeAt(screen, c.pointer), c.node) << c.pointer.x << "," << c.pointer.y;
}

// About one dot per 16 map units of a segment, between 1 and 32.
TEST(CampaignMap, DotsPerSegmentFollowItsLength) {
    struct Case {
        float length;
        std::size_t dots;
    };
    // Rounded to nearest: 23.9/16 ≈ 1.49 gives 1, 24/16 = 1.5 gives 2, 300/16 ≈ 18.75 gives 19,
    // and 504/16 = 31.5 gives 32, the cap; a length of 0 still gets 1.
    const Case cases[] = {{0, 1}, {8, 1}, {23.9f, 1}, {24, 2}, {40, 3}, {300, 19}, {503, 31}, {504, 32}, {5000, 32}};
    CampaignMap map;
    map.setSprites();
    map.route = {{0, 0}, {0, 0}, {100, 100}, {100, 100}};  // one segment, no nodes
    for (const Case& c : cases) {
        map.segmentLengths = {c.length};
        recordedSprites().clear();
        map.draw(screen, 3.0f);
        EXPECT_EQ(spritesWithKey(42).size(), c.dots) << c.length;
    }
}

TEST(CampaignMap, DrawingQueuesTheMapInLayers) {
    const CampaignMap map = builtMap(brimfall(), {"grass-tutorial"});
    recordedSprites().clear();
    map.draw({1600, 600}, 10.0f);
    // Sort key 41 is the background, 42 the dots, 43 the markers and 44 the top layer.
    const std::vector<Sprite> background = spritesWithKey(41);
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(background[0].frame, &atlasSprites[418]);
    // On a 1600 × 600 screen the 800-wide map starts at x 400.
    EXPECT_EQ(background[0].transform.translation().x, 400.0f);
    EXPECT_EQ(background[0].anchor, Anchor::Left | Anchor::Top);
    const std::vector<Sprite> markers = spritesWithKey(43);
    ASSERT_EQ(markers.size(), 53u);
    // With grass-tutorial won, node 0 is done and node 2 is still locked.
    EXPECT_EQ(markers[0].frame, &atlasSprites[416]);  // done
    EXPECT_EQ(markers[2].frame, &atlasSprites[413]);  // locked
    // Marker picture 3 stands with its corner at (-13, -60) marker units from node 0.
    EXPECT_NEAR(markers[0].transform.translation().x, 400 + 27 - 13 * map.markerScale, 1e-3f);
    EXPECT_NEAR(markers[0].transform.translation().y, 53 - 60 * map.markerScale, 1e-3f);
    EXPECT_NEAR(markers[0].transform.diagonalScale().x, map.markerScale, 1e-6f);
    const std::vector<Sprite> top = spritesWithKey(44);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].frame, &atlasSprites[417]);
    EXPECT_EQ(top[1].frame, &atlasSprites[410]);
    EXPECT_FLOAT_EQ(top[1].transform.diagonalScale().y, 0.8f);
    // Dots are drawn at most half opaque, with alpha up to 127.
    for (const Sprite& dot : spritesWithKey(42)) EXPECT_LE(dot.colour >> 24, 127u);
}

TEST(CampaignMap, TheNodeOnOfferCyclesItsPicturesAndTheDotsFadeIn) {
    CampaignMap map = builtMap(brimfall());
    // The offered node's picture changes each sixth of a second in a four-step cycle; each draw
    // samples the middle of a sixth from 20 s on.
    const int pictures[] = {413, 414, 413, 415, 413};
    for (int f = 0; f < 5; ++f) {
        recordedSprites().clear();
        map.draw(screen, 20.0f + (static_cast<float>(f) + 0.5f) / 6.0f);
        const std::vector<Sprite> markers = spritesWithKey(43);
        EXPECT_EQ(markers[0].frame, &atlasSprites[pictures[f]]) << f;
        EXPECT_EQ(markers[1].frame, &atlasSprites[413]) << f;
    }
    recordedSprites().clear();
    // At time 0 the dots are fully transparent.
    map.draw(screen, 0.0f);
    for (const Sprite& dot : spritesWithKey(42)) EXPECT_EQ(dot.colour >> 24, 0u);
    // Hovering the back button swaps the second top-layer picture.
    map.backHovered = 1;
    recordedSprites().clear();
    map.draw(screen, 1.0f);
    std::uint32_t brightest = 0;
    for (const Sprite& dot : spritesWithKey(42)) brightest = std::max(brightest, dot.colour >> 24);
    EXPECT_GT(brightest, 40u);
    EXPECT_LE(brightest, 64u);  // half faded in
    EXPECT_EQ(spritesWithKey(44)[1].frame, &atlasSprites[411]);
}
