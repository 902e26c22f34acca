/*
 * Tests three ways of walking a body. Direct slides along a blocking wall, checked halts before
 * touching one, and path walks straight when the goal is clear and otherwise follows waypoints
 * from the index's navigation graph. Each test builds walls, calls goTo and then updates in fixed
 * 1/60 s steps. The fixture stops when the state leaves Walking and FollowingRoute, and fails at
 * once if the walker overlaps a wall.
 */
#include "game/world/core/locomotion.h"

#include <gtest/gtest.h>

#include "game/world/core/body.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/spatial_index.h"

namespace {

constexpr float dt = 1.0f / 60.0f;

// A walker 10 x 10 at 120 units a second among walls on the Building layer.
struct WalkFixture : testing::Test {
    SpatialIndex index;
    LayerFilter filter{&index};
    // The walker's box spans 195 to 205 on both axes at its start, (200, 200).
    Body walker{nullptr, CollisionLayer::Soldier, std::make_unique<SeekMover>(Vec2{200, 200}, 120.0f)};
    std::vector<std::unique_ptr<Body>> walls;

    WalkFixture() {
        filter.add(CollisionLayer::Building);
        walker.addCenteredBox(10, 10);
        index.addDynamic(&walker);
        index.worldSize = {600, 600};
    }
    void wall(Rect r) {
        walls.push_back(std::make_unique<Body>(nullptr, CollisionLayer::Building));
        walls.back()->addRect(r);
        index.addStatic(walls.back().get());
    }
    // Updates until the walk ends or the step limit; fails if the walker ever
    // overlaps a wall.
    void walk(Locomotion& loco, int steps) {
        for (int i = 0; i < steps && (loco.state() == LocomotionState::Walking ||
                                      loco.state() == LocomotionState::FollowingRoute);
             ++i) {
            loco.update(dt);
            // A failed ASSERT returns only from this helper; the calling test then goes on to its
            // own checks.
            ASSERT_FALSE(filter.blocksBodyAt(walker.position(), walker)) << "step " << i;
        }
    }
};

}  // namespace

TEST_F(WalkFixture, DirectWalksStraightToItsGoal) {
    DirectLocomotion loco(&walker, &filter);
    EXPECT_EQ(loco.state(), LocomotionState::Idle);
    loco.goTo({260, 280});
    // 100 units at 120 a second take about 50 steps, well within 200.
    walk(loco, 200);
    EXPECT_EQ(loco.state(), LocomotionState::Idle);
    EXPECT_EQ(walker.position(), (Vec2{260, 280}));
}

TEST_F(WalkFixture, DirectSlidesUpAlongAWallToItsRight) {
    wall({206, 100, 20, 110});  // right of the walker, up to y = 210
    DirectLocomotion loco(&walker, &filter);
    loco.goTo({300, 50});
    loco.update(dt);
    // The wall starts at x = 206, one unit past the walker's right edge, so x stays at 200 and
    // only y falls.
    EXPECT_EQ(walker.position().x, 200.0f);
    EXPECT_LT(walker.position().y, 200.0f);
    EXPECT_EQ(loco.state(), LocomotionState::Walking);
    // The slide runs up past the wall's top end at y = 100, then turns to the goal.
    walk(loco, 600);
    EXPECT_EQ(loco.state(), LocomotionState::Idle);
    EXPECT_EQ(walker.position(), (Vec2{300, 50}));
}

TEST_F(WalkFixture, DirectIsBlockedInACorner) {
    wall({206, 150, 20, 100});  // right
    wall({150, 150, 76, 44});   // above, ending at y = 194
    DirectLocomotion loco(&walker, &filter);
    // Both walls sit one unit from the walker, less than its 2-unit step, so neither up nor right
    // is open.
    loco.goTo({300, 100});
    walk(loco, 10);
    EXPECT_EQ(loco.state(), LocomotionState::Blocked);
    // A blocked walk leaves the mover's target on the current position.
    EXPECT_EQ(walker.mover->target(), walker.position());
    loco.stop();
    EXPECT_EQ(loco.state(), LocomotionState::Idle);
}

