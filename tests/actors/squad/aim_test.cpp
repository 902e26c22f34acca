/*
 * Checks the squad aim helpers against hand-worked points: pointTowards moves a given distance
 * toward a target, pointBeyond pushes a target that is too close out past a minimum, and
 * jitterPoint stays inside its square.
 */
#include <gtest/gtest.h>

#include "game/actors/squad/aim.h"

TEST(Aim, PointTowards) {
    EXPECT_EQ(pointTowards({10, 10}, {10, 110}, 25), (Vec2{10, 35}));
    EXPECT_EQ(pointTowards({10, 10}, {10, 110}, 0), (Vec2{10, 10}));
    EXPECT_EQ(pointTowards({10, 10}, {10, 10}, 25), (Vec2{10, 10}));
}

TEST(Aim, PointBeyondPushesATooCloseTargetOut) {
    EXPECT_EQ(pointBeyond({0, 0}, {0, 100}, 25), (Vec2{0, 100}));
    // A target 10 away with a minimum of 25 is moved to 26, just past 25.
    EXPECT_EQ(pointBeyond({0, 0}, {0, 10}, 25), (Vec2{0, 26}));
    EXPECT_EQ(pointBeyond({0, 0}, {0, 10}, 0), (Vec2{0, 0}));
}

TEST(Aim, JitterStaysInItsSquare) {
    EXPECT_EQ(jitterPoint({5, 5}, 0), (Vec2{5, 5}));
    for (int i = 0; i < 200; ++i) {
        const Vec2 p = jitterPoint({5, 5}, 2);
        EXPECT_LE(std::abs(p.x - 5), 1.0f);
        EXPECT_LE(std::abs(p.y - 5), 1.0f);
    }
}
