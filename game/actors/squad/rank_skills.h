// How well a soldier shoots, throws, walks and heals, by rank: one row of thirteen
// skills for each of the ranks 0 to 6.
#pragma once

#include <array>
#include <cstdint>

using SoldierRank = std::uint8_t;

inline constexpr SoldierRank highestRank = 6;

// Column of a skill in a row of the table.
enum class Skill : std::uint8_t {
    PlayerRange = 0,
    PlayerInterval = 1,
    PlayerDamage = 2,
    PlayerSpread = 3,
    ComputerRange = 4,
    ComputerInterval = 5,
    ComputerDamage = 6,
    ComputerSpread = 7,
    GrenadeSpread = 8,
    ComputerWalkSpeed = 9,
    PlayerWalkSpeed = 10,
    DecisionInterval = 11,
    RegenerationStep = 12,
};

struct RankSkills {
    std::array<float, 13> values;
    float operator[](Skill skill) const { return values[static_cast<std::size_t>(skill)]; }
};

using RankSkillTable = std::array<RankSkills, highestRank + 1>;

const RankSkillTable& rankSkillTable();
// The row of a rank. A rank above 6 (a damaged save can hold one) reads the row of 6.
const RankSkills& rankSkills(SoldierRank rank);
// One rank up; 6 stays 6.
SoldierRank promoteRank(SoldierRank rank);
// "pv", "sgt", "cpt", "lt", "maj", "col", "gen"; "?" above 6.
const char* rankAbbreviation(SoldierRank rank);
