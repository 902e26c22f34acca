// The cut-scenes that levels play on a clock of their own, without any unit doing
// anything: each starts at the first step past its time.
#include "content/cutscenes.h"
#include "content/level_registry.h"
#include "game/world/core/world.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "game/world/levels/level_start.h"
#include "tests/content/levels/level_record_cases.h"
#include "tests/support/world/stand_ins.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct TimedScene {
    std::uint32_t level;
    const char* script;
    float after;  // seconds of world time: the scene starts at the first step past them
};

const TimedScene timedScenes1To16[] = {
    {2, "in-bursts", 1.0f},
    {4, "crowded", 2.0f},
    {7, "great", 3.0f},
    {8, "hatethattrack", 1.5f},
    {14, "sawitfirst", 1.0f},
    // The car stands in the area of the trigger that shows its hint.
    {15, "needbattery", 3.0f},
};

const TimedScene timedScenes[] = {
    {18, "shit", 0.0f},
    {25, "sweet", 0.6f},
    {26, "in-bring", 1.0f},
    {29, "in-pacman", 1.0f},
    {30, "in-bythebook", 1.0f},
    {31, "in-getouttahere", 1.0f},
    {32, "in-comegetsome", 1.0f},
    {34, "in-downtown", 2.0f},
    {36, "resist", 0.0f},
    {36, "resistgetready", 15.0f},
    {36, "resisthere", 30.0f},
    {37, "in-final", 4.0f},
    {38, "tutorial1", 0.0f},
    {39, "in-ifitbleeds", 2.0f},
};

CutscenePlaybackActor* sceneNamed(World& world, std::string_view name) {
    for (const std::unique_ptr<Actor>& actor : world.actors) {
        if (actor->kind() != ActorKind::CutscenePlayback) continue;
        auto* scene = static_cast<CutscenePlaybackActor*>(actor.get());
        if (scene->script && scene->script->name == name) return scene;
    }
    return nullptr;
}

// The world time after the step in which the scene started; -1 when it did not
// start within `seconds`.
float startTime(World& world, std::string_view name, float seconds) {
    while (world.time < seconds) {
        world.tick();
        const CutscenePlaybackActor* scene = sceneNamed(world, name);
        if (!scene || scene->started) return world.time;
    }
    return -1.0f;
}

std::string sceneName(const testing::TestParamInfo<TimedScene>& info) {
    std::string name = "Slot" + std::to_string(info.param.level) + "_";
    for (const char c : std::string_view(info.param.script)) name += std::isalnum(c) ? c : '_';
    return name;
}

class LevelScene : public testing::TestWithParam<TimedScene> {};

}  // namespace

TEST_P(LevelScene, StartsAtTheFirstStepPastItsTime) {
    const TimedScene& scene = GetParam();
    World world;
    NumberedRoster recruits{""};
    startLevel(world, *levelAt(scene.level), recruits);
    ASSERT_NE(sceneNamed(world, scene.script), nullptr);
    const float started = startTime(world, scene.script, scene.after + 1.0f);
    EXPECT_GT(started, scene.after);
    EXPECT_LE(started, scene.after + 3.0f * world.stepDuration()) << "started at " << started;
}

INSTANTIATE_TEST_SUITE_P(Slots1To16, LevelScene, testing::ValuesIn(timedScenes1To16), sceneName);
INSTANTIATE_TEST_SUITE_P(Slots17To39, LevelScene, testing::ValuesIn(timedScenes), sceneName);

// The one opening scene that takes control holds the level in the cut-scene state
// for its ten seconds, and gives it back.
TEST(LevelScenes, TheOpeningOfLayMyBurdenDownTakesControlForTenSeconds) {
    World world;
    NumberedRoster recruits{""};
    startLevel(world, *levelAt(31), recruits);
    const float started = startTime(world, "in-getouttahere", 2.0f);
    ASSERT_GT(started, 1.0f);
    EXPECT_EQ(world.state, LevelState::Cutscene);
    EXPECT_EQ(world.controller.controlled, nullptr);
    while (world.time < started + 9.9f) world.tick();
    EXPECT_EQ(world.state, LevelState::Cutscene);
    while (world.time < started + 10.1f) world.tick();
    EXPECT_NE(world.state, LevelState::Cutscene);
    EXPECT_EQ(sceneNamed(world, "in-getouttahere"), nullptr);
}
