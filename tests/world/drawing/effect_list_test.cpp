/*
 * Checks how EffectList turns one call per game event into effect records stamped with a start
 * time, and how expire drops records by lifetime. The tests read the public effects vector
 * directly to check counts, types, positions and order. expire compares each record's age with
 * effectLifetime of its type. It removes a record by moving the last record into the freed slot
 * and testing that slot again, so the records that stay can change order.
 */
#include "game/world/drawing/effect_list.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Counts the records of one type; adding the comparison result adds 1 for each match and 0
// otherwise.
int countOf(const EffectList& list, EffectType type) {
    int n = 0;
    for (const Effect& e : list.effects) n += e.type == type;
    return n;
}

}  // namespace

TEST(EffectList, ImpactRecordsByGround) {
    struct Case { std::uint8_t ground; std::size_t records; };
    // Ground values 3 and 0 give eight records, 4 gives two and 5 only one; whatever the count,
    // the first record is the ground spray and every record carries the ground value in surface.
    for (const Case c : {Case{3, 8}, Case{0, 8}, Case{4, 2}, Case{5, 1}}) {
        EffectList list;
        list.addImpact(2.0, {10.0f, 20.0f}, c.ground);
        SCOPED_TRACE(int(c.ground));
        ASSERT_EQ(list.effects.size(), c.records);
        EXPECT_EQ(list.effects[0].type, EffectType::GroundSpray);
        for (const Effect& e : list.effects) {
            EXPECT_EQ(e.startTime, 2.0);
            EXPECT_EQ(e.surface, c.ground);
        }
    }
    // For ground 3 the eight records are the spray, a scuff and six puffs, as the checks below
    // count.
    EffectList list;
    list.addImpact(0.0, {10.0f, 20.0f}, 3);
    EXPECT_EQ(list.effects[1].type, EffectType::Scuff);
    EXPECT_EQ(countOf(list, EffectType::ImpactPuff), 6);
    for (const Effect& e : list.effects) {
        // One random number moves both coordinates by the same amount, within a unit.
        EXPECT_NEAR(e.position.x - 10.0f, e.position.y - 20.0f, 1e-5f);
        EXPECT_LE(std::fabs(e.position.x - 10.0f), 1.0f);
    }
}

TEST(EffectList, BlastSpreadsTenSmokePuffsByTenths) {
    EffectList list;
    list.addBlast(1.0, {50.0f, 100.0f}, 2);
    // One explosion record followed by ten smoke records.
    ASSERT_EQ(list.effects.size(), 11u);
    EXPECT_EQ(list.effects[0].type, EffectType::Explosion);
    EXPECT_EQ(list.effects[0].variant, 2);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(list.effects[1 + k].type, EffectType::BlastSmoke);
        // Smoke k is offset by 0.1 * k in y, so k = 3 sits at 100.3; the renderer reads this
        // fraction back to place each puff.
        EXPECT_EQ(list.effects[1 + k].position.y, 100.0f + 0.1f * float(k));
    }
}

TEST(EffectList, BloodOnlyForBleedingKinds) {
    // Kind 16 with remains 0, kind 12 with remains 1 and kind 3 with remains 2 each add no record
    // at all.
    for (auto [kind, remains] : {std::pair{16, 0}, std::pair{12, 1}, std::pair{3, 2}}) {
        EffectList list;
        list.addBloodSpray(0.0, {}, {1, 0}, {6, 0}, std::uint8_t(kind), std::uint32_t(remains), 1);
        EXPECT_TRUE(list.effects.empty()) << kind << " " << remains;
    }
    EffectList list;
    // Kind 15 with offset (6, 0) and last argument 1 gives a reversed spray at 100 - 6, a spray at
    // 100 + 6 and a pool at 100 + 2 * 6 = 112.
    list.addBloodSpray(0.0, {100, 100}, {1, 0}, {6, 0}, 15, 2, 1);
    ASSERT_EQ(list.effects.size(), 3u);
    EXPECT_EQ(list.effects[0].position, (Vec2{94, 100}));
    EXPECT_EQ(list.effects[0].direction, (Vec2{-1, 0}));
    EXPECT_EQ(list.effects[1].position, (Vec2{106, 100}));
    EXPECT_EQ(list.effects[2].type, EffectType::BloodPool);
    EXPECT_EQ(list.effects[2].position, (Vec2{112, 100}));
    for (const Effect& e : list.effects) {
        EXPECT_EQ(e.surface, 15);
        EXPECT_EQ(e.colourIndex, 2u);
    }
    list.clear();
    // Kind 14 with last argument 0 gives two records and no third.
    list.addBloodSpray(0.0, {100, 100}, {1, 0}, {6, 0}, 14, 1, 0);
    EXPECT_EQ(list.effects.size(), 2u);
}

TEST(EffectList, PuffsStartWithinSixTenthsAndLieWithinTheRadius) {
    // Counts and offsets are random, so twenty rounds sample the spread; each round gives three to
    // five ripples.
    for (int round = 0; round < 20; ++round) {
        EffectList list;
        list.addPuffs(5.0, {100, 100}, -20.0f);
        ASSERT_GE(list.effects.size(), 3u);
        ASSERT_LE(list.effects.size(), 5u);
        for (const Effect& e : list.effects) {
            EXPECT_EQ(e.type, EffectType::Ripple);
            EXPECT_GE(e.startTime, 5.0);
            EXPECT_LE(e.startTime, 5.6);
            // A radius of -20 still keeps each offset within 20 units on each axis.
            EXPECT_LE(std::fabs(e.position.x - 100.0f), 20.0f);
            EXPECT_LE(std::fabs(e.position.y - 100.0f), 20.0f);
        }
    }
    EffectList still;
    // With radius 0 every puff lands exactly on the centre.
    still.addPuffs(0.0, {7, 8}, 0.0f);
    for (const Effect& e : still.effects) EXPECT_EQ(e.position, (Vec2{7, 8}));
}

TEST(EffectList, ExpireKeepsTheExactLifetimeAndRetestsTheMovedRecord) {
    EffectList list;
    list.addFlash(0.0);         // 0.4 s: old at 1.0
    list.addSmoke(0.5, {});     // 4 s: young
    list.addDust(0.0, {});      // 1.4 s: young at 1.0
    list.addFlash(0.6);         // age exactly 0.4 at 1.0: kept
    list.addSplash(-5.0, {});   // last record, old: moved into slot 0 and tested there
    // Trace: the old flash in slot 0 is replaced by the last record, the splash. The splash is
    // also old, so it is replaced by the 0.6 flash, which stays. The result is flash, smoke, dust.
    list.expire(1.0);
    ASSERT_EQ(list.effects.size(), 3u);
    EXPECT_EQ(list.effects[0].type, EffectType::Flash);
    EXPECT_EQ(list.effects[0].startTime, 0.6);
    EXPECT_EQ(list.effects[1].type, EffectType::Smoke);
    EXPECT_EQ(list.effects[2].type, EffectType::Dust);
    // The 0.6 flash is now a billionth of a second past its 0.4 s lifetime; only an age strictly
    // over the lifetime is dropped.
    list.expire(1.0 + 1e-9);
    EXPECT_EQ(list.effects.size(), 2u);
}

TEST(EffectList, Lifetimes) {
    EXPECT_EQ(effectLifetime(EffectType::BloodPool), 6.0);
    EXPECT_EQ(effectLifetime(EffectType::Flash), 0.4);
    // A type value outside the listed ones has lifetime 0.
    EXPECT_EQ(effectLifetime(EffectType(200)), 0.0);
}
