/*
 * Checks the rank skill table: the skill values in several ranks' rows, that ranks past 6 share
 * rank 6's row, that promotion stops at 6, and each rank's abbreviation, with "?" past the table.
 */
#include <gtest/gtest.h>

#include "game/actors/squad/rank_skills.h"

TEST(RankSkills, RowsByRank) {
    EXPECT_FLOAT_EQ(rankSkills(0)[Skill::PlayerRange], 160.0f);
    EXPECT_FLOAT_EQ(rankSkills(0)[Skill::PlayerInterval], 0.15f);
    EXPECT_FLOAT_EQ(rankSkills(3)[Skill::ComputerSpread], 25.0f);
    EXPECT_FLOAT_EQ(rankSkills(6)[Skill::PlayerWalkSpeed], 200.0f);
    EXPECT_FLOAT_EQ(rankSkills(6)[Skill::RegenerationStep], 0.16f);
}

TEST(RankSkills, RankAboveSixReadsTheTopRow) {
    // Comparing addresses rather than values shows that an out-of-range rank returns the very row
    // of rank 6.
    EXPECT_EQ(&rankSkills(7), &rankSkills(6));
    EXPECT_EQ(&rankSkills(255), &rankSkills(6));
}

TEST(RankSkills, PromotionStopsAtSix) {
    EXPECT_EQ(promoteRank(0), 1);
    EXPECT_EQ(promoteRank(5), 6);
    EXPECT_EQ(promoteRank(6), 6);
}

TEST(RankSkills, Abbreviations) {
    const char* expected[] = {"pv", "sgt", "cpt", "lt", "maj", "col", "gen"};
    for (SoldierRank rank = 0; rank <= 6; ++rank) EXPECT_STREQ(rankAbbreviation(rank), expected[rank]);
    EXPECT_STREQ(rankAbbreviation(7), "?");
}
