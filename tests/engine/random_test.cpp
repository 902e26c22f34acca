#include "engine/random.h"

#include "tests/fresh_process.h"

#include <gtest/gtest.h>

// The first draws of a run, whatever tests drew before in this process.
TEST(Random, FirstDrawsOfBothGeneratorsInAFreshProcess) {
    expectInFreshProcess(
        [] {
            const std::uint32_t a = xorshift128(), b = xorshift128();
            const std::uint32_t c = xorshift96(), d = xorshift96();
            std::fprintf(stderr, "draws %u %u %u %u\n", a, b, c, d);
        },
        "draws 3465545897 157440483 1588437975 2268752316\n");
}

TEST(Random, UnitFloatEnds) {
    EXPECT_EQ(unitFloat(0u), 0.0f);
    EXPECT_EQ(unitFloat(4294967295u), 1.0f);
}

// Seed 0 gives the words 725778245, 61355517, 3809932533 and 2923951477, whose first
// two draws these are; seeding again starts the same sequence over.
TEST(Random, SeedingRestartsAFixedSequence) {
    seedRandom(0);
    EXPECT_EQ(xorshift128(), 2529628079u);
    EXPECT_EQ(xorshift128(), 3565340503u);
    seedRandom(0);
    EXPECT_EQ(xorshift128(), 2529628079u);
}
