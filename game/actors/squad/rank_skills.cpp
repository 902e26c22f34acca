/*
 * Holds the per-rank skill rows in one static table, built on first use, and hands out rows,
 * promotions and badge labels. Each of these guards ranks above highestRank, so a rank read from a
 * save can never index past the seven entries.
 */
#include "game/actors/squad/rank_skills.h"

#include <algorithm>

const RankSkillTable& rankSkillTable() {
    static const RankSkillTable table{{
        {{160, 0.15f, 0.22f, 25, 160, 0.25f, 0.22f, 35, 50, 170, 190, 0.4f, 0.1f}},
        {{164, 0.14f, 0.24f, 25, 164, 0.24f, 0.24f, 35, 45, 175, 192, 0.36f, 0.11f}},
        {{168, 0.13f, 0.26f, 20, 168, 0.23f, 0.26f, 30, 40, 180, 194, 0.32f, 0.12f}},
        {{172, 0.12f, 0.28f, 15, 172, 0.22f, 0.28f, 25, 30, 185, 196, 0.28f, 0.13f}},
        {{176, 0.11f, 0.3f, 10, 176, 0.21f, 0.3f, 20, 20, 190, 198, 0.26f, 0.14f}},
        {{180, 0.1f, 0.32f, 5, 180, 0.2f, 0.32f, 15, 10, 195, 200, 0.24f, 0.15f}},
        {{184, 0.09f, 0.34f, 2, 184, 0.19f, 0.34f, 12, 5, 200, 200, 0.22f, 0.16f}},
    }};
    return table;
}

// std::min clamps the index, so rank 9 reads row 6, the same row as rank 6.
const RankSkills& rankSkills(SoldierRank rank) { return rankSkillTable()[std::min(rank, highestRank)]; }

SoldierRank promoteRank(SoldierRank rank) { return rank < highestRank ? SoldierRank(rank + 1) : rank; }

const char* rankAbbreviation(SoldierRank rank) {
    static constexpr const char* names[] = {"pv", "sgt", "cpt", "lt", "maj", "col", "gen"};
    return rank <= highestRank ? names[rank] : "?";
}
