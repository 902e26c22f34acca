// Every level of the registry, stepped from the same seed under the squad's patrol,
// ends in the same state every time, in this process and in a fresh one.
#include "content/level_registry.h"
#include "tests/support/actors/level_play.h"
#include "tests/support/world/replay_check.h"

#include <gtest/gtest.h>

namespace {

// One level per case: the fresh process runs the case again from its start.
class Replay : public testing::TestWithParam<std::uint32_t> {};

}  // namespace

TEST_P(Replay, EndsAlikeFromTheSameSeedAndOrders) {
    expectReproducibleReplay(*levelAt(GetParam()), squadPatrol(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(LevelReplays, Replay, testing::Range(0u, static_cast<std::uint32_t>(levelCount())),
                         [](const testing::TestParamInfo<std::uint32_t>& info) { return levelKey(info.param); });
