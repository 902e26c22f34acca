/*
 * Checks the sprites that soldiers, remains, bullets and the dead-soldier marker emit when drawn.
 * Each is drawn into a SpriteRecorder, and the sort keys are compared in the order they were
 * emitted. The fixture world has a 2000 x 2000 spatial index and starts its clock at 5 seconds, so
 * each test has a time to advance from.
 */
#include <gtest/gtest.h>

#include "game/actors/bullet.h"
#include "game/actors/dead_soldier_marker.h"
#include "game/actors/remains.h"
#include "game/actors/soldier.h"
#include "target_actor.h"
#include "world/sprite_recorder.h"

namespace {

// Keeps the emission order, so the comparisons check the order of the sprites as well as their
// layers.
std::vector<std::uint16_t> sortKeys(SpriteRecorder& recorder) {
    std::vector<std::uint16_t> keys;
    for (const Sprite& sprite : recorder.sprites()) keys.push_back(sprite.sortKey);
    return keys;
}

struct DrawingTest : ::testing::Test {
    SpriteRecorder recorder;
    World world;

    DrawingTest() {
        world.spatialIndex.worldSize = {2000, 2000};
        world.time = 5.0f;
    }
    Soldier* add(Vec2 position) {
        auto actor = createSoldier(world, position, 0, SoldierRecord{1, "recruit", 3, 0}, false);
        return static_cast<Soldier*>(world.addActor(std::move(actor)));
    }
};

}  // namespace

TEST_F(DrawingTest, PlayersSoldierShowsItsBadgeAStrangerDoesNot) {
    Soldier* player = add({500, 500});
    Soldier* stranger = add({900, 900});
    // Only the controlled soldier adds the third sprite, sort key 29.
    world.controller.setControlled(player);
    player->draw(recorder.set);
    EXPECT_EQ(sortKeys(recorder), (std::vector<std::uint16_t>{16, 12, 29})) << "body, shadow, rank badge";
    recorder.sprites().clear();
    stranger->draw(recorder.set);
    EXPECT_EQ(sortKeys(recorder), (std::vector<std::uint16_t>{16, 12}));
}

TEST_F(DrawingTest, ACarriedItemHidesTheBadgeAndADeadSoldierBlinks) {
    Soldier* player = add({500, 500});
    world.controller.setControlled(player);
    // With an item carried, the third sprite has key 19 instead of the badge's 29.
    player->carried = 173;
    player->draw(recorder.set);
    EXPECT_EQ(sortKeys(recorder), (std::vector<std::uint16_t>{16, 12, 19}));
    recorder.sprites().clear();
    // Damage of 2 kills the soldier. After one tick, moving the clock on 0.15 s reaches a blink
    // phase in which nothing is drawn.
    player->health()->damage(2.0f);
    world.tick();
    world.time += 0.15f;
    player->draw(recorder.set);
    EXPECT_TRUE(recorder.sprites().empty());
}

TEST_F(DrawingTest, RemainsGrowInAndAFinishedShotDrawsNothing) {
    Remains remains(world, {100, 100}, 87);
    // Only 0.0375 s after it is created, the remains already draw one sprite at sort key 8.
    world.time += 0.0375f;
    remains.draw(recorder.set);
    ASSERT_EQ(recorder.sprites().size(), 1u);
    EXPECT_EQ(recorder.sprites()[0].sortKey, 8);
    recorder.sprites().clear();
    // Start and target are both the origin, so the shot has no distance to fly.
    Bullet shot(world, nullptr, {0, 0}, {0, 0}, {0.2f, 160, 420, 0});
    shot.draw(recorder.set);
    EXPECT_EQ(recorder.sprites().size(), 2u) << "the shot and its shadow";
    recorder.sprites().clear();
    shot.think();  // lands at once: its target is its start
    EXPECT_TRUE(shot.done());
    shot.draw(recorder.set);
    EXPECT_TRUE(recorder.sprites().empty());
}

TEST_F(DrawingTest, TheDeadSoldierMarkerPlaysItsStrip) {
    DeadSoldierMarker marker(world, {300, 300});
    marker.draw(recorder.set);
    EXPECT_EQ(sortKeys(recorder), (std::vector<std::uint16_t>{16, 12}));
    // Takes the marker's body out of the index by hand, since the marker was built directly rather
    // than added to the world.
    world.spatialIndex.remove(marker.body());
}
