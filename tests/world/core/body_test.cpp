/*
 * Checks the shape queries of a bare body. Bounds are the union of its rectangles, moved by the
 * position, and containment and overlap are half-open. A body given a moving mover takes that
 * mover's position and stops it.
 */
#include "game/world/core/body.h"

#include <gtest/gtest.h>

TEST(Body, BoundsCoverEveryRectangleAtThePosition) {
    Body body(nullptr, CollisionLayer::Building);
    EXPECT_EQ(body.bounds(), (Rect{0, 0, 0, 0}));
    body.setPosition({100, 100});
    EXPECT_EQ(body.bounds(), (Rect{0, 0, 0, 0}));  // no rectangles: no position added
    body.addRect(10, 0, 10, 10);
    body.addRect({0, 0, 5, 10});
    // Together the rectangles span x 0 to 20 and y 0 to 10; moved by (100, 100), that is {100,
    // 100, 20, 10}.
    EXPECT_EQ(body.bounds(), (Rect{100, 100, 20, 10}));
}

TEST(Body, ContainmentIsHalfOpen) {
    Body body(nullptr, CollisionLayer::Building);
    body.addCenteredBox(10, 10);
    body.setPosition({50, 50});
    struct Case { Vec2 p; bool inside; };
    // The 10 x 10 box at (50, 50) covers 45 up to, but not including, 55.
    const Case cases[] = {{{45, 45}, true}, {{55, 50}, false}, {{50, 55}, false}, {{54.9f, 54.9f}, true}};
    for (const Case& c : cases) EXPECT_EQ(body.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(body.overlapsRect({54, 54, 1, 1}));
    EXPECT_FALSE(body.overlapsRect({55, 45, 5, 5}));
    EXPECT_TRUE(body.intersectsSegment({0, 50}, {100, 50}));
    EXPECT_FALSE(body.intersectsSegment({0, 60}, {100, 60}));
}

TEST(Body, GivenMoverKeepsItsPositionAndStops) {
    auto mover = std::make_unique<SeekMover>(Vec2{30, 40}, 10.0f);
    mover->setTarget({100, 100});
    Body body(nullptr, CollisionLayer::Soldier, std::move(mover));
    EXPECT_EQ(body.position(), (Vec2{30, 40}));
    EXPECT_EQ(body.mover->target(), (Vec2{30, 40}));
}
