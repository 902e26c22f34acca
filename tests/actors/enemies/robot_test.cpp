/*
 * Tests for the robot enemy. Near targets are blasted and far ones get a rolling ball that bursts
 * into ten shots. Rifle bullets do it no harm, a blast destroys it, and it walks a chain of marks
 * with short stops. RobotScene adds a lookup for the robot and fire, which enters a projectile
 * into the world. robotAt places a robot, optionally on a path, and ball holds the projectile
 * parameters used for the rolling ball.
 */
#include <gtest/gtest.h>

#include "actors/enemy_scene.h"
#include "game/actors/enemies/alien_shot.h"
#include "game/actors/enemies/robot.h"
#include "game/actors/enemies/rolling_ball.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/impact_mark.h"
#include "game/actors/explosions/robot_blast.h"
#include "game/actors/squad/bullet.h"
#include "game/world/core/geometry.h"
#include "game/world/levels/property_key.h"

namespace {

struct RobotScene : EnemyScene {
    using EnemyScene::EnemyScene;
    Robot* robot() const { return first<Robot>(ActorKind::Robot); }
    template <class T>
    T* fire(Actor* owner, Vec2 from, Vec2 to, const ProjectileParams& params) {
        // The projectile's body is registered before the world takes ownership, while the raw
        // pointer is kept so it can be returned.
        auto shot = std::make_unique<T>(world, owner, from, to, params);
        T* raw = shot.get();
        raw->registerBody();
        world.addActor(std::move(shot));
        return raw;
    }
};

LevelObject robotAt(Vec2 at, std::string_view pathMark = {}) {
    std::vector<ObjectProperty> properties;
    if (!pathMark.empty()) properties.push_back({PropertyKey::PathMark, pathMark});
    return placed(LevelObjectType::Robot, 1, at, std::move(properties));
}

const ProjectileParams ball{0.65f, 475.0f, 525.0f, 0};

}  // namespace

TEST(Robot, BlastsACloseTargetAndShrugsOffItsOwnBlast) {
    RobotScene scene(openLevel({robotAt({400, 400})}));
    TargetActor* sheep = scene.addUnit(ActorKind::Sheep, {500, 400});
    Robot* robot = scene.robot();
    // The sheep is 100 units away, which is close enough for blasting rather than throwing.
    ASSERT_TRUE(scene.runUntil(10.0f, [&] { return robot->state() == RobotState::Blasting; }));
    EXPECT_EQ(robot->decisionInterval(), 5.0f);
    const float start = robot->attackStart();
    ASSERT_TRUE(scene.runUntil(1.1f, [&] { return !actorsOf<RobotBlast>(scene.world).empty(); }));
    // The blast comes about 1 s after the attack starts, and the blasting state ends about 2.2 s
    // after it starts.
    EXPECT_NEAR(scene.world.time - start, 1.0f, 1.5f * scene.world.stepDuration());
    EXPECT_EQ(actorsOf<RobotBlast>(scene.world)[0]->body()->position(), robot->position());
    ASSERT_TRUE(scene.runUntil(1.3f, [&] { return robot->state() != RobotState::Blasting; }));
    EXPECT_NEAR(scene.world.time - start, 2.2f, 1.5f * scene.world.stepDuration());
    EXPECT_EQ(robot->state(), RobotState::Idle) << "back to what it did before";
    // The sheep starts at 1 and loses 0.6 to the blast. The robot, standing at the blast's centre,
    // keeps all of its health.
    EXPECT_FLOAT_EQ(sheep->health()->value(), 0.4f);
    EXPECT_EQ(robot->health()->value(), 1.0f);
    EXPECT_EQ(scene.count(ActorKind::Projectile), 0u) << "a robot that blasts throws nothing";
}

TEST(Robot, ThrowsARollingBallAtAFarTargetThatBurstsIntoShotsWhereItLands) {
    RobotScene scene(openLevel({robotAt({200, 600})}));
    // This sheep stands 400 units away, far enough for the robot to throw instead of blast.
    scene.addUnit(ActorKind::Sheep, {600, 600}, {0, 0});
    Robot* robot = scene.robot();
    ASSERT_TRUE(scene.runUntil(30.0f, [&] { return robot->state() == RobotState::Throwing; }));
    const Vec2 aim = robot->aimEnd();
    EXPECT_LT(distance(aim, {600, 600}), 29.0f);
    ASSERT_TRUE(scene.runUntil(0.3f, [&] { return !actorsOf<RollingBall>(scene.world).empty(); }));
    // The ball leaves the robot about 0.2 s after the attack starts.
    EXPECT_NEAR(scene.world.time - robot->attackStart(), 0.2f, 1.5f * scene.world.stepDuration());
    ASSERT_TRUE(scene.runUntil(1.0f, [&] { return actorsOf<RollingBall>(scene.world).empty(); }));
    const std::vector<AlienShot*> shots = actorsOf<AlienShot>(scene.world);
    // The landed ball turns into ten shots, all owned by the robot.
    ASSERT_EQ(shots.size(), 10u);
    for (AlienShot* shot : shots) {
        EXPECT_EQ(shot->owner(), robot) << "robot fire";
        // Each shot stays within 17.5 + 400/60 units of the aim point along x.
        EXPECT_LE(std::abs(shot->body()->position().x - aim.x), 17.5f + 400.0f / 60.0f);
    }
    scene.run(0.5f);
    EXPECT_GE(actorsOf<ImpactMark>(scene.world).size(), 8u) << "the fragments land round the spot";
    EXPECT_EQ(robot->state(), RobotState::Idle);
}

