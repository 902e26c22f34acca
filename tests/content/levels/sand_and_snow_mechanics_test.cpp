// The sand and snow levels and the opening grass level played through their worlds:
// the mechanics their scripts set going happen: waves held back by a clock or an
// area, a mine field that goes up at once, a robot factory, pads, a car, a laser
// beam, calm sheep, a mine detector, a storm, an air strike and falling snow.
#include "game/actors/explosions/air_strike.h"
#include "game/actors/level_objects/bulb.h"
#include "game/actors/level_objects/pickup.h"
#include "game/actors/level_objects/sheep.h"
#include "game/actors/level_objects/weather.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/vehicles/vehicle.h"
#include "game/world/core/health.h"
#include "game/world/levels/trigger.h"
#include "tests/support/actors/level_play.h"
#include "tests/support/world/sprite_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace {

// A level whose brains come only once the squad has walked into an area; where a
// pad stands in the area, the squad comes in by its partner pad, as a pad at once
// sends away whoever steps on it.
struct HeldWave {
    std::uint32_t level;
    std::uint32_t area;
    std::uint32_t padIn = 0;
};

const HeldWave heldWaves[] = {{0, 257}, {41, 339, 290}, {45, 364}, {46, 301, 232}, {48, 306}};

class HeldWaveOf : public testing::TestWithParam<HeldWave> {};

}  // namespace

TEST_P(HeldWaveOf, TheBrainsComeOnlyOnceTheSquadWalksIntoTheArea) {
    LevelPlay play(GetParam().level);
    // The squad holds its own against what else comes meanwhile.
    std::size_t brains = 0;
    play.runUntil(25.0f, [&] {
        brains = std::max(brains, play.living(ActorKind::Brain));
        play.shootEnemies();
        return false;
    });
    EXPECT_EQ(brains, 0);
    ASSERT_GT(play.living(ActorKind::Soldier), 0);
    if (GetParam().padIn != 0) {
        play.put(play.placed(GetParam().padIn)->body()->position());
        play.run(0.5f);
    } else {
        play.enter(GetParam().area);
    }
    EXPECT_TRUE(play.runUntil(30.0f, [&] { return play.living(ActorKind::Brain) > 0; }));
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, HeldWaveOf, testing::ValuesIn(heldWaves),
                         [](const auto& info) { return levelKey(info.param.level); });

// --- sand-boom-boom ---

TEST(BoomBoom, OneMineSetsOffTheWholeField) {
    LevelPlay play(41);
    ASSERT_EQ(play.living(ActorKind::Mine), 8);
    play.hit(*play.placed(238));
    EXPECT_TRUE(play.runUntil(5.0f, [&] { return play.living(ActorKind::Mine) == 0; }));
}

TEST(BoomBoom, TheRobotFactoryKeepsTwoRobotsGoing) {
    LevelPlay play(41);
    play.run(1.0f);
    play.shootEnemies();
    play.run(1.0f);
    ASSERT_EQ(play.living(ActorKind::Robot), 0);
    ASSERT_TRUE(play.runUntil(15.0f, [&] { return play.living(ActorKind::Robot) > 0; }));
    std::size_t most = 0;
    play.runUntil(60.0f, [&] {
        most = std::max(most, play.living(ActorKind::Robot));
        return false;
    });
    EXPECT_EQ(most, 2);
}

// --- sand-dead-road ---

TEST(DeadRoad, FiveBrainsComeAtOnceAndFiveMoreEightSecondsLater) {
    LevelPlay play(42);
    play.run(0.6f);
    EXPECT_EQ(play.living(ActorKind::Brain), 5);
    play.run(7.0f);
    EXPECT_EQ(play.living(ActorKind::Brain), 5);
    EXPECT_TRUE(play.runUntil(3.0f, [&] { return play.living(ActorKind::Brain) > 5; }));
}

