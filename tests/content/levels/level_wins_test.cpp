// Every level played through its world to its end. Won its delay after its win
// condition holds, and lost when the squad dies within that delay; lost when the
// whole squad dies; where more than one part makes the condition, not won without
// each part; and the sand and snow levels won as their win triggers' wiring asks.
// How a level meets its condition is the kind of its row: the numbered grass levels
// kill, blast their saucers and collect money as their condition asks; the later
// grass levels blast the saucers that host a generator and shoot every enemy; the
// sand and snow levels whose win asks for their saucers and enemies alone clear
// the level until nothing is left and nothing can come. The levels whose win asks
// for more (dots, sheep in the pen, a run-over count, an air strike, a time limit,
// a finale, a hut, mines) are played in their own tests.
#include "game/actors/squad/soldier.h"
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

// The kill-all trigger recounts at most every half second.
constexpr float recountInterval = 0.5f;

// A numbered grass level: what its win asks for, besides killing every enemy.
struct ConditionWin {
    std::uint32_t level;
    float delay;      // seconds the condition must hold without a break
    bool generators;  // every enemy generator gone, that is every host saucer destroyed
    bool money;       // the money counter at 1000000
};

const ConditionWin conditionWins[] = {
    {1, 2, true, false},   {2, 2, true, false},  {3, 2, true, true},    {4, 2, true, false},
    {5, 2, true, false},   {6, 5, false, true},  {7, 2, false, false},  {8, 2, true, false},
    {9, 2, false, false},  {10, 2, true, false}, {11, 2, true, false},  {12, 2, true, false},
    {13, 2, false, false}, {14, 2, true, false}, {15, 2, true, false},  {16, 2, false, false},
};

// A later grass level won by the saucers hosting a generator and every enemy.
struct ShortestWin {
    std::uint32_t level;
    std::vector<std::uint32_t> saucers;  // those hosting a generator, to be blasted first
    float settle = 0.0f;                 // seconds of play before the squad acts
};

const ShortestWin shortestWins[] = {
    {17, {}},
    {18, {}},
    {19, {}},
    {20, {}},
    {21, {575}},
    {22, {451}},
    {23, {}},
    {24, {465, 466}},
    {25, {372}},
    {26, {241}},
    {27, {465}},  // the saucer 809 hosts nothing and may stand
    {28, {305}},
    {30, {140}},
    {31, {278}, 12.0f},  // after the opening scene, which holds the level in its own state
    {35, {}},
};

// A sand or snow level, or the opening grass level of slot 0.
struct Outcome {
    std::uint32_t level;
    float delay;  // of the win, after its condition holds
    bool plain;   // its win asks for its saucers and its enemies alone
};

const Outcome outcomes[] = {
    {0, 2.0f, true},  {41, 2.0f, true},  {42, 2.0f, true},  {43, 2.0f, true}, {44, 2.0f, true},
    {45, 2.0f, true}, {46, 2.0f, true},  {47, 2.0f, false}, {48, 2.0f, true}, {49, 3.0f, true},
    {50, 2.0f, true}, {51, 2.0f, false}, {52, 2.0f, true},  {53, 2.0f, true},
};

// When the parts of a numbered grass level's condition came about.
struct ConditionMet {
    float lastKill = 0.0f;
    float all = 0.0f;  // the last of the parts
};

// Destroys the saucers, kills every enemy and then collects the money, each as far
// as the level asks for it.
ConditionMet meetCondition(LevelPlay& play, const ConditionWin& row) {
    if (row.generators) {
        play.destroySaucers();
        EXPECT_TRUE(play.all(ActorKind::EnemyGenerator).empty()) << "every generator went with its host";
    }
    EXPECT_TRUE(play.killEnemies(10.0f));
    ConditionMet met;
    met.lastKill = play.world.time;
    if (row.money) {
        play.collectMoney();
        EXPECT_EQ(play.world.money, 1000000);
    }
    EXPECT_TRUE(play.killEnemies(1.0f)) << "nothing came back";
    met.all = play.world.time;
    return met;
}

// Blasts the saucers and shoots every enemy until none is left and none can come.
void clearTheLevel(LevelPlay& play) {
    play.destroyGenerators();
    ASSERT_TRUE(play.runUntil(5.0f, [&] {
        play.shootEnemies();
        return play.livingEnemies().empty() && play.living(ActorKind::EnemyGenerator) == 0;
    }));
}

