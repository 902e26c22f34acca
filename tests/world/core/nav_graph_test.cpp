/*
 * Tests the navigation graph that a spatial index builds over its static walls. Nodes sit on a
 * 30-unit lattice, only at free points near obstacles, and links run to the first node in each
 * direction. Paths go from node to node around walls, and the neighbours a filter can use are
 * cached against a manual clock. Each test adds walls, rebuilds the graph and looks nodes up by
 * column and row.
 */
#include "game/world/core/nav_graph.h"

#include <gtest/gtest.h>

#include "game/world/core/layer_filter.h"
#include "game/world/core/spatial_index.h"
#include "tests/support/world/test_actor.h"
#include "tests/support/world/stand_ins.h"

namespace {

// A world of walls on the navigation layers, with the graph built over it.
struct NavFixture : testing::Test {
    SpatialIndex index;
    ManualClock clock;
    std::vector<std::unique_ptr<Body>> walls;

    NavFixture() {
        index.worldSize = {600, 600};
        // The graph reads time from this clock, so cached entries expire only when a test sets
        // clock.value.
        index.navGraph().setClock(&clock);
    }
    void wall(Rect r, CollisionLayer layer = CollisionLayer::Building) {
        walls.push_back(std::make_unique<Body>(nullptr, layer));
        walls.back()->addRect(r);
        index.addStatic(walls.back().get());
    }
    NavGraph& graph() { return index.navGraph(); }
    // Column c and row r sit at (30c, 30r); nodeAt gives null where no node was made.
    NavNode* node(int column, int row) { return graph().nodeAt(column, row); }
    const LayerFilter& filter() { return index.navFilter(); }
};

// Checks for a link from one node to another; each node keeps its own list.
bool linked(const NavNode* from, const NavNode* to) {
    return std::find(from->links.begin(), from->links.end(), to) != from->links.end();
}

}  // namespace

TEST_F(NavFixture, NodesOnlyOnFreePointsNearObstacles) {
    wall({150, 150, 60, 60});
    index.rebuildNavGraph();
    struct Case { int column, row; bool node; };
    const Case cases[] = {
        {5, 5, true},    // (150, 150): a zero-sized square on the top-left edge meets nothing
        {6, 6, false},   // inside
        {0, 0, false},   // far from everything
        {4, 5, true},    // 30 units left of it
        {7, 6, true},    // on the right edge, which is outside
        {3, 5, false},   // 60 units away
        {8, 8, true},    // (240, 240): 42 units from the corner
    };
    for (const Case& c : cases) EXPECT_EQ(node(c.column, c.row) != nullptr, c.node) << c.column << "," << c.row;
    for (const NavNode* n : graph().nodes()) EXPECT_EQ(n->built, 1);
}

TEST_F(NavFixture, LinksStopAtTheFirstNodeInEachDirection) {
    // A thin wall between columns 4 and 5 on row 2; nodes on both sides.
    wall({130, 0, 10, 90});
    index.rebuildNavGraph();
    NavNode* left = node(4, 2);
    NavNode* right = node(5, 2);
    ASSERT_TRUE(left && right);
    EXPECT_FALSE(linked(left, right));
    EXPECT_FALSE(linked(right, left));
    // Column 3 sees column 4 but the scan stops there: no link across to column 5.
    ASSERT_TRUE(node(3, 2));
    EXPECT_TRUE(linked(node(3, 2), left));
    EXPECT_FALSE(linked(node(3, 2), right));
    EXPECT_GE(left->checkLifetime, 100.0f);
    EXPECT_LE(left->checkLifetime, 120.0f);
}

TEST_F(NavFixture, LinksReachTheLatticeEdges) {
    // Nodes on column 0 and on the last column (19 for a 600-wide world).
    wall({40, 100, 10, 10});
    wall({520, 100, 10, 10});
    index.rebuildNavGraph();
    ASSERT_TRUE(node(0, 3) && node(1, 3) && node(19, 3) && node(18, 3));
    EXPECT_TRUE(linked(node(1, 3), node(0, 3)));
    EXPECT_TRUE(linked(node(0, 3), node(1, 3)));
    EXPECT_TRUE(linked(node(18, 3), node(19, 3)));
}

