/*
 * Checks what squad actors send to a SpriteRecorder when drawn, mostly by the sort keys of their
 * sprites in order. The DrawingTest fixture gives the world a 2000 by 2000 spatial index and
 * starts its time at 5, and add creates a soldier from one fixed record and hands it to the world.
 * Tests call draw directly rather than through a frame and clear the recorder between draws, so
 * each check sees one actor's output.
 */
#include <gtest/gtest.h>

#include "content/animation.h"
#include "game/actors/squad/bullet.h"
#include "game/actors/squad/dead_soldier_marker.h"
#include "game/actors/explosions/remains.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/squad/speech_bubble.h"
#include "game/world/core/terrain_collider.h"
#include "tests/support/actors/target_actor.h"
#include "tests/support/world/sprite_recorder.h"

namespace {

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
        // Every soldier comes from the same record, so here soldiers differ only by position and
        // by which one the controller holds.
        auto actor = createSoldier(world, position, 0, SoldierRecord{1, "recruit", 3, 0}, false);
        return static_cast<Soldier*>(world.addActor(std::move(actor)));
    }
};

}  // namespace

TEST_F(DrawingTest, PlayersSoldierShowsItsBadgeAStrangerDoesNot) {
    Soldier* player = add({500, 500});
    Soldier* stranger = add({900, 900});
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
    // While an item is carried, sort key 19 takes the place of the badge's 29.
    player->carried = 173;
    player->draw(recorder.set);
    EXPECT_EQ(sortKeys(recorder), (std::vector<std::uint16_t>{16, 12, 19}));
    recorder.sprites().clear();
    // Damage of 2 kills him and the tick lets the death take effect; 0.15 s later he is drawn with
    // no sprites at all, in the off phase of the blink.
    player->health()->damage(2.0f);
    world.tick();
    world.time += 0.15f;
    player->draw(recorder.set);
    EXPECT_TRUE(recorder.sprites().empty());
}

// Under the summary the world stands still for good: a dead soldier shows as the
// grave he would lie in, and only dry ground takes one.
TEST_F(DrawingTest, UnderTheSummaryADeadSoldierLiesInTheGraveHisGroundTakes) {
    struct Case {
        CollisionLayer ground;
        bool grave;
    };
    // Only plain ground (None) takes a grave; over deep water and shore the dead soldier draws
    // nothing.
    for (const Case c : {Case{CollisionLayer::None, true}, Case{CollisionLayer::DeepWater, false},
                         Case{CollisionLayer::Shore, false}}) {
        World here;
        here.spatialIndex.worldSize = {2000, 2000};
        // A terrain collider of the case's layer is registered and added, so the ground at the
        // soldier's spot has that layer.
        auto patch = std::make_unique<TerrainCollider>(here, Vec2{400, 400}, c.ground);
        patch->body()->addRect({0, 0, 200, 200});
        patch->registerBody();
        here.addActor(std::move(patch));
        auto soldier = createSoldier(here, {500, 500}, 0, SoldierRecord{1, "recruit", 3, 0}, false);
        Soldier* dead = static_cast<Soldier*>(here.addActor(std::move(soldier)));
        dead->health()->damage(2.0f);
        here.tick();
        // The summary is raised right after death with no time passing, yet the grave shows the
        // last frame of its strip.
        here.summaryShown = 1;
        recorder.sprites().clear();
        dead->draw(recorder.set);
        if (!c.grave) {
            EXPECT_TRUE(recorder.sprites().empty()) << int(c.ground);
            continue;
        }
        ASSERT_EQ(sortKeys(recorder), (std::vector<std::uint16_t>{16, 12})) << "the grave and its shadow";
        const AnimationDirection& strip = unitAnimations[UnitAnimation::deadSoldierMarker1].directions[0];
        EXPECT_EQ(recorder.sprites()[0].frame, strip.frames.back().frame) << "complete, though no time passes";
    }
}

TEST_F(DrawingTest, RemainsGrowInAndAFinishedShotDrawsNothing) {
    // After 0.0375 s the remains draw one sprite with sort key 8.
    Remains remains(world, {100, 100}, 87);
    world.time += 0.0375f;
    remains.draw(recorder.set);
    ASSERT_EQ(recorder.sprites().size(), 1u);
    EXPECT_EQ(recorder.sprites()[0].sortKey, 8);
    recorder.sprites().clear();
    // Start and target are the same point, so one think lands the shot; a finished shot draws
    // nothing.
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
    // Built outside the world, the marker's body is taken out of the index by hand.
    world.spatialIndex.remove(marker.body());
}

namespace {

// Keeps the lines and alpha of the last bubble drawn; an alpha of -1 means it was not called.
class RecordingPainter final : public SpeechBubblePainter {
public:
    std::vector<std::string> lines;
    float alpha = -1.0f;
    void drawBubble(const std::vector<std::string>& shown, SpriteSet&, const Transform2D&, Vec2, float,
                    float a) override {
        lines = shown;
        alpha = a;
    }
};

}  // namespace

TEST_F(DrawingTest, SpeechGoesToTheInstalledBubblePainter) {
    RecordingPainter painter;
    // The painter is installed for the whole program, so the test sets it back to nullptr at its
    // end.
    setSpeechBubblePainter(&painter);
    Soldier* soldier = add({500, 500});
    // The bar splits the text into the bubble's two lines.
    soldier->speak("Hold|the line", 2.0f);
    world.time += 1.0f;
    soldier->draw(recorder.set);
    EXPECT_EQ(painter.lines, (std::vector<std::string>{"Hold", "the line"}));
    EXPECT_FLOAT_EQ(painter.alpha, 1.0f);
    painter.alpha = -1.0f;
    // Once the state is Completed with won set, no bubble is painted, and alpha keeps its
    // sentinel.
    world.state = LevelState::Completed;
    world.won = 1;
    soldier->draw(recorder.set);
    EXPECT_EQ(painter.alpha, -1.0f) << "no bubbles once the level is won";
    setSpeechBubblePainter(nullptr);
}
