/*
 * Checks findBestTarget and the friend and enemy filters on levels of placed probe actors.
 * findBestTarget searches a radius around a point and returns the nearest actor its filter
 * accepts, keeping the first one found on a tie. Across them, the filters weigh kind, health, deep
 * water, vehicle state and line of sight through a LayerFilter over the world's spatial index.
 * Crate is a prop without health used as a sight blocker, and CountingFilter tallies the aliens it
 * was asked about.
 */
#include "game/world/core/target_filter.h"

#include <gtest/gtest.h>

#include "game/world/core/layer_filter.h"
#include "tests/support/world/level_scene.h"

namespace {

using T = LevelObjectType;

// A prop without health.
class Crate final : public Actor {
public:
    Body body_;
    // The centred 10 by 10 box spans 195 to 205 and 95 to 105 around (200, 100).
    explicit Crate(Vec2 p) : body_(this, CollisionLayer::Building, std::make_unique<StaticMover>(p)) {
        body_.addCenteredBox(10, 10);
    }
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Sheep; }
    Health* health() override { return nullptr; }
    Body* body() override { return &body_; }
};

// Accepts every alien, dead or alive, and counts how often it was asked about one.
class CountingFilter final : public TargetFilter {
public:
    int asked = 0;
    bool accept(Actor* actor) override {
        // Non-aliens are refused before counting, so asked tallies only requests about aliens.
        if (actor->kind() != ActorKind::Alien) return false;
        ++asked;
        return true;
    }
};

}  // namespace

TEST(TargetFilter, NearestAcceptedWinsAndTiesGoToTheFirstFound) {
    Scene scene(levelWith({
        placed(T::Alien, 1, {200, 100}),
        placed(T::Alien, 2, {100, 200}),
        placed(T::Alien, 3, {100, 150}),
        placed(T::Alien, 4, {100, 120}, {{probe_key::health, "-1"}}),
    }));
    FriendlyFilter friendly;
    EXPECT_EQ(findBestTarget(scene.world, {100, 100}, 500, friendly), nullptr) << "aliens are no friends";
    CountingFilter any;
    // Probe 4, 20 away, is the nearest, and this filter ignores its health of -1.
    EXPECT_EQ(findBestTarget(scene.world, {100, 100}, 500, any), probeWithId(4));
    EXPECT_EQ(findBestTarget(scene.world, {600, 600}, 90, any), nullptr) << "none within the radius";
    LayerFilter sight(&scene.world.spatialIndex);
    ProbeActor* searcher = probeWithId(1);
    VisibleEnemyFilter visible(&searcher->body_, &sight);
    EXPECT_EQ(findBestTarget(scene.world, {100, 100}, 500, visible), probeWithId(3)) << "the dead one is refused";
    // Equally near: 1 at (200, 100) and 2 at (100, 200) from (200, 200).
    any.asked = 0;
    // From (200, 200), probes 1 and 2 are both 100 away, while 3 is about 111.8 away and 4 about
    // 128, both outside 100.5.
    EXPECT_EQ(findBestTarget(scene.world, {200, 200}, 100.5f, any), probeWithId(1));
    EXPECT_EQ(any.asked, 1) << "the equally near second one is not asked";
}

TEST(TargetFilter, FriendsAndWhatHidesThem) {
    Scene scene(levelWith({
        placed(T::Alien, 1, {100, 100}),
        placed(T::PlayerStartMark, 2, {300, 100}),
        placed(T::Car, 3, {100, 300}, {{probe_key::vehicleState, "1"}}),
        placed(T::Car, 4, {100, 320}, {{probe_key::vehicleState, "2"}}),
    }));
    Actor* soldier = nullptr;
    for (const auto& a : scene.world.actors)
        if (a->kind() == ActorKind::Soldier) soldier = a.get();
    LayerFilter sight(&scene.world.spatialIndex);
    // Building-layer bodies, such as the Crate below, block this sight test.
    sight.add(CollisionLayer::Building);
    FriendlyFilter friendly;
    VisibleFriendlyFilter visible(&probeWithId(1)->body_, &sight);
    EXPECT_TRUE(friendly.accept(soldier));
    EXPECT_TRUE(visible.accept(soldier));
    EXPECT_FALSE(friendly.accept(probeWithId(3))) << "a parked car";
    EXPECT_TRUE(friendly.accept(probeWithId(4)));
    EXPECT_FALSE(visible.accept(probeWithId(3)));
    EXPECT_TRUE(visible.accept(probeWithId(4)));

    static_cast<ProbeActor*>(soldier)->inDeepWater = true;
    EXPECT_TRUE(friendly.accept(soldier));
    EXPECT_FALSE(visible.accept(soldier)) << "swimming soldiers are hidden";
    static_cast<ProbeActor*>(soldier)->inDeepWater = false;

    Crate wall({200, 100});
    scene.world.spatialIndex.addStatic(&wall.body_);
    EXPECT_FALSE(visible.accept(soldier)) << "behind a building";
    EXPECT_TRUE(friendly.accept(soldier));
    EXPECT_TRUE(friendly.accept(&wall)) << "no health never counts as dead";
    // It is taken out before the Crate goes out of scope, so the index keeps no pointer to it.
    scene.world.spatialIndex.remove(&wall.body_);

    static_cast<ProbeActor*>(soldier)->health_.setValue(-0.5f);
    EXPECT_FALSE(friendly.accept(soldier));
}
