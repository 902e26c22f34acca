// What levels 17 to 31 set going besides their fights, seen in headless runs: the
// cars and tanks the squad drives, the waves their generators send and the ones that
// never come, rivers and rafts, teleports, clouds in the wind, rain and thunder,
// mines going off together, and the cut-scenes behind trigger areas and hints.
#include "tests/content/levels/level_play.h"
#include "world/sound_test_bus.h"

#include "game/actors/level_objects/ambient_sound.h"
#include "game/actors/level_objects/weather.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/vehicles/vehicle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string slotName(std::uint32_t level) { return "Slot" + std::to_string(level); }

// Whether more of the kind than now live within the time.
bool arrivesWithin(LevelPlay& run, ActorKind kind, float seconds) {
    const std::size_t now = run.living(kind);
    return run.runUntil(seconds, [&] { return run.living(kind) > now; });
}

struct Drivable {
    std::uint32_t level;
    std::uint32_t vehicle;
    Vec2 towards;  // open ground the driver heads for
};

class DrivableOf : public testing::TestWithParam<Drivable> {};

}  // namespace

TEST_P(DrivableOf, TheSoldierGetsInAndDrivesIt) {
    const Drivable& c = GetParam();
    LevelPlay run(c.level);
    auto& vehicle = *run.placed<Vehicle>(c.vehicle);
    const Vec2 parked = vehicle.position();
    ASSERT_TRUE(run.board(vehicle));
    EXPECT_EQ(vehicle.passengers.size(), 1u);
    run.world.controller.moveTo(c.towards);
    run.run(4.0f);
    EXPECT_GT(length(vehicle.position() - parked), 50.0f);
}

INSTANTIATE_TEST_SUITE_P(Slots17To27, DrivableOf,
                         testing::Values(Drivable{17, 527, {64, 1000}}, Drivable{18, 575, {1968, 600}},
                                         Drivable{21, 577, {1200, 1648}}, Drivable{25, 393, {233, 900}},
                                         Drivable{27, 206, {1400, 261}}),
                         [](const auto& info) { return slotName(info.param.level); });

// Aliens and calm sheep with a route set off along it from the start, far from the
// squad.
TEST(Routes, AliensAndCalmSheepWalkTheirLoops) {
    for (const auto& [level, walker] : {std::pair{17u, 505u}, std::pair{17u, 517u}, std::pair{19u, 502u},
                                        std::pair{19u, 589u}, std::pair{22u, 509u}}) {
        LevelPlay run(level);
        const Vec2 start = run.positionOf(walker);
        run.run(10.0f);
        EXPECT_GT(length(run.positionOf(walker) - start), 30.0f) << slotName(level) << " object " << walker;
    }
}

// Neither level has grenades: the tank's shell is what brings their saucer down,
// and its generator with it.
TEST(Tanks, AShellDestroysTheSaucerOfGrass221And225) {
    for (const auto& [level, tank, saucer] : {std::tuple{21u, 577u, 575u}, std::tuple{25u, 393u, 372u}}) {
        LevelPlay run(level);
        auto& vehicle = *run.placed<Vehicle>(tank);
        const Vec2 target = run.positionOf(saucer);
        vehicle.body_.setPosition(target + Vec2{0, 250});
        ASSERT_TRUE(run.board(vehicle)) << slotName(level);
        run.world.controller.aimAt(target);
        run.world.controller.startFiring();
        EXPECT_TRUE(run.runUntil(5.0f, [&] { return !run.placed(saucer); })) << slotName(level);
        run.world.controller.stopFiring();
        EXPECT_TRUE(run.runUntil(1.0f, [&] { return run.count(ActorKind::EnemyGenerator) == 0; })) << slotName(level);
    }
}

// --- generators ---

TEST(Generators, TheWavesOfGrass222530ComeFromTheirSaucers) {
    for (const auto& [level, kind] : {std::pair{22u, ActorKind::Alien}, std::pair{25u, ActorKind::Brain},
                                      std::pair{30u, ActorKind::Alien}}) {
        LevelPlay run(level);
        EXPECT_TRUE(arrivesWithin(run, kind, 5.0f)) << slotName(level);
    }
}

TEST(Generators, TheAliensOfGrass222ComeOutAtTheirMarkUntilThreeStand) {
    LevelPlay run(22);
    const std::size_t placed = run.count(ActorKind::Alien);
    run.run(11.0f);
    EXPECT_EQ(run.count(ActorKind::Alien), placed + 6) << "six, two seconds apart";
    run.shootEnemies();
    run.run(1.0f);
    EXPECT_TRUE(arrivesWithin(run, ActorKind::Alien, 15.0f)) << "the next six, once fewer than three stand";
}

