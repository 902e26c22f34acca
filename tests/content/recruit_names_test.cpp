#include "content/recruit_names.h"

#include "tests/fresh_process.h"

#include <gtest/gtest.h>

// The recruit-name generator starts from fixed words, so every run hands out the
// same names first, whatever tests drew before in this process.
TEST(RecruitNames, FirstNamesOfAFreshRun) {
    expectInFreshProcess(
        [] {
            for (int k = 0; k < 6; ++k) std::fprintf(stderr, "%s, ", randomSoldierName().c_str());
        },
        "Baby Face Lachlan, Maniac Marlon, Bulldozer Ben, Barbecue Bill, Spaghetti Sam, Lightning Logan, ");
}
