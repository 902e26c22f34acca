// What the numbered grass levels do besides their win and loss, each seen in a
// headless run of the level: the waves of the enemy generators and what holds them
// back, the barrels that bring saucers down, the rivers and the things afloat on
// them, the teleports, the weather, the tank and the car, and the sheep.
#include "game/actors/enemies/enemy_generator.h"
#include "game/actors/enemies/saucer.h"
#include "game/actors/level_objects/ambient_sound.h"
#include "game/actors/level_objects/sheep.h"
#include "game/actors/level_objects/teleport.h"
#include "game/actors/level_objects/weather.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/vehicles/car.h"
#include "game/actors/vehicles/floating_object.h"
#include "game/actors/vehicles/raft.h"
#include "game/actors/vehicles/river.h"
#include "game/actors/vehicles/tank.h"
#include "tests/support/actors/level_play.h"
#include "tests/support/world/sound_test_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_set>

namespace {

// What opens a generator's first wave besides the clock.
enum class Gate {
    None,
    RobotDies,       // a trigger on the robot's energy
    SquadInArea,     // a trigger area the squad walks into
    PlacedKindGone,  // a limit that the enemies placed at the start already meet
};

struct WaveCase {
    std::uint32_t level;
    std::uint32_t saucer;  // the generator's host
    ActorKind kind;
    float opens;     // seconds from the start, or from the gate, to the first enemy
    int wave;        // enemies in the first wave
    float interval;  // seconds between them
    Gate gate = Gate::None;
    float gateLag = 0.0f;  // how late after the gate the generator may notice it
    std::uint32_t robot = 0;
    Vec2 area{};
};

const WaveCase waveCases[] = {
    {1, 491, ActorKind::Alien, 0, 3, 2},
    {2, 404, ActorKind::Brain, 0, 4, 2},
    {3, 430, ActorKind::Alien, 10, 10, 3},
    {4, 469, ActorKind::Brain, 0, 10, 2},
    // The first of its two robots to die lets it go.
    {5, 459, ActorKind::Brain, 0, 10, 2, Gate::RobotDies, 0.5f, 466},
    // Nine placed brains hold all three generators at their limit of five; the limit
    // looks again every 4 s, and a dying brain stays in the world until it is gone.
    {8, 396, ActorKind::Brain, 5, 5, 9, Gate::PlacedKindGone, 6.0f},
    {10, 445, ActorKind::Brain, 0, 15, 2},
    {11, 457, ActorKind::Alien, 5, 4, 4},
    {11, 476, ActorKind::Brain, 20, 10, 2},
    {12, 511, ActorKind::Brain, 5, 10, 4},
    // Both wait for the squad at the opening of the pen.
    {14, 470, ActorKind::Brain, 0, 10, 4, Gate::SquadInArea, 0.5f, 0, {932, 1142}},
    {14, 469, ActorKind::Brain, 30, 12, 4, Gate::SquadInArea, 0.5f, 0, {932, 1142}},
    {15, 413, ActorKind::Brain, 0, 10, 3},
};

std::string waveName(const testing::TestParamInfo<WaveCase>& info) {
    return levelKey(info.param.level) + "_saucer_" + std::to_string(info.param.saucer);
}

EnemyGenerator* generatorOn(const LevelPlay& play, std::uint32_t saucerId) {
    const Saucer* saucer = play.placed<Saucer>(saucerId);
    for (auto* generator : play.all<EnemyGenerator>(ActorKind::EnemyGenerator))
        if (saucer && generator->host() == saucer) return generator;
    return nullptr;
}

// Steps the level for that long and gives the world times at which enemies of the
// kind came into the world at the point; `afterStep`, when given, acts after each step.
std::vector<float> arrivals(LevelPlay& play, ActorKind kind, Vec2 at, float seconds,
                            const std::function<void()>& afterStep = {}) {
    std::vector<float> times;
    const float end = play.world.time + seconds;
    while (play.world.time < end) {
        // All of these live through the step, so no newcomer can take their address.
        const std::vector<Actor*> before = play.all(kind);
        const std::unordered_set<Actor*> known(before.begin(), before.end());
        play.step();
        for (Actor* enemy : play.all(kind))
            if (!known.contains(enemy) && length(enemy->body()->position() - at) < 16.0f)
                times.push_back(play.world.time);
        if (afterStep) afterStep();
    }
    return times;
}

void openGate(LevelPlay& play, const WaveCase& wave) {
    switch (wave.gate) {
    case Gate::None: break;
    case Gate::RobotDies: play.hit(*play.placed(wave.robot)); break;
    case Gate::SquadInArea: play.placeSquad(wave.area); break;
    case Gate::PlacedKindGone:
        for (Actor* enemy : play.all(wave.kind)) play.hit(*enemy);
        break;
    }
}

class GeneratorWave : public testing::TestWithParam<WaveCase> {};

}  // namespace

