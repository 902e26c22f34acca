#include "engine/random.h"

#include <gtest/gtest.h>

// Each test program is its own process, so these are the first draws of the run.
TEST(Random, FirstDrawsOfBothGenerators) {
    EXPECT_EQ(xorshift128(), 3465545897u);
    EXPECT_EQ(xorshift128(), 157440483u);
    EXPECT_EQ(xorshift96(), 1588437975u);
    EXPECT_EQ(xorshift96(), 2268752316u);
}

TEST(Random, UnitFloatEnds) {
    EXPECT_EQ(unitFloat(0u), 0.0f);
    EXPECT_EQ(unitFloat(4294967295u), 1.0f);
}
