/*
 * Tests for Roster and mergedSquad. assemble sorts the roster by rank, sends the highest-ranked
 * soldiers and appends new recruits whose ids come from the counter passed to the constructor,
 * which it advances. After a level, update, markMissingDead and eraseDead are called in that order
 * to settle who survived. mergedSquad joins a stored squad, the squad this run last read and this
 * run's current squad into the squad a save writes.
 */
#include "app/roster.h"

#include "content/recruit_names.h"

#include <span>

#include <gtest/gtest.h>

namespace {
// Keeps record order, so the checks below compare both membership and sequence.
std::vector<std::uint64_t> idsOf(const std::vector<SoldierRecord>& records) {
    std::vector<std::uint64_t> ids;
    for (const SoldierRecord& r : records) ids.push_back(r.uniqueId);
    return ids;
}

// Builds a record that is never marked dead, so only the id, name and rank vary.
SoldierRecord soldier(std::uint64_t id, const char* name, std::uint8_t rank) { return {id, name, rank, 0}; }
}  // namespace

// Starting from counter 1, the first recruit takes id 1. A redraw after a name clash also uses up
// an id, so the counter only has a lower bound after three recruits.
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

// The sort is stable and ascending: ranks 0,2,2,1,0 give the order 1,5,4,2,3, and the last three
// are sent in that order. assemble(0) sends nobody and empties sentIds.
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

// Ranks 0,6,3 sort to 1,3,2, so assemble(2) sends 3 and 2. The update keeps the stored name but
// takes the rank. An update for an unknown id is ignored. Soldier 3 was sent but is not a
// survivor, so it is marked dead.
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

// A roster that holds every last word a recruit can draw: each draw clashes, so
// the 20 redraws use up 21 ids and the last draw joins all the same.
TEST(Roster, ARecruitWhoseLastWordIsTakenIsDrawnAgainTwentyTimesAtMost) {
    // Ids 100 to 119 go to the 20 redraws, so the recruit who joins takes 120 and the counter ends
    // at 121.
    std::uint64_t nextId = 100;
    Roster roster(nextId);
    std::uint64_t id = 1;
    for (const auto& list : {std::span<const std::string_view>(firstNames), std::span<const std::string_view>(surnames)})
        for (const std::string_view word : list) roster.records.push_back({id++, "Ace " + std::string(word), 3, 0});
    const std::size_t listed = roster.records.size();
    // One more than the roster holds, so exactly one recruit is drawn.
    const std::vector<SoldierRecord> squad = roster.assemble(static_cast<std::int32_t>(listed) + 1);
    ASSERT_EQ(roster.records.size(), listed + 1);
    EXPECT_EQ(roster.records.back().uniqueId, 120u);
    EXPECT_EQ(nextId, 121u);
    EXPECT_EQ(squad.back().uniqueId, 120u);
}

// Ids of 0 in a case stand for new recruits, whose ids a redraw may push up.
TEST(Roster, TheSquadIsTheHighestRanksWithNewRecruitsLast) {
    // An id of 0 in sent or rosterOrder stands for a new recruit.
    struct Case {
        std::vector<std::uint8_t> ranks;  // of records 1, 2, ... in roster order
        std::int32_t count;
        std::vector<std::uint64_t> sent;
        std::vector<std::uint64_t> rosterOrder;
    };
    // New recruits are appended after the sorted roster even when they outrank no one: for {2}
    // with n=3 the order is 1,new,new. A count of 0 still sorts the roster, as {4,0} becoming 2,1
    // shows. A negative count sends nobody.
    const Case cases[] = {
        {{0, 2, 2, 1, 0}, 3, {4, 2, 3}, {1, 5, 4, 2, 3}},
        {{3, 1}, 2, {2, 1}, {2, 1}},
        {{6, 6, 6}, 1, {3}, {1, 2, 3}},
        {{2}, 3, {1, 0, 0}, {1, 0, 0}},
        {{}, 0, {}, {}},
        {{4, 0}, 0, {}, {2, 1}},
        {{1}, -2, {}, {1}},
    };
    // A 0 in expected accepts any id of at least 100, since each case's counter starts at 100.
    const auto matches = [](const std::vector<std::uint64_t>& ids, const std::vector<std::uint64_t>& expected) {
        if (ids.size() != expected.size()) return false;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (expected[i] ? ids[i] != expected[i] : ids[i] < 100) return false;
        return true;
    };
    for (const Case& c : cases) {
        std::uint64_t nextId = 100;
        Roster roster(nextId);
        for (std::size_t i = 0; i < c.ranks.size(); ++i)
            roster.records.push_back({i + 1, "Recruit Number" + std::to_string(i), c.ranks[i], 0});
        const std::vector<SoldierRecord> squad = roster.assemble(c.count);
        const std::string label = ::testing::PrintToString(c.ranks) + " n=" + std::to_string(c.count);
        EXPECT_PRED2(matches, idsOf(squad), c.sent) << label;
        EXPECT_PRED2(matches, idsOf(roster.records), c.rosterOrder) << label;
        EXPECT_EQ(roster.sentIds, idsOf(squad)) << label;
    }
}