TEST(DeadRoad, APadSendsTheSoldierToItsPartnerAcrossTheWorld) {
    LevelPlay play(42);
    play.run(3.0f);
    const Vec2 pad = play.placed(288)->body()->position();
    const Vec2 partner = play.placed(239)->body()->position();
    play.put(pad);
    auto* soldier = dynamic_cast<Soldier*>(play.world.controller.controlled);
    ASSERT_NE(soldier, nullptr);
    EXPECT_TRUE(play.runUntil(2.0f, [&] { return length(soldier->body()->position() - partner) < 100.0f; }));
}

// --- sand-desert-skies ---

// The first turret's beam, the second's beam to its own partner and the second's
// beam back to the first.
TEST(DesertSkies, EachBeamBurnsTheSoldierWhoCrossesIt) {
    const std::pair<std::uint32_t, std::uint32_t> beams[] = {{295, 296}, {316, 317}, {316, 295}};
    for (const auto& [from, to] : beams) {
        LevelPlay play(43);
        play.run(2.0f);
        Controllable& unit = *play.world.controller.controlled;
        play.put((play.positionOf(from) + play.positionOf(to)) * 0.5f);
        EXPECT_TRUE(play.runUntil(0.5f, [&] { return unit.health()->value() <= 0.0f; }))
            << "beam " << from << " -> " << to;
    }
}

// The car sets off once the whole squad is in; it stands far from the start, so
// the squad is brought beside it first.
TEST(DesertSkies, TheSquadTakesTheCarAndDrivesIt) {
    LevelPlay play(43);
    play.run(2.0f);
    auto* car = play.placed<Vehicle>(258);
    ASSERT_NE(car, nullptr);
    play.placeSquad(car->position() + Vec2{0.0f, 60.0f});
    ASSERT_TRUE(play.board(*car));
    ASSERT_TRUE(play.runUntil(3.0f, [&] { return car->state == VehicleState::Driving; }));
    const Vec2 start = car->position();
    play.world.controller.moveTo(start + Vec2{-300.0f, 0.0f});
    play.run(3.0f);
    EXPECT_GT(length(car->position() - start), 200.0f);
}

// Each generator brings its brains in at its own spawn mark: the eastern one from
// the first step, the western one only after its 30 s wait. The brains are shot
// as they come, so that neither generator's limit holds it back.
TEST(DesertSkies, TheWesternGeneratorWaitsThirtySecondsWhileTheEasternSendsAtOnce) {
    LevelPlay play(43);
    const Vec2 west = play.positionOf(270), east = play.positionOf(272);
    float firstWest = -1.0f, firstEast = -1.0f;
    play.runUntil(40.0f, [&] {
        for (Actor* brain : play.all(ActorKind::Brain)) {
            if (brain->health()->value() <= 0.0f) continue;
            const Vec2 at = brain->body()->position();
            if (firstWest < 0.0f && length(at - west) < 40.0f) firstWest = play.world.time;
            if (firstEast < 0.0f && length(at - east) < 40.0f) firstEast = play.world.time;
            play.hit(*brain);
        }
        return false;
    });
    EXPECT_GE(firstEast, 0.0f);
    EXPECT_LE(firstEast, play.steps(1)) << "the eastern generator sends from the start";
    EXPECT_GT(firstWest, 30.0f);
    EXPECT_LE(firstWest, 30.0f + play.steps(3));
}

// --- sand-it's-tricky ---

TEST(ItsTricky, ThePadFromTheStartLeadsOneWay) {
    LevelPlay play(44);
    play.run(2.0f);
    Controllable& unit = *play.world.controller.controlled;
    const Vec2 far = play.placed(274)->body()->position();
    play.put(play.placed(368)->body()->position());
    ASSERT_TRUE(play.runUntil(1.0f, [&] { return length(unit.body()->position() - far) < 100.0f; }));
    play.run(3.0f);
    play.put(far);
    play.run(1.5f);
    EXPECT_EQ(unit.body()->position(), far) << "the far pad names no partner";
}

// --- sand-triple-trouble ---

