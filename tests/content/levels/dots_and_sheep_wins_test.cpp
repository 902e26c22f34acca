// The two levels of the named grass ones whose wins are not a fight: the dots of
// grass-hold-on-to-your-genre and the pen of grass-new-shepherd-in-town, each
// played to its end, with the other ways the shepherd's level is lost.
#include "tests/support/actors/level_play.h"

#include "game/actors/level_objects/sheep.h"

#include <gtest/gtest.h>

// --- grass-hold-on-to-your-genre ---

namespace {

constexpr std::uint32_t genre = 29;

// The controlled soldier stands on each dot in turn until every one has gone.
void eatTheDots(LevelPlay& play) {
    for (const LevelObject& object : play.level.objects) {
        if (object.type != LevelObjectType::CheckpointMark) continue;
        play.put(*play.player(), {object.x, object.y});
        play.step();
    }
    play.step();
}

}  // namespace

TEST(HoldOnToYourGenre, EatingEveryDotWinsTwoSecondsLater) {
    LevelPlay play(genre);
    ASSERT_EQ(play.count(ActorKind::CheckpointMark), 71u);
    eatTheDots(play);
    EXPECT_EQ(play.count(ActorKind::CheckpointMark), 0u);
    const float eaten = play.world.time;
    ASSERT_TRUE(play.runToEnd(3.0f));
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_GT(play.world.time - eaten, 2.0f);
    EXPECT_LE(play.world.time - eaten, 2.0f + 3.0f * play.world.stepDuration());
}

// The delay counts world time: with the fast pickup in force its 2 s take three
// times the steps.
TEST(HoldOnToYourGenre, TheWinDelayTakesThreeTimesTheStepsWhenTimeRunsFast) {
    LevelPlay play(genre);
    play.put(*play.player(), play.positionOf(361));
    ASSERT_TRUE(play.runUntil(0.5f, [&] { return play.world.timeScale == 3.0f; }));
    eatTheDots(play);
    int steps = 0;
    while (play.world.state == LevelState::Playing && steps < 1000) {
        play.step();
        ++steps;
    }
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_GE(steps, 355);
    EXPECT_LE(steps, 365);
}

TEST(HoldOnToYourGenre, ADotIsEatenOnlyByTheControlledSoldier) {
    LevelPlay play(genre);
    const LevelObject* dot = nullptr;
    for (const LevelObject& object : play.level.objects)
        if (object.type == LevelObjectType::CheckpointMark) dot = &object;
    ASSERT_NE(dot, nullptr);
    Soldier* other = play.squad().back();
    ASSERT_NE(other, play.player());
    play.put(*other, {dot->x, dot->y});
    play.run(0.2f);
    EXPECT_NE(play.placed(dot->id), nullptr);
    play.put(*play.player(), {dot->x + 25.0f, dot->y});
    play.run(0.2f);
    EXPECT_EQ(play.placed(dot->id), nullptr);
}

// The fast pickup speeds the world three times for 600 steps, the slow one slows it.
TEST(HoldOnToYourGenre, TheTimePickupsScaleTheWorldFor600Steps) {
    for (const auto& [pickup, factor] : {std::pair{361u, 3.0f}, std::pair{373u, 0.3f}}) {
        LevelPlay play(genre);
        play.put(*play.player(), play.positionOf(pickup));
        ASSERT_TRUE(play.runUntil(0.5f, [&] { return play.world.timeScale != 1.0f; })) << "pickup " << pickup;
        EXPECT_FLOAT_EQ(play.world.timeScale, factor);
        for (int i = 0; i < 590; ++i) play.step();
        EXPECT_FLOAT_EQ(play.world.timeScale, factor);
        for (int i = 0; i < 20; ++i) play.step();
        EXPECT_EQ(play.world.timeScale, 1.0f);
    }
}

TEST(HoldOnToYourGenre, TheScenesPlayOnTheirTriggersAndASheepParksOnItsOwnMark) {
    LevelPlay play(genre);
    play.run(1.2f);
    EXPECT_GT(play.sceneStart("in-pacman"), 1.0f);
    play.put(*play.player(), {1136, 1857});  // in the area of the mushrooms
    play.run(0.9f);
    EXPECT_LT(play.sceneStart("yummy"), 0.0f);
    play.run(0.3f);
    EXPECT_GE(play.sceneStart("yummy"), 0.0f) << "after a second in the area";
    play.run(60.0f);
    EXPECT_LT(length(play.positionOf(410) - play.positionOf(412)), 20.0f) << "the mark that leads to itself";
}