// The first wave comes at the generator's spawn point, its enemies at the interval;
// a generator behind a gate sends nothing until the gate opens.
TEST_P(GeneratorWave, ComesOnItsClockOnceItsGateIsOpen) {
    const WaveCase& wave = GetParam();
    LevelPlay play(wave.level);
    const EnemyGenerator* generator = generatorOn(play, wave.saucer);
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(generator->spawnMark(), nullptr);
    const Vec2 at = generator->spawnMark()->body()->position();
    const float step = play.world.stepDuration();

    if (wave.gate != Gate::None) {
        EXPECT_TRUE(arrivals(play, wave.kind, at, 20.0f).empty()) << "the gate holds it";
        openGate(play, wave);
    }
    const float opened = play.world.time;
    const float last = wave.opens + wave.gateLag + float(wave.wave - 1) * wave.interval;
    const std::vector<float> times = arrivals(play, wave.kind, at, last + 1.0f);
    ASSERT_EQ(times.size(), std::size_t(wave.wave));
    EXPECT_GE(times.front() - opened, wave.opens);
    EXPECT_LE(times.front() - opened, wave.opens + wave.gateLag + 2.0f * step);
    for (std::size_t k = 1; k < times.size(); ++k)
        EXPECT_NEAR(times[k] - times[k - 1], wave.interval, 1.5f * step) << k;
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, GeneratorWave, testing::ValuesIn(waveCases), waveName);

// Grass-2-14's south generator goes back to waiting for someone at the pen's opening
// after each wave, however few of its Brains are left.
TEST(NumberedGrassLevels, EachWaveOfThePenGeneratorWaitsForTheSquadAtTheOpening) {
    constexpr Vec2 opening{932, 1142}, westOfIt{720, 1120};
    LevelPlay play(14);
    play.run(0.5f);
    const EnemyGenerator* generator = generatorOn(play, 470);
    ASSERT_NE(generator, nullptr);
    const Vec2 at = generator->spawnMark()->body()->position();
    const auto killBrains = [&] {
        for (Actor* brain : play.all(ActorKind::Brain))
            if (brain->health()->value() > 0.0f) play.hit(*brain);
    };

    play.placeSquad(opening);
    const std::size_t first = arrivals(play, ActorKind::Brain, at, 1.0f, killBrains).size();
    play.placeSquad(westOfIt);
    EXPECT_EQ(first + arrivals(play, ActorKind::Brain, at, 40.0f, killBrains).size(), 10u) << "the wave goes on";
    EXPECT_TRUE(arrivals(play, ActorKind::Brain, at, 40.0f, killBrains).empty()) << "nobody at the opening";
    play.placeSquad(opening);
    EXPECT_FALSE(arrivals(play, ActorKind::Brain, at, 5.0f, killBrains).empty());
}

