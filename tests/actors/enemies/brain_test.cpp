/*
 * Tests Brain enemies: the attack-chance rule brainAttacks, two brains sharing a mark chain, an
 * attack that hovers and fires one BrainShot, which kinds that shot hurts, and death over water or
 * land. BrainScene adds lookups for all brains and for the first one. Most tests place brains
 * through openLevel and tick until a state or position is reached.
 */
#include <gtest/gtest.h>

#include "actors/enemy_scene.h"
#include "game/actors/enemies/brain.h"
#include "game/actors/enemies/brain_shot.h"
#include "game/actors/explosions/debris.h"
#include "game/actors/explosions/impact_mark.h"
#include "game/actors/explosions/remains.h"
#include "game/world/core/geometry.h"
#include "game/world/levels/property_key.h"

namespace {

// Same pattern as the alien helper: no PathMark property unless one is given.
LevelObject brainAt(std::uint32_t id, Vec2 at, std::string_view pathMark = {}) {
    std::vector<ObjectProperty> properties;
    if (!pathMark.empty()) properties.push_back({PropertyKey::PathMark, pathMark});
    return placed(LevelObjectType::Brain, id, at, std::move(properties));
}

struct BrainScene : EnemyScene {
    using EnemyScene::EnemyScene;
    std::vector<Brain*> brains() const { return all<Brain>(ActorKind::Brain); }
    Brain* brain() const { return first<Brain>(ActorKind::Brain); }
};

}  // namespace

TEST(Brain, AttackChanceFallsWithTheCrowdAndIsCertainWithOneToThreeNeighbours) {
    struct Case {
        std::size_t neighbours;
        float draw;
        bool attacks;
    };
    // Each case pairs a neighbour count with a random draw. With 0 neighbours a draw of 0.091
    // attacks and 0.093 does not; 1 to 3 attack even at 1.0; 4 attacks at 0.091; 7 does not at
    // 0.093. With 8 the cut-off lies between 0.045 and 0.047.
    for (const Case c : {Case{0, 0.091f, true}, Case{0, 0.093f, false}, Case{1, 1.0f, true}, Case{3, 1.0f, true},
                         Case{4, 0.091f, true}, Case{7, 0.093f, false}, Case{8, 0.045f, true},
                         Case{8, 0.047f, false}})
        EXPECT_EQ(brainAttacks(c.neighbours, c.draw), c.attacks) << c.neighbours << " " << c.draw;
}

TEST(Brain, TwoBrainsFlyingAbreastDriftApartOnTheirChain) {
    // The two brains start 20 apart in y on the same chain.
    BrainScene scene(openLevel({linkedMark(10, {800, 600}, "11"), linkedMark(11, {1300, 600}),
                                brainAt(1, {300, 590}, "10"), brainAt(2, {300, 610}, "10")}));
    const std::vector<Brain*> pair = scene.brains();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0]->state(), BrainState::FollowingMarks);
    scene.run(1.5f);
    // After 1.5 s each brain has the other as its only neighbour.
    EXPECT_EQ(pair[0]->neighbours(), std::vector<Actor*>{pair[1]});
    EXPECT_GT(pair[0]->position().x, 580.0f) << "flying at 200 and more";
    EXPECT_GT(distance(pair[0]->position(), pair[1]->position()), 27.0f) << "pushed apart from 20";
    // The first to come within 30 of the last mark ends its chain there.
    const auto ended = [&](Brain* brain) { return brain->state() == BrainState::Idle; };
    ASSERT_TRUE(scene.runUntil(6.0f, [&] { return ended(pair[0]) || ended(pair[1]); }));
    EXPECT_LT(distance((ended(pair[0]) ? pair[0] : pair[1])->position(), {1300, 600}), 30.0f);
}