// Survivors listed by markMissingDead only spare soldiers who were sent. An update carries the
// dead flag, so a soldier reported dead is erased even if listed as a survivor, or even if never
// sent. An unknown id is ignored.
TEST(Roster, SettlingMarksTheMissingAndErasesTheDead) {
    struct Case {
        const char* name;
        std::vector<std::uint64_t> survivors;
        std::vector<SoldierRecord> updates;
        std::vector<std::uint64_t> remaining;
    };
    // Records 1 (not sent), 2, 3 and 4 (sent).
    const Case cases[] = {
        {"all survive", {2, 3, 4}, {}, {1, 2, 3, 4}},
        {"one missing", {2, 4}, {}, {1, 2, 4}},
        {"none survive", {}, {}, {1}},
        {"a survivor that died", {2, 3, 4}, {{3, "", 0, 1}}, {1, 2, 4}},
        {"an unknown survivor", {2, 3, 4, 99}, {{99, "", 0, 1}}, {1, 2, 3, 4}},
        {"the unsent one reported dead", {2, 3, 4}, {{1, "", 0, 1}}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::uint64_t nextId = 10;
        Roster roster(nextId);
        // Ranks 0,1,1,1 mean assemble(3) sends 2, 3 and 4, leaving 1 unsent.
        roster.records = {soldier(1, "A Xa", 0), soldier(2, "B Xb", 1), soldier(3, "C Xc", 1), soldier(4, "D Xd", 1)};
        roster.assemble(3);
        for (const SoldierRecord& update : c.updates) roster.update(update);
        roster.markMissingDead(c.survivors);
        roster.eraseDead();
        EXPECT_EQ(idsOf(roster.records), c.remaining) << c.name;
    }
}

// The squad a save writes when the file may have changed since this run last read
// or wrote it: the stored squad with this run's changes since then. Each soldier is
// written "id:rank". The file's next free id is past its soldiers unless a case
// gives it.
TEST(Roster, AMergedSquadKeepsTheChangesOfBothSides) {
    using Squad = std::vector<SoldierRecord>;
    // stored is the squad in the file now, known is what this run last read or wrote, and current
    // is this run's squad.
    struct Case {
        const char* name;
        Squad stored, known, current;
        std::vector<std::string> merged;
        std::uint64_t nextIdAfter;
        // Used as the file's next free id unless a case sets its own.
        std::uint64_t storedNextId = 9;
    };
    // Rank changes add up across both sides. In the second case soldier 1 has rank 0 in known, 1
    // in stored and 1 in current, and is written at rank 2. A recruit of this run whose id the
    // file already holds elsewhere is moved to this run's next id: there, 8 becomes 10.
    const Squad start = {soldier(1, "A Xa", 0), soldier(2, "B Xb", 2), soldier(3, "C Xc", 6)};
    const Case cases[] = {
        {"nothing changed elsewhere: this run's squad as it is",
         start, start, {soldier(3, "C Xc", 6), soldier(2, "B Xb", 3), soldier(8, "N Xn", 0)},
         {"3:6", "2:3", "8:0"}, 10, 4},
        {"another copy promoted, lost and recruited",
         {soldier(1, "A Xa", 1), soldier(3, "C Xc", 6), soldier(8, "O Xo", 0)}, start,
         {soldier(1, "A Xa", 1), soldier(2, "B Xb", 3), soldier(3, "C Xc", 6), soldier(8, "N Xn", 0)},
         {"1:2", "3:6", "10:0", "8:0"}, 11},
        {"another copy handed out this run's recruit's id, and lost him",
         start, start, {soldier(1, "A Xa", 0), soldier(2, "B Xb", 2), soldier(3, "C Xc", 6), soldier(8, "N Xn", 0)},
         {"1:0", "2:2", "3:6", "12:0"}, 13, 12},
        {"this run lost one the other promoted", start,
         {soldier(1, "A Xa", 0), soldier(2, "B Xb", 1)}, {soldier(1, "A Xa", 0)},
         {"1:0", "3:6"}, 10},
        {"a file that never handed this run's ids out (made anew after a delete)", {}, start,
         {soldier(1, "A Xa", 1), soldier(3, "C Xc", 6), soldier(8, "N Xn", 0)}, {"1:1", "3:6", "8:0"}, 10, 1},
        {"another copy lost the squad: its ids handed out, none stored", {}, start,
         {soldier(1, "A Xa", 1), soldier(2, "B Xb", 2), soldier(8, "N Xn", 0)}, {"8:0"}, 10, 4},
        {"a squad from elsewhere under the same ids: both stay, this run's under new ids",
         {soldier(1, "Z Xz", 5), soldier(2, "Y Xy", 4)}, start, start, {"10:0", "11:2", "3:6", "1:5", "2:4"}, 12, 3},
        {"a file from elsewhere that handed out every id: one whose id it holds takes the lowest none holds",
         {soldier(1, "Z Xz", 5), soldier(3, "Y Xy", 4)}, {}, {soldier(1, "A Xa", 0), soldier(2, "B Xb", 2)},
         {"4:0", "2:2", "1:5", "3:4"}, lastRecruitId + 1, lastRecruitId + 1},
        {"nothing read before: every soldier of this run is new",
         {soldier(1, "A Xa", 3), soldier(2, "B Xb", 1)}, {}, {soldier(1, "R Xr", 1), soldier(3, "S Xs", 1)},
         {"10:1", "3:1", "1:3", "2:1"}, 11, 3},
    };
    // This run's counter starts at 10 in every case. nextIdAfter checks how far each merge moved
    // it.
    for (const Case& c : cases) {
        std::uint64_t nextId = 10;
        std::vector<std::string> merged;
        for (const SoldierRecord& r : mergedSquad(c.stored, c.storedNextId, c.known, c.current, nextId))
            merged.push_back(std::to_string(r.uniqueId) + ":" + std::to_string(r.rank));
        EXPECT_EQ(merged, c.merged) << c.name;
        EXPECT_EQ(nextId, c.nextIdAfter) << c.name;
    }
}
