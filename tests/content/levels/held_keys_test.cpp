// Movement keys held beside the fences, trees and barns of grass-positive-contact
// and grass-cars-that-go-boom: the player's soldier walks on wherever a short step
// along the obstacle it touches frees the way, and holds still where the way is
// shut. The keys are read before every step, as the front end reads them.
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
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

// Two keys held along a fence line, pressing into it, past where two of its pieces
// meet a few units apart: the soldier slides on along the line.
struct HeldDiagonalCase {
    std::string place;
    std::uint32_t level;
    Vec2 start;  // touching the fence
    KeyCode keys[2];
    Vec2 along;     // the way the slide goes
    float reaches;  // how far along it gets within 2 s, past the step
};

const HeldDiagonalCase heldDiagonalCases[] = {
    {"AlongFence213PastGate218sEastEnd", carsThatGoBoom, {600, 414}, {KeyCode::S, KeyCode::A}, {-1, 0}, 150},
    {"AlongFence218PastGate216sEastEnd", positiveContact, {1150, 661.5f}, {KeyCode::S, KeyCode::A}, {-1, 0}, 150},
    // A rock against fence 219, some 60 units on, shuts the way: a wall, not a step.
    {"AlongGate216PastFence219sEastEnd", positiveContact, {1040, 660.3f}, {KeyCode::Down, KeyCode::Left}, {-1, 0}, 50},
    {"SouthOfFence219PastGate216sWestEnd", positiveContact, {900, 708.3f}, {KeyCode::W, KeyCode::D}, {1, 0}, 150},
    {"SouthOfGate216PastFence218sWestEnd", positiveContact, {1000, 709.9f}, {KeyCode::W, KeyCode::D}, {1, 0}, 150},
};

template <class Case>
std::string placeName(const testing::TestParamInfo<Case>& info) {
    return info.param.place;
}

void PrintTo(const HeldKeyCase& c, std::ostream* out) { *out << c.place; }
void PrintTo(const HeldDiagonalCase& c, std::ostream* out) { *out << c.place; }

struct HeldWalk {
    Vec2 moved;
    int stoodShort = 0;  // steps it stood still before it got that far
};

// Puts the player's soldier at the start and holds the keys for 2 s.
void holdKeys(std::uint32_t level, Vec2 start, std::initializer_list<KeyCode> keys, Vec2 direction, float reaches,
              HeldWalk& walk) {
    LevelPlay play(level);
    play.run(0.1f);  // the soldier has taken its walking pace
    play.put(start);
    Soldier* soldier = play.player();
    ASSERT_NE(soldier, nullptr);
    ASSERT_FALSE(soldier->moveFilter()->blocksBodyAt(start, soldier->body_)) << "the soldier fits there";
    PlayerControl control;
    FreeLookCamera camera;
    Input input;
    for (KeyCode key : keys) input.keysDown[std::size_t(key)] = 1;
    float now = 1.0f;
    const float end = play.world.time + 2.0f;
    while (play.world.time < end) {
        control.handleInput(play.world, play.world.controller, input, camera, now);
        const Vec2 before = soldier->body()->position();
        play.step();
        now += play.world.stepDuration();
        const Vec2 after = soldier->body()->position();
        if (after == before && dot(after - start, direction) < reaches) ++walk.stoodShort;
    }
    walk.moved = soldier->body()->position() - start;
}

class HeldKey : public testing::TestWithParam<HeldKeyCase> {};
class HeldDiagonal : public testing::TestWithParam<HeldDiagonalCase> {};

}  // namespace

TEST_P(HeldKey, WalksOnPastACornerAndHoldsAtAWall) {
    const HeldKeyCase& c = GetParam();
    HeldWalk walk;
    ASSERT_NO_FATAL_FAILURE(holdKeys(c.level, c.start, {c.key}, c.direction, c.reaches, walk));
    const Vec2 across{c.direction.y, c.direction.x};
    if (c.reaches == 0.0f) {
        EXPECT_LT(length(walk.moved), 1.0f) << "no slide along the face of a wall";
    } else {
        EXPECT_EQ(walk.stoodShort, 0) << "not even for a step at the corner";
        EXPECT_GE(dot(walk.moved, c.direction), c.reaches);
        EXPECT_LE(std::abs(dot(walk.moved, across)), 10.0f) << "round the corner, at most half its width aside";
    }
}

TEST_P(HeldDiagonal, SlidesAlongAFenceLinePastASmallStep) {
    const HeldDiagonalCase& c = GetParam();
    HeldWalk walk;
    ASSERT_NO_FATAL_FAILURE(holdKeys(c.level, c.start, {c.keys[0], c.keys[1]}, c.along, c.reaches, walk));
    EXPECT_EQ(walk.stoodShort, 0) << "not even for a step where the pieces meet";
    EXPECT_GE(dot(walk.moved, c.along), c.reaches);
}

INSTANTIATE_TEST_SUITE_P(TwoLevels, HeldKey, testing::ValuesIn(heldKeyCases), placeName<HeldKeyCase>);
INSTANTIATE_TEST_SUITE_P(TwoLevels, HeldDiagonal, testing::ValuesIn(heldDiagonalCases), placeName<HeldDiagonalCase>);
