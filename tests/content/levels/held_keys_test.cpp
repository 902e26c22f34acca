// A movement key held beside the fences, trees and barns of grass-positive-contact
// and grass-cars-that-go-boom: the player's soldier walks on wherever a short step
// along the obstacle it touches frees the way, and holds still where the way is
// shut. The keys are read before every step, as the front end reads them.
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/input.h"
#include "game/actors/squad/soldier.h"
#include "game/world/core/player_control.h"
#include "game/world/drawing/camera_controller.h"

namespace {

constexpr std::uint32_t positiveContact = 35;
constexpr std::uint32_t carsThatGoBoom = 27;

struct HeldKeyCase {
    std::string place;
    std::uint32_t level;
    Vec2 start;
    KeyCode key;
    Vec2 direction;
    float reaches;  // how far along the key's direction it gets within 2 s; 0: it holds still
};

const HeldKeyCase heldKeyCases[] = {
    // The tree's box and fence 210 beside it leave no way north: the soldier stays.
    {"UnderTheTreeBesideFence210", positiveContact, {421.8f, 337.8f}, KeyCode::W, {0, -1}, 0},
    {"PastTheTreesSouthWestCorner", positiveContact, {320, 345}, KeyCode::W, {0, -1}, 100},
    {"PastTheTreesNorthWestCorner", positiveContact, {322, 237}, KeyCode::S, {0, 1}, 105},
    {"PastFence211sSouthEnd", positiveContact, {205, 222}, KeyCode::Up, {0, -1}, 150},
    {"PastTheTreeNorthOfTheStart", carsThatGoBoom, {128, 192}, KeyCode::W, {0, -1}, 150},
    {"ByTheBarnsNorthEastCorner", carsThatGoBoom, {563, 40}, KeyCode::S, {0, 1}, 220},
    {"ByTheBarnsNorthWestCorner", carsThatGoBoom, {300, 125}, KeyCode::D, {1, 0}, 280},
    {"AboveTheMiddleOfTheBarn", carsThatGoBoom, {430, 119}, KeyCode::S, {0, 1}, 0},
};

std::string heldKeyName(const testing::TestParamInfo<HeldKeyCase>& info) { return info.param.place; }

void PrintTo(const HeldKeyCase& c, std::ostream* out) { *out << c.place; }

class HeldKey : public testing::TestWithParam<HeldKeyCase> {};

}  // namespace

TEST_P(HeldKey, WalksOnPastACornerAndHoldsAtAWall) {
    const HeldKeyCase& c = GetParam();
    LevelPlay play(c.level);
    play.run(0.1f);  // the soldier has taken its walking pace
    play.put(c.start);
    Soldier* soldier = play.player();
    ASSERT_NE(soldier, nullptr);
    ASSERT_FALSE(soldier->moveFilter()->blocksBodyAt(c.start, soldier->body_)) << "the soldier fits there";
    PlayerControl control;
    FreeLookCamera camera;
    Input input;
    input.keysDown[std::size_t(c.key)] = 1;
    float now = 1.0f;
    int stoodShort = 0;  // steps it stood still before it got that far
    const float end = play.world.time + 2.0f;
    while (play.world.time < end) {
        control.handleInput(play.world, play.world.controller, input, camera, now);
        const Vec2 before = soldier->body()->position();
        play.step();
        now += play.world.stepDuration();
        const Vec2 after = soldier->body()->position();
        if (after == before && dot(after - c.start, c.direction) < c.reaches) ++stoodShort;
    }
    const Vec2 moved = soldier->body()->position() - c.start;
    const Vec2 across{c.direction.y, c.direction.x};
    if (c.reaches == 0.0f) {
        EXPECT_LT(length(moved), 1.0f) << "no slide along the face of a wall";
    } else {
        EXPECT_EQ(stoodShort, 0) << "not even for a step at the corner";
        EXPECT_GE(dot(moved, c.direction), c.reaches);
        EXPECT_LE(std::abs(dot(moved, across)), 10.0f) << "round the corner, at most half its width aside";
    }
}

INSTANTIATE_TEST_SUITE_P(TwoLevels, HeldKey, testing::ValuesIn(heldKeyCases), heldKeyName);