TEST_F(WalkFixture, DirectHeadingStraightIntoAWallIsBlocked) {
    wall({150, 150, 100, 44});  // above, ending at y = 194
    DirectLocomotion loco(&walker, &filter);
    loco.goTo({200, 100});
    walk(loco, 10);
    EXPECT_EQ(loco.state(), LocomotionState::Blocked) << "a slide of no length is no way on";
    EXPECT_EQ(walker.position(), (Vec2{200, 200}));
}

TEST_F(WalkFixture, CheckedStopsBeforeTouchingAnObstacle) {
    wall({210, 150, 20, 100});
    CheckedLocomotion loco(&walker, &filter);
    loco.goTo({300, 200});
    walk(loco, 100);
    EXPECT_EQ(loco.state(), LocomotionState::Blocked);
    const Vec2 stopped = walker.position();
    EXPECT_LT(stopped.x, 205.0f);
    // Each step is 120 / 60 = 2 units, and the box's right side is at x + 5.
    EXPECT_GT(stopped.x + 5.0f + 2.0f, 205.0f);  // within one step of the wall
    loco.update(dt);
    // While blocked, update does not move the walker.
    EXPECT_EQ(walker.position(), stopped);
    // A new goal away from the wall ends the Blocked state.
    loco.goTo({100, 200});
    walk(loco, 100);
    EXPECT_EQ(loco.state(), LocomotionState::Idle);
    EXPECT_EQ(walker.position(), (Vec2{100, 200}));
}

TEST_F(WalkFixture, PathWalksStraightToAVisibleGoalWithoutTheGraph) {
    PathLocomotion loco(&walker, &index, &filter);
    loco.goTo({250, 250});
    EXPECT_EQ(loco.state(), LocomotionState::Walking);
    // A clear straight line to the goal needs no waypoints; the graph is never built in this test.
    EXPECT_TRUE(loco.waypoints().empty());
    walk(loco, 100);
    EXPECT_EQ(loco.state(), LocomotionState::Idle);
    EXPECT_EQ(walker.position(), (Vec2{250, 250}));
}

TEST_F(WalkFixture, PathWithoutARouteIsBlockedAndStops) {
    // A full-height wall splits the 600 x 600 world, so (400, 200) cannot be reached in a straight
    // line.
    wall({280, 0, 20, 600});
    PathLocomotion loco(&walker, &index, &filter);  // the graph was never built
    walker.mover->setTarget({400, 400});
    loco.goTo({400, 200});
    EXPECT_EQ(loco.state(), LocomotionState::Blocked);
    // goTo alone leaves the mover alone; the first update then stops it where it stands.
    EXPECT_EQ(walker.mover->target(), (Vec2{400, 400}));  // left as it was
    loco.update(dt);
    EXPECT_EQ(walker.mover->target(), walker.position());
    EXPECT_EQ(loco.state(), LocomotionState::Blocked);
}

TEST_F(WalkFixture, PathFollowsARouteAroundAWall) {
    wall({280, 100, 20, 400});
    index.rebuildNavGraph();
    PathLocomotion loco(&walker, &index, &filter);
    loco.goTo({400, 300});
    EXPECT_EQ(loco.state(), LocomotionState::FollowingRoute);
    ASSERT_FALSE(loco.waypoints().empty());
    const Vec2 last = loco.waypoints().back();
    walk(loco, 2000);
    EXPECT_EQ(loco.state(), LocomotionState::Idle);
    // The walk ends on the last waypoint, which need not be the goal itself.
    EXPECT_EQ(walker.position(), last);
    EXPECT_GT(walker.position().x, 300.0f);  // ended beyond the wall, near the goal
}
