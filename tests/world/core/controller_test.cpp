/*
 * Tests how the controller passes orders to the unit it controls. The fake unit logs moves, aims,
 * grenades and control changes, and keeps a firing flag. It stands still at (12, 34), so its log
 * shows every order that arrived, and the default stop can be checked against that position.
 */
#include "game/world/core/controller.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/world/core/body.h"
#include "game/world/core/health.h"

namespace {

// Records the orders it is given; stop is left to the interface's default.
class FakeUnit final : public Controllable {
public:
    std::vector<std::string> log;
    Body body_{nullptr, CollisionLayer::Soldier, std::make_unique<StaticMover>(Vec2{12, 34})};
    bool firing = false;

    Body* body() override { return &body_; }
    Health* health() override { return &nullHealth(); }
    void moveTo(Vec2 p) override { log.push_back(fmt::format("move {},{}", p.x, p.y)); }
    void aimAt(Vec2) override { log.push_back("aim"); }
    void startFiring() override { firing = true; }
    void stopFiring() override { firing = false; }
    bool isFiring() override { return firing; }
    void throwGrenade() override { log.push_back("grenade"); }
    bool onClicked() override { return false; }
    std::vector<Controllable*> teamMembers() override { return {this}; }
    bool isPlayerControlled() override { return false; }
    void onControlGained() override { log.push_back("gained"); }
    void onControlLost() override { log.push_back("lost"); }
};

}  // namespace

TEST(Controller, OrdersWithoutAUnitAreIgnored) {
    Controller controller;
    controller.moveTo({1, 2});
    controller.stop();
    controller.aimAt({1, 2});
    controller.startFiring();
    controller.throwGrenade();
    // None of these calls may fail without a unit, and isFiring reports false.
    EXPECT_FALSE(controller.isFiring());
}

TEST(Controller, HandingControlTellsBothUnits) {
    Controller controller;
    FakeUnit a, b;
    controller.setControlled(&a);
    // Setting the same unit again is expected to send it lost and then gained once more.
    controller.setControlled(&a);
    controller.setControlled(&b);
    // Null clears control after telling b that it is lost.
    controller.setControlled(nullptr);
    EXPECT_EQ(a.log, (std::vector<std::string>{"gained", "lost", "gained", "lost"}));
    EXPECT_EQ(b.log, (std::vector<std::string>{"gained", "lost"}));
    EXPECT_EQ(controller.controlled, nullptr);
}

TEST(Controller, OrdersReachTheControlledUnit) {
    Controller controller;
    FakeUnit unit;
    controller.setControlled(&unit);
    // Drops the "gained" entry so the log holds only the orders below.
    unit.log.clear();
    controller.moveTo({5, 6});
    controller.stop();  // the default: walk to where it stands
    controller.aimAt({0, 0});
    controller.startFiring();
    // isFiring is read from the unit's own flag, which startFiring set.
    EXPECT_TRUE(controller.isFiring());
    controller.stopFiring();
    controller.throwGrenade();
    EXPECT_FALSE(controller.isFiring());
    EXPECT_EQ(unit.log, (std::vector<std::string>{"move 5,6", "move 12,34", "aim", "grenade"}));
}