void expectWonAfterTheDelay(const ConditionWin& row) {
    LevelPlay play(row.level);
    play.run(0.5f);
    const ConditionMet met = meetCondition(play, row);
    ASSERT_EQ(play.world.state, LevelState::Playing);

    play.runUntil(row.delay, [&] { return play.world.time > met.all + row.delay - play.world.stepDuration(); });
    EXPECT_EQ(play.world.state, LevelState::Playing) << "not before the delay has passed";
    const float latest = std::max(met.lastKill + recountInterval, met.all) + row.delay + 2 * play.world.stepDuration();
    play.runToEnd(latest - play.world.time);
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_LE(play.world.time, latest);
}

// Lost in the first step with no soldier alive, even while the delay runs.
void expectLostWithinTheDelay(const ConditionWin& row) {
    LevelPlay play(row.level);
    play.run(0.5f);
    meetCondition(play, row);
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

// The win delay of 2 s counts from the step in which the kill-all trigger, which
// counts again at most every 0.5 s, sees the last enemy dead.
void expectWonAfterTheDelay(const ShortestWin& row) {
    LevelPlay play(row.level);
    play.run(row.settle);
    play.destroySaucers(row.saucers);
    play.shootEnemies();
    const float killed = play.world.time;
    play.run(1.9f);
    EXPECT_EQ(play.world.state, LevelState::Playing);
    ASSERT_TRUE(play.runToEnd(1.0f));
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_GT(play.world.time - killed, 2.0f);
    EXPECT_LE(play.world.time - killed, 2.5f + 2.0f * play.world.stepDuration());
    EXPECT_GT(play.living(ActorKind::Soldier), 0u);
}

// Dying within the delay loses: the win trigger is still off in that step.
void expectLostWithinTheDelay(const ShortestWin& row) {
    LevelPlay play(row.level);
    play.run(row.settle);
    play.destroySaucers(row.saucers);
    play.shootEnemies();
    play.run(1.0f);
    play.killSquad();
    play.step();
    EXPECT_EQ(play.world.state, LevelState::Failed);
}

// The kill-all trigger counts again at most every 0.5 s, and the delay runs from
// the count that finds nobody.
void expectWonAfterTheDelay(const Outcome& row) {
    LevelPlay play(row.level);
    clearTheLevel(play);
    const float cleared = play.world.time;
    play.run(row.delay - 0.1f);
    EXPECT_FALSE(play.ended());
    ASSERT_TRUE(play.runUntil(1.0f, [&] { return play.ended(); }));
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_GT(play.world.time - cleared, row.delay);
    EXPECT_LE(play.world.time - cleared, row.delay + 0.5f + play.steps(2));
}

void expectLostWithinTheDelay(const Outcome& row) {
    LevelPlay play(row.level);
    clearTheLevel(play);
    play.run(row.delay / 2.0f);
    play.killSquad();
    play.step();
    EXPECT_EQ(play.world.state, LevelState::Failed);
}

using WinRow = std::variant<ConditionWin, ShortestWin, Outcome>;

// The level of a row of any kind.
template <typename Row>
std::uint32_t levelOf(const Row& row) {
    return std::visit([](const auto& r) { return r.level; }, row);
}

std::vector<WinRow> winRows() {
    std::vector<WinRow> rows(std::begin(conditionWins), std::end(conditionWins));
    rows.insert(rows.end(), std::begin(shortestWins), std::end(shortestWins));
    for (const Outcome& o : outcomes)
        if (o.plain) rows.push_back(o);
    return rows;
}

class Win : public testing::TestWithParam<WinRow> {};

// A later grass level: the squad dies after `settle` seconds of play.
struct SquadLoss {
    std::uint32_t level;
    float settle = 0.0f;
    float delay = 0.0f;  // seconds from the squad's death to the loss
};

void expectLostWhenTheSquadDies(const SquadLoss& row) {
    LevelPlay play(row.level);
    play.run(row.settle);
    ASSERT_EQ(play.world.state, LevelState::Playing);
    play.killSquad();
    const float died = play.world.time;
    ASSERT_TRUE(play.runToEnd(row.delay + 0.5f));
    EXPECT_EQ(play.world.state, LevelState::Failed);
    EXPECT_GE(play.world.time - died, row.delay);
    EXPECT_LE(play.world.time - died, row.delay + 2.0f * play.world.stepDuration());
}

void expectLostWhenTheSquadDies(const Outcome& row) {
    LevelPlay play(row.level);
    play.run(3.0f);
    ASSERT_FALSE(play.ended());
    play.killSquad();
    const float died = play.world.time;
    ASSERT_TRUE(play.runUntil(1.0f, [&] { return play.ended(); }));
    EXPECT_EQ(play.world.state, LevelState::Failed);
    EXPECT_LE(play.world.time - died, play.steps(2));
}

using LossRow = std::variant<SquadLoss, Outcome>;

std::vector<LossRow> lossRows() {
    std::vector<SquadLoss> grass;
    for (std::uint32_t level = 17; level <= 39; ++level) grass.push_back({level});
    grass[31 - 17].settle = 12.0f;  // past the opening scene
    grass[36 - 17].delay = 3.0f;    // the loss latches and waits 3 s
    std::vector<LossRow> rows(grass.begin(), grass.end());
    rows.insert(rows.end(), std::begin(outcomes), std::end(outcomes));
    return rows;
}

class Loss : public testing::TestWithParam<LossRow> {};

enum class Part { Generators, Money, Kills };

struct MissingPart {
    ConditionWin row;
    Part missing;
};

// Every part of every numbered grass level whose condition has more than one.
std::vector<MissingPart> missingParts() {
    std::vector<MissingPart> cases;
    for (const ConditionWin& row : conditionWins) {
        if (!row.generators && !row.money) continue;
        cases.push_back({row, Part::Kills});
        if (row.generators) cases.push_back({row, Part::Generators});
        if (row.money) cases.push_back({row, Part::Money});
    }
    return cases;
}

std::string missingName(const testing::TestParamInfo<MissingPart>& info) {
    const char* part[] = {"generators", "money", "kills"};
    return levelKey(info.param.row.level) + "_without_" + part[int(info.param.missing)];
}

class WinCondition : public testing::TestWithParam<MissingPart> {};

class WiredWin : public testing::TestWithParam<Outcome> {};

}  // namespace

