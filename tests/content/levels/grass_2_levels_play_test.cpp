// The sixteen numbered grass levels played headless to their end: each is won once
// its condition has held for the level's delay, and lost in the first step in which
// no soldier of the squad is alive, also while that delay runs.
#include "game/actors/squad/soldier.h"
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// What the win of a level asks for, besides killing every enemy.
struct WinCase {
    std::uint32_t index;
    float delay;      // seconds the condition must hold without a break
    bool generators;  // every enemy generator gone, that is every host saucer destroyed
    bool money;       // the money counter at 1000000
};

const WinCase winCases[] = {
    {1, 2, true, false},   {2, 2, true, false},  {3, 2, true, true},    {4, 2, true, false},
    {5, 2, true, false},   {6, 5, false, true},  {7, 2, false, false},  {8, 2, true, false},
    {9, 2, false, false},  {10, 2, true, false}, {11, 2, true, false},  {12, 2, true, false},
    {13, 2, false, false}, {14, 2, true, false}, {15, 2, true, false},  {16, 2, false, false},
};

// The kill-all trigger recounts at most every half second.
constexpr float recountInterval = 0.5f;

// When the parts of a level's condition came about.
struct ConditionMet {
    float lastKill = 0.0f;
    float all = 0.0f;  // the last of the parts
};

// Destroys the saucers, kills every enemy and then collects the money, each as far
// as the level asks for it.
ConditionMet meetCondition(LevelPlay& play, const WinCase& level) {
    if (level.generators) {
        play.destroySaucers();
        EXPECT_TRUE(play.all(ActorKind::EnemyGenerator).empty()) << "every generator went with its host";
    }
    EXPECT_TRUE(play.killEnemies(10.0f));
    ConditionMet met;
    met.lastKill = play.world.time;
    if (level.money) {
        play.collectMoney();
        EXPECT_EQ(play.world.money, 1000000);
    }
    EXPECT_TRUE(play.killEnemies(1.0f)) << "nothing came back";
    met.all = play.world.time;
    return met;
}

std::string slotName(const testing::TestParamInfo<WinCase>& info) { return "Slot" + std::to_string(info.param.index); }

class GrassLevelPlay : public testing::TestWithParam<WinCase> {};

}  // namespace

TEST_P(GrassLevelPlay, IsWonOnceItsConditionHeldForTheDelay) {
    const WinCase& level = GetParam();
    LevelPlay play(level.index);
    play.run(0.5f);
    const ConditionMet met = meetCondition(play, level);
    ASSERT_EQ(play.world.state, LevelState::Playing);

    play.runUntil(level.delay, [&] { return play.world.time > met.all + level.delay - play.world.stepDuration(); });
    EXPECT_EQ(play.world.state, LevelState::Playing) << "not before the delay has passed";
    const float latest = std::max(met.lastKill + recountInterval, met.all) + level.delay + 2 * play.world.stepDuration();
    play.runToEnd(latest - play.world.time);
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_LE(play.world.time, latest);
}

TEST_P(GrassLevelPlay, IsLostInTheFirstStepWithNoSoldierAliveEvenWhileTheDelayRuns) {
    const WinCase& level = GetParam();
    LevelPlay play(level.index);
    play.run(0.5f);
    meetCondition(play, level);
    play.run(1.0f);
    ASSERT_EQ(play.world.state, LevelState::Playing);

    const std::vector<Soldier*> squad = play.squad();
    ASSERT_GE(squad.size(), 2u);
    for (std::size_t k = 1; k < squad.size(); ++k) play.hit(*squad[k]);
    play.step();
    EXPECT_EQ(play.world.state, LevelState::Playing) << "one soldier still lives";
    play.hit(*squad.front());
    play.step();
    EXPECT_EQ(play.world.state, LevelState::Failed);
}

INSTANTIATE_TEST_SUITE_P(NumberedGrassLevels, GrassLevelPlay, testing::ValuesIn(winCases), slotName);

namespace {

enum class Part { Generators, Money, Kills };

struct MissingPart {
    WinCase level;
    Part missing;
};

// Every part of every level whose condition has more than one.
std::vector<MissingPart> missingParts() {
    std::vector<MissingPart> cases;
    for (const WinCase& level : winCases) {
        if (!level.generators && !level.money) continue;
        cases.push_back({level, Part::Kills});
        if (level.generators) cases.push_back({level, Part::Generators});
        if (level.money) cases.push_back({level, Part::Money});
    }
    return cases;
}

std::string missingName(const testing::TestParamInfo<MissingPart>& info) {
    const char* part[] = {"Generators", "Money", "Kills"};
    return "Slot" + std::to_string(info.param.level.index) + "Without" + part[int(info.param.missing)];
}

class GrassLevelCondition : public testing::TestWithParam<MissingPart> {};

}  // namespace

// With every other part of the condition met and one missing, the level goes on
// past its delay: a standing saucer keeps its generator, seven money pickups of
// eight leave the counter short, and a living enemy keeps the kill-all trigger off.
TEST_P(GrassLevelCondition, EveryPartIsNeeded) {
    const WinCase& level = GetParam().level;
    const Part missing = GetParam().missing;
    LevelPlay play(level.index);
    play.run(0.5f);
    // Grass-2-12 has no enemy until its generator sends the first.
    if (missing == Part::Kills) ASSERT_TRUE(play.runUntil(10.0f, [&] { return !play.livingEnemies().empty(); }));
    if (level.generators && missing != Part::Generators) play.destroySaucers();
    if (level.money) {
        std::vector<std::uint32_t> pickups;
        for (const LevelObject& object : play.level.objects)
            if (object.type == LevelObjectType::PickupMoney) pickups.push_back(object.id);
        if (missing == Part::Money) pickups.pop_back();
        for (const std::uint32_t id : pickups) EXPECT_TRUE(play.take(id)) << id;
        EXPECT_EQ(play.world.money, missing == Part::Money ? 875000 : 1000000);
    }
    if (missing == Part::Kills) {
        play.run(level.delay + 1.0f);
        EXPECT_NE(play.world.state, LevelState::Completed);
        EXPECT_FALSE(play.livingEnemies().empty());
        return;
    }
    play.runUntil(level.delay + 1.0f, [&] {
        play.shootEnemies();
        return play.world.state != LevelState::Playing;
    });
    EXPECT_EQ(play.world.state, LevelState::Playing);
    if (missing == Part::Generators) EXPECT_FALSE(play.all(ActorKind::EnemyGenerator).empty());
}

INSTANTIATE_TEST_SUITE_P(NumberedGrassLevels, GrassLevelCondition, testing::ValuesIn(missingParts()), missingName);