// Grass-2-05's generator sends one wave of ten Brains from its first program, then
// goes over to its second, which sends five at a time for good.
TEST(NumberedGrassLevels, TheIslandGeneratorGoesOverToSmallerWaves) {
    LevelPlay play(5);
    play.run(0.5f);
    const EnemyGenerator* generator = generatorOn(play, 459);
    ASSERT_NE(generator, nullptr);
    const Vec2 at = generator->spawnMark()->body()->position();
    const auto killEnemies = [&] { play.shootEnemies(); };

    play.hit(*play.placed(465));
    const std::vector<float> times = arrivals(play, ActorKind::Brain, at, 100.0f, killEnemies);
    // Waves are the runs of Brains 2 s apart.
    std::vector<int> waves{1};
    for (std::size_t k = 1; k < times.size(); ++k) {
        if (times[k] - times[k - 1] > 3.0f) waves.push_back(0);
        ++waves.back();
    }
    ASSERT_GE(waves.size(), 3u);
    EXPECT_EQ(waves[0], 10);
    EXPECT_EQ(waves[1], 5);
    EXPECT_EQ(waves[2], 5);
    EXPECT_EQ(generator->currentProgram(), 1);
}

// Grass-2-08's hum of two of its saucers plays from the start and stops, leaving
// the level, with the saucer it is on; the other goes on.
TEST(NumberedGrassLevels, ASaucersHumStopsWithTheSaucer) {
    LevelPlay play(8);
    // A sound has no body: it is known by the point it was placed at.
    const auto hum = [&](std::uint32_t id) -> AmbientSound* {
        for (auto* sound : play.all<AmbientSound>(ActorKind::AmbientSound))
            if (sound->position == play.levelObject(id)->position()) return sound;
        return nullptr;
    };
    // A bus whose bank holds the level's sounds, four of them in all.
    std::array<SoundId, 4> ids{};
    std::size_t count = 0;
    for (const auto* sound : play.all<AmbientSound>(ActorKind::AmbientSound)) ids[count++] = SoundId(sound->sound);
    ASSERT_EQ(count, 4u);
    std::sort(ids.begin(), ids.end());
    const SoundTestBus sounds(ids);
    play.step();
    ASSERT_NE(hum(452), nullptr);
    ASSERT_NE(hum(453), nullptr);
    EXPECT_TRUE(SoundLayer::isPlaying(hum(452)->voice));
    EXPECT_TRUE(SoundLayer::isPlaying(hum(453)->voice));

    const VoiceHandle voice = hum(452)->voice;
    play.blastAt(play.placed<Saucer>(396)->body()->position());
    ASSERT_TRUE(play.runUntil(2.0f, [&] { return hum(452) == nullptr; }));
    EXPECT_FALSE(sounds.bus.isVoiceActive(voice));
    ASSERT_NE(hum(453), nullptr);
    EXPECT_TRUE(SoundLayer::isPlaying(hum(453)->voice));
}

namespace {

struct BarrelCase {
    std::uint32_t level;
    std::uint32_t barrel;
    std::uint32_t saucer;
};

// The levels without grenades at the saucer: any one of these barrels, shot until it
// bursts, brings its saucer down.
const BarrelCase barrelCases[] = {{2, 405, 404},  {2, 406, 404},  {2, 407, 404}, {3, 434, 430},
                                  {3, 435, 430},  {12, 508, 511}, {12, 509, 511}};

std::string barrelName(const testing::TestParamInfo<BarrelCase>& info) {
    return levelKey(info.param.level) + "_barrel_" + std::to_string(info.param.barrel);
}

class SaucerBarrel : public testing::TestWithParam<BarrelCase> {};

}  // namespace

TEST_P(SaucerBarrel, BurstingTakesTheSaucerAndItsGenerator) {
    const BarrelCase& expected = GetParam();
    LevelPlay play(expected.level);
    play.run(0.5f);
    ASSERT_NE(generatorOn(play, expected.saucer), nullptr);
    Actor* barrel = play.placed<Actor>(expected.barrel);
    ASSERT_NE(barrel, nullptr);
    play.hit(*barrel);
    EXPECT_TRUE(play.runUntil(2.0f, [&] { return play.placed<Saucer>(expected.saucer) == nullptr; }));
    play.step();
    EXPECT_TRUE(play.all(ActorKind::EnemyGenerator).empty());
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, SaucerBarrel, testing::ValuesIn(barrelCases), barrelName);

