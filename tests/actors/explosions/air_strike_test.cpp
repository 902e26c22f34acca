/*
 * Checks the air strike in a level of four marks, a bulb and a money trigger. It covers which
 * placed objects become targets, how many planes fly and on which rows, and when each mark is
 * bombed and its bomb goes off. It also covers how a removed mark or a missing trigger changes
 * that. StrikeScene starts the strike by setting the money and ticking once. It then runs the
 * world until a bomb marker lies on a given point, timing it from the start.
 */
#include <gtest/gtest.h>

#include "actors/enemy_scene.h"
#include "game/actors/explosions/air_strike.h"
#include "game/actors/explosions/blast.h"
#include "game/world/levels/property_key.h"

namespace {

// Id of the money trigger; the text in the next line must match it when it is used as the strike's
// input property.
constexpr std::uint32_t triggerId = 20;
constexpr std::string_view triggerIdText = "20";  // property values point into static text

// Targets in the bands 0-200 (two of them), 400-600 and 1000-1200, and a bulb that
// property 46 names instead of a mark.
Level strikeLevel(bool withTrigger = true) {
    // Five consecutive target keys name the ids 10 to 14; the last of these is the bulb.
    std::vector<ObjectProperty> strike{{PropertyKey::FirstTargetMark, "10"}, {PropertyKey::FirstTargetMark + 1, "11"},
                                       {PropertyKey::FirstTargetMark + 2, "12"}, {PropertyKey::FirstTargetMark + 3, "13"},
                                       {PropertyKey::FirstTargetMark + 4, "14"}};
    // Left out for the case where the strike waits to be started by hand.
    if (withTrigger) strike.push_back({PropertyKey::InputTrigger, triggerIdText});
    return openLevel({placed(LevelObjectType::Mark, 10, {0, 100}), placed(LevelObjectType::Mark, 11, {400, 150}),
                      placed(LevelObjectType::Mark, 12, {800, 500}), placed(LevelObjectType::Mark, 13, {1200, 1100}),
                      placed(LevelObjectType::Bulb, 14, {600, 700}),
                      placed(LevelObjectType::TriggerMoney, triggerId, {0, 0}, {{PropertyKey::MoneyNeeded, "10"}}),
                      placed(LevelObjectType::AirStrike, 1, {0, 0}, std::move(strike))});
}

struct StrikeScene : EnemyScene {
    using EnemyScene::EnemyScene;
    AirStrike* strike() const { return first<AirStrike>(ActorKind::AirStrike); }
    // Starts the strike by its trigger; the start time.
    float start() {
        // Ten money meets the trigger's need, and one tick lets it fire so the strike records its
        // start.
        world.money = 10;
        world.tick();
        return strike()->startTime();
    }
    // When a bomb first lies at the point, from the start; -1 if none within the time.
    float dropTime(Vec2 point, float start, float seconds) {
        // Polls after each tick for a bomb marker lying exactly on the point. Exact equality is
        // used, so the bomb has to sit on the mark's own position.
        const bool dropped = runUntil(seconds, [&] {
            for (BombMarker* bomb : actorsOf<BombMarker>(world))
                if (bomb->body()->position() == point) return true;
            return false;
        });
        // Gives -1 when no bomb arrived within the given seconds.
        return dropped ? world.time - start : -1.0f;
    }
};

}  // namespace

TEST(AirStrike, OnePlaneForEveryBandWithATargetAndOnlyMarksAreTargets) {
    StrikeScene scene(strikeLevel());
    AirStrike* strike = scene.strike();
    EXPECT_EQ(strike->targets().size(), 4u) << "the bulb is no target";
    const std::vector<StrikePlane>& planes = strike->planes();
    // Marks at y 100 and 150 share the 0-200 band, so four marks make three planes.
    ASSERT_EQ(planes.size(), 3u);
    // In the shared band the plane flies at y 100, not 150.
    const float ys[] = {100, 500, 1100};
    const float speedFactors[] = {1.15f, 1.2166667f, 1.4166667f};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(planes[k].y, ys[k]);
        EXPECT_FLOAT_EQ(planes[k].speedFactor, speedFactors[k]);
        EXPECT_GE(planes[k].drawScale, 2.0f);
        EXPECT_LE(planes[k].drawScale, 3.0f);
    }
}