TEST_F(NavFixture, PathGoesAroundAWall) {
    wall({280, 100, 20, 400});
    index.rebuildNavGraph();
    NavNode* start = graph().nearestNode({200, 300}, filter());
    NavNode* goal = graph().nearestNode({400, 300}, filter());
    ASSERT_TRUE(start && goal);
    // findPath leaves out the start and ends on the goal.
    const std::vector<NavNode*> route = graph().findPath(start, goal, filter());
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), goal);
    EXPECT_NE(route.front(), start);
    const NavNode* previous = start;
    for (const NavNode* n : route) {
        EXPECT_TRUE(linked(previous, n));
        // Each hop is a link and a straight line that the navigation filter does not block.
        EXPECT_FALSE(filter().blocksSegment(previous->position, n->position));
        previous = n;
    }
    // The route passes the wall's end, above y = 100 or below y = 500.
    const bool aroundTop = std::any_of(route.begin(), route.end(), [](const NavNode* n) { return n->position.y < 100; });
    const bool aroundBottom =
        std::any_of(route.begin(), route.end(), [](const NavNode* n) { return n->position.y >= 500; });
    EXPECT_TRUE(aroundTop || aroundBottom);
}

TEST_F(NavFixture, EmptyRoutes) {
    // A closed box: nodes inside it cannot be reached from outside.
    wall({300, 300, 150, 10});
    wall({300, 440, 150, 10});
    wall({300, 300, 10, 150});
    wall({440, 300, 10, 150});
    index.rebuildNavGraph();
    NavNode* outside = node(9, 9);
    NavNode* inside = node(11, 11);
    ASSERT_TRUE(outside && inside);
    EXPECT_TRUE(graph().findPath(outside, inside, filter()).empty());
    // A route from a node to itself, or with either end null, is also empty.
    EXPECT_TRUE(graph().findPath(outside, outside, filter()).empty());
    EXPECT_TRUE(graph().findPath(nullptr, inside, filter()).empty());
    EXPECT_TRUE(graph().findPath(outside, nullptr, filter()).empty());
}

TEST_F(NavFixture, NearestNodeSkipsBlockedPoints) {
    wall({150, 150, 60, 60});
    index.rebuildNavGraph();
    EXPECT_EQ(graph().nearestNode({115, 155}, filter()), node(4, 5));
    Body unit(nullptr, CollisionLayer::Soldier);
    unit.addCenteredBox(10, 10);
    unit.setPosition({120, 150});
    index.addDynamic(&unit);
    LayerFilter walker(&index);
    walker.add(CollisionLayer::Soldier);
    // With a soldier standing on that node, a filter on the Soldier layer skips it, while the
    // navigation filter still returns it.
    EXPECT_NE(graph().nearestNode({115, 155}, walker), node(4, 5));
    EXPECT_EQ(graph().nearestNode({115, 155}, filter()), node(4, 5));
    SpatialIndex empty;
    // An index whose graph was never built has no nearest node.
    EXPECT_EQ(empty.navGraph().nearestNode({0, 0}, filter()), nullptr);
}

TEST_F(NavFixture, BlockedNeighbourIsCachedUntilItExpiresOrAnotherFilterAsks) {
    wall({150, 150, 60, 60});
    index.rebuildNavGraph();
    NavNode* a = node(4, 5);
    // a is (120, 150) and b is (120, 180), directly below it; the unit is placed on b.
    NavNode* b = node(4, 6);
    ASSERT_TRUE(a && b && linked(a, b));
    Body unit(nullptr, CollisionLayer::Soldier);
    unit.addCenteredBox(10, 10);
    unit.setPosition(b->position);
    index.addDynamic(&unit);
    LayerFilter walker(&index);
    walker.add(CollisionLayer::Soldier);
    const auto usable = [&](const LayerFilter& f) {
        const auto n = graph().usableNeighbours(*a, f);
        return std::find(n.begin(), n.end(), b) != n.end();
    };
    clock.value = 1.0;
    // The first query at time 1 tests b and caches, for this filter, that it is blocked.
    EXPECT_FALSE(usable(walker));
    index.remove(&unit);
    clock.value = 50.0;
    // 49 s later is still within a lifetime of at least 100 s, so the unit's removal is not seen.
    EXPECT_FALSE(usable(walker));  // still the cached answer
    clock.value = 1.0 + b->checkLifetime + 0.5;
    // Past 1 + lifetime the cached entry has expired, and b is tested again.
    EXPECT_TRUE(usable(walker));
    index.addDynamic(&unit);
    // The walker query runs only if the navigation filter finds b usable; because the navigation
    // filter asked last, b is then tested again for the walker and the unit is seen.
    EXPECT_FALSE(usable(filter()) && usable(walker));  // another filter asked: re-tested
    EXPECT_FALSE(usable(walker));
}
