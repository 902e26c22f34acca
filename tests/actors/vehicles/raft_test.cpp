#include <gtest/gtest.h>

#include "game/actors/vehicles/raft.h"
#include "game/world/core/health.h"
#include "actors/squad_scene.h"

namespace {

// A deck that only holds still, to carry soldiers in the tests.
class Deck final : public Raft {
public:
    Body body_;
    explicit Deck(Vec2 position) : body_(this, CollisionLayer::Raft, std::make_unique<StaticMover>(position)) {
        body_.addRect({-45, -12, 95, 85});
    }
    float think() override { return 0.0f; }
    void draw(SpriteSet&) override {}
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }
};

}  // namespace

TEST(Raft, ASoldierAboardJoinsPushesItWhileFiringAndLeavesIt) {
    SquadScene scene(squadLevel(1));
    auto deck = std::make_unique<Deck>(Vec2{600, 600});
    Deck* raft = deck.get();
    scene.world.spatialIndex.addDynamic(raft->body());
    scene.world.addActor(std::move(deck));
    Soldier* soldier = scene.controlled();
    soldier->body()->setPosition({600, 600});
    soldier->moveTo({600, 600});
    scene.frame();
    ASSERT_EQ(raft->passengers, std::vector<Actor*>{soldier});
    EXPECT_FALSE(soldier->surface.inDeepWater);
    soldier->aimAt({600, 500});
    soldier->startFiring();
    scene.frame();
    ASSERT_EQ(raft->impulses.size(), 1u);
    EXPECT_FLOAT_EQ(raft->impulses[0].y, 1.0f / 0.15f) << "away from the aim, over the player's fire interval";

    soldier->stopFiring();
    raft->carryPassengers({3, 0});
    EXPECT_EQ(soldier->body()->position(), (Vec2{603, 600}));
    EXPECT_EQ(soldier->motion.carried, (Vec2{3, 0}));
    scene.frame();
    EXPECT_EQ(soldier->facing, 0.0f) << "being carried is no walking of its own";

    soldier->body()->setPosition({300, 300});
    soldier->moveTo({300, 300});
    scene.frame();
    EXPECT_TRUE(raft->passengers.empty());
    EXPECT_EQ(soldier->raft, nullptr);
}
