// The cut-scenes of every level: those on a clock of their own start at the first
// step past their time, without any unit doing anything; those behind a trigger
// wait for the squad (a soldier in an area, a pickup taken, an enemy killed) and
// then play. A row's kind says how its level is played: ticked alone from its
// start, or played as the front end plays it.
#include "content/cutscenes.h"
#include "content/level_registry.h"
#include "game/actors/squad/soldier.h"
#include "game/world/core/world.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "game/world/levels/level_start.h"
#include "tests/support/actors/level_play.h"
#include "tests/support/world/stand_ins.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <variant>
#include <vector>

namespace {

// A scene on a clock, in a level ticked alone.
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

const TimedScene timedScenes17To39[] = {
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

// An opening scene on a clock, in a level played as the front end plays it.
struct OpeningScene {
    std::uint32_t level;
    const char* script;
    float after;  // seconds of world time: the scene starts at the first step past them
};

const OpeningScene openingScenes[] = {
    {0, "in-smellsomething", 1.0f}, {41, "in-blowaway", 1.0f},     {42, "in-where", 1.0f},
    {44, "in-shotguns", 1.0f},      {45, "in-somuchfun", 1.0f},    {47, "in-bomberswaiting", 1.0f},
    {48, "in-surrounding", 1.0f},   {49, "in-youfinished", 0.3f},  {50, "in-nohills", 1.0f},
    {51, "in-reflexes", 1.0f},      {52, "in-couldbeworse", 2.0f}, {53, "in-elvis", 2.0f},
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

void expectStartedPastItsTime(const TimedScene& scene) {
    World world;
    NumberedRoster recruits{""};
    startLevel(world, *levelAt(scene.level), recruits);
    ASSERT_NE(sceneNamed(world, scene.script), nullptr);
    const float started = startTime(world, scene.script, scene.after + 1.0f);
    EXPECT_GT(started, scene.after);
    EXPECT_LE(started, scene.after + 3.0f * world.stepDuration()) << "started at " << started;
}

void expectStartedPastItsTime(const OpeningScene& c) {
    LevelPlay play(c.level);
    ASSERT_TRUE(play.runUntil(c.after + 1.0f, [&] { return play.sceneStart(c.script) >= 0.0f; }));
    EXPECT_GT(play.sceneStart(c.script), c.after);
    EXPECT_LE(play.sceneStart(c.script), c.after + play.steps(3));
}

using TimedRow = std::variant<TimedScene, OpeningScene>;

std::vector<TimedRow> timedRows() {
    std::vector<TimedRow> rows(std::begin(timedScenes1To16), std::end(timedScenes1To16));
    rows.insert(rows.end(), std::begin(timedScenes17To39), std::end(timedScenes17To39));
    rows.insert(rows.end(), std::begin(openingScenes), std::end(openingScenes));
    return rows;
}

// A numbered grass level's scene that the player's soldier opens with a line.
struct SpokenScene {
    std::uint32_t level;
    const char* script;
    float delay;              // seconds from the trigger to the scene
    Vec2 area;                // a point of the trigger's area, or
    std::uint32_t pickup;     // the money pickup that sets the scene off
    std::uint32_t otherPickup;
    const char* firstLine;  // of what the player's soldier says
    const char* answer = nullptr;  // of a comrade nearby, later
};

const SpokenScene spokenScenes[] = {
    // Either band of the start corner, through an Or, a switch and a delay.
    {1, "beenhere", 1.5f, {1792, 1680}, 0, 0, "Have we been here before?"},
    {3, "onlyinvideogame", 1.0f, {}, 417, 418, "This can only happen"},
    {6, "moneyinoil", 0.5f, {}, 486, 484, "I knew there was some"},
    // The strip astride the northernmost wall pieces.
    {9, "behindcorners", 0.0f, {1387, 85}, 0, 0, "They cannot see", "Idiots."},
    // The square at the raft.
    {12, "coveryourears", 0.0f, {126, 489}, 0, 0, "Cover your ears!"},
};

// A scene whose trigger area or hint a soldier is put on.
struct PlacedScene {
    std::uint32_t level;
    const char* script;
    Vec2 where;  // in its trigger area, or on its hint
    float settle = 0.0f;
};

const PlacedScene placedScenes[] = {
    {27, "bastardsparty", {400, 738}}, {28, "tab", {166, 174}}, {30, "shiny", {895, 1807}},
    {30, "badges", {703, 1865}},       {31, "noplan", {400, 334}, 10.0f},
};

enum class Deed { Enter, Take, Kill };

// A scene that waits for the squad: an area entered, a pickup taken, an enemy killed.
struct DeedScene {
    std::uint32_t level;
    Deed deed;
    std::uint32_t object;
    const char* script;
    float delay;  // between the deed and the scene's start
};

const DeedScene deedScenes[] = {
    {0, Deed::Enter, 238, "wtf", 0.0f},
    {43, Deed::Enter, 318, "kitty", 1.0f},
    {46, Deed::Enter, 303, "gonnabefun", 2.0f},
    {48, Deed::Take, 314, "conserve", 1.0f},
    {49, Deed::Enter, 210, "rosebudbastards", 0.0f},
    {51, Deed::Enter, 353, "comingin", 0.0f},
    {52, Deed::Take, 293, "someenemies", 0.0f},
    {53, Deed::Kill, 256, "ironic", 2.0f},
};

// Plays once after its trigger, and the soldier speaks its first line.
void expectPlayedAfterItsTrigger(const SpokenScene& expected) {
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

// Waits for the soldier and then plays.
void expectPlayedAfterItsTrigger(const PlacedScene& c) {
    LevelPlay play(c.level);
    play.run(c.settle + 3.0f);
    EXPECT_LT(play.sceneStart(c.script), 0.0f);
    ASSERT_NE(play.player(), nullptr);
    play.put(*play.player(), c.where);
    EXPECT_TRUE(play.runUntil(0.5f, [&] { return play.sceneStart(c.script) >= 0.0f; }));
}

// Starts its delay after the deed.
void expectPlayedAfterItsTrigger(const DeedScene& c) {
    LevelPlay play(c.level);
    play.run(8.0f);  // past the opening scene
    EXPECT_LT(play.sceneStart(c.script), 0.0f);
    const float before = play.world.time;
    float done = before;
    switch (c.deed) {
    case Deed::Enter: play.enter(c.object); break;
    case Deed::Take: play.take(c.object); break;
    case Deed::Kill: play.hit(*play.placed(c.object)); break;
    }
    // An area counts from the step that sees the unit in it; a pickup from the step
    // that takes it.
    if (c.deed == Deed::Take) done = play.world.time - play.steps(1);
    ASSERT_TRUE(play.runUntil(c.delay + 2.0f, [&] { return play.sceneStart(c.script) >= 0.0f; }));
    EXPECT_GT(play.sceneStart(c.script), done + c.delay);
    EXPECT_LE(play.sceneStart(c.script), (c.deed == Deed::Take ? play.world.time : done) + c.delay + 0.5f);
}

using TriggeredRow = std::variant<SpokenScene, PlacedScene, DeedScene>;

std::vector<TriggeredRow> triggeredRows() {
    std::vector<TriggeredRow> rows(std::begin(spokenScenes), std::end(spokenScenes));
    rows.insert(rows.end(), std::begin(placedScenes), std::end(placedScenes));
    rows.insert(rows.end(), std::begin(deedScenes), std::end(deedScenes));
    return rows;
}

// The level's key and the scene's script: "grass_2_01_beenhere".
template <typename Row>
std::string sceneCaseName(const testing::TestParamInfo<Row>& info) {
    return std::visit(
        [](const auto& row) {
            std::string name = levelKey(row.level) + "_";
            for (const char c : std::string_view(row.script)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
            return name;
        },
        info.param);
}

class Timed : public testing::TestWithParam<TimedRow> {};
class Triggered : public testing::TestWithParam<TriggeredRow> {};

}  // namespace

TEST_P(Timed, StartsAtTheFirstStepPastItsTime) {
    std::visit([](const auto& row) { expectStartedPastItsTime(row); }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(LevelScenes, Timed, testing::ValuesIn(timedRows()), sceneCaseName<TimedRow>);

TEST_P(Triggered, PlaysAfterItsTrigger) {
    std::visit([](const auto& row) { expectPlayedAfterItsTrigger(row); }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(LevelScenes, Triggered, testing::ValuesIn(triggeredRows()), sceneCaseName<TriggeredRow>);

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
