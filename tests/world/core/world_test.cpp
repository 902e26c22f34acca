/*
 * Checks World's frame loop and actor lifecycle using a manual clock, fake message lines and
 * voices, and TestActors that log their callbacks. advance turns clock time into fixed steps of
 * 1/60 s scaled by a speed factor, carrying the remainder and capping a frame at eight steps. tick
 * runs think, then think2, then queued removals, which tell every other actor before deleting,
 * form batches, and ignore duplicates, strangers and reused addresses. Message expiry, level
 * state, first-time flags and reset are covered as well.
 */
#include "game/world/core/world.h"

#include <algorithm>
#include <cstddef>

#include <gtest/gtest.h>

#include "tests/support/world/test_actor.h"
#include "tests/support/world/stand_ins.h"

namespace {

struct WorldFixture : testing::Test {
    // Declared before the world, which writes to them while it deletes its actors.
    std::vector<std::string> log;
    ManualClock clock;
    FakeLines lines;
    FakeVoices voices;
    World world;

    WorldFixture() {
        world.frameClock = &clock;
        world.messageLines = &lines;
        world.gameVoices = &voices;
    }

    TestActor* add(const std::string& name) {
        return static_cast<TestActor*>(world.addActor(std::make_unique<TestActor>(name, &log)));
    }

    // A step adds 1/60 to simulatedTime, so scaling by 60 and rounding counts steps despite
    // floating-point error.
    int stepsOfFrame(double frameSeconds) {
        int before = static_cast<int>(world.simulatedTime * 60.0 + 0.5);
        clock.value += frameSeconds;
        world.advance();
        return static_cast<int>(world.simulatedTime * 60.0 + 0.5) - before;
    }
};

}  // namespace

TEST_F(WorldFixture, FirstAdvanceOnlyRecordsTheClock) {
    clock.value = 5.0;
    world.advance();
    // The first advance stores the clock reading and sets started, without stepping.
    EXPECT_EQ(world.simulatedTime, 0.0);
    EXPECT_EQ(world.lastClock, 5.0);
    EXPECT_EQ(world.started, 1);
}

TEST_F(WorldFixture, AdvanceRunsStepsByTheSpeedFactorAndCapsAFrameAtEight) {
    world.advance();
    struct Case { double frame; int steps; };
    // 1/60 s at 1.35 is 1.35 steps: one now, the rest carried into the next frame.
    const Case cases[] = {{1.0 / 60.0, 1}, {1.0 / 60.0, 1}, {0.0, 0}, {1.0 / 60.0, 2}};
    // The frames go 1.35 steps, leaving 0.35; then 1.7, leaving 0.7; then no time; then 2.05,
    // giving two steps.
    for (const Case& c : cases) EXPECT_EQ(stepsOfFrame(c.frame), c.steps);

    world.accumulator = 0.0;
    EXPECT_EQ(stepsOfFrame(0.1), 8);  // min(8/60, 0.135): the rest is lost
    EXPECT_NEAR(world.accumulator, 0.0, 1e-12);
    // Ten seconds still runs only eight steps and leaves nothing carried.
    EXPECT_EQ(stepsOfFrame(10.0), 8);
    EXPECT_NEAR(world.accumulator, 0.0, 1e-12);
}

TEST_F(WorldFixture, AccumulatorAHairBelowAStepStillRunsIt) {
    world.advance();
    // Being within 1e-12 of a full step counts as one step and zeroes the accumulator, while being
    // 1e-9 short does not, so the tolerance lies between the two.
    world.accumulator = 1.0 / 60.0 - 1e-12;
    EXPECT_EQ(stepsOfFrame(0.0), 1);
    EXPECT_EQ(world.accumulator, 0.0);
    world.accumulator = 1.0 / 60.0 - 1e-9;
    EXPECT_EQ(stepsOfFrame(0.0), 0);
}

TEST_F(WorldFixture, TickAdvancesTimeByTheTimeScale) {
    // Each tick adds 1/60 divided by the time scale: 1/180 at 3, and 1/18 at 0.3.
    world.timeScale = 3.0f;
    world.tick();
    EXPECT_FLOAT_EQ(world.time, 1.0f / 180.0f);
    world.timeScale = 0.3f;
    world.tick();
    EXPECT_FLOAT_EQ(world.time, 1.0f / 180.0f + 1.0f / 18.0f);
}

