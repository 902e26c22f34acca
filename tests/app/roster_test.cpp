#include "app/roster.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::uint64_t> idsOf(const std::vector<SoldierRecord>& records) {
    std::vector<std::uint64_t> ids;
    for (const SoldierRecord& r : records) ids.push_back(r.uniqueId);
    return ids;
}

SoldierRecord soldier(std::uint64_t id, const char* name, std::uint8_t rank) { return {id, name, rank, 0}; }
}  // namespace

TEST(Roster, RecruitsIntoAnEmptyRosterTakeTheNextIds) {
    std::uint64_t nextId = 1;
    Roster roster(nextId);
    const std::vector<SoldierRecord> squad = roster.assemble(3);
    ASSERT_EQ(squad.size(), 3u);
    EXPECT_EQ(idsOf(squad), idsOf(roster.records));
    EXPECT_EQ(roster.sentIds, idsOf(squad));
    EXPECT_EQ(squad.front().uniqueId, 1u);
    EXPECT_GE(nextId, 4u);  // a redraw of a clashing name uses up an id
    for (const SoldierRecord& r : squad) {
        EXPECT_EQ(r.rank, 0);
        EXPECT_EQ(r.dead, 0);
        EXPECT_NE(r.name.find(' '), std::string::npos);
    }
}

TEST(Roster, HighestRanksAreSentAndTheRosterStaysSortedByRank) {
    std::uint64_t nextId = 10;
    Roster roster(nextId);
    roster.records = {soldier(1, "A Xa", 0), soldier(2, "B Xb", 2), soldier(3, "C Xc", 2), soldier(4, "D Xd", 1),
                      soldier(5, "E Xe", 0)};
    EXPECT_EQ(idsOf(roster.assemble(3)), (std::vector<std::uint64_t>{4, 2, 3}));
    EXPECT_EQ(idsOf(roster.records), (std::vector<std::uint64_t>{1, 5, 4, 2, 3}));
    EXPECT_EQ(nextId, 10u);
    EXPECT_TRUE(roster.assemble(0).empty());
    EXPECT_TRUE(roster.sentIds.empty());
}

TEST(Roster, SettlingAfterALevel) {
    std::uint64_t nextId = 1;
    Roster roster(nextId);
    roster.records = {soldier(1, "A Xa", 0), soldier(2, "B Xb", 6), soldier(3, "C Xc", 3)};
    roster.assemble(2);  // sends 3 and 2
    roster.update({2, "ignored", 6, 0});
    roster.update({99, "nobody", 5, 0});
    roster.markMissingDead({2});
    EXPECT_EQ(roster.records[0].dead, 0);  // not sent, so not missing
    EXPECT_EQ(roster.records[1].dead, 1);
    roster.eraseDead();
    EXPECT_EQ(idsOf(roster.records), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(roster.records[1].name, "B Xb");
    EXPECT_EQ(roster.records[1].rank, 6);
}