TEST_P(Win, IsWonItsDelayAfterItsConditionHolds) {
    std::visit([](const auto& row) { expectWonAfterTheDelay(row); }, GetParam());
}

TEST_P(Win, IsLostWhenTheSquadDiesWithinTheDelay) {
    std::visit([](const auto& row) { expectLostWithinTheDelay(row); }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(LevelWins, Win, testing::ValuesIn(winRows()),
                         [](const auto& info) { return levelKey(levelOf(info.param)); });

TEST_P(Loss, IsLostWhenTheWholeSquadDies) {
    std::visit([](const auto& row) { expectLostWhenTheSquadDies(row); }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(LevelLosses, Loss, testing::ValuesIn(lossRows()),
                         [](const auto& info) { return levelKey(levelOf(info.param)); });

// With every other part of the condition met and one missing, the level goes on
// past its delay: a standing saucer keeps its generator, seven money pickups of
// eight leave the counter short, and a living enemy keeps the kill-all trigger off.
TEST_P(WinCondition, EveryPartIsNeeded) {
    const ConditionWin& row = GetParam().row;
    const Part missing = GetParam().missing;
    LevelPlay play(row.level);
    play.run(0.5f);
    // Grass-2-12 has no enemy until its generator sends the first.
    if (missing == Part::Kills) ASSERT_TRUE(play.runUntil(10.0f, [&] { return !play.livingEnemies().empty(); }));
    if (row.generators && missing != Part::Generators) play.destroySaucers();
    if (row.money) {
        std::vector<std::uint32_t> pickups;
        for (const LevelObject& object : play.level.objects)
            if (object.type == LevelObjectType::PickupMoney) pickups.push_back(object.id);
        if (missing == Part::Money) pickups.pop_back();
        for (const std::uint32_t id : pickups) EXPECT_TRUE(play.take(id)) << id;
        EXPECT_EQ(play.world.money, missing == Part::Money ? 875000 : 1000000);
    }
    if (missing == Part::Kills) {
        play.run(row.delay + 1.0f);
        EXPECT_NE(play.world.state, LevelState::Completed);
        EXPECT_FALSE(play.livingEnemies().empty());
        return;
    }
    play.runUntil(row.delay + 1.0f, [&] {
        play.shootEnemies();
        return play.world.state != LevelState::Playing;
    });
    EXPECT_EQ(play.world.state, LevelState::Playing);
    if (missing == Part::Generators) EXPECT_FALSE(play.all(ActorKind::EnemyGenerator).empty());
}

INSTANTIATE_TEST_SUITE_P(LevelWins, WinCondition, testing::ValuesIn(missingParts()), missingName);

TEST_P(WiredWin, IsWonThroughItsWorld) {
    LevelPlay play(GetParam().level);
    EXPECT_TRUE(play.win(400.0f)) << "ended as " << static_cast<int>(play.world.state);
    EXPECT_GT(play.living(ActorKind::Soldier), 0);
}

INSTANTIATE_TEST_SUITE_P(LevelWins, WiredWin, testing::ValuesIn(outcomes),
                         [](const auto& info) { return levelKey(info.param.level); });