// --- grass-new-shepherd-in-town ---

namespace {

constexpr std::uint32_t shepherd = 32;

// Each sheep with its own pen mark.
const std::vector<std::pair<std::uint32_t, std::uint32_t>> sheepAndPens = {
    {274, 271}, {277, 275}, {287, 273}, {289, 270}, {290, 276}};

// The sheep is brought near its pen and startled by the herder's shots (through a
// reload if need be), so it runs for the pen.
void herd(LevelPlay& play, Sheep& sheep, Vec2 pen) {
    Soldier& herder = *play.player();
    sheep.body_.setPosition(pen + Vec2{120, 100});
    play.put(herder, pen + Vec2{150, 100});
    play.world.controller.aimAt(pen + Vec2{400, 100});
    play.world.controller.startFiring();
    EXPECT_TRUE(play.runUntil(5.0f, [&] { return sheep.state() != SheepState::FollowingMarks; }));
    play.world.controller.stopFiring();
    play.put(herder, pen + Vec2{600, 400});
}

}  // namespace

TEST(NewShepherdInTown, PenningEverySheepWins) {
    LevelPlay play(shepherd);
    play.run(0.5f);
    play.shootEnemies();
    for (const auto& [id, pen] : sheepAndPens) {
        auto& sheep = *play.placed<Sheep>(id);
        herd(play, sheep, play.positionOf(pen));
        EXPECT_TRUE(play.runUntil(20.0f, [&] { return sheep.state() == SheepState::Penned; }))
            << "sheep " << id;
        if (id != sheepAndPens.back().first) EXPECT_EQ(play.world.state, LevelState::Playing);
    }
    ASSERT_TRUE(play.runToEnd(1.0f));
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_EQ(play.living(ActorKind::Sheep), 5u);
}

// Only a sheep's own pen draws it: frightened beside another's, it just runs.
TEST(NewShepherdInTown, ASheepStartledByAnotherSheepsPenStaysOut) {
    LevelPlay play(shepherd);
    play.run(0.5f);
    play.shootEnemies();
    auto& sheep = *play.placed<Sheep>(274);
    herd(play, sheep, play.positionOf(276));
    play.run(10.0f);
    EXPECT_NE(sheep.state(), SheepState::Penned);
    EXPECT_NE(sheep.state(), SheepState::GoingToPen);
    EXPECT_GT(length(sheep.body_.position() - play.positionOf(276)), 60.0f);
}

TEST(NewShepherdInTown, IsLostWhenFewerThanFourSheepLive) {
    LevelPlay play(shepherd);
    play.hit(*play.placed(274));
    play.run(0.5f);
    EXPECT_EQ(play.world.state, LevelState::Playing);
    play.hit(*play.placed(277));
    ASSERT_TRUE(play.runToEnd(1.0f));
    EXPECT_EQ(play.world.state, LevelState::Failed);
}

// "sheep" plays 15 s after the squad has left its start area, and the 480 s of the
// time limit begin 14 s after that. Running out, the limit leaves the world in the
// same step, before the lose test can see it on: this level never loses by time.
TEST(NewShepherdInTown, LeavingTheStartStartsTheRemarkAndTheTimeLimit) {
    LevelPlay play(shepherd);
    play.run(1.2f);
    EXPECT_GE(play.sceneStart("in-comegetsome"), 1.0f);
    play.shootEnemies();
    for (Soldier* soldier : play.squad()) play.put(*soldier, {1500, 300});
    play.step();
    const float left = play.world.time;
    ASSERT_TRUE(play.runUntil(16.0f, [&] { return play.sceneStart("sheep") >= 0.0f; }));
    EXPECT_NEAR(play.sceneStart("sheep") - left, 15.0f, 0.1f);
    ASSERT_NE(play.placed(258), nullptr);
    play.run(14.0f + 480.0f - 0.5f);
    EXPECT_NE(play.placed(258), nullptr) << "the limit still runs";
    play.run(1.0f);
    EXPECT_EQ(play.placed(258), nullptr) << "the limit ran out";
    EXPECT_EQ(play.world.state, LevelState::Playing);
}
