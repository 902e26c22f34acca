/*
 * Checks the recruit-name generator and its three word lists. A fresh process must draw a fixed
 * first six names. The lists must keep the per-initial counts, sort order, letters-only entries,
 * maximum lengths and entries at given indices that those names depend on. The first test runs its
 * drawing through expectInFreshProcess, with the expected text as the second argument, so draws
 * made earlier in this process cannot shift the sequence.
 */
#include "content/recruit_names.h"

#include "tests/fresh_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <span>

// The recruit-name generator starts from fixed words, so every run hands out the
// same names first, whatever tests drew before in this process.
TEST(RecruitNames, FirstNamesOfAFreshRun) {
    expectInFreshProcess(
        [] {
            // Each name is followed by ", ", which is why the expected text ends with a comma and
            // space after the sixth name.
            for (int k = 0; k < 6; ++k) std::fprintf(stderr, "%s, ", randomSoldierName().c_str());
        },
        "Baby Face Lachlan, Maniac Marlon, Bulldozer Ben, Barbecue Bill, Spaghetti Sam, Lightning Logan, ");
}

namespace {
// Tallies names by first character, which relies on every name being non-empty.
std::map<char, int> initials(std::span<const std::string_view> list) {
    std::map<char, int> counts;
    for (std::string_view name : list) ++counts[name.front()];
    return counts;
}
std::size_t longest(std::span<const std::string_view> list) {
    std::size_t most = 0;
    for (std::string_view name : list) most = std::max(most, name.size());
    return most;
}
bool lettersOnly(std::string_view name) {
    // The cast to unsigned char avoids passing a negative char to std::isalpha. Spaces and hyphens
    // fail this test, which is why the nicknames, such as "Baby Face" and "AK-47", are not checked
    // with it.
    return std::all_of(name.begin(), name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}
}  // namespace

// The orders, the initials and the fixed rows that the drawing relies on.
TEST(RecruitNames, WordListsKeepTheirOrderAndInitials) {
    // These tallies sum to 104 nicknames, matching the highest checked index of 103.
    EXPECT_EQ(initials(nicknames), (std::map<char, int>{{'A', 7}, {'B', 18}, {'C', 11}, {'D', 9}, {'E', 3}, {'F', 1},
                                                        {'G', 3}, {'H', 6}, {'J', 2}, {'K', 2}, {'L', 2}, {'M', 13},
                                                        {'N', 1}, {'P', 5}, {'R', 5}, {'S', 7}, {'T', 6}, {'U', 1},
                                                        {'W', 2}}));
    // Since firstNames is sorted, the tallies fix where each initial starts. A through K hold 29
    // names, so Lachlan at 29 is the first L. Marlon at 36 follows the six L names, and the 48
    // names before S put Sam first among them.
    EXPECT_EQ(initials(firstNames), (std::map<char, int>{{'A', 4}, {'B', 3}, {'C', 4}, {'D', 2}, {'E', 1}, {'H', 1},
                                                         {'J', 13}, {'K', 1}, {'L', 6}, {'M', 5}, {'N', 1}, {'O', 1},
                                                         {'P', 2}, {'R', 4}, {'S', 3}, {'T', 3}, {'V', 1}}));
    EXPECT_TRUE(std::is_sorted(firstNames.begin(), firstNames.end()));
    EXPECT_TRUE(std::is_sorted(surnames.begin(), surnames.end()));
    EXPECT_TRUE(std::all_of(firstNames.begin(), firstNames.end(), lettersOnly));
    EXPECT_TRUE(std::all_of(surnames.begin(), surnames.end(), lettersOnly));
    EXPECT_EQ(longest(nicknames), 13u);
    EXPECT_EQ(longest(firstNames), 9u);
    EXPECT_EQ(longest(surnames), 11u);
    // "Mac" appears at both 64 and 69, so nicknames may hold duplicates, and its order is checked
    // only at these rows.
    const std::pair<int, const char*> nicknameRows[] = {{0, "Ace"}, {3, "AK-47"}, {7, "Baby Face"}, {11, "Barbecue"},
                                                        {22, "Bulldozer"}, {63, "Lightning"}, {64, "Mac"},
                                                        {68, "Maniac"}, {69, "Mac"}, {91, "Spaghetti"},
                                                        {103, "Wrong Way"}};
    for (const auto& [index, name] : nicknameRows) EXPECT_EQ(nicknames[index], name) << index;
    const std::pair<int, const char*> firstNameRows[] = {{0, "Adrian"}, {4, "Ben"},    {6, "Bill"},
                                                         {29, "Lachlan"}, {32, "Logan"}, {36, "Marlon"}, {48, "Sam"}};
    for (const auto& [index, name] : firstNameRows) EXPECT_EQ(firstNames[index], name) << index;
    EXPECT_EQ(surnames.front(), "Abbott");
    EXPECT_EQ(surnames.back(), "Zimmerman");
}
