// What the later grass levels set going besides their fights, seen in headless runs:
// the cars and tanks the squad drives, the waves their generators send and the ones
// that never come, rivers and rafts, teleports, clouds in the wind, rain and
// thunder, mines going off together, and the scenes of grass-cars-that-go-boom.
#include "tests/support/actors/level_play.h"
#include "tests/support/world/sound_test_bus.h"

#include "game/actors/level_objects/ambient_sound.h"
#include "game/actors/level_objects/weather.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/vehicles/vehicle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whether more of the kind than now live within the time.
bool arrivesWithin(LevelPlay& play, ActorKind kind, float seconds) {
    const std::size_t now = play.living(kind);
    return play.runUntil(seconds, [&] { return play.living(kind) > now; });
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
    LevelPlay play(c.level);
    auto& vehicle = *play.placed<Vehicle>(c.vehicle);
    const Vec2 parked = vehicle.position();
    ASSERT_TRUE(play.board(vehicle));
    EXPECT_EQ(vehicle.passengers.size(), 1u);
    play.world.controller.moveTo(c.towards);
    play.run(4.0f);
    EXPECT_GT(length(vehicle.position() - parked), 50.0f);
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, DrivableOf,
                         testing::Values(Drivable{17, 527, {64, 1000}}, Drivable{18, 575, {1968, 600}},
                                         Drivable{21, 577, {1200, 1648}}, Drivable{25, 393, {233, 900}},
                                         Drivable{27, 206, {1400, 261}}),
                         [](const auto& info) { return levelKey(info.param.level); });

// Aliens and calm sheep with a route set off along it from the start, far from the
// squad.
TEST(Routes, AliensAndCalmSheepWalkTheirLoops) {
    for (const auto& [level, walker] : {std::pair{17u, 505u}, std::pair{17u, 517u}, std::pair{19u, 502u},
                                        std::pair{19u, 589u}, std::pair{22u, 509u}}) {
        LevelPlay play(level);
        const Vec2 start = play.positionOf(walker);
        play.run(10.0f);
        EXPECT_GT(length(play.positionOf(walker) - start), 30.0f) << levelKey(level) << " object " << walker;
    }
}

// Neither level has grenades: the tank's shell is what brings their saucer down,
// and its generator with it.
TEST(Tanks, AShellDestroysTheSaucerOfGrass221And225) {
    for (const auto& [level, tank, saucer] : {std::tuple{21u, 577u, 575u}, std::tuple{25u, 393u, 372u}}) {
        LevelPlay play(level);
        auto& vehicle = *play.placed<Vehicle>(tank);
        const Vec2 target = play.positionOf(saucer);
        vehicle.body_.setPosition(target + Vec2{0, 250});
        ASSERT_TRUE(play.board(vehicle)) << levelKey(level);
        play.world.controller.aimAt(target);
        play.world.controller.startFiring();
        EXPECT_TRUE(play.runUntil(5.0f, [&] { return !play.placed(saucer); })) << levelKey(level);
        play.world.controller.stopFiring();
        EXPECT_TRUE(play.runUntil(1.0f, [&] { return play.count(ActorKind::EnemyGenerator) == 0; })) << levelKey(level);
    }
}

// --- generators ---

TEST(Generators, TheWavesOfGrass222530ComeFromTheirSaucers) {
    for (const auto& [level, kind] : {std::pair{22u, ActorKind::Alien}, std::pair{25u, ActorKind::Brain},
                                      std::pair{30u, ActorKind::Alien}}) {
        LevelPlay play(level);
        EXPECT_TRUE(arrivesWithin(play, kind, 5.0f)) << levelKey(level);
    }
}

TEST(Generators, TheAliensOfGrass222ComeOutAtTheirMarkUntilThreeStand) {
    LevelPlay play(22);
    const std::size_t placed = play.count(ActorKind::Alien);
    play.run(11.0f);
    EXPECT_EQ(play.count(ActorKind::Alien), placed + 6) << "six, two seconds apart";
    play.shootEnemies();
    play.run(1.0f);
    EXPECT_TRUE(arrivesWithin(play, ActorKind::Alien, 15.0f)) << "the next six, once fewer than three stand";
}