TEST(TripleTrouble, TheSquadTakesTheCarAndDrivesIt) {
    LevelPlay play(45);
    play.run(2.0f);
    auto* car = dynamic_cast<Vehicle*>(play.placed(239));
    ASSERT_NE(car, nullptr);
    play.put(car->body()->position() + Vec2{0.0f, 40.0f});
    play.world.controller.controlled->enterVehicle();
    ASSERT_TRUE(play.runUntil(3.0f, [&] { return play.world.controller.controlled == car; }));
    const Vec2 start = car->body()->position();
    play.world.controller.moveTo(start + Vec2{300.0f, 0.0f});
    play.run(3.0f);
    EXPECT_GT(length(car->body()->position() - start), 200.0f);
}

// --- snow-against-robots ---

TEST(AgainstRobots, TheBeamAcrossTheSouthKillsASoldier) {
    LevelPlay play(48);
    play.run(2.0f);
    Controllable& unit = *play.world.controller.controlled;
    play.put({300.0f, 611.0f});  // between the turrets 284 and 237
    EXPECT_TRUE(play.runUntil(0.5f, [&] { return unit.health()->value() <= 0.0f; }));
}

// --- snow-found-my-rosebud ---

TEST(FoundMyRosebud, TheBrainsWaitThirtySecondsThenComeOneByOneUpToTen) {
    LevelPlay play(49);
    play.run(29.9f);
    EXPECT_EQ(play.living(ActorKind::Brain), 0);
    ASSERT_TRUE(play.runUntil(5.0f, [&] { return play.living(ActorKind::Brain) > 0; }));
    std::size_t most = 0;
    play.runUntil(60.0f, [&] {
        most = std::max(most, play.living(ActorKind::Brain));
        return false;
    });
    EXPECT_EQ(most, 10);
}

// --- snow-gunz-yo ---

TEST(GunzYo, ItsSheepNeverTakeFright) {
    LevelPlay play(50);
    play.run(1.0f);
    auto* sheep = dynamic_cast<Sheep*>(play.placed(322));
    play.blastAt(sheep->body()->position() + Vec2{160.0f, 0.0f});
    play.run(1.0f);
    EXPECT_EQ(sheep->state(), SheepState::FollowingMarks);
}

// --- grass-one-more-mission ---

TEST(OneMoreMission, TheStormBreaksElevenSecondsAfterTheOpening) {
    LevelPlay play(52);
    const auto claps = [&] {
        return std::count_if(play.world.actors.begin(), play.world.actors.end(),
                             [](const std::unique_ptr<Actor>& a) { return a->kind() == ActorKind::ThunderClap; });
    };
    bool early = false;
    play.runUntil(13.0f, [&] {
        early = early || claps() > 0;
        return false;
    });
    EXPECT_FALSE(early) << "thunder before the storm";
    EXPECT_TRUE(play.runUntil(120.0f, [&] { return claps() > 0; }));
}

TEST(OneMoreMission, TheDetectorShowsTheMinesRoundTheStart) {
    LevelPlay play(52);
    play.run(1.0f);
    auto& soldier = *dynamic_cast<Soldier*>(play.world.controller.controlled);
    EXPECT_FALSE(soldier.mineDetector.current.empty());
    play.put({1500.0f, 1900.0f});
    play.run(1.0f);
    EXPECT_TRUE(soldier.mineDetector.current.empty());
}

// --- grass-sure-shot ---

// The generator's first pass brings two brains and three aliens beside the placed
// ones; its limits, read after the spawns, then hold it while they live.
TEST(SureShot, TheFirstWaveJoinsThePlacedEnemiesAndNoMoreCome) {
    LevelPlay play(53);
    std::size_t brains = 0, aliens = 0;
    play.runUntil(40.0f, [&] {
        brains = std::max(brains, play.living(ActorKind::Brain));
        aliens = std::max(aliens, play.living(ActorKind::Alien));
        return false;
    });
    EXPECT_EQ(brains, 1 + 2);
    EXPECT_EQ(aliens, 2 + 3);
}

// --- snow-accept-my-sacrifice ---

