/*
 * Tests the geometry helpers at their borders. Distance and circle checks are strict, rectangle
 * edges that only touch do not count, and the right edge of the segment test's rectangle lies
 * outside it. moveTowards returns -1 until it reaches its target.
 */
#include "game/world/core/geometry.h"

#include <gtest/gtest.h>

TEST(Geometry, WithinRadiusIsStrict) {
    EXPECT_FALSE(withinRadius({0, 0}, {3, 4}, 5.0f));
    // (3, 4) is exactly 5 away, so only a radius above 5 counts.
    EXPECT_TRUE(withinRadius({0, 0}, {3, 4}, 5.01f));
}

TEST(Geometry, RectsOverlap) {
    struct Case { Rect a, b; bool overlap; };
    // Rectangles are x, y, w, h. Touching edges do not overlap, while a rectangle 0.01 past the
    // corner does.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 10, 10}, false},  // shared edge
        {{0, 0, 10, 10}, {0, 10, 10, 10}, false},
        {{0, 0, 10, 10}, {9.5f, 9.5f, 1, 1}, true},
        {{0, 0, 10, 10}, {-5, -5, 5.01f, 5.01f}, true},
        {{0, 0, 10, 10}, {20, 20, 1, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rectsOverlap(c.a.x, c.a.y, c.a.w, c.a.h, c.b.x, c.b.y, c.b.w, c.b.h), c.overlap)
            << c.b.x << "," << c.b.y;
}

TEST(Geometry, SegmentsIntersect) {
    struct Case { Vec2 a, b, c, d; bool meet; };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},   // crossing
        {{0, 0}, {10, 0}, {2, 0}, {3, 0}, false},     // contained on one line
        {{0, 0}, {10, 0}, {5, 0}, {20, 0}, true},     // partial overlap on one line
        {{0, 0}, {0, 10}, {0, 5}, {0, 20}, true},     // the same, vertical
        {{0, 0}, {10, 0}, {5, 0}, {5, 10}, true},     // end touching
        {{0, 0}, {10, 0}, {5, 1}, {5, 10}, false},
        {{0, 0}, {10, 0}, {11, 0}, {20, 0}, false},   // apart on one line
    };
    for (const Case& c : cases)
        EXPECT_EQ(segmentsIntersect(c.a.x, c.a.y, c.b.x, c.b.y, c.c.x, c.c.y, c.d.x, c.d.y), c.meet)
            << c.c.x << "," << c.c.y << " " << c.d.x << "," << c.d.y;
}

TEST(Geometry, SegmentIntersectsRectTestsThreeEdges) {
    struct Case { Vec2 a, b; bool meet; };
    // Rectangle (10, 10)-(20, 20).
    const Case cases[] = {
        {{12, 12}, {18, 18}, true},   // wholly inside
        {{0, 15}, {30, 15}, true},    // straight through
        {{30, 15}, {20, 15}, false},  // ends on the right edge, which is outside
        {{0, 0}, {5, 5}, false},
        {{15, 0}, {15, 30}, true},
        {{0, 25}, {30, 25}, false},
    };
    // The last four arguments are the corners (10, 10) and (20, 20), not a width and height.
    for (const Case& c : cases)
        EXPECT_EQ(segmentIntersectsRect(c.a.x, c.a.y, c.b.x, c.b.y, 10, 10, 20, 20), c.meet)
            << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}

TEST(Geometry, CircleIntersectsRectIsStrict) {
    const Rect r{10, 10, 10, 10};
    // The circle at (5, 15) with radius 5 only touches the left edge at x = 10.
    EXPECT_FALSE(circleIntersectsRect(5, 15, 5.0f, r));
    EXPECT_TRUE(circleIntersectsRect(5, 15, 5.01f, r));
    EXPECT_TRUE(circleIntersectsRect(15, 15, 0.0f, r));   // centre inside
    EXPECT_FALSE(circleIntersectsRect(5, 5, 7.0f, r));    // corner at 7.07
    EXPECT_TRUE(circleIntersectsRect(5, 5, 7.1f, r));
    EXPECT_FALSE(circleIntersectsRect(20, 15, 0.0f, r));  // on the right edge, radius 0
}

TEST(Geometry, MoveTowards) {
    struct Case { float speed, dt; Vec2 end; float result; };
    const Case cases[] = {
        {100, 0.05f, {5, 0}, -1.0f},
        {100, 0.2f, {10, 0}, 0.1f},
        {0, 1.0f, {0, 0}, -1.0f},
    };
    for (const Case& c : cases) {
        Vec2 p{0, 0};
        EXPECT_FLOAT_EQ(moveTowards(p, {10, 0}, c.speed, c.dt), c.result);
        EXPECT_FLOAT_EQ(p.x, c.end.x);
        EXPECT_FLOAT_EQ(p.y, c.end.y);
    }
    Vec2 there{10, 0};
    // A point already at the target gives 0, even with no speed.
    EXPECT_EQ(moveTowards(there, {10, 0}, 0.0f, 1.0f), 0.0f);
}