// Programs that never spawn: empty ones, and one written all in the wrong case.
TEST(Generators, TheSaucersOfGrass221And224SendNothing) {
    for (const std::uint32_t level : {21u, 24u}) {
        LevelPlay run(level);
        ASSERT_GT(run.count(ActorKind::EnemyGenerator), 0u);
        const std::size_t aliens = run.count(ActorKind::Alien), brains = run.count(ActorKind::Brain);
        run.run(60.0f);
        EXPECT_LE(run.count(ActorKind::Alien), aliens) << slotName(level);
        EXPECT_LE(run.count(ActorKind::Brain), brains) << slotName(level);
    }
}

namespace {

// Brains shot dead until that many live.
void thinBrainsTo(LevelPlay& run, std::size_t left) {
    for (const auto& actor : run.world.actors)
        if (actor->kind() == ActorKind::Brain && run.living(ActorKind::Brain) > left && actor->health()->value() > 0.0f)
            run.hit(*actor, 100.0f);
}

}  // namespace

// The generator waits while at least its limit of Brains lives: 16 are placed
// against a limit of 15, so it starts only once two have died.
TEST(Generators, BatallaGrandeSendsBrainsOnlyOnceFewerThanFifteenLive) {
    LevelPlay run(26);
    EXPECT_EQ(run.count(ActorKind::Brain), 16u);
    EXPECT_FALSE(arrivesWithin(run, ActorKind::Brain, 20.0f));
    thinBrainsTo(run, 15);
    run.run(1.0f);
    EXPECT_FALSE(arrivesWithin(run, ActorKind::Brain, 5.0f)) << "fifteen still hold it";
    thinBrainsTo(run, 14);
    run.run(1.0f);
    EXPECT_TRUE(arrivesWithin(run, ActorKind::Brain, 5.0f));
}


// Six Brains hold the generator back; with five left its next test, at most 4 s
// later, starts a wave.
TEST(Generators, CarsThatGoBoomTopsTheBrainsUpOnlyBelowSix) {
    LevelPlay run(27);
    ASSERT_GT(run.count(ActorKind::Brain), 6u);
    thinBrainsTo(run, 6);
    run.run(1.0f);
    EXPECT_FALSE(arrivesWithin(run, ActorKind::Brain, 10.0f));
    thinBrainsTo(run, 5);
    run.run(1.0f);
    EXPECT_TRUE(arrivesWithin(run, ActorKind::Brain, 6.0f));
}

TEST(Generators, FirstDayInTheMinesKeepsAliensComing) {
    LevelPlay run(28);
    run.shootEnemies();
    run.run(1.0f);
    EXPECT_TRUE(arrivesWithin(run, ActorKind::Alien, 15.0f));
}

// The Brains of grass-lay-my-burden-down come 3 s after the squad reaches the
// saucer's yard.
TEST(Generators, LayMyBurdenDownSendsBrainsThreeSecondsAfterTheYardIsEntered) {
    LevelPlay run(31);
    run.run(12.0f);  // past the opening scene
    EXPECT_FALSE(arrivesWithin(run, ActorKind::Brain, 10.0f));
    ASSERT_NE(run.player(), nullptr);
    run.put(*run.player(), {280, 1900});
    run.step();
    const float entered = run.world.time;
    ASSERT_TRUE(arrivesWithin(run, ActorKind::Brain, 5.0f));
    EXPECT_GT(run.world.time - entered, 3.0f);
}

// --- rivers and rafts ---

TEST(Rivers, TheWesternFloatsOfGrass219DriftEastAndRestWhileTheEasternNeverMove) {
    LevelPlay run(19);
    const Vec2 west = run.positionOf(459), east = run.positionOf(470);
    run.run(2.0f);
    EXPECT_GT(run.positionOf(459).x, west.x + 40.0f);
    run.run(120.0f);
    const float rest = run.positionOf(459).x;
    EXPECT_LT(rest, 1497.0f);
    run.run(5.0f);
    EXPECT_NEAR(run.positionOf(459).x, rest, 1.0f);
    EXPECT_EQ(run.positionOf(470), east);
}

