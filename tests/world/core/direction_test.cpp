/*
 * Tests the mapping between angles, names and degrees for the 8 and 16 directions, where index 0
 * is up. Every angle, however large or not finite, must give an index in range.
 */
#include "game/world/core/direction.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

TEST(Direction, FromRadians) {
    constexpr float pi = std::numbers::pi_v<float>;
    struct Case { float angle; int d8, d16; };
    // A d8 of -1 marks a case that is checked only for range, such as angles too large to reduce.
    // pi/8 lies on the border of eight-way sectors 0 and 1 and is expected as 1.
    const Case cases[] = {
        {0.0f, 0, 0},        {2 * pi, 0, 0},         {-2 * pi, 0, 0},     {pi / 2, 2, 4},
        {-pi / 2, 6, 12},    {pi / 8, 1, 1},         {pi, 4, 8},          {2 * pi - 0.01f, 0, 0},
        {7 * pi / 2, 6, 12}, {1.0e30f, -1, -1},      {-1.0e30f, -1, -1},
    };
    for (const Case& c : cases) {
        const int d8 = direction8FromRadians(c.angle), d16 = direction16FromRadians(c.angle);
        EXPECT_TRUE(d8 >= 0 && d8 < 8) << c.angle;
        EXPECT_TRUE(d16 >= 0 && d16 < 16) << c.angle;
        if (c.d8 >= 0) {
            EXPECT_EQ(d8, c.d8) << c.angle;
            EXPECT_EQ(d16, c.d16) << c.angle;
        }
    }
}

TEST(Direction, AngleThatIsNotFiniteCountsAsUp) {
    for (float a : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(direction8FromRadians(a), 0);
        EXPECT_EQ(direction16FromRadians(a), 0);
    }
}

TEST(Direction, NamesAndParsers) {
    EXPECT_EQ(parseDirection8("up"), Direction8::DOWN);
    EXPECT_EQ(parseDirection8("UP_LEFT"), Direction8::UP_LEFT);
    // Names are matched whole and by case: "up" and "UP_" both parse as DOWN, like any unknown
    // name.
    EXPECT_EQ(parseDirection8("UP_"), Direction8::DOWN);
    EXPECT_EQ(parseDirection16("DOWN_DOWN_LEFT"), Direction16::DOWN_DOWN_LEFT);
    // An out-of-range value is named "UP".
    EXPECT_STREQ(direction8Name(static_cast<Direction8>(8)), "UP");
    EXPECT_STREQ(direction16Name(Direction16::UP_LEFT_LEFT), "UP_LEFT_LEFT");
    EXPECT_FLOAT_EQ(direction16Degrees(Direction16::DOWN_DOWN_RIGHT), 157.5f);
    EXPECT_FLOAT_EQ(direction8Degrees(Direction8::LEFT), 270.0f);
}

TEST(Direction, SixteenToEightGoesToTheNearerAxis) {
    // Even index 2k maps to k. An odd index goes to the axis next to it, so 1 and 15 give 0 (up),
    // and 3 and 5 give 2.
    const int expected[16] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 0};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(static_cast<int>(direction16To8(static_cast<Direction16>(i))), expected[i]) << i;
}
