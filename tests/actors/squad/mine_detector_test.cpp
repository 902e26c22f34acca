/*
 * Tests the squad's mine detector on its own and as carried by a soldier. The first test calls
 * update with the world time set by hand and reads newest, lastBeep and current, which hold the
 * mine just beeped for, the time of that beep and the mines in range. The second builds a
 * SquadScene with the detector on, walks the controlled soldier past two mines and records each
 * change of lastBeep.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/actors/explosions/mine.h"
#include "game/actors/squad/mine_detector.h"
#include "game/world/core/geometry.h"
#include "tests/support/actors/squad_scene.h"
#include "tests/support/actors/target_actor.h"

TEST(MineDetector, BeepsOncePerNewMineAndRestsBetweenBeeps) {
    World world;
    MineDetector detector;
    auto* mine1 = spawn<TargetActor>(world, ActorKind::Mine, CollisionLayer::Mine, Vec2{100, 0});
    auto* mine2 = spawn<TargetActor>(world, ActorKind::Mine, CollisionLayer::Mine, Vec2{-100, 0});
    world.time = 1.0f;
    // While enabled is 0, update does not scan at all.
    detector.update(world, {});
    EXPECT_EQ(detector.enabled, 0);
    EXPECT_TRUE(detector.current.empty()) << "off: no scan";
    detector.enabled = 1;
    // Once on, the first scan beeps for mine1 and stamps lastBeep with the time, 1.0.
    detector.update(world, {});
    EXPECT_EQ(detector.newest, mine1);
    EXPECT_FLOAT_EQ(detector.lastBeep, 1.0f);
    // 0.3 s after the beep the detector still rests and keeps newest.
    world.time = 1.3f;
    detector.update(world, {});
    EXPECT_EQ(detector.newest, mine1) << "resting after the beep";
    // At 1.35 the rest is over, and since both mines were already seen, newest is cleared.
    world.time = 1.35f;
    detector.update(world, {});
    EXPECT_EQ(detector.newest, nullptr) << "both seen before: no beep";
    world.time = 1.4f;
    // Moving out of range forgets both mines, so coming back makes mine1 new and it beeps again.
    detector.update(world, Vec2{500, 0});  // out of range of both
    detector.update(world, Vec2{0, 0});
    EXPECT_EQ(detector.newest, mine1) << "a mine that comes back beeps again";
    // The newest mine shows at full alpha; the other shows 0.5 at 100, 0.25 at 140 and 0 at 160.
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine1, 100.0f), 1.0f);
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine2, 100.0f), 0.5f);
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine2, 140.0f), 0.25f);
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine2, 160.0f), 0.0f);
    // Measured from the beep at 1.4, the newest mine is still at 1 after 0.15 s and down to 0.5
    // after 0.4 s.
    world.time = 1.55f;
    EXPECT_NEAR(detector.markerAlpha(world, mine1, 100.0f), 1.0f, 1e-5f);
    world.time = 1.8f;
    EXPECT_FLOAT_EQ(detector.markerAlpha(world, mine1, 100.0f), 0.5f);
    // Removing mine1 clears newest and drops it from current, leaving only mine2.
    detector.onActorRemoved(mine1);
    EXPECT_EQ(detector.newest, nullptr);
    EXPECT_EQ(detector.current, std::vector<Actor*>{mine2});
}

TEST(MineDetector, ThePlayersSoldierWalkingPastTwoMinesHearsOneBeepForEach) {
    Level level = squadLevel(1);
    level.mineDetector = 1;
    SquadScene scene(level);
    std::vector<Mine*> mines;
    for (const float x : {500.0f, 700.0f}) {
        // The mines lie at x 500 and 700 on y 420, along the soldier's way toward 900, 300.
        auto mine = std::make_unique<Mine>(scene.world, LevelObject{LevelObjectType::Mine, 9, x, 420.0f, 3, 0, {}});
        mine->registerBody();
        mines.push_back(static_cast<Mine*>(scene.world.addActor(std::move(mine))));
    }
    Soldier* soldier = scene.controlled();
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->mineDetector.enabled, 1);
    soldier->moveTo({900, 300});
    std::vector<std::pair<float, Actor*>> beeps;
    float lastBeep = soldier->mineDetector.lastBeep;
    while (scene.world.time < 12.0f) {
        scene.frame();
        if (soldier->mineDetector.lastBeep != lastBeep) {
            lastBeep = soldier->mineDetector.lastBeep;
            beeps.emplace_back(lastBeep, soldier->mineDetector.newest);
            const Vec2 at = soldier->body()->position();
            // The circle of 160 has to meet the mine's 20 x 20 box.
            EXPECT_LT(distance(at, beeps.back().second->body()->position()), 160.0f + 10.0f * std::sqrt(2.0f));
        }
    }
    ASSERT_EQ(beeps.size(), 2u);
    EXPECT_EQ(beeps[0].second, mines[0]);
    EXPECT_EQ(beeps[1].second, mines[1]);
    // The second beep comes at least 0.342 s after the first.
    EXPECT_GE(beeps[1].first - beeps[0].first, 0.342f);
    // The soldier passes 120 units from the first mine, and it stays unarmed.
    EXPECT_FALSE(mines[0]->armed()) << "passing 120 away does not set it off";
}