// The squad's raft lies on the lake inside the ring, out of the current's reach.
TEST(Rivers, TheRingOfGrass223CarriesItsFloatsRoundForeverButNotTheRafts) {
    LevelPlay run(23);
    const Vec2 still = run.positionOf(493), raft = run.positionOf(514), shore = run.positionOf(556);
    run.run(60.0f);
    EXPECT_EQ(run.positionOf(493), still) << "beyond the current's reach";
    const Vec2 drifted = run.positionOf(480);
    run.run(1.0f);
    EXPECT_GT(length(run.positionOf(480) - drifted), 10.0f) << "still circling after a minute";
    EXPECT_LT(length(run.positionOf(514) - raft), 1.0f);
    EXPECT_LT(length(run.positionOf(556) - shore), 1.0f);
    EXPECT_EQ(run.count(ActorKind::FloatingObject), 34u) << "a closed ring loses none";
}

// Rafts on still water move only by the recoil of the soldiers firing from them.
TEST(Rafts, TheSquadsRaftOfGrass220MovesOnlyWhenTheyFire) {
    LevelPlay run(20);
    const Vec2 start = run.positionOf(567);
    run.run(3.0f);
    EXPECT_LT(length(run.positionOf(567) - start), 1.0f);
    run.world.controller.aimAt(start + Vec2{400, 0});
    run.world.controller.startFiring();
    run.run(2.0f);
    run.world.controller.stopFiring();
    EXPECT_LT(run.positionOf(567).x, start.x - 5.0f) << "pushed back from the shots";
}

TEST(Rafts, TheRaftsOfGrass218And222WaitWhereTheyLie) {
    for (const auto& [level, raft] : {std::pair{18u, 572u}, std::pair{22u, 421u}}) {
        LevelPlay run(level);
        const Vec2 start = run.positionOf(raft);
        run.run(10.0f);
        EXPECT_LT(length(run.positionOf(raft) - start), 1.0f) << slotName(level);
    }
}

// --- teleports and weather ---

TEST(Teleports, LayMyBurdenDownsPadsSendTheSoldierAcrossTheFenceAndBack) {
    LevelPlay run(31);
    run.run(12.0f);
    const Vec2 west = run.positionOf(280), east = run.positionOf(281);
    Soldier& soldier = *run.player();
    run.put(soldier, west);
    ASSERT_TRUE(run.runUntil(1.0f, [&] { return length(soldier.body_.position() - east) < 80.0f; }));
    run.put(soldier, east + Vec2{120, 0});
    run.run(1.5f);
    run.put(soldier, east);
    EXPECT_TRUE(run.runUntil(1.0f, [&] { return length(soldier.body_.position() - west) < 80.0f; }));
}

// A cloud drifts with its level's wind and comes back in from the other side.
TEST(Weather, CloudsDriftWithTheWindAndWrap) {
    for (const auto& [level, cloud, speed] : {std::tuple{18u, 588u, 20.0f}, std::tuple{30u, 242u, 6.0f}}) {
        LevelPlay run(level);
        const Vec2 start = run.positionOf(cloud);
        run.run(5.0f);
        EXPECT_NEAR(run.positionOf(cloud).x - start.x, 5.0f * speed, 0.5f * speed) << slotName(level);
        EXPECT_EQ(run.positionOf(cloud).y, start.y);
    }
    LevelPlay run(18);
    const float width = run.world.spatialIndex.worldSize.x;
    ASSERT_TRUE(run.runUntil(width / 20.0f + 60.0f, [&] { return run.positionOf(588).x < 400.0f; }))
        << "back from the west edge";
}

TEST(Weather, LayMyBurdenDownRainsAndThunders) {
    LevelPlay run(31);
    EXPECT_EQ(run.count(ActorKind::WeatherEffect), 1u);
    EXPECT_TRUE(run.runUntil(60.0f, [&] { return run.count(ActorKind::ThunderClap) > 0; }));
}

// --- mines, hints and trigger areas ---

TEST(Mines, FirstDayInTheMinesNeighboursGoOffTogether) {
    LevelPlay run(28);
    EXPECT_EQ(run.world.mineDetector, 0);
    EXPECT_EQ(run.count(ActorKind::Mine), 12u);
    run.hit(*run.placed(388), 1.0f);
    EXPECT_TRUE(run.runUntil(3.0f, [&] { return !run.placed(388) && !run.placed(389); }));
    EXPECT_NE(run.placed(337), nullptr) << "one far off stays";
}

struct TriggeredScene {
    std::uint32_t level;
    const char* script;
    Vec2 where;  // in its trigger area, or on its hint
    float settle = 0.0f;
};

class TriggeredSceneOf : public testing::TestWithParam<TriggeredScene> {};