TEST_F(WorldFixture, ThinkTimers) {
    TestActor* everyStep = add("every");
    TestActor* once = add("once");
    once->onThink = [] { return -1.0f; };
    TestActor* never = add("never");
    // An actor with a negative nextThink never thinks, and one whose think returns -1 is not
    // called again.
    never->nextThink = -1.0f;
    TestActor* slow = add("slow");
    slow->onThink = [] { return 0.05f; };  // three steps at 60 per second
    for (int i = 0; i < 10; ++i) world.tick();
    EXPECT_EQ(everyStep->thinks, 10);
    EXPECT_EQ(once->thinks, 1);
    EXPECT_EQ(never->thinks, 0);
    EXPECT_GE(slow->thinks, 3);
    EXPECT_LE(slow->thinks, 4);
}

TEST_F(WorldFixture, Think2RunsOnceByDefaultAndOnlyAfterItsTimeStrictly) {
    TestActor* plain = add("plain");
    TestActor* timed = add("timed");
    world.tick();
    timed->nextThink2 = world.time + world.stepDuration();
    for (int i = 0; i < 3; ++i) world.tick();
    // After its default single run, think2's time is reset to -1.
    EXPECT_EQ(plain->think2s, 1);
    EXPECT_EQ(plain->nextThink2, -1.0f);
    // Equal to the time in the next step: not yet; one step later it runs.
    EXPECT_EQ(timed->think2s, 2);
}

TEST_F(WorldFixture, EqualThinkTimeThinksButEqualThink2TimeWaits) {
    TestActor* a = add("a");
    // Think runs when its time equals the step's time, while think2 needs that time to be strictly
    // past.
    a->nextThink = world.stepDuration();
    a->nextThink2 = world.stepDuration();
    world.tick();
    EXPECT_EQ(a->thinks, 1);
    EXPECT_EQ(a->think2s, 0);
}

TEST_F(WorldFixture, ActorBornInThinkPassThinksNextStepButRunsThink2Now) {
    TestActor* parent = add("parent");
    TestActor* child = nullptr;
    parent->onThink = [&] {
        // Added mid-pass, the child misses this tick's think pass but is still picked up by the
        // think2 pass.
        if (!child) child = static_cast<TestActor*>(world.addActor(std::make_unique<TestActor>("child", &log)));
        return 0.0f;
    };
    world.tick();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->thinks, 0);
    EXPECT_EQ(child->think2s, 1);
    world.tick();
    EXPECT_EQ(child->thinks, 1);
}

TEST_F(WorldFixture, RemovalTellsEveryOtherActorBeforeDeletion) {
    TestActor* a = add("a");
    add("b");
    add("c");
    a->body_.addCenteredBox(10, 10);
    world.spatialIndex.addDynamic(&a->body_);
    // The body is already out of the spatial index when the removed callback runs.
    a->whenRemoved = [&] { EXPECT_TRUE(world.spatialIndex.dynamicBodies().empty()); };
    world.removeActor(a);
    world.removeActor(a);  // queued twice: removed once
    world.tick();
    // Each removal logs the actor's own callback, then tells the others in list order, then
    // deletes the actor.
    const std::vector<std::string> expected{"removed a", "b told of a", "c told of a", "deleted a"};
    EXPECT_EQ(log, expected);
    ASSERT_EQ(world.actors.size(), 2u);
    EXPECT_EQ(static_cast<TestActor*>(world.actors[0].get())->name, "b");
}