// Programs that never spawn: empty ones, and one written all in the wrong case.
TEST(Generators, TheSaucersOfGrass221And224SendNothing) {
    for (const std::uint32_t level : {21u, 24u}) {
        LevelPlay play(level);
        ASSERT_GT(play.count(ActorKind::EnemyGenerator), 0u);
        const std::size_t aliens = play.count(ActorKind::Alien), brains = play.count(ActorKind::Brain);
        play.run(60.0f);
        EXPECT_LE(play.count(ActorKind::Alien), aliens) << levelKey(level);
        EXPECT_LE(play.count(ActorKind::Brain), brains) << levelKey(level);
    }
}

namespace {

// Brains shot dead until that many live.
void thinBrainsTo(LevelPlay& play, std::size_t left) {
    for (const auto& actor : play.world.actors)
        if (actor->kind() == ActorKind::Brain && play.living(ActorKind::Brain) > left && actor->health()->value() > 0.0f)
            play.hit(*actor);
}

}  // namespace

// The generator waits while at least its limit of Brains lives: 16 are placed
// against a limit of 15, so it starts only once two have died.
TEST(Generators, BatallaGrandeSendsBrainsOnlyOnceFewerThanFifteenLive) {
    LevelPlay play(26);
    EXPECT_EQ(play.count(ActorKind::Brain), 16u);
    EXPECT_FALSE(arrivesWithin(play, ActorKind::Brain, 20.0f));
    thinBrainsTo(play, 15);
    play.run(1.0f);
    EXPECT_FALSE(arrivesWithin(play, ActorKind::Brain, 5.0f)) << "fifteen still hold it";
    thinBrainsTo(play, 14);
    play.run(1.0f);
    EXPECT_TRUE(arrivesWithin(play, ActorKind::Brain, 5.0f));
}


// Six Brains hold the generator back; with five left its next test, at most 4 s
// later, starts a wave.
TEST(Generators, CarsThatGoBoomTopsTheBrainsUpOnlyBelowSix) {
    LevelPlay play(27);
    ASSERT_GT(play.count(ActorKind::Brain), 6u);
    thinBrainsTo(play, 6);
    play.run(1.0f);
    EXPECT_FALSE(arrivesWithin(play, ActorKind::Brain, 10.0f));
    thinBrainsTo(play, 5);
    play.run(1.0f);
    EXPECT_TRUE(arrivesWithin(play, ActorKind::Brain, 6.0f));
}

TEST(Generators, FirstDayInTheMinesKeepsAliensComing) {
    LevelPlay play(28);
    play.shootEnemies();
    play.run(1.0f);
    EXPECT_TRUE(arrivesWithin(play, ActorKind::Alien, 15.0f));
}

// The Brains of grass-lay-my-burden-down come 3 s after the squad reaches the
// saucer's yard.
TEST(Generators, LayMyBurdenDownSendsBrainsThreeSecondsAfterTheYardIsEntered) {
    LevelPlay play(31);
    play.run(12.0f);  // past the opening scene
    EXPECT_FALSE(arrivesWithin(play, ActorKind::Brain, 10.0f));
    ASSERT_NE(play.player(), nullptr);
    play.put(*play.player(), {280, 1900});
    play.step();
    const float entered = play.world.time;
    ASSERT_TRUE(arrivesWithin(play, ActorKind::Brain, 5.0f));
    EXPECT_GT(play.world.time - entered, 3.0f);
}

// --- rivers and rafts ---

TEST(Rivers, TheWesternFloatsOfGrass219DriftEastAndRestWhileTheEasternNeverMove) {
    LevelPlay play(19);
    const Vec2 west = play.positionOf(459), east = play.positionOf(470);
    play.run(2.0f);
    EXPECT_GT(play.positionOf(459).x, west.x + 40.0f);
    play.run(120.0f);
    const float rest = play.positionOf(459).x;
    EXPECT_LT(rest, 1497.0f);
    play.run(5.0f);
    EXPECT_NEAR(play.positionOf(459).x, rest, 1.0f);
    EXPECT_EQ(play.positionOf(470), east);
}