TEST_P(TriggeredSceneOf, WaitsForTheSoldierAndThenPlays) {
    const TriggeredScene& c = GetParam();
    LevelPlay run(c.level);
    run.run(c.settle + 3.0f);
    EXPECT_LT(run.sceneStart(c.script), 0.0f);
    ASSERT_NE(run.player(), nullptr);
    run.put(*run.player(), c.where);
    EXPECT_TRUE(run.runUntil(0.5f, [&] { return run.sceneStart(c.script) >= 0.0f; }));
}

INSTANTIATE_TEST_SUITE_P(
    Slots27To31, TriggeredSceneOf,
    testing::Values(TriggeredScene{27, "bastardsparty", {400, 738}}, TriggeredScene{28, "tab", {166, 174}},
                    TriggeredScene{30, "shiny", {895, 1807}}, TriggeredScene{30, "badges", {703, 1865}},
                    TriggeredScene{31, "noplan", {400, 334}, 10.0f}),
    [](const auto& info) { return slotName(info.param.level) + "_" + info.param.script; });

// The car of grass-cars-that-go-boom stands in a trigger area from the start: the
// driving lesson plays at once.
TEST(TriggeredScenes, CarsThatGoBoomOpensWithTheDrivingLesson) {
    LevelPlay run(27);
    run.step();
    run.step();
    EXPECT_GE(run.sceneStart("in-drivingnexttime"), 0.0f);
}

// Its remote beeps at the car in the same step.
TEST(TriggeredScenes, CarsThatGoBoomBeepsTheCarsRemoteAtTheStart) {
    constexpr SoundId remoteBeep = 1024;
    SoundTestBus sounds({remoteBeep, 9001, 9002, 9003});
    LevelPlay run(27);
    run.step();
    run.step();
    EXPECT_EQ(sounds.starts(), 1u) << "the beep, of the level's sounds the only one in the bank";
}

// The lose chain watches the car, but together with the win trigger, and the lose
// test runs only while that is off: losing the car loses nothing.
TEST(TriggeredScenes, CarsThatGoBoomGoesOnWithoutItsCar) {
    LevelPlay run(27);
    run.hit(*run.placed(206), 100.0f);
    EXPECT_TRUE(run.runUntil(3.0f, [&] { return !run.placed(206); }));
    run.run(5.0f);
    EXPECT_EQ(run.world.state, LevelState::Playing);
}

// Reaching the area by the road first throws a latch that keeps the party away.
TEST(TriggeredScenes, CarsThatGoBoomHasNoPartyForThoseWhoCameByTheRoad) {
    LevelPlay run(27);
    run.put(*run.player(), {960, 608});
    run.run(0.5f);
    ASSERT_NE(run.player(), nullptr);
    run.put(*run.player(), {400, 738});
    run.run(1.0f);
    EXPECT_LT(run.sceneStart("bastardsparty"), 0.0f);
}

// --- grass-2-17 and grass-2-21 ---

// Brains hover in place until a soldier comes within 600: the one over the lake
// beyond that reach of the start waits.
TEST(Grass217, TheBrainsWaitForTheSquadToComeNear) {
    LevelPlay run(17);
    const Vec2 start = run.positionOf(532);
    run.run(1.5f);
    EXPECT_LT(length(run.positionOf(532) - start), 1.0f);
    ASSERT_NE(run.player(), nullptr);
    run.put(*run.player(), start + Vec2{-450, -100});
    run.run(1.5f);
    EXPECT_GT(length(run.positionOf(532) - start), 5.0f);
}

// Bullets cannot harm the saucer; a blast can, and its hum stops with it.
TEST(Grass221, TheSaucerFallsOnlyToABlastAndItsHumStops) {
    SoundTestBus sounds;
    LevelPlay run(21);
    const Vec2 saucer = run.positionOf(575);
    run.put(*run.player(), saucer + Vec2{0, 150});
    run.world.controller.aimAt(saucer);
    run.world.controller.startFiring();
    run.run(2.0f);
    run.world.controller.stopFiring();
    EXPECT_EQ(run.healthOf(575), 1.0f);
    const auto* hum = run.placed<AmbientSound>(583);
    ASSERT_NE(hum, nullptr);
    EXPECT_EQ(sounds.playing(hum->voice), 1110);
    run.blastAt(saucer);
    EXPECT_TRUE(run.runUntil(2.0f, [&] { return !run.placed(575); }));
    EXPECT_TRUE(run.runUntil(2.0f, [&] { return !run.placed(583); }));
}