namespace {

struct TeleportCase {
    std::uint32_t from;
    std::uint32_t to;
};

// Grass-2-13's three pairs of pads, each way.
const TeleportCase teleportCases[] = {{556, 557}, {557, 556}, {583, 584}, {584, 583}, {555, 549}, {549, 555}};

std::string teleportName(const testing::TestParamInfo<TeleportCase>& info) {
    return "Pad" + std::to_string(info.param.from) + "To" + std::to_string(info.param.to);
}

class LevelTeleport : public testing::TestWithParam<TeleportCase> {};

}  // namespace

TEST_P(LevelTeleport, SendsThePlayersSoldierToItsPartnerAndNotStraightBack) {
    LevelPlay play(13);
    const Teleport* from = play.placed<Teleport>(GetParam().from);
    const Teleport* to = play.placed<Teleport>(GetParam().to);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    ASSERT_EQ(from->partner, to);
    play.run(1.0f);
    Soldier* soldier = play.player();
    play.put(*soldier, from->body_.position());
    const auto near = [&](const Teleport* pad) {
        return length(soldier->body()->position() - pad->body_.position()) < 80.0f;
    };
    ASSERT_TRUE(play.runUntil(1.0f, [&] { return near(to); }));
    play.run(2.0f);
    EXPECT_TRUE(near(to)) << "it stays at the pad it came to";
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, LevelTeleport, testing::ValuesIn(teleportCases), teleportName);

namespace {

struct WeatherCase {
    std::uint32_t level;
    std::uint32_t cloud;
    Vec2 wind;
    bool storm;  // a thunderstorm and rain
};

const WeatherCase weatherCases[] = {
    {2, 495, {15, 0}, false}, {3, 450, {-10, 0}, false}, {5, 511, {2, -12}, false},
    {10, 431, {25, 0}, true}, {14, 467, {8, 0}, false},  {15, 478, {40, 0}, true},
};

std::string weatherName(const testing::TestParamInfo<WeatherCase>& info) {
    return levelKey(info.param.level);
}

class LevelWeather : public testing::TestWithParam<WeatherCase> {};

}  // namespace

// Clouds drift with the level's wind; a stormy level rains all the time and its
// thunderstorm, which no trigger holds, claps now and then.
TEST_P(LevelWeather, CloudsDriftWithTheWindAndStormsClap) {
    const WeatherCase& weather = GetParam();
    LevelPlay play(weather.level);
    const Cloud* cloud = play.placed<Cloud>(weather.cloud);
    ASSERT_NE(cloud, nullptr);
    const Vec2 start = cloud->body_.position();
    const float started = play.world.time;
    play.run(4.0f);
    const Vec2 drift = cloud->body_.position() - start;
    const float elapsed = play.world.time - started;
    EXPECT_NEAR(drift.x, weather.wind.x * elapsed, 0.1f);
    EXPECT_NEAR(drift.y, weather.wind.y * elapsed, 0.1f);

    // Once it and its shadow are past the level's edge, it comes back in at the far side.
    const auto crossingTime = [](float size, float margin, float wind) {
        return wind == 0.0f ? 1e9f : (size + 2.0f * margin) / std::abs(wind);
    };
    const float crossing = std::min(crossingTime(play.level.worldWidth, cloud->wrapMargin.x, weather.wind.x),
                                    crossingTime(play.level.worldHeight, cloud->wrapMargin.y, weather.wind.y));
    Vec2 before = cloud->body_.position();
    EXPECT_TRUE(play.runUntil(crossing + 1.0f, [&] {
        const Vec2 step = cloud->body_.position() - before;
        before = cloud->body_.position();
        return dot(step, weather.wind) < 0.0f;
    })) << "it wraps round";

    EXPECT_EQ(play.all(ActorKind::WeatherEffect).size(), weather.storm ? 1u : 0u);
    EXPECT_EQ(play.runUntil(60.0f, [&] { return !play.all(ActorKind::ThunderClap).empty(); }), weather.storm);
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, LevelWeather, testing::ValuesIn(weatherCases), weatherName);

