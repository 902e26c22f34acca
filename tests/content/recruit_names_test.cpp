#include "content/recruit_names.h"

#include <gtest/gtest.h>

// The recruit-name generator starts from fixed words, so a fresh process hands out
// the same names; this test must be the first to draw in its process.
TEST(RecruitNames, FirstNamesOfAFreshRun) {
    const char* expected[] = {"Baby Face Lachlan", "Maniac Marlon", "Bulldozer Ben",
                              "Barbecue Bill",     "Spaghetti Sam", "Lightning Logan"};
    for (const char* name : expected) EXPECT_EQ(randomSoldierName(), name);
}