TEST_F(WorldFixture, RemovalsQueuedDuringABatchFormTheNextBatch) {
    TestActor* a = add("a");
    TestActor* b = add("b");
    add("c");
    // Re-queuing a from its own removal is ignored, while b, queued while the others hear of a, is
    // removed in a second batch that only c hears about.
    a->whenRemoved = [&] { world.removeActor(a); };  // itself again: ignored
    b->whenOtherRemoved = [&](Actor* other) {
        if (other == a) world.removeActor(b);
    };
    world.removeActor(a);
    world.tick();
    const std::vector<std::string> expected{"removed a", "b told of a", "c told of a", "deleted a",
                                            "removed b", "c told of b", "deleted b"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(world.actors.size(), 1u);
    EXPECT_TRUE(world.pendingRemovals.empty());
}

namespace {

// Always built in one slot, so a new one takes the address of the one deleted last,
// as the allocator may hand a freed block straight out again.
class SlotActor final : public TestActor {
public:
    using TestActor::TestActor;
    // Every SlotActor is placed in the one static slot, so each new one takes the address of the
    // last.
    static void* operator new(std::size_t size) {
        EXPECT_LE(size, sizeof(slot));
        return slot;
    }
    // The slot is static storage, so there is nothing to free.
    static void operator delete(void*) {}

private:
    alignas(std::max_align_t) static inline unsigned char slot[sizeof(TestActor)];
};

}  // namespace

TEST_F(WorldFixture, RequestsForADeletedActorNeverReachOneBornAtItsAddress) {
    auto* a = static_cast<TestActor*>(world.addActor(std::make_unique<SlotActor>("a", &log)));
    TestActor* b = add("b");
    Actor* c = nullptr;
    const void* slotAddress = a;
    a->whenRemoved = [&] { world.removeActor(a); };
    b->whenRemoved = [&] { c = world.addActor(std::make_unique<SlotActor>("c", &log)); };
    world.removeActor(a);
    world.removeActor(b);
    world.removeActor(a);  // queued twice, as by a mark and its trigger in one think pass
    world.tick();
    ASSERT_EQ(static_cast<const void*>(c), slotAddress) << "the fixture reuses the address";
    ASSERT_EQ(world.actors.size(), 1u);
    EXPECT_EQ(world.actors[0].get(), c);
    // The leftover request for a finds an actor at a's address, yet removes nothing.
    EXPECT_EQ(std::count(log.begin(), log.end(), "removed c"), 0);
}

TEST_F(WorldFixture, ActorQueuedDuringThinkPassStillThinksThisStep) {
    TestActor* a = add("a");
    TestActor* b = add("b");
    int thinksOfB = 0;
    a->onThink = [&] {
        world.removeActor(b);
        return 0.0f;
    };
    b->onThink = [&] {
        ++thinksOfB;
        return 0.0f;
    };
    world.tick();
    EXPECT_EQ(thinksOfB, 1);  // a queued removal waits for the end of the pass
    ASSERT_EQ(world.actors.size(), 1u);
    EXPECT_EQ(log.front(), "removed b");
}

TEST_F(WorldFixture, RemovingAnActorNotInTheListIsIgnored) {
    add("a");
    // This actor lives on the stack and is never added to the world; removing it, or null, changes
    // nothing and logs nothing.
    TestActor stranger("stranger", &log);
    world.removeActor(&stranger);
    world.removeActor(nullptr);
    world.tick();
    EXPECT_EQ(world.actors.size(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST_F(WorldFixture, MessageShowsUntilItsExpiry) {
    // The bar splits the text into lines, and a lifetime just over two steps shows the message for
    // two ticks and clears it on the third.
    world.showMessage("Board the car|Press E", 2.0f / 60.0f + 0.001f);
    world.tick();
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"Board the car", "Press E"}));
    world.tick();
    EXPECT_EQ(lines.lines.size(), 2u);
    world.tick();
    EXPECT_TRUE(lines.lines.empty());
}

TEST_F(WorldFixture, SetStateAndFirstTime) {
    clock.value = 12.5;
    world.setState(LevelState::Completed);
    EXPECT_EQ(world.won, 1);
    // setState stamps stateTime with the clock reading, 12.5 here.
    EXPECT_EQ(world.stateTime, 12.5f);
    // firstTime returns true once for each id, then false for that id.
    EXPECT_TRUE(world.firstTime(3));
    EXPECT_FALSE(world.firstTime(3));
    EXPECT_TRUE(world.firstTime(4));
    EXPECT_STREQ(levelStateName(LevelState::CutsceneCompleted), "CutsceneCompleted");
    // An unnamed value gives "?".
    EXPECT_STREQ(levelStateName(static_cast<LevelState>(6)), "?");
}

TEST_F(WorldFixture, ResetDeletesQuietlyAndKeepsTheTime) {
    TestActor* a = add("a");
    add("b");
    a->body_.addCenteredBox(4, 4);
    world.spatialIndex.addStatic(&a->body_);
    world.advance();
    world.tick();
    world.removeActor(a);
    world.money = 7;
    world.firstTime(0);
    world.showMessage("hello", 10.0f);
    const float time = world.time;
    clock.value = 3.0;
    world.reset();
    // Reset deletes actors newest first, with no removed callbacks or notices, and drops the
    // pending removal of a.
    EXPECT_EQ(log, (std::vector<std::string>{"deleted b", "deleted a"}));
    EXPECT_TRUE(world.actors.empty());
    EXPECT_TRUE(world.pendingRemovals.empty());
    EXPECT_TRUE(world.spatialIndex.queryPoint({0, 0}).empty());
    EXPECT_EQ(world.time, time);
    EXPECT_EQ(world.money, 7);
    EXPECT_TRUE(world.firstTime(0));
    // started is cleared, so the next advance only records the clock, and stateTime takes the
    // clock reading of 3.
    EXPECT_EQ(world.started, 0);
    EXPECT_EQ(world.stateTime, 3.0f);
    EXPECT_EQ(voices.stops, 1);
    EXPECT_TRUE(world.messageText.empty());
    // The next advance only records the clock.
    clock.value = 4.0;
    world.advance();
    EXPECT_EQ(world.time, time);
}
