// Each numbered grass level, stepped from the same seed under the squad's patrol,
// ends in the same state every time, in this process and in a fresh one.
#include "content/level_registry.h"
#include "tests/support/world/replay_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One level per test: the fresh process runs the test again from its start.
class GrassLevelReplay : public testing::TestWithParam<std::uint32_t> {};

}  // namespace

TEST_P(GrassLevelReplay, EndsAlikeFromTheSameSeedAndOrders) {
    expectReproducibleReplay(*levelAt(GetParam()), squadPatrol(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(NumberedGrassLevels, GrassLevelReplay, testing::Range(1u, 17u),
                         [](const testing::TestParamInfo<std::uint32_t>& info) {
                             return "Slot" + std::to_string(info.param);
                         });