// The strike waits for the three lamps and for the south-east corner, where the
// parked car already stands: it comes 3 s after the third lamp.
TEST(AcceptMySacrifice, ThreeLampsCallTheStrikeThatTakesTheSaucers) {
    LevelPlay play(47);
    play.run(3.0f);
    auto& strike = *dynamic_cast<AirStrike*>(play.placed(274));
    const std::pair<std::uint32_t, std::uint32_t> lamps[] = {{280, 211}, {281, 212}, {282, 214}};
    float lastLamp = 0.0f;
    for (const auto& [area, bulb] : lamps) {
        EXPECT_FALSE(dynamic_cast<Bulb*>(play.placed(bulb))->lit()) << "bulb " << bulb;
        EXPECT_EQ(strike.startTime(), 0.0f);
        lastLamp = play.world.time;
        play.enter(area);
        EXPECT_TRUE(dynamic_cast<Bulb*>(play.placed(bulb))->lit()) << "bulb " << bulb;
    }
    EXPECT_GE(play.sceneStart("gosoutheast"), 0.0f);
    EXPECT_TRUE(dynamic_cast<Pickup*>(play.placed(267))->active) << "the rank badge shows";
    ASSERT_TRUE(play.runUntil(5.0f, [&] { return strike.startTime() > 0.0f; }));
    EXPECT_GT(strike.startTime() - lastLamp, 3.0f);
    EXPECT_LE(strike.startTime() - lastLamp, 3.0f + play.steps(3));
    EXPECT_TRUE(play.runUntil(30.0f, [&] {
        return play.living(ActorKind::Saucer) == 0 && play.living(ActorKind::EnemyGenerator) == 0;
    })) << "the bombs take every saucer and its generator";
    ASSERT_TRUE(play.runUntil(20.0f, [&] {
        play.shootEnemies();
        return play.ended();
    }));
    EXPECT_EQ(play.world.state, LevelState::Completed);
}

// --- snow-if-i-should-fall-behind ---

TEST(IfIShouldFallBehind, AnyOneTurretOfTheFieldFreesTheComrade) {
    for (const std::uint32_t turret : {333u, 199u, 200u, 201u}) {
        LevelPlay play(51);
        play.run(2.0f);
        play.hit(*play.placed(turret));
        ASSERT_TRUE(play.runUntil(30.0f,
                                         [&] {
                                             play.shootEnemies();
                                             return play.ended();
                                         }))
            << "turret " << turret;
        EXPECT_EQ(play.world.state, LevelState::Completed) << "turret " << turret;
    }
}

TEST(IfIShouldFallBehind, WithTheFieldWholeKillingEveryEnemyIsNotEnough) {
    LevelPlay play(51);
    EXPECT_FALSE(play.runUntil(30.0f, [&] {
        play.shootEnemies();
        return play.ended();
    }));
}

// --- snow ---

namespace {

struct SnowLevel {
    std::uint32_t level;
    std::uint32_t snow;  // the placed weather object
};

const SnowLevel snowLevels[] = {{0, 259}, {49, 196}, {50, 334}};

class SnowOf : public testing::TestWithParam<SnowLevel> {};

// The flakes' heights as drawn, taken back to the ground under a moving camera.
std::vector<float> flakeHeights(LevelPlay& play, WeatherEffect& snow) {
    SpriteRecorder recorder;
    snow.draw(recorder.set);
    std::vector<float> heights;
    for (const Sprite& flake : recorder.sprites()) heights.push_back(flake.transform.ty + play.world.cameraPosition.y);
    return heights;
}

}  // namespace

TEST_P(SnowOf, FallsOverTheLevel) {
    LevelPlay play(GetParam().level);
    play.run(3.0f);
    auto* snow = play.placed<WeatherEffect>(GetParam().snow);
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->weather, WeatherEffect::Snow);
    EXPECT_EQ(play.count(ActorKind::WeatherEffect), 1);
    const std::vector<float> before = flakeHeights(play, *snow);
    ASSERT_EQ(before.size(), snow->particleCount);
    play.run(0.5f);
    const std::vector<float> after = flakeHeights(play, *snow);
    ASSERT_EQ(after.size(), before.size());
    // A flake that passes the bottom of the view comes in again at the top.
    std::size_t falling = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (after[i] > before[i]) ++falling;
    EXPECT_GE(falling, before.size() - 2);
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, SnowOf, testing::ValuesIn(snowLevels),
                         [](const auto& info) { return levelKey(info.param.level); });
