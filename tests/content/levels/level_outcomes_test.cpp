// Levels 17 to 39 played to their end through the world: won by destroying the
// saucers that host their generators and killing every enemy, a little over the win
// delay later; lost when the whole squad dies. The levels whose win asks for more
// (dots, sheep in the pen, a run-over count, an air strike, a time limit, a finale,
// a hut, mines) are played in their own tests.
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

std::string slotName(std::uint32_t level) { return "Slot" + std::to_string(level); }

class ShortestWinOf : public testing::TestWithParam<ShortestWin> {};

}  // namespace

// The win delay of 2 s counts from the step in which the kill-all trigger, which
// counts again at most every 0.5 s, sees the last enemy dead.
TEST_P(ShortestWinOf, IsWonTwoSecondsAfterTheLastEnemyDies) {
    const ShortestWin& c = GetParam();
    LevelPlay play(c.level);
    play.run(c.settle);
    play.destroySaucers(c.saucers);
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
TEST_P(ShortestWinOf, IsLostWhenTheSquadDiesWithinTheWinDelay) {
    const ShortestWin& c = GetParam();
    LevelPlay play(c.level);
    play.run(c.settle);
    play.destroySaucers(c.saucers);
    play.shootEnemies();
    play.run(1.0f);
    play.killSquad();
    play.step();
    EXPECT_EQ(play.world.state, LevelState::Failed);
}

INSTANTIATE_TEST_SUITE_P(Slots17To39, ShortestWinOf, testing::ValuesIn(shortestWins),
                         [](const auto& info) { return slotName(info.param.level); });

namespace {

struct SquadLoss {
    std::uint32_t level;
    float settle = 0.0f;
    float delay = 0.0f;  // seconds from the squad's death to the loss
};

class SquadLossOf : public testing::TestWithParam<SquadLoss> {};

std::vector<SquadLoss> squadLosses() {
    std::vector<SquadLoss> losses;
    for (std::uint32_t level = 17; level <= 39; ++level) losses.push_back({level});
    losses[31 - 17].settle = 12.0f;  // past the opening scene
    losses[36 - 17].delay = 3.0f;    // the loss latches and waits 3 s
    return losses;
}

}  // namespace

TEST_P(SquadLossOf, IsLostWhenTheWholeSquadDies) {
    const SquadLoss& c = GetParam();
    LevelPlay play(c.level);
    play.run(c.settle);
    ASSERT_EQ(play.world.state, LevelState::Playing);
    play.killSquad();
    const float died = play.world.time;
    ASSERT_TRUE(play.runToEnd(c.delay + 0.5f));
    EXPECT_EQ(play.world.state, LevelState::Failed);
    EXPECT_GE(play.world.time - died, c.delay);
    EXPECT_LE(play.world.time - died, c.delay + 2.0f * play.world.stepDuration());
}

INSTANTIATE_TEST_SUITE_P(Slots17To39, SquadLossOf, testing::ValuesIn(squadLosses()),
                         [](const auto& info) { return slotName(info.param.level); });
