// The cut-scenes of the numbered grass levels that wait for the squad: a soldier in
// a trigger area, or the player taking one money pickup and no other.
#include "game/actors/squad/soldier.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct TriggeredScene {
    std::uint32_t level;
    const char* script;
    float delay;              // seconds from the trigger to the scene
    Vec2 area;                // a point of the trigger's area, or
    std::uint32_t pickup;     // the money pickup that sets the scene off
    std::uint32_t otherPickup;
    const char* firstLine;  // of what the player's soldier says
    const char* answer = nullptr;  // of a comrade nearby, later
};

const TriggeredScene triggeredScenes[] = {
    // Either band of the start corner, through an Or, a switch and a delay.
    {1, "beenhere", 1.5f, {1792, 1680}, 0, 0, "Have we been here before?"},
    {3, "onlyinvideogame", 1.0f, {}, 417, 418, "This can only happen"},
    {6, "moneyinoil", 0.5f, {}, 486, 484, "I knew there was some"},
    // The strip astride the northernmost wall pieces.
    {9, "behindcorners", 0.0f, {1387, 85}, 0, 0, "They cannot see", "Idiots."},
    // The square at the raft.
    {12, "coveryourears", 0.0f, {126, 489}, 0, 0, "Cover your ears!"},
};

std::string sceneName(const testing::TestParamInfo<TriggeredScene>& info) {
    std::string name = "Slot" + std::to_string(info.param.level) + "_";
    for (const char c : std::string_view(info.param.script)) name += std::isalnum(c) ? c : '_';
    return name;
}

class TriggeredLevelScene : public testing::TestWithParam<TriggeredScene> {};

}  // namespace

TEST_P(TriggeredLevelScene, PlaysOnceAfterItsTrigger) {
    const TriggeredScene& expected = GetParam();
    LevelPlay play(expected.level);
    const auto started = [&] {
        const CutscenePlaybackActor* scene = play.scene(expected.script);
        return !scene || scene->started;
    };
    play.run(2.0f);
    ASSERT_FALSE(started()) << "nobody did anything yet";
    if (expected.otherPickup) {
        ASSERT_TRUE(play.take(expected.otherPickup));
        play.run(expected.delay + 1.0f);
        ASSERT_FALSE(started()) << "another pickup";
    }

    const float acting = play.world.time;
    if (expected.pickup) {
        ASSERT_TRUE(play.take(expected.pickup));
    } else {
        play.placeSquad(expected.area);
    }
    const float acted = play.world.time;
    ASSERT_TRUE(play.runUntil(expected.delay + 1.0f, started));
    EXPECT_GT(play.world.time, acting + expected.delay);
    EXPECT_LE(play.world.time, acted + expected.delay + 3.0f * play.world.stepDuration());
    play.step();
    ASSERT_FALSE(play.player()->speech.empty());
    EXPECT_EQ(play.player()->speech.front(), expected.firstLine);
    if (expected.answer) {
        EXPECT_TRUE(play.runUntil(8.0f, [&] {
            for (const Soldier* soldier : play.squad())
                if (soldier != play.player() && !soldier->speech.empty() && soldier->speech.front() == expected.answer)
                    return true;
            return false;
        })) << "a comrade answers";
    }

    EXPECT_TRUE(play.runUntil(10.0f, [&] { return play.scene(expected.script) == nullptr; }))
        << "played once, it leaves the level";
}

INSTANTIATE_TEST_SUITE_P(NumberedGrassLevels, TriggeredLevelScene, testing::ValuesIn(triggeredScenes), sceneName);