// The squad's raft lies on the lake inside the ring, out of the current's reach.
TEST(Rivers, TheRingOfGrass223CarriesItsFloatsRoundForeverButNotTheRafts) {
    LevelPlay play(23);
    const Vec2 still = play.positionOf(493), raft = play.positionOf(514), shore = play.positionOf(556);
    play.run(60.0f);
    EXPECT_EQ(play.positionOf(493), still) << "beyond the current's reach";
    const Vec2 drifted = play.positionOf(480);
    play.run(1.0f);
    EXPECT_GT(length(play.positionOf(480) - drifted), 10.0f) << "still circling after a minute";
    EXPECT_LT(length(play.positionOf(514) - raft), 1.0f);
    EXPECT_LT(length(play.positionOf(556) - shore), 1.0f);
    EXPECT_EQ(play.count(ActorKind::FloatingObject), 34u) << "a closed ring loses none";
}

// Rafts on still water move only by the recoil of the soldiers firing from them.
TEST(Rafts, TheSquadsRaftOfGrass220MovesOnlyWhenTheyFire) {
    LevelPlay play(20);
    const Vec2 start = play.positionOf(567);
    play.run(3.0f);
    EXPECT_LT(length(play.positionOf(567) - start), 1.0f);
    play.world.controller.aimAt(start + Vec2{400, 0});
    play.world.controller.startFiring();
    play.run(2.0f);
    play.world.controller.stopFiring();
    EXPECT_LT(play.positionOf(567).x, start.x - 5.0f) << "pushed back from the shots";
}

TEST(Rafts, TheRaftsOfGrass218And222WaitWhereTheyLie) {
    for (const auto& [level, raft] : {std::pair{18u, 572u}, std::pair{22u, 421u}}) {
        LevelPlay play(level);
        const Vec2 start = play.positionOf(raft);
        play.run(10.0f);
        EXPECT_LT(length(play.positionOf(raft) - start), 1.0f) << levelKey(level);
    }
}

// --- teleports and weather ---

TEST(Teleports, LayMyBurdenDownsPadsSendTheSoldierAcrossTheFenceAndBack) {
    LevelPlay play(31);
    play.run(12.0f);
    const Vec2 west = play.positionOf(280), east = play.positionOf(281);
    Soldier& soldier = *play.player();
    play.put(soldier, west);
    ASSERT_TRUE(play.runUntil(1.0f, [&] { return length(soldier.body_.position() - east) < 80.0f; }));
    play.put(soldier, east + Vec2{120, 0});
    play.run(1.5f);
    play.put(soldier, east);
    EXPECT_TRUE(play.runUntil(1.0f, [&] { return length(soldier.body_.position() - west) < 80.0f; }));
}

// A cloud drifts with its level's wind and comes back in from the other side.
TEST(Weather, CloudsDriftWithTheWindAndWrap) {
    for (const auto& [level, cloud, speed] : {std::tuple{18u, 588u, 20.0f}, std::tuple{30u, 242u, 6.0f}}) {
        LevelPlay play(level);
        const Vec2 start = play.positionOf(cloud);
        play.run(5.0f);
        EXPECT_NEAR(play.positionOf(cloud).x - start.x, 5.0f * speed, 0.5f * speed) << levelKey(level);
        EXPECT_EQ(play.positionOf(cloud).y, start.y);
    }
    LevelPlay play(18);
    const float width = play.world.spatialIndex.worldSize.x;
    ASSERT_TRUE(play.runUntil(width / 20.0f + 60.0f, [&] { return play.positionOf(588).x < 400.0f; }))
        << "back from the west edge";
}

TEST(Weather, LayMyBurdenDownRainsAndThunders) {
    LevelPlay play(31);
    EXPECT_EQ(play.count(ActorKind::WeatherEffect), 1u);
    EXPECT_TRUE(play.runUntil(60.0f, [&] { return play.count(ActorKind::ThunderClap) > 0; }));
}