TEST(Brain, HoversWhileItAttacksAndFiresOneShotAfter085Seconds) {
    BrainScene scene(openLevel({brainAt(1, {200, 600})}));
    // Of no size it cannot be hit, so the shot lands and leaves its splat.
    TargetActor* sheep = scene.addUnit(ActorKind::Sheep, {600, 600}, {0, 0});
    Brain* brain = scene.brain();
    // Waits up to 10 s for the attack, which must begin within 130 of the sheep.
    ASSERT_TRUE(scene.runUntil(10.0f, [&] { return brain->state() == BrainState::Attacking; }));
    EXPECT_EQ(brain->target(), sheep);
    EXPECT_LT(distance(brain->position(), {600, 600}), 130.0f);
    // The hover point and the attack start are kept to check that the brain stays put and fires
    // 0.85 s into the attack.
    const Vec2 hover = brain->position();
    const float start = brain->attackStart();
    ASSERT_TRUE(scene.runUntil(1.0f, [&] { return brain->shotFired(); }));
    EXPECT_NEAR(scene.world.time - start, 0.85f, 1.5f * scene.world.stepDuration());
    ASSERT_EQ(scene.count(ActorKind::Projectile), 1u);
    ASSERT_TRUE(scene.runUntil(2.0f, [&] { return brain->state() != BrainState::Attacking; }));
    // The attack ends 2.5 s after it began, and the brain goes back to chasing.
    EXPECT_NEAR(scene.world.time - start, 2.5f, 1.5f * scene.world.stepDuration());
    EXPECT_EQ(brain->state(), BrainState::Chasing);
    EXPECT_EQ(brain->position(), hover) << "it does not move while attacking";
    const std::vector<ImpactMark*> marks = actorsOf<ImpactMark>(scene.world);
    ASSERT_EQ(marks.size(), 1u) << "one shot, landed";
    EXPECT_EQ(marks[0]->variant(), 3);
    EXPECT_LT(distance(marks[0]->body()->position(), {600, 600}), 18.0f);
}

TEST(Brain, ABrainShotHurtsASoldierButSparesAliens) {
    World world;
    auto* soldier = spawn<TargetActor>(world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{100, 50});
    auto* alien = spawn<TargetActor>(world, ActorKind::Alien, CollisionLayer::Creature, Vec2{100, 100});
    auto* brain = spawn<TargetActor>(world, ActorKind::Brain, CollisionLayer::Creature, Vec2{0, 0});
    // Two shots each start 40 to the left of their aim at the same height: one at the soldier, one
    // at the alien.
    for (const Vec2 aim : {Vec2{100, 50}, Vec2{100, 100}}) {
        auto shot = std::make_unique<BrainShot>(world, brain, Vec2{60, aim.y}, aim);
        shot->registerBody();
        world.addActor(std::move(shot));
    }
    runSteps(world, 30);
    // The soldier loses 0.15 of its health. The alien is untouched, and the shot aimed at it lands
    // beyond it, leaving the only mark.
    EXPECT_FLOAT_EQ(soldier->health()->value(), 0.85f);
    EXPECT_FLOAT_EQ(alien->health()->value(), 1.0f);
    EXPECT_EQ(actorsOf<ImpactMark>(world).size(), 1u) << "the shot at the alien lands behind it";
}

TEST(Brain, CrossesWaterAndDiesThereWithoutACorpse) {
    for (const bool overWater : {true, false}) {
        BrainScene scene(openLevel({linkedMark(10, {900, 400}), brainAt(1, {200, 400}, "10")}));
        // In the water case the deep water covers the brain's path around x 550, the point the run
        // waits for below.
        if (overWater) scene.addDeepWater({550, 400}, {300, 300});
        Brain* brain = scene.brain();
        ASSERT_TRUE(scene.runUntil(3.0f, [&] { return brain->position().x > 550.0f; }));
        const std::size_t pieces = std::size_t(brain->debrisCount());
        // As with the alien, health of exactly 0 must survive a tick before a small extra damage
        // kills the brain.
        brain->health()->setValue(0.0f);
        scene.world.tick();
        ASSERT_EQ(scene.brain(), brain) << "exactly 0 is still alive";
        brain->health()->damage(0.1f);
        scene.world.tick();
        EXPECT_EQ(scene.brain(), nullptr);
        EXPECT_EQ(scene.world.firstTimeCounts[1], 1u);
        EXPECT_EQ(actorsOf<Debris>(scene.world).size(), pieces);
        const std::vector<Remains*> remains = actorsOf<Remains>(scene.world);
        // Remains are left only in the land case.
        EXPECT_EQ(remains.size(), overWater ? 0u : 1u);
        if (!remains.empty()) EXPECT_EQ(remains[0]->picture(), 93);
    }
}
