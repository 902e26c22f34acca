#include "app/menu_backdrop.h"

#include "content/level_registry.h"
#include "engine/platform.h"

#include <gtest/gtest.h>

namespace {
// A wide grass field, with a sheep standing in its middle when asked.
Level field(bool withSheep) {
    Level level;
    level.fileName = "menu.xml";
    level.gridWidth = level.gridHeight = 12;
    level.tileWidth = level.tileHeight = 256;
    level.worldWidth = level.worldHeight = 3072.0f;
    level.tiles.assign(144, 0);
    if (withSheep) level.objects.push_back({LevelObjectType::Sheep, 1, 1500.0f, 1200.0f, 3, 0, {}});
    return level;
}

class Backdrop : public testing::Test {
protected:
    Backdrop() { Clock::now = 10.0; }

    // Frames of 1/60 s on the 800 × 600 screen.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            Clock::now += 1.0 / 60.0;
            backdrop.update({800.0f, 600.0f});
        }
    }
    Vec2 anchorOnScreen() const { return backdrop.anchor->body()->position() - backdrop.camera.output; }

    MenuBackdrop backdrop;
};
}  // namespace

TEST_F(Backdrop, LoadsTheMenuLevelOnce) {
    testing::internal::CaptureStderr();
    backdrop.load();
    backdrop.load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(backdrop.loaded);
    ASSERT_GE(backdrop.world.levelIndex, 0);
    EXPECT_EQ(levelAt(static_cast<std::uint32_t>(backdrop.world.levelIndex))->fileName, "menu.xml");
    EXPECT_EQ(backdrop.level.fileName, "menu.xml");
    ASSERT_NE(backdrop.anchor, nullptr) << "the menu level has sheep";
    EXPECT_EQ(backdrop.anchor->kind(), ActorKind::Sheep);
    EXPECT_EQ(backdrop.roster.records.size(), 0u);
}

// The camera comes to rest with its sheep at (275, 166.7) on the virtual screen.
TEST_F(Backdrop, TheCameraFollowsASheep) {
    backdrop.show(field(true), 40);
    ASSERT_NE(backdrop.anchor, nullptr);
    EXPECT_EQ(backdrop.anchor->kind(), ActorKind::Sheep);
    EXPECT_EQ(backdrop.camera.levelSize, (Vec2{3072.0f, 3072.0f}));
    frames(120);
    const Vec2 atRest = anchorOnScreen();
    EXPECT_NEAR(atRest.x, 275.0f, 2.0f);
    EXPECT_NEAR(atRest.y, 166.7f, 2.0f);
}

TEST_F(Backdrop, WithoutASheepTheCameraRestsOnTheFixedPointAlone) {
    backdrop.show(field(false), 40);
    frames(60);
    EXPECT_EQ(backdrop.anchor, nullptr);
    EXPECT_EQ(backdrop.camera.target, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(backdrop.camera.output, (Vec2{0.0f, 0.0f})) << "kept inside the level";
}

// The world runs only while a menu is shown; back from elsewhere it catches up at most 8 steps.
TEST_F(Backdrop, TimeSpentElsewhereIsNotCaughtUp) {
    backdrop.show(field(true), 40);
    frames(2);
    const float before = backdrop.world.time;
    Clock::now += 100.0;
    backdrop.update({800.0f, 600.0f});
    EXPECT_LE(backdrop.world.time - before, 8.0f / 60.0f + 1e-4f);
    EXPECT_GT(backdrop.world.time, before);
}

// A level that loses its sheep; the camera then keeps its last target.
TEST_F(Backdrop, ARemovedSheepIsLetGo) {
    backdrop.show(field(true), 40);
    frames(2);
    const Vec2 target = backdrop.camera.target;
    backdrop.world.removeActor(backdrop.anchor);
    frames(2);
    EXPECT_EQ(backdrop.anchor, nullptr);
    EXPECT_EQ(backdrop.camera.target, target);
}
