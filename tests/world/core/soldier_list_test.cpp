#include "game/world/core/soldier_list.h"

#include <gtest/gtest.h>

namespace {

struct FakeSoldier {
    std::uint8_t teamNumber = 0;
    FakeSoldier* leader = nullptr;
};

}  // namespace

TEST(SoldierList, FreeTeamNumber) {
    SquadList<FakeSoldier> list;
    FakeSoldier a{1}, b{2}, c{3}, self{5};
    for (FakeSoldier* s : {&a, &b, &c, &self}) list.add(s);
    // Numbers 1, 2, 3 and 5 are held, but self's own 5 is skipped, so with 3 taken the smallest
    // free number, 4, comes back.
    EXPECT_EQ(list.freeTeamNumber(&self, 3), 4) << "preferred taken: the smallest free";
    EXPECT_EQ(list.freeTeamNumber(&self, 5), 5) << "its own number does not count as used";
    EXPECT_EQ(list.freeTeamNumber(&self, 0), 4);
    EXPECT_EQ(list.freeTeamNumber(&self, 6), 6);
    FakeSoldier d{4}, e{5}, f{6};
    for (FakeSoldier* s : {&d, &e, &f}) list.add(s);
    // With d, e and f added, 1 to 6 are all held by others (e's 5 counts, since e is not self),
    // and 0 means none is free.
    EXPECT_EQ(list.freeTeamNumber(&self, 0), 0) << "all six taken";
    EXPECT_EQ(list.freeTeamNumber(&self, 2), 0);
}

TEST(SoldierList, RemoveKeepsOrderAndIgnoresAbsent) {
    SquadList<FakeSoldier> list;
    FakeSoldier a, b, c, absent;
    for (FakeSoldier* s : {&a, &b, &c}) list.add(s);
    list.remove(&b);
    list.remove(&absent);
    EXPECT_EQ(list.soldiers(), (std::vector<FakeSoldier*>{&a, &c}));
}

TEST(SoldierList, TeamLeaderIsTheFirstWithoutLeader) {
    SquadList<FakeSoldier> list;
    FakeSoldier head{2}, follower{2, &head}, other{3}, second{2};
    for (FakeSoldier* s : {&follower, &other, &head, &second}) list.add(s);
    EXPECT_EQ(list.findTeamLeader(2), &head);
    EXPECT_EQ(list.findTeamLeader(3), &other);
    EXPECT_EQ(list.findTeamLeader(4), nullptr);
}