namespace {

enum class Drift {
    ComesBackAtTheStart,  // a looping thing that reached its river's end area
    RestsPastTheEdge,     // a river without an end area carries it off the level
    Circles,              // a river closed on itself around an island
    StaysPut,             // out of every current
};

struct FlotsamCase {
    std::uint32_t level;
    std::uint32_t flotsam;
    Drift drift;
};

const FlotsamCase flotsamCases[] = {
    {1, 416, Drift::ComesBackAtTheStart}, {2, 541, Drift::ComesBackAtTheStart}, {2, 522, Drift::StaysPut},
    {5, 446, Drift::Circles},             {11, 452, Drift::RestsPastTheEdge},   {11, 433, Drift::StaysPut},
};

std::string flotsamName(const testing::TestParamInfo<FlotsamCase>& info) {
    return levelKey(info.param.level) + "_flotsam_" + std::to_string(info.param.flotsam);
}

// The angle of the point around the centre, in radians, unwrapped against the last one.
float unwrappedAngle(Vec2 p, Vec2 centre, float last) {
    float angle = std::atan2(p.y - centre.y, p.x - centre.x);
    while (angle - last > 3.14159265f) angle -= 2.0f * 3.14159265f;
    while (angle - last < -3.14159265f) angle += 2.0f * 3.14159265f;
    return angle;
}

class LevelFlotsam : public testing::TestWithParam<FlotsamCase> {};

}  // namespace

TEST_P(LevelFlotsam, DriftsAsItsRiverRuns) {
    const FlotsamCase& expected = GetParam();
    LevelPlay play(expected.level);
    const FloatingObject* flotsam = play.placed<FloatingObject>(expected.flotsam);
    ASSERT_NE(flotsam, nullptr);
    const auto at = [&] { return flotsam->body_.position(); };
    const Vec2 start = at();

    switch (expected.drift) {
    case Drift::ComesBackAtTheStart: {
        const River* river = play.all<River>(ActorKind::River).front();
        ASSERT_NE(river->startArea, nullptr);
        Vec2 before = at();
        ASSERT_TRUE(play.runUntil(60.0f, [&] {
            const bool jumped = length(at() - before) > 200.0f;
            before = at();
            return jumped;
        }));
        EXPECT_TRUE(river->startArea->body_.containsPoint(at())) << at().x << ", " << at().y;
        // The others go round as well, again and again where they land in the current;
        // a piece that lands in a corner of the area out of its reach rests there.
        const auto pieces = play.all<FloatingObject>(ActorKind::FloatingObject);
        std::vector<Vec2> last;
        std::vector<int> loops(pieces.size(), 0);
        for (const FloatingObject* piece : pieces) last.push_back(piece->body_.position());
        play.runUntil(200.0f, [&] {
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                if (length(pieces[k]->body_.position() - last[k]) > 200.0f) ++loops[k];
                last[k] = pieces[k]->body_.position();
            }
            return false;
        });
        EXPECT_GE(*std::max_element(loops.begin(), loops.end()), 2);
        break;
    }
    case Drift::RestsPastTheEdge: {
        // The current fades out 100 units beyond the river's last mark.
        play.step();
        const River* river = play.all<River>(ActorKind::River).front();
        ASSERT_FALSE(river->segments.empty());
        const float fadesAt = river->segments.back().second->body()->position().x + 100.0f;
        ASSERT_TRUE(play.runUntil(90.0f, [&] { return at().x > play.level.worldWidth; }));
        EXPECT_FALSE(play.runUntil(60.0f, [&] { return at().x >= fadesAt; }));
        EXPECT_GT(at().x, fadesAt - 10.0f) << "it came to rest just short of where the current ends";
        EXPECT_EQ(play.placed<FloatingObject>(expected.flotsam), flotsam) << "it stays in the world";
        break;
    }
    case Drift::Circles: {
        Vec2 centre{};
        const auto all = play.all<FloatingObject>(ActorKind::FloatingObject);
        for (const FloatingObject* each : all) centre = centre + each->body_.position() * (1.0f / float(all.size()));
        const float first = unwrappedAngle(start, centre, 0.0f);
        float angle = first;
        EXPECT_TRUE(play.runUntil(120.0f, [&] {
            angle = unwrappedAngle(at(), centre, angle);
            return std::abs(angle - first) > 2.0f * 3.14159265f;
        })) << "once around the island";
        EXPECT_EQ(play.all(ActorKind::FloatingObject).size(), all.size()) << "none left the ring";
        break;
    }
    case Drift::StaysPut:
        play.run(30.0f);
        EXPECT_LT(length(at() - start), 1.0f);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, LevelFlotsam, testing::ValuesIn(flotsamCases), flotsamName);