TEST(Robot, ARollingBallBurstsOnAWallButHurtsAUnitItStrikes) {
    for (const bool wall : {true, false}) {
        RobotScene scene(openLevel({}));
        TargetActor* robot = scene.addUnit(ActorKind::Robot, {100, 100});
        TargetActor* soldier =
            spawn<TargetActor>(scene.world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{300, 100});
        // The wall covers the soldier's position, so in that case the ball strikes the wall first.
        if (wall) scene.addWall({300, 100}, {40, 40});
        // The ball leaves from x 130 towards x 500, passing through x 300 on the way.
        scene.fire<RollingBall>(robot, {130, 100}, {500, 100}, ball);
        // The burst's shots are all made in the step the ball ends.
        ASSERT_TRUE(scene.runUntil(1.0f, [&] { return actorsOf<RollingBall>(scene.world).empty(); }));
        const std::vector<AlienShot*> shots = actorsOf<AlienShot>(scene.world);
        EXPECT_EQ(shots.size(), wall ? 10u : 0u);
        // The shots gather near x 282, just before the wall at x 300.
        for (AlienShot* shot : shots) EXPECT_LT(distance(shot->body()->position(), {282, 100}), 30.0f);
        // Without the wall, the ball hits the soldier and takes 0.65, the first value in ball,
        // from 1 to leave 0.35. A ball that meets the wall bursts and leaves the soldier unhurt.
        EXPECT_FLOAT_EQ(soldier->health()->value(), wall ? 1.0f : 0.35f);
    }
}

TEST(Robot, RifleBulletsDoNoHarmButABlastDestroysIt) {
    RobotScene scene(openLevel({robotAt({400, 400})}));
    Robot* robot = scene.robot();
    // The five bullets have no owner and fly through the robot at x 400 but do no damage.
    for (int k = 0; k < 5; ++k) scene.fire<Bullet>(nullptr, {300, 400}, {500, 400}, {0.7f, 160.0f, 420.0f, 1});
    scene.run(0.5f);
    EXPECT_EQ(robot->health()->value(), 1.0f);
    spawnBlast(scene.world, {420, 400}, BlastDesc::standard());
    ASSERT_TRUE(scene.runUntil(1.0f, [&] { return scene.robot() == nullptr; }));
    // The counter at index 2 goes up once, when the robot is destroyed.
    EXPECT_EQ(scene.world.firstTimeCounts[2], 1u);
    bool robotBlast = false;
    // The robot's own blast is found by its damage matching the robot blast preset.
    for (Blast* blast : actorsOf<Blast>(scene.world)) robotBlast |= blast->desc().damage == BlastDesc::robot().damage;
    EXPECT_TRUE(robotBlast) << "it explodes";
}

TEST(Robot, WalksItsMarksWithAShortStopAtEach) {
    RobotScene scene(
        openLevel({linkedMark(10, {300, 200}, "11"), linkedMark(11, {300, 300}), robotAt({200, 200}, "10")}));
    Robot* robot = scene.robot();
    std::vector<std::pair<float, RobotState>> changes;
    RobotState last = robot->state();
    // The loop is bounded both by time and by the four state changes the test expects.
    while (scene.world.time < 10.0f && changes.size() < 4) {
        scene.world.tick();
        if (robot->state() != last) changes.push_back({scene.world.time, last = robot->state()});
    }
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].second, RobotState::Pausing);
    EXPECT_NEAR(changes[0].first, 2.5f, 0.05f) << "100 units at 40";
    EXPECT_EQ(changes[1].second, RobotState::FollowingMarks);
    // Each stop at a mark lasts about 0.1 s before walking resumes.
    EXPECT_NEAR(changes[1].first - changes[0].first, 0.1f, 1.5f * scene.world.stepDuration());
    EXPECT_EQ(changes[2].second, RobotState::Pausing);
    // After the second mark there is no further link, so the robot goes idle there.
    EXPECT_EQ(changes[3].second, RobotState::Idle) << "the chain ended";
    EXPECT_EQ(robot->position(), (Vec2{300, 300}));
}