// --- mines, hints and trigger areas ---

TEST(Mines, FirstDayInTheMinesNeighboursGoOffTogether) {
    LevelPlay play(28);
    EXPECT_EQ(play.world.mineDetector, 0);
    EXPECT_EQ(play.count(ActorKind::Mine), 12u);
    play.hit(*play.placed(388), 1.0f);
    EXPECT_TRUE(play.runUntil(3.0f, [&] { return !play.placed(388) && !play.placed(389); }));
    EXPECT_NE(play.placed(337), nullptr) << "one far off stays";
}

// The car of grass-cars-that-go-boom stands in a trigger area from the start: the
// driving lesson plays at once.
TEST(TriggeredScenes, CarsThatGoBoomOpensWithTheDrivingLesson) {
    LevelPlay play(27);
    play.step();
    play.step();
    EXPECT_GE(play.sceneStart("in-drivingnexttime"), 0.0f);
}

// Its remote beeps at the car in the same step.
TEST(TriggeredScenes, CarsThatGoBoomBeepsTheCarsRemoteAtTheStart) {
    constexpr SoundId remoteBeep = 1024;
    SoundTestBus sounds({remoteBeep, 9001, 9002, 9003});
    LevelPlay play(27);
    play.step();
    play.step();
    EXPECT_EQ(sounds.starts(), 1u) << "the beep, of the level's sounds the only one in the bank";
}

// The lose chain watches the car, but together with the win trigger, and the lose
// test runs only while that is off: losing the car loses nothing.
TEST(TriggeredScenes, CarsThatGoBoomGoesOnWithoutItsCar) {
    LevelPlay play(27);
    play.hit(*play.placed(206));
    EXPECT_TRUE(play.runUntil(3.0f, [&] { return !play.placed(206); }));
    play.run(5.0f);
    EXPECT_EQ(play.world.state, LevelState::Playing);
}

// Reaching the area by the road first throws a latch that keeps the party away.
TEST(TriggeredScenes, CarsThatGoBoomHasNoPartyForThoseWhoCameByTheRoad) {
    LevelPlay play(27);
    play.put(*play.player(), {960, 608});
    play.run(0.5f);
    ASSERT_NE(play.player(), nullptr);
    play.put(*play.player(), {400, 738});
    play.run(1.0f);
    EXPECT_LT(play.sceneStart("bastardsparty"), 0.0f);
}

// --- grass-2-17 and grass-2-21 ---

// Brains hover in place until a soldier comes within 600: the one over the lake
// beyond that reach of the start waits.
TEST(Grass217, TheBrainsWaitForTheSquadToComeNear) {
    LevelPlay play(17);
    const Vec2 start = play.positionOf(532);
    play.run(1.5f);
    EXPECT_LT(length(play.positionOf(532) - start), 1.0f);
    ASSERT_NE(play.player(), nullptr);
    play.put(*play.player(), start + Vec2{-450, -100});
    play.run(1.5f);
    EXPECT_GT(length(play.positionOf(532) - start), 5.0f);
}

// Bullets cannot harm the saucer; a blast can, and its hum stops with it.
TEST(Grass221, TheSaucerFallsOnlyToABlastAndItsHumStops) {
    SoundTestBus sounds;
    LevelPlay play(21);
    const Vec2 saucer = play.positionOf(575);
    play.put(*play.player(), saucer + Vec2{0, 150});
    play.world.controller.aimAt(saucer);
    play.world.controller.startFiring();
    play.run(2.0f);
    play.world.controller.stopFiring();
    EXPECT_EQ(play.healthOf(575), 1.0f);
    const auto* hum = play.placed<AmbientSound>(583);
    ASSERT_NE(hum, nullptr);
    EXPECT_EQ(sounds.playing(hum->voice), 1110);
    play.blastAt(saucer);
    EXPECT_TRUE(play.runUntil(2.0f, [&] { return !play.placed(575); }));
    EXPECT_TRUE(play.runUntil(2.0f, [&] { return !play.placed(583); }));
}
