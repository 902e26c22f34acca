/*
 * Tests health values. Damage at or below the threshold is ignored; larger positive or negative
 * damage lowers or raises the value and is reported to trackers, stamped by their time source. The
 * shared null health never changes, and regenerating health adds steps after a quiet wait, up to a
 * maximum.
 */
#include "game/world/core/health.h"

#include <gtest/gtest.h>

#include "game/world/core/layer_filter.h"
#include "game/world/core/spatial_index.h"

TEST(Health, ThresholdIgnoresSmallHitsAndTellsTrackers) {
    float now = 7.0f;
    HealthTracker tracker;
    tracker.source = &now;
    Health health(1.0f, 0.7f);
    health.trackers.push_back(&tracker);
    // 0.7 is not above the 0.7 threshold, so only ignoredDamage records it.
    health.damage(0.7f);
    EXPECT_EQ(health.value(), 1.0f);
    EXPECT_FLOAT_EQ(tracker.ignoredDamage, 0.7f);
    health.damage(0.71f);
    EXPECT_FLOAT_EQ(health.value(), 0.29f);
    EXPECT_FLOAT_EQ(tracker.netChange, -0.71f);
    // The loss is stamped with *source, which is 7.
    EXPECT_EQ(tracker.valueAtLastLoss, 7.0f);
    now = 8.0f;
    health.damage(-1.0f);  // a heal is at or below the threshold, so it is ignored
    EXPECT_FLOAT_EQ(health.value(), 0.29f);
}

TEST(Health, NegativeDamageAboveTheThresholdHeals) {
    HealthTracker tracker;
    Health health(0.5f, -2.0f);
    health.trackers.push_back(&tracker);
    health.damage(-0.25f);
    EXPECT_FLOAT_EQ(health.value(), 0.75f);
    EXPECT_FLOAT_EQ(tracker.netChange, 0.25f);
    EXPECT_EQ(tracker.valueAtLastGain, 0.0f);  // no source: 0 is read
}

TEST(Health, NullHealthStaysAtOne) {
    Health& shared = nullHealth();
    shared.damage(5.0f);
    shared.setValue(-1.0f);
    EXPECT_EQ(shared.value(), 1.0f);
    EXPECT_EQ(&shared, &nullHealth());
}

TEST(Health, RegenerationAfterFourQuietSecondsOncePerSecond) {
    RegeneratingHealth health(0.5f, 0.0f, 0.1f, 1.0f);
    struct Case { float now, value; };
    // Steps are 0.1. The first comes after 4 s without change (at 4.1), then steps are at least 1
    // s apart, so 5.0 adds nothing while 5.2 and 6.3 each add one.
    const Case cases[] = {{0.0f, 0.5f}, {4.1f, 0.6f}, {5.0f, 0.6f}, {5.2f, 0.7f}, {6.3f, 0.8f}};
    for (const Case& c : cases) {
        EXPECT_EQ(health.update(&c.now), 0.0f);
        EXPECT_FLOAT_EQ(health.value(), c.value) << c.now;
    }
    health.damage(0.5f);  // a change restarts the wait
    float now = 7.5f;
    health.update(&now);
    now = 11.0f;
    health.update(&now);
    // 0.8 - 0.5 = 0.3. Counting from 6.3 would allow a step by 11.0 (4.7 s later), but none comes,
    // because 11.0 is only 3.5 s after the update at 7.5.
    EXPECT_FLOAT_EQ(health.value(), 0.3f);
}

TEST(Health, RegenerationStopsAtTheMaximumAndNeverRevivesTheDead) {
    RegeneratingHealth full(0.95f, 0.0f, 0.1f, 1.0f);
    RegeneratingHealth dead(-0.5f, 0.0f, 0.1f, 1.0f);
    for (float now : {0.0f, 5.0f, 10.0f}) {
        full.update(&now);
        // At 5.0 the 0.95 health takes one step, capped at 1; a value below 0 never regains.
        dead.update(&now);
    }
    EXPECT_EQ(full.value(), 1.0f);
    EXPECT_EQ(dead.value(), -0.5f);
}

TEST(FreeSpot, FirstFreeDirectionStartingBelow) {
    SpatialIndex index;
    LayerFilter filter(&index);
    filter.add(CollisionLayer::Building);
    Body walker(nullptr, CollisionLayer::Soldier);
    walker.addCenteredBox(10, 10);
    Body wall(nullptr, CollisionLayer::Building);
    wall.addRect(100, 100, 200, 90);  // covers every place above the centre (200, 200)
    index.addStatic(&wall);

    FreeSpot spot = findFreeSpot({200, 200}, 20.0f, walker, filter);
    // y grows downward here, so below the centre is (0, 1), which leads 20 units to (200, 220).
    EXPECT_EQ(spot.found, 1);
    EXPECT_EQ(spot.direction, (Vec2{0, 1}));
    EXPECT_EQ(spot.point, (Vec2{200, 220}));

    Body floor(nullptr, CollisionLayer::Building);
    floor.addRect(100, 190, 200, 110);
    index.addStatic(&floor);
    spot = findFreeSpot({200, 200}, 20.0f, walker, filter);
    EXPECT_EQ(spot.found, 0);
    EXPECT_FLOAT_EQ(spot.direction.x, 0.70710677f);
    EXPECT_FLOAT_EQ(spot.direction.y, 0.70710677f);
}
