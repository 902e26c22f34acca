/*
 * Tests for the fur ball enemy: it finds and chases a target, its chase ends after a set time, it
 * follows a chain of marks, it damages units while rolling, and it bursts when killed.
 * FurBallScene adds a lookup for the ball, and furBallAt places one, optionally with a path mark.
 * tough gives the units it hits plenty of health, so repeated hits can be measured without the
 * units dying.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "actors/enemy_scene.h"
#include "game/actors/enemies/fur_ball.h"
#include "game/actors/explosions/blast.h"
#include "game/world/core/geometry.h"
#include "game/world/levels/property_key.h"

namespace {

struct FurBallScene : EnemyScene {
    using EnemyScene::EnemyScene;
    // This picks the first FurBall actor. After the ball bursts, the lookup is expected to return
    // null.
    FurBall* ball() const { return first<FurBall>(ActorKind::FurBall); }
};

LevelObject furBallAt(Vec2 at, std::string_view pathMark = {}) {
    std::vector<ObjectProperty> properties;
    // The PathMark property is added only when a mark is named, so an empty view means the ball
    // has no path.
    if (!pathMark.empty()) properties.push_back({PropertyKey::PathMark, pathMark});
    return placed(LevelObjectType::FurBall, 1, at, std::move(properties));
}

TargetActor* tough(TargetActor* unit) {
    // This writes the health member directly, so that units can absorb many hits and the damage
    // can be read as 1000 minus the value left.
    unit->health_ = Health(1000.0f, 0.0f);
    return unit;
}

}  // namespace

TEST(FurBall, RollsAfterItsTargetAndHurtsWhatItRollsOver) {
    FurBallScene scene(openLevel({furBallAt({200, 600})}));
    FurBall* ball = scene.ball();
    TargetActor* sheep = tough(scene.addUnit(ActorKind::Sheep, {700, 600}));
    // On its way: an alien that is hurt like the sheep, and a robot and another fur
    // ball that are not.
    TargetActor* alien = tough(scene.addUnit(ActorKind::Alien, {450, 610}));
    // A robot and another fur ball are placed on the ball's route, to check that they are not
    // hurt.
    TargetActor* robot = tough(scene.addUnit(ActorKind::Robot, {450, 590}));
    TargetActor* other = tough(scene.addUnit(ActorKind::FurBall, {460, 600}));
    ASSERT_TRUE(scene.runUntil(1.0f, [&] { return ball->state() == FurBallState::Chasing; }));
    EXPECT_EQ(ball->target(), sheep);
    ASSERT_TRUE(scene.runUntil(8.0f, [&] { return sheep->health()->value() < 1000.0f; }));
    const float hurt = 1000.0f - sheep->health()->value();
    // Any damage total that is a multiple of 3 passes this check. For example, four steps within
    // reach give 12.
    EXPECT_EQ(std::fmod(hurt, 3.0f), 0.0f) << "3 each step it rolls within reach";
    EXPECT_LT(alien->health()->value(), 1000.0f);
    EXPECT_EQ(robot->health()->value(), 1000.0f);
    EXPECT_EQ(other->health()->value(), 1000.0f);
    // The ball ends up close to where the sheep stands.
    EXPECT_LT(distance(ball->position(), {700, 600}), 70.0f);
}

TEST(FurBall, StandingStillItHurtsNobody) {
    FurBallScene scene(openLevel({furBallAt({200, 600})}));
    // The alien is only 30 units away, yet an idle ball does no harm.
    TargetActor* alien = scene.addUnit(ActorKind::Alien, {230, 600});
    scene.run(1.0f);
    EXPECT_EQ(scene.ball()->state(), FurBallState::Idle);
    EXPECT_EQ(scene.ball()->position(), (Vec2{200, 600}));
    EXPECT_EQ(alien->health()->value(), 1.0f);
}

TEST(FurBall, AChaseEndsAfterThreeSecondsAndTheNextSearchStartsANewOne) {
    FurBallScene scene(openLevel({furBallAt({100, 600})}));
    // Far enough that it cannot arrive within 3 s.
    scene.addUnit(ActorKind::Sheep, {890, 600});
    FurBall* ball = scene.ball();
    ASSERT_TRUE(scene.runUntil(1.0f, [&] { return ball->state() == FurBallState::Chasing; }));
    // stateTime is read as the time at which the current state began. It is compared with world
    // time below.
    const float chaseStart = ball->stateTime();
    ASSERT_TRUE(scene.runUntil(4.0f, [&] { return ball->state() != FurBallState::Chasing; }));
    EXPECT_EQ(ball->state(), FurBallState::Roaming);
    // A chase of 3 s can be one step late, so 1.5 steps are allowed.
    EXPECT_NEAR(scene.world.time - chaseStart, 3.0f, 1.5f * scene.world.stepDuration());
    // One more tick is enough for the roaming ball to search again and start a fresh chase.
    scene.world.tick();
    EXPECT_EQ(ball->state(), FurBallState::Chasing);
    EXPECT_GT(ball->stateTime(), chaseStart);
}

TEST(FurBall, RollsItsMarkChainAndStands) {
    FurBallScene scene(
        openLevel({linkedMark(10, {400, 300}, "11"), linkedMark(11, {400, 700}), furBallAt({100, 300}, "10")}));
    FurBall* ball = scene.ball();
    EXPECT_EQ(ball->state(), FurBallState::FollowingMarks);
    ASSERT_TRUE(scene.runUntil(20.0f, [&] { return ball->state() == FurBallState::Idle; }));
    EXPECT_EQ(ball->currentMark(), nullptr);
    // The ball stops within its chaser's radius of the last mark, not exactly on it.
    EXPECT_LT(distance(ball->position(), {400, 700}), 50.0f) << "arrived within its chaser's radius";
}

TEST(FurBall, WeakHitsDoNoHarmAndItBurstsHarmlesslyAtZero) {
    FurBallScene scene(openLevel({furBallAt({400, 400})}));
    TargetActor* alien = scene.addUnit(ActorKind::Alien, {440, 400});
    FurBall* ball = scene.ball();
    // A hit of 0.7 is below what affects the ball, so its health stays at 1.
    ball->health()->damage(0.7f);
    scene.world.tick();
    EXPECT_EQ(ball->health()->value(), 1.0f);
    ball->health()->damage(1.0f);
    scene.world.tick();
    EXPECT_EQ(scene.ball(), nullptr);
    // The counter at index 4 goes up once, when the ball bursts.
    EXPECT_EQ(scene.world.firstTimeCounts[4], 1u);
    const std::vector<Blast*> blasts = actorsOf<Blast>(scene.world);
    ASSERT_EQ(blasts.size(), 1u);
    // The burst makes a blast with zero damage, so the nearby alien keeps full health.
    EXPECT_EQ(blasts[0]->desc().damage, 0.0f);
    scene.run(1.0f);
    EXPECT_EQ(alien->health()->value(), 1.0f);
}
