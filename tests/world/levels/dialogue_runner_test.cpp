#include "game/world/levels/dialogue_runner.h"

#include "content/dialogues.h"
#include "world/cast_actor.h"
#include "tests/support/world/test_actor.h"
#include "tests/support/world/stand_ins.h"

#include <gtest/gtest.h>

namespace {

struct DialogueRunnerTest : ::testing::Test {
    ManualClock clock;
    World world;
    std::vector<std::string> log;
    std::vector<float> logTimes;  // the world time at which each log line was written
    CastActor* a = nullptr;
    CastActor* b = nullptr;

    DialogueRunnerTest() {
        world.frameClock = &clock;
        a = addCast(world, "a", 1, &log);
        b = addCast(world, "b", 2, &log);
    }
    // Starts the dialogue at world time 10, as a scene's think would, and runs the
    // rest of that step.
    void startAtTen(const char* name, SpeakerBindings bindings) {
        world.time = 10.0f;
        world.dialogue.start(findDialogue(name), std::move(bindings));
        step([this] { world.dialogue.step(); });
    }
    void step(const std::function<void()>& run) {
        run();
        logTimes.resize(log.size(), world.time);
    }
    void runUntil(float time) {
        while (world.time < time) step([this] { world.tick(); });
    }
};

constexpr float oneStep = 1.0f / 60.0f;

}  // namespace

// The first line is said in the step that started the dialogue; each next line
// becomes current in the first step past the end of the one before, and is said
// in the step after, so every change of line costs up to two steps.
TEST_F(DialogueRunnerTest, SpeakersTakeTurnsOnWorldTime) {
    startAtTen("crowded", {{0, a}, {1, b}});
    runUntil(20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a says It's a bit|crowded here for 3", "b says I'm hungry for 2",
                                             "b stops"}));
    EXPECT_EQ(logTimes[0], 10.0f);
    EXPECT_GT(logTimes[1], 14.0f);
    EXPECT_LE(logTimes[1], 14.0f + 4.5f * oneStep);
    EXPECT_GT(logTimes[2], 16.0f);
    EXPECT_FALSE(world.dialogue.running());
}

TEST_F(DialogueRunnerTest, HiddenOrUnboundSpeakersPassInSilenceAndKeepTheTime) {
    a->hidden = true;
    startAtTen("crowded", {{0, a}, {1, b}});
    runUntil(20.0f);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "b says I'm hungry for 2");
    EXPECT_GT(logTimes[0], 14.0f);
    EXPECT_LE(logTimes[0], 14.0f + 4.5f * oneStep);

    log.clear();
    logTimes.clear();
    startAtTen("crowded", {{1, b}});
    runUntil(20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b says I'm hungry for 2", "b stops"}));
}

// Below 0 is dead; a health of exactly 0 talks on.
TEST_F(DialogueRunnerTest, ABoundActorsDeathStopsTheDialogueAtTheNextStep) {
    startAtTen("crowded", {{0, a}, {1, b}});
    b->health_.setValue(0.0f);
    runUntil(11.0f);
    EXPECT_TRUE(world.dialogue.running());
    b->health_.setValue(-0.1f);
    world.tick();
    EXPECT_FALSE(world.dialogue.running());
    runUntil(20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a says It's a bit|crowded here for 3", "a stops"}));
}

TEST_F(DialogueRunnerTest, RemovingTheSpeakerStopsWithoutTellingIt) {
    startAtTen("crowded", {{0, a}, {1, b}});
    world.removeActor(a);
    world.tick();
    EXPECT_FALSE(world.dialogue.running());
    EXPECT_EQ(log, (std::vector<std::string>{"a says It's a bit|crowded here for 3"}));
}

TEST_F(DialogueRunnerTest, RemovingAnotherBoundActorStopsTheSpeaker) {
    startAtTen("crowded", {{0, a}, {1, b}});
    world.removeActor(b);
    world.tick();
    EXPECT_FALSE(world.dialogue.running());
    EXPECT_EQ(log.back(), "a stops");
}

TEST_F(DialogueRunnerTest, RemovingAnUnboundActorChangesNothing) {
    CastActor* other = addCast(world, "other", 3, &log);
    startAtTen("crowded", {{0, a}, {1, b}});
    world.removeActor(other);
    world.tick();
    EXPECT_TRUE(world.dialogue.running());
}

// The earlier speaker is not stopped: its bubble runs out on its own.
TEST_F(DialogueRunnerTest, ANewDialogueReplacesTheOldAtOnce) {
    startAtTen("crowded", {{0, a}, {1, b}});
    world.tick();
    world.dialogue.start(findDialogue("great"), {{0, b}});
    runUntil(20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a says It's a bit|crowded here for 3", "b says Great. for 2", "b stops"}));
}

TEST_F(DialogueRunnerTest, ResetStopsTheSpeakerAndForgetsTheDialogue) {
    startAtTen("crowded", {{0, a}, {1, b}});
    world.reset();
    EXPECT_FALSE(world.dialogue.running());
    EXPECT_TRUE(world.dialogue.bindings.empty());
    EXPECT_EQ(log.back(), "a stops");
}

// A pause is never said; a line of no time passes without being said.
TEST_F(DialogueRunnerTest, PausesAndLinesWithoutTimeSaySomething) {
    static const Dialogue timed = {"timed",
                                   2,
                                   {{DialogueLineKind::Speech, 0.0f, 0, "never"},
                                    {DialogueLineKind::Pause, 1.0f, 0, {}},
                                    {static_cast<DialogueLineKind>(7), 1.0f, 0, "silent kind"},
                                    {DialogueLineKind::Speech, 1.0f, 1, "at last"}}};
    world.time = 10.0f;
    world.dialogue.start(&timed, {{0, a}, {1, b}});
    runUntil(20.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b says at last for 1", "b stops"}));
}