namespace {

struct RaftCase {
    std::uint32_t level;
    std::uint32_t raft;
};

// Each lies out of every current: by a bank, at a bend or on the open lake.
const RaftCase raftCases[] = {{1, 568}, {3, 429}, {4, 464}, {5, 402}, {11, 515}, {12, 505}};

std::string raftName(const testing::TestParamInfo<RaftCase>& info) { return levelKey(info.param.level); }

class LevelRaft : public testing::TestWithParam<RaftCase> {};

// The squad aboard the raft, the player's soldier firing at the point for that long.
void fireFromRaft(LevelPlay& play, Vec2 aim, float seconds) {
    play.world.controller.aimAt(aim);
    play.world.controller.startFiring();
    play.run(seconds);
    play.world.controller.stopFiring();
}

}  // namespace

TEST_P(LevelRaft, WaitsUntilSoldiersAboardPushItByFiring) {
    LevelPlay play(GetParam().level);
    const Raft* raft = play.placed<Raft>(GetParam().raft);
    ASSERT_NE(raft, nullptr);
    const Vec2 start = raft->body_.position();
    play.run(10.0f);
    EXPECT_LT(length(raft->body_.position() - start), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, LevelRaft, testing::ValuesIn(raftCases), raftName);

// Grass-2-04 starts the squad on a raft in open water: fire moves it away from the
// aim, never faster than its top speed, and it carries the squad along.
TEST(NumberedGrassLevels, TheOpeningRaftMovesOnlyByItsPassengersFire) {
    LevelPlay play(4);
    const Raft* raft = play.placed<Raft>(464);
    ASSERT_NE(raft, nullptr);
    play.run(3.0f);
    EXPECT_EQ(raft->passengers.size(), play.squad().size()) << "all four stand on it";
    const Vec2 start = raft->body_.position();
    const Vec2 soldierStart = play.player()->body()->position();

    Vec2 last = start;
    float fastest = 0.0f;
    play.world.controller.aimAt(start + Vec2{0, -300});
    play.world.controller.startFiring();
    play.runUntil(2.0f, [&] {
        fastest = std::max(fastest, length(raft->body_.position() - last) / play.world.stepDuration());
        last = raft->body_.position();
        return false;
    });
    play.world.controller.stopFiring();
    const Vec2 moved = raft->body_.position() - start;
    EXPECT_GT(moved.y, 20.0f) << "away from the aim, southwards";
    EXPECT_LE(fastest, 75.5f);
    const Vec2 carried = play.player()->body()->position() - soldierStart;
    EXPECT_NEAR(carried.x, moved.x, 1.0f);
    EXPECT_NEAR(carried.y, moved.y, 1.0f);
}

// Grass-2-01's raft lies just out of the river's reach: pushed into it, it drifts
// downstream with the squad aboard, nobody firing.
TEST(NumberedGrassLevels, ARaftPushedIntoTheCurrentDriftsDownstream) {
    LevelPlay play(1);
    const Raft* raft = play.placed<Raft>(568);
    ASSERT_NE(raft, nullptr);
    play.run(0.5f);
    play.placeSquad(raft->body_.position());
    play.run(1.0f);
    ASSERT_FALSE(raft->passengers.empty());
    fireFromRaft(play, raft->body_.position() + Vec2{0, 300}, 0.3f);
    play.run(3.0f);  // what the push gave it dies down, inside the current
    const Vec2 drifting = raft->body_.position();
    const Vec2 soldier = play.player()->body()->position();
    play.run(10.0f);
    const Vec2 drift = raft->body_.position() - drifting;
    EXPECT_GT(drift.x, 40.0f) << "east, as the river runs there";
    EXPECT_LT(length(play.player()->body()->position() - soldier - drift), 1.0f) << "carrying the squad";
}

namespace {

// The player's soldier gets into the vehicle, its order given beside it, the squad
// close behind.
void getIn(LevelPlay& play, Vehicle& vehicle) {
    play.placeSquad(vehicle.position() + Vec2{0, -30});
    play.player()->enterVehicle();
    play.step();
}

// Steers the player's vehicle of that id towards the point until it is that near,
// at most for that long; false too once it is gone (sunk, say).
bool driveTo(LevelPlay& play, std::uint32_t vehicleId, Vec2 point, float near, float seconds) {
    const auto arrived = [&] {
        const Vehicle* vehicle = play.placed<Vehicle>(vehicleId);
        return !vehicle || length(vehicle->position() - point) < near;
    };
    play.runUntil(seconds, [&] {
        play.world.controller.moveTo(point);
        return arrived();
    });
    return play.placed<Vehicle>(vehicleId) && arrived();
}

}  // namespace

// Grass-2-14 has no grenades: the tank's shells are what bring its saucers down.
// Driven out past the pen's south wall onto the bridge, it fires across the lake's
// south arm.
TEST(NumberedGrassLevels, TheTanksShellsBringASaucerAndItsGeneratorDown) {
    LevelPlay play(14);
    play.run(1.0f);
    Tank* tank = play.placed<Tank>(406);
    ASSERT_NE(tank, nullptr);
    getIn(play, *tank);
    ASSERT_EQ(play.world.controller.controlled, tank);
    ASSERT_TRUE(driveTo(play, 406, {560, 1300}, 40.0f, 15.0f));
    ASSERT_TRUE(driveTo(play, 406, {1000, 1300}, 40.0f, 15.0f));
    ASSERT_EQ(play.all(ActorKind::EnemyGenerator).size(), 2u);
    ASSERT_NE(generatorOn(play, 470), nullptr);

    Saucer* saucer = play.placed<Saucer>(470);
    play.world.controller.aimAt(saucer->body()->position());
    play.world.controller.startFiring();
    EXPECT_TRUE(play.runUntil(10.0f, [&] { return play.placed<Saucer>(470) == nullptr; }));
    play.world.controller.stopFiring();
    play.step();
    EXPECT_EQ(play.all(ActorKind::EnemyGenerator).size(), 1u) << "its generator went with it";
    EXPECT_NE(generatorOn(play, 469), nullptr) << "the other saucer stands";
}

// Grass-2-15's car has no battery: a hint says so, the starter fails without it, and
// once the battery from the northern tongue is in, the car runs; driven round the
// ring to the saucer and left there, its own blast is what brings the saucer down.
TEST(NumberedGrassLevels, TheCarRunsOnTheBatteryAndItsBlastBringsTheSaucerDown) {
    LevelPlay play(15);
    Car* car = play.placed<Car>(453);
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(play.runUntil(4.0f, [&] { return !play.captions().lines.empty(); }));
    EXPECT_GT(play.world.time, 3.0f);
    EXPECT_EQ(play.captions().lines, (std::vector<std::string>{"You need to find", "the battery first."}));

    const Vec2 parked = car->position();
    getIn(play, *car);
    EXPECT_TRUE(play.runUntil(10.0f, [&] { return car->state == VehicleState::Stalled; })) << "its followers got in";
    EXPECT_TRUE(play.runUntil(10.0f, [&] { return car->state == VehicleState::Parked; }))
        << "the starter fails and everybody gets out";
    EXPECT_TRUE(car->passengers.empty());
    EXPECT_EQ(car->position(), parked);
    EXPECT_TRUE(car->needsPower);

    Soldier* soldier = play.player();
    play.placeSquad(play.levelObject(417)->position());
    ASSERT_TRUE(play.runUntil(2.0f, [&] { return soldier->carried != 0; }));
    getIn(play, *car);
    EXPECT_FALSE(car->needsPower) << "the battery is used up";
    ASSERT_EQ(play.world.controller.controlled, car);
    // Round the east side of the ring, up to the saucer's side.
    const Vec2 saucer = play.placed<Saucer>(413)->body()->position();
    for (const Vec2 point : {Vec2{1293, 1828}, Vec2{1384, 1915}, Vec2{1733, 1906}, Vec2{1881, 1894}, Vec2{1922, 1790},
                             Vec2{1896, 1346}, Vec2{1895, 656}, Vec2{1842, 529}})
        ASSERT_TRUE(driveTo(play, 453, point, 80.0f, 30.0f)) << point.x << ", " << point.y;
    ASSERT_TRUE(driveTo(play, 453, saucer, 190.0f, 10.0f));
    play.runUntil(5.0f, [&] {
        play.world.controller.stop();
        return car->speed == 0.0f;
    });
    car->exitVehicle();
    ASSERT_TRUE(play.runUntil(10.0f, [&] { return car->passengers.empty(); }));
    play.placeSquad(saucer + Vec2{0, 700});
    ASSERT_NE(play.placed<Saucer>(413), nullptr) << "bullets never bring it down";

    play.hit(*car);
    EXPECT_TRUE(play.runUntil(2.0f, [&] { return play.placed<Saucer>(413) == nullptr; }));
    play.step();
    EXPECT_TRUE(play.all(ActorKind::EnemyGenerator).empty());
}

// Grass-2-17's car driven flat out east into the lake stops there: a brain that
// comes up to it while its driver gets out and it sinks is not run over.
TEST(NumberedGrassLevels, ACarSinkingInTheLakeRunsNobodyOver) {
    LevelPlay play(17);
    Car* car = play.placed<Car>(527);
    ASSERT_NE(car, nullptr);
    getIn(play, *car);
    ASSERT_EQ(play.world.controller.controlled, car);
    float cameInAt = 0.0f;
    ASSERT_TRUE(play.runUntil(10.0f, [&] {
        if (car->state == VehicleState::Unloading) return true;
        cameInAt = car->speed;
        play.world.controller.moveTo(car->position() + Vec2{300, 0});
        return false;
    }));
    ASSERT_GT(cameInAt, car->params.runOverMinSpeed);
    ASSERT_NE(play.placed(478), nullptr);
    const float health = play.healthOf(478);
    const Vec2 sinking = car->position();
    EXPECT_TRUE(play.runUntil(5.0f, [&] {
        if (Actor* brain = play.placed(478)) brain->body()->setPosition(sinking + Vec2{0, 15});
        return play.placed<Car>(527) == nullptr;
    })) << "it sinks once its driver is out";
    ASSERT_NE(play.placed(478), nullptr) << "run over";
    EXPECT_EQ(play.healthOf(478), health);
}

namespace {

struct SheepCase {
    std::uint32_t level;
    std::uint32_t sheep;
    bool fearless;
};

const SheepCase sheepCases[] = {{1, 473, false}, {2, 473, true},   {2, 478, false}, {5, 493, true},  {10, 406, false},
                                {10, 467, true}, {14, 500, true},  {15, 507, true}, {16, 487, false}};

std::string sheepName(const testing::TestParamInfo<SheepCase>& info) {
    return levelKey(info.param.level) + "_sheep_" + std::to_string(info.param.sheep);
}

class LevelSheep : public testing::TestWithParam<SheepCase> {};

}  // namespace

// An enemy that comes up to a sheep puts it to flight, unless it is one of the
// fearless ones, which walk on.
TEST_P(LevelSheep, FleesFromAnEnemyUnlessFearless) {
    const SheepCase& expected = GetParam();
    LevelPlay play(expected.level);
    const Sheep* sheep = play.placed<Sheep>(expected.sheep);
    ASSERT_NE(sheep, nullptr);
    std::vector<Actor*> enemies;
    ASSERT_TRUE(play.runUntil(10.0f, [&] {
        enemies = play.all(ActorKind::Alien);
        const std::vector<Actor*> brains = play.all(ActorKind::Brain);
        enemies.insert(enemies.end(), brains.begin(), brains.end());
        return !enemies.empty();
    })) << "an enemy to bring";
    enemies.front()->body()->setPosition(sheep->body_.position() + Vec2{40, 0});
    play.run(0.5f);
    EXPECT_EQ(sheep->state_ == SheepState::Fleeing, !expected.fearless);
}

INSTANTIATE_TEST_SUITE_P(LevelMechanics, LevelSheep, testing::ValuesIn(sheepCases), sheepName);
