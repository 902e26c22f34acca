/*
 * Checks SpatialIndex queries over bodies owned by fixture-made TestActors, registered as static
 * or dynamic. Results list static bodies before dynamic ones and each body at most once, and
 * shapes are half-open, so a shape that only touches an edge does not hit. Static bodies are filed
 * under the 256-unit cells they cover when added, so after a later move they are still looked up
 * through those cells. Dynamic bodies are found wherever they now are.
 */
#include "game/world/core/spatial_index.h"

#include <gtest/gtest.h>

#include "tests/support/world/test_actor.h"

namespace {

// Bodies owned by the fixture, placed by their rectangles' world corners.
struct IndexFixture : testing::Test {
    SpatialIndex index;
    std::vector<std::unique_ptr<TestActor>> owners;

    // The owners vector keeps each TestActor, and so its body, alive for the fixture's life; the
    // rect starts at the body's local origin and setPosition moves it to the world corner.
    Body* make(Rect r, CollisionLayer layer = CollisionLayer::Building) {
        owners.push_back(std::make_unique<TestActor>("", nullptr, layer));
        Body& b = owners.back()->body_;
        b.addRect(0, 0, r.w, r.h);
        b.setPosition({r.x, r.y});
        return &b;
    }
    Body* addStatic(Rect r) {
        Body* b = make(r);
        index.addStatic(b);
        return b;
    }
    Body* addDynamic(Rect r) {
        Body* b = make(r, CollisionLayer::Soldier);
        index.addDynamic(b);
        return b;
    }
};

using Bodies = std::vector<Body*>;

}  // namespace

TEST(SpatialIndexCells, CellOfTruncatesTowardZero) {
    struct Case { Vec2 p; CellKey cell; };
    // Cells are 256 wide and the division truncates toward zero: -300 / 256 is -1.17, giving -1,
    // and -5 gives 0, so cell 0 spans (-256, 256) on each axis.
    const Case cases[] = {{{-5, -5}, {0, 0}}, {{5, 5}, {0, 0}}, {{256, 255.9f}, {1, 0}}, {{-300, 600}, {-1, 2}}};
    for (const Case& c : cases) EXPECT_EQ(SpatialIndex::cellOf(c.p), c.cell) << c.p.x << "," << c.p.y;
}

TEST_F(IndexFixture, PointQueriesAreHalfOpenStaticFirst) {
    Body* wall = addStatic({100, 100, 50, 50});
    Body* unit = addDynamic({120, 120, 10, 10});
    struct Case { Vec2 p; Bodies found; };
    const Case cases[] = {
        {{100, 100}, {wall}},        // top-left corner is inside
        {{150, 120}, {}},            // right edge is outside
        {{125, 125}, {wall, unit}},  // static first
        {{130, 130}, {wall}},
    };
    for (const Case& c : cases) EXPECT_EQ(index.queryPoint(c.p), c.found) << c.p.x << "," << c.p.y;
}

// 200 to 300 crosses the cell border at 256 on both axes, so the body sits in four cells, yet each
// query lists it once.
TEST_F(IndexFixture, StaticBodySpanningFourCellsIsFoundOnce) {
    Body* big = addStatic({200, 200, 100, 100});
    EXPECT_EQ(index.queryRect({0, 0}, {600, 600}), Bodies{big});
    EXPECT_EQ(index.queryRadius({250, 250}, 100), Bodies{big});
    EXPECT_EQ(index.querySegment({190, 210}, {310, 290}), Bodies{big});
    index.remove(big);
    EXPECT_TRUE(index.queryRect({0, 0}, {600, 600}).empty());
}

TEST_F(IndexFixture, ZeroSizedRectOnACellBorderCoversNoCell) {
    addStatic({250, 250, 20, 20});
    Body* unit = addDynamic({250, 250, 20, 20});
    // The static wall is looked up only through cells, so the zero-sized query on the border finds
    // it nowhere, while the dynamic unit is still matched.
    EXPECT_EQ(index.queryRect({256, 256}, {0, 0}), Bodies{unit});
    EXPECT_EQ(index.queryRadius({256, 256}, 0), Bodies{unit});
    EXPECT_EQ(index.queryRect({0, 0}, {0, 0}), Bodies{});
}

TEST_F(IndexFixture, RectAndRadiusQueries) {
    Body* a = addStatic({0, 0, 10, 10});
    Body* b = addStatic({300, 0, 10, 10});
    Body* unit = addDynamic({20, 0, 10, 10});
    struct Case { Vec2 position, size; Bodies found; };
    const Case cases[] = {
        {{0, 0}, {400, 20}, {a, b, unit}},
        {{10, 0}, {10, 10}, {}},  // only touching edges
        {{5, 5}, {20, 1}, {a, unit}},
    };
    for (const Case& c : cases) EXPECT_EQ(index.queryRect(c.position, c.size), c.found) << c.position.x;
    // a's right edge at x 10 and unit's left edge at x 20 are both exactly 5 from (15, 5); a
    // radius of 5.5 reaches past both.
    EXPECT_EQ(index.queryRadius({15, 5}, 5.0f), Bodies{});  // both only touched
    EXPECT_EQ(index.queryRadius({15, 5}, 5.5f), (Bodies{a, unit}));
    EXPECT_EQ(index.queryRadius({305, 30}, 21.0f), Bodies{b});
}