TEST(AirStrike, TheSweepBombsEachMarkAsItPassesAndTheBombsGoOffThreeSecondsLater) {
    StrikeScene scene(strikeLevel());
    scene.run(1.0f);
    EXPECT_EQ(scene.strike()->startTime(), 0.0f) << "waiting for its trigger";
    const float start = scene.start();
    ASSERT_NE(start, 0.0f);
    const float step = scene.world.stepDuration();
    // At the sweep speed of 200 per second, the 250 units to reach x 0 take 1.25 s. The tolerance
    // is one and a half steps.
    EXPECT_NEAR(scene.dropTime({0, 100}, start, 2.0f), 1.25f, 1.5f * step) << "the line starts 250 left of the level";
    EXPECT_TRUE(actorsOf<Blast>(scene.world).empty());
    // x 400 lies 650 from where the line starts, which takes 3.25 s at 200 per second.
    EXPECT_NEAR(scene.dropTime({400, 150}, start, 3.0f), 3.25f, 1.5f * step);
    const StrikePlane& plane = scene.strike()->planes()[0];
    // The plane's x divided by its factor gives the line's x. At 3.25 s that is -250 + 200 × 3.25
    // = 400.
    EXPECT_NEAR(plane.x / plane.speedFactor, 400.0f, 200.0f * step) << "planes fly ahead of the line by their factor";
    // The first blast should come 3 s after the 1.25 s drop, at 4.25 s.
    ASSERT_TRUE(scene.runUntil(2.0f, [&] { return !actorsOf<Blast>(scene.world).empty(); }));
    EXPECT_NEAR(scene.world.time - start, 4.25f, 1.5f * step) << "the first bomb goes off 3 s after its drop";
    EXPECT_EQ(actorsOf<Blast>(scene.world)[0]->body()->position(), (Vec2{0, 100}));
    ASSERT_TRUE(scene.runUntil(8.0f, [&] { return scene.strike() == nullptr; }));
    // The 1600 of the level plus 500 make 2100 units, which take 10.5 s at 200 per second.
    EXPECT_NEAR(scene.world.time - start, (1600.0f + 500.0f) / 200.0f, 2.5f * step) << "gone once past the edge";
}

TEST(AirStrike, AMarkRemovedBeforeTheSweepIsNeverBombed) {
    StrikeScene scene(strikeLevel());
    const float start = scene.start();
    // The third mark in spawn order; the assertion confirms it is the one at (800, 500).
    Actor* doomed = scene.all(ActorKind::Mark)[2];
    ASSERT_EQ(doomed->body()->position(), (Vec2{800, 500}));
    scene.world.removeActor(doomed);
    // With its mark removed, no bomb ever lands on (800, 500) within the 6 s.
    EXPECT_EQ(scene.dropTime({800, 500}, start, 6.0f), -1.0f);
    // The mark at x 1200 falls due at (1200 + 250) / 200 = 7.25 s, after these 6 s, so it alone is
    // left.
    EXPECT_EQ(scene.strike()->targets().size(), 1u) << "the last, far right, is still to come";
}

TEST(AirStrike, WithoutATriggerItWaitsUntilStartedByHand) {
    StrikeScene scene(strikeLevel(false));
    // Money is set but no trigger is linked, so two seconds pass with no start.
    scene.world.money = 10;
    scene.run(2.0f);
    EXPECT_EQ(scene.strike()->startTime(), 0.0f);
    scene.strike()->startNow();
    // The time is read just after the start by hand, and the first drop again follows 1.25 s
    // later.
    const float start = scene.world.time;
    EXPECT_NEAR(scene.dropTime({0, 100}, start, 2.0f), 1.25f, 1.5f * scene.world.stepDuration());
}