TEST_F(IndexFixture, SegmentWalksTheCellsBetweenItsEnds) {
    Body* far = addStatic({1000, 1000, 20, 20});
    Body* corner = addStatic({500, 10, 20, 20});
    Body* unit = addDynamic({600, 900, 10, 10});
    struct Case { Vec2 a, b; Bodies found; };
    const Case cases[] = {
        {{0, 0}, {1100, 1100}, {far}},
        {{0, 0}, {1020, 1010}, {far}},
        {{1020, 1010}, {0, 0}, {far}},
        {{0, 0}, {1100, 1010}, {}},
        {{0, 20}, {1100, 20}, {corner}},
        {{600, 0}, {600, 2000}, {unit}},
        {{0, 0}, {100, 100}, {}},
    };
    // (0, 0) to (1100, 1010) is at y 918 to 937 while crossing x 1000 to 1020, so it passes under
    // far; a reversed segment gives the same hits as the forward one.
    for (const Case& c : cases)
        EXPECT_EQ(index.querySegment(c.a, c.b), c.found) << c.a.x << "," << c.a.y << "-" << c.b.x << "," << c.b.y;
}

TEST_F(IndexFixture, SwappedSegmentCellsLookInTheMirroredCell) {
    // Entered in cell (0, 1), then moved onto the segment in cell (1, 0): a static
    // body's later moves go unseen, so only the mirrored lookup finds it.
    Body* moved = addStatic({10, 290, 30, 30});
    moved->setPosition({290, 0});
    EXPECT_TRUE(index.querySegment({300, 10}, {310, 20}).empty());
    // With the flag set, the walk looks up each crossed cell with its coordinates swapped, here
    // (0, 1) for (1, 0), which is where the moved body was filed.
    index.swapSegmentCells = 1;
    EXPECT_EQ(index.querySegment({300, 10}, {310, 20}), Bodies{moved});
}

TEST_F(IndexFixture, SegmentThroughACellCornerVisitsBothCellsBesideIt) {
    // Each body is entered in one cell beside the corner (256, 256), then moved onto
    // the corner: only a walk that visits that cell finds it.
    Body* right = addStatic({300, 10, 10, 10});   // cell (1, 0)
    Body* below = addStatic({10, 300, 10, 10});   // cell (0, 1)
    right->setPosition({250, 250});
    below->setPosition({252, 252});
    // The long segment passes exactly through (256, 256), so the walk must visit both (1, 0) and
    // (0, 1); the short one stays in (0, 0), where neither body was filed.
    EXPECT_EQ(index.querySegment({128, 128}, {384, 384}), (Bodies{right, below}));
    EXPECT_EQ(index.querySegment({128, 128}, {200, 200}), Bodies{});
}

TEST_F(IndexFixture, RemovalAndEmptyBodies) {
    Body* empty = make({0, 0, 0, 0});
    empty->rects.clear();
    index.addStatic(empty);
    EXPECT_TRUE(index.queryRect({-10, -10}, {20, 20}).empty());
    index.remove(empty);  // never entered: ignored
    index.remove(nullptr);
    index.addDynamic(nullptr);
    index.addStatic(nullptr);
    EXPECT_TRUE(index.dynamicBodies().empty());
    Body* a = addDynamic({0, 0, 5, 5});
    Body* b = addDynamic({0, 0, 5, 5});
    index.remove(a);
    EXPECT_EQ(index.queryPoint({1, 1}), Bodies{b});
    index.clear();
    EXPECT_TRUE(index.queryPoint({1, 1}).empty());
}

TEST_F(IndexFixture, DynamicBodiesAreSeenWhereTheyMove) {
    Body* unit = addDynamic({0, 0, 10, 10});
    unit->setPosition({1000, 1000});
    EXPECT_EQ(index.queryPoint({1005, 1005}), Bodies{unit});
    EXPECT_TRUE(index.queryPoint({5, 5}).empty());
}

#ifndef NDEBUG
TEST_F(IndexFixture, RegisteringABodyTwiceIsCaught) {
    Body* unit = addDynamic({0, 0, 10, 10});
    // A body already registered, whether as dynamic or as static, aborts with this message in
    // debug builds.
    EXPECT_DEATH(index.addDynamic(unit), "registered twice");
    Body* wall = addStatic({0, 0, 10, 10});
    EXPECT_DEATH(index.addDynamic(wall), "registered twice");
}
#endif
