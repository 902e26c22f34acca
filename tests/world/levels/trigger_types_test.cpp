/*
 * Checks each trigger type by spawning small levels and stepping them, with an added TriggerWin
 * watching the trigger so that leaving Playing means it was on. Further tests cover states read
 * during the think pass holding for the whole step, and the recount and delay timing of single
 * triggers. Others cover a time limit removing itself, objective texts and flags passing up the
 * wiring, cycle handling, and which object types the trigger factory builds.
 */
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger_conditions.h"
#include "game/world/levels/trigger_logic.h"

#include <gtest/gtest.h>

#include "tests/world/level_scene.h"

namespace {

using T = LevelObjectType;

// Every actor of the given kind is cast to ProbeActor, so this serves only in scenes whose actors
// of that kind are probes.
void eachProbe(World& world, ActorKind kind, const std::function<void(ProbeActor&)>& change) {
    for (const auto& actor : world.actors)
        if (actor->kind() == kind) change(static_cast<ProbeActor&>(*actor));
}

// Sets zero health on every soldier. Used as a per-step action, it keeps the soldiers dead for the
// whole run.
void killSoldiers(World& world) {
    eachProbe(world, ActorKind::Soldier, [](ProbeActor& p) { p.health_.setValue(0.0f); });
}

// The trigger under test has id 1; a TriggerWin that watches it is added, so the
// level leaves Playing exactly when the trigger is on in some step of the run. A
// time limit is gone by the win test of the step it turns on in, so a switch that
// thinks after it in that step latches what it reads, and the win watches that.
struct TriggerCase {
    const char* name;
    std::vector<LevelObject> objects;
    // Run length in seconds, passed to stepUntil.
    float seconds;
    // Optional action run on the world at every step, for example to set money or remove an actor.
    std::function<void(World&)> eachStep;
    // Whether the added TriggerWin should have ended the level by the end of the run.
    bool on;
    // Id the added TriggerWin watches; the time limit cases watch the latch with id 3 instead.
    std::string_view observed = "1";
};

// A 200 by 200 area at the origin; a start mark placed at (500, 500) falls outside it.
const std::vector<ObjectProperty> area = {{PropertyKey::X, "0"}, {PropertyKey::Y, "0"}, {PropertyKey::AreaWidth, "200"}, {PropertyKey::AreaHeight, "200"}};

// The cases pin down these rules. A recruit impostor counts for Enter even when dead, while a dead
// soldier doesn't. StayAlive is on when no soldier lives, even in an empty world. SheepInPen
// ignores dead sheep and is on with no sheep. A LogicalNot with no input, or of itself, is on,
// while a Lose with no input is off. RunOverCount with no start input still turns on at its count.
// TimeLimit 2 stays off in a 2.0 s run and is on within 2.1 s.
std::vector<TriggerCase> cases() {
    // Both fixed inputs use id 2, the id most cases wire their trigger to.
    const LevelObject on2 = object(T::TriggerLogicalAnd, 2);  // always on
    const LevelObject off2 = object(T::TriggerLogicalOr, 2);  // always off
    // Switch id 3 takes the trigger under test as its input; the time limit cases point the added
    // win at it.
    const LevelObject latch = object(T::TriggerSwitch, 3, {{PropertyKey::InputTrigger, "1"}});
    // Returns a step action that keeps money at the amount for every step.
    const auto setMoney = [](std::int32_t amount) { return [=](World& w) { w.money = amount; }; };
    // Cases expected on mostly run 0.1 s and those expected off run longer, so a late turn-on
    // would show. Delay 2 turns on only after its input has held longer than 2 s, hence 2.2 versus
    // 1.9. The flicker keeps money at 10 only from 1 s to 2 s, which is too short. DelayRandom
    // with shortest and longest both 1 has a fixed delay. A live mine doesn't count as an enemy,
    // and gate inputs 0 and -3 are skipped, leaving only the off Or.
    return {
        {"Checkpoints, count mode, none left", {object(T::TriggerCheckpoints, 1)}, 0.1f, {}, true},
        {"Checkpoints, count mode, one left", {object(T::TriggerCheckpoints, 1), object(T::CheckpointMark, 2)}, 0.5f, {}, false},
        {"Checkpoints, chain collected",
         {object(T::TriggerCheckpoints, 1, {{PropertyKey::FirstCheckpoint, "2"}}),
          object(T::CheckpointMark, 2, {{probe_key::collected, "1"}, {probe_key::next, "3"}}),
          object(T::CheckpointMark, 3, {{probe_key::collected, "1"}})},
         0.2f, {}, true},
        {"Checkpoints, chain with a mark left",
         {object(T::TriggerCheckpoints, 1, {{PropertyKey::FirstCheckpoint, "2"}}),
          object(T::CheckpointMark, 2, {{probe_key::collected, "1"}, {probe_key::next, "3"}}),
          object(T::CheckpointMark, 3)},
         0.5f, {}, false},
        {"Delay, input held longer than the delay", {object(T::TriggerDelay, 1, {{PropertyKey::Delay, "2"}, {PropertyKey::InputTrigger, "2"}}), on2}, 2.2f, {}, true},
        {"Delay, input not yet held long enough", {object(T::TriggerDelay, 1, {{PropertyKey::Delay, "2"}, {PropertyKey::InputTrigger, "2"}}), on2}, 1.9f, {}, false},
        {"Delay, a flicker shorter than the delay",
         {object(T::TriggerDelay, 1, {{PropertyKey::Delay, "2"}, {PropertyKey::InputTrigger, "2"}}), object(T::TriggerMoney, 2, {{PropertyKey::MoneyNeeded, "10"}})},
         5.0f, [](World& w) { w.money = w.time >= 1.0f && w.time < 2.0f ? 10 : 0; }, false},
        {"DelayRandom, after its drawn delay", {object(T::TriggerDelayRandom, 1, {{PropertyKey::ShortestDelay, "1"}, {PropertyKey::LongestDelay, "1"}, {PropertyKey::InputTrigger, "2"}}), on2}, 1.2f, {}, true},
        {"DelayRandom, before its drawn delay", {object(T::TriggerDelayRandom, 1, {{PropertyKey::ShortestDelay, "1"}, {PropertyKey::LongestDelay, "1"}, {PropertyKey::InputTrigger, "2"}}), on2}, 0.9f, {}, false},
        {"DestroyEnemyGenerators, generator dead", {object(T::TriggerDestroyEnemyGenerators, 1), object(T::EnemyGenerator, 2, {{probe_key::health, "0"}})}, 0.1f, {}, true},
        {"DestroyEnemyGenerators, generator alive", {object(T::TriggerDestroyEnemyGenerators, 1), object(T::EnemyGenerator, 2)}, 0.5f, {}, false},
        {"Energy, target alive", {object(T::TriggerEnergy, 1, {{PropertyKey::WatchedActor, "2"}}), object(T::Alien, 2)}, 0.1f, {}, true},
        {"Energy, target dead", {object(T::TriggerEnergy, 1, {{PropertyKey::WatchedActor, "2"}}), object(T::Alien, 2, {{probe_key::health, "0"}})}, 0.5f, {}, false},
        {"Energy, no target", {object(T::TriggerEnergy, 1, {{PropertyKey::WatchedActor, "7"}})}, 0.5f, {}, false},
        {"Enter, living soldier in the area", {object(T::TriggerEnter, 1, area), object(T::PlayerStartMark, 2)}, 0.1f, {}, true},
        {"Enter, driven vehicle in the area", {object(T::TriggerEnter, 1, area), object(T::Car, 2)}, 0.1f, {}, true},
        {"Enter, recruit impostor, even a dead one", {object(T::TriggerEnter, 1, area), object(T::RecruitImpostor, 2, {{probe_key::health, "0"}})}, 0.1f, {}, true},
        {"Enter, the only soldier in it is dead", {object(T::TriggerEnter, 1, area), object(T::PlayerStartMark, 2)}, 0.5f, killSoldiers, false},
        {"Enter, soldier outside the area", {object(T::TriggerEnter, 1, area), object(T::PlayerStartMark, 2, {}, {500, 500})}, 0.5f, {}, false},
        {"KillAllEnemy, every enemy dead", {object(T::TriggerKillAllEnemy, 1), object(T::Alien, 2, {{probe_key::health, "0"}}), object(T::Mine, 3)}, 0.1f, {}, true},
        {"KillAllEnemy, a robot alive", {object(T::TriggerKillAllEnemy, 1), object(T::Robot, 2)}, 1.0f, {}, false},
        {"LogicalAnd, no inputs", {object(T::TriggerLogicalAnd, 1)}, 0.1f, {}, true},
        {"LogicalAnd, every input on", {object(T::TriggerLogicalAnd, 1, {{PropertyKey::FirstGateInput, "2"}, {PropertyKey::FirstGateInput + 1, "3"}}), on2, object(T::TriggerLogicalAnd, 3)}, 0.1f, {}, true},
        {"LogicalAnd, one input off", {object(T::TriggerLogicalAnd, 1, {{PropertyKey::FirstGateInput, "2"}, {PropertyKey::FirstGateInput + 1, "3"}}), object(T::TriggerLogicalAnd, 2), object(T::TriggerLogicalOr, 3)}, 0.5f, {}, false},
        {"LogicalAnd, ids 0 and -3 are no inputs", {object(T::TriggerLogicalAnd, 1, {{PropertyKey::FirstGateInput, "0"}, {PropertyKey::FirstGateInput + 1, "-3"}, {PropertyKey::FirstGateInput + 2, "2"}}), off2}, 0.5f, {}, false},
        {"LogicalAnd, held out until a time limit ran out",
         {object(T::TriggerLogicalAnd, 1, {{PropertyKey::FirstGateInput, "2"}, {PropertyKey::FirstGateInput + 1, "3"}}), object(T::TriggerTimeLimit, 2, {{PropertyKey::TimeLimit, "1"}}), object(T::TriggerLogicalAnd, 3)},
         1.2f, {}, true},
        {"LogicalAnd, time limit still running",
         {object(T::TriggerLogicalAnd, 1, {{PropertyKey::FirstGateInput, "2"}, {PropertyKey::FirstGateInput + 1, "3"}}), object(T::TriggerTimeLimit, 2, {{PropertyKey::TimeLimit, "1"}}), object(T::TriggerLogicalAnd, 3)},
         0.9f, {}, false},
        {"LogicalOr, no inputs", {object(T::TriggerLogicalOr, 1)}, 0.5f, {}, false},
        {"LogicalOr, one input on", {object(T::TriggerLogicalOr, 1, {{PropertyKey::FirstGateInput, "2"}, {PropertyKey::FirstGateInput + 1, "3"}}), off2, object(T::TriggerLogicalAnd, 3)}, 0.1f, {}, true},
        {"LogicalNot, input off", {object(T::TriggerLogicalNot, 1, {{PropertyKey::InputTrigger, "2"}}), off2}, 0.1f, {}, true},
        {"LogicalNot, no input", {object(T::TriggerLogicalNot, 1)}, 0.1f, {}, true},
        {"LogicalNot, of itself", {object(T::TriggerLogicalNot, 1, {{PropertyKey::InputTrigger, "1"}})}, 0.1f, {}, true},
        {"LogicalNot, input on", {object(T::TriggerLogicalNot, 1, {{PropertyKey::InputTrigger, "2"}}), on2}, 0.5f, {}, false},
        {"Lose, input on", {object(T::TriggerLose, 1, {{PropertyKey::InputTrigger, "2"}}), on2}, 0.1f, {}, true},
        {"Lose, no input", {object(T::TriggerLose, 1)}, 0.5f, {}, false},
        {"Win, input on", {object(T::TriggerWin, 1, {{PropertyKey::InputTrigger, "2"}}), on2}, 0.1f, {}, true},
        {"Win, input off", {object(T::TriggerWin, 1, {{PropertyKey::InputTrigger, "2"}}), off2}, 0.5f, {}, false},
        {"Money, amount reached", {object(T::TriggerMoney, 1, {{PropertyKey::MoneyNeeded, "50"}})}, 0.1f, setMoney(50), true},
        {"Money, below the amount", {object(T::TriggerMoney, 1, {{PropertyKey::MoneyNeeded, "50"}})}, 0.5f, setMoney(49), false},
        {"Pickup, taken", {object(T::TriggerPickup, 1, {{PropertyKey::WatchedPickup, "2"}}), object(T::PickupGrenades, 2, {{probe_key::takenTime, "3"}})}, 0.1f, {}, true},
        {"Pickup, not taken", {object(T::TriggerPickup, 1, {{PropertyKey::WatchedPickup, "2"}}), object(T::PickupGrenades, 2)}, 0.5f, {}, false},
        {"Pickup, removed after it was taken",
         {object(T::TriggerPickup, 1, {{PropertyKey::WatchedPickup, "2"}}), object(T::PickupGrenades, 2)}, 1.0f,
         [](World& w) {
             // From the first step after 0.5 s, the pickup is marked taken and removed in that
             // same step. The case expects the trigger to report it taken even though the pickup
             // is gone.
             if (ProbeActor* p = probeWithId(2); p && w.time > 0.5f) {
                 p->takenTime = w.time;
                 w.removeActor(p);
             }
         },
         true},
        {"Pickup, removed untaken",
         {object(T::TriggerPickup, 1, {{PropertyKey::WatchedPickup, "2"}}), object(T::PickupGrenades, 2)}, 1.0f,
         [](World& w) {
             // The pickup is removed without ever being taken, and the trigger must stay off
             // afterwards.
             if (ProbeActor* p = probeWithId(2)) w.removeActor(p);
         },
         false},
        {"RemoveMines, mine dead", {object(T::TriggerRemoveMines, 1), object(T::Mine, 2, {{probe_key::health, "0"}})}, 0.1f, {}, true},
        {"RemoveMines, mine alive", {object(T::TriggerRemoveMines, 1), object(T::Mine, 2)}, 0.5f, {}, false},
        {"RunOverCount, count reached with the start on",
         {object(T::TriggerRunOverCount, 1, {{PropertyKey::RunOverVehicle, "2"}, {PropertyKey::RunOversNeeded, "100"}, {PropertyKey::InputTrigger, "3"}}), object(T::Car, 2, {{probe_key::runOvers, "100"}}), object(T::TriggerLogicalAnd, 3)},
         0.1f, {}, true},
        {"RunOverCount, count reached without a start",
         {object(T::TriggerRunOverCount, 1, {{PropertyKey::RunOverVehicle, "2"}, {PropertyKey::RunOversNeeded, "100"}}), object(T::Car, 2, {{probe_key::runOvers, "120"}})}, 0.1f, {}, true},
        {"RunOverCount, start off",
         {object(T::TriggerRunOverCount, 1, {{PropertyKey::RunOverVehicle, "2"}, {PropertyKey::RunOversNeeded, "100"}, {PropertyKey::InputTrigger, "3"}}), object(T::Car, 2, {{probe_key::runOvers, "100"}}), object(T::TriggerLogicalOr, 3)},
         0.5f, {}, false},
        {"RunOverCount, below the count",
         {object(T::TriggerRunOverCount, 1, {{PropertyKey::RunOverVehicle, "2"}, {PropertyKey::RunOversNeeded, "100"}}), object(T::Car, 2, {{probe_key::runOvers, "99"}})}, 0.5f, {}, false},
        {"SheepAlive, enough sheep", {object(T::TriggerSheepAlive, 1, {{PropertyKey::SheepNeeded, "2"}}), object(T::Sheep, 2), object(T::Sheep, 3)}, 0.1f, {}, true},
        {"SheepAlive, no count needed", {object(T::TriggerSheepAlive, 1)}, 0.1f, {}, true},
        {"SheepAlive, one too few", {object(T::TriggerSheepAlive, 1, {{PropertyKey::SheepNeeded, "2"}}), object(T::Sheep, 2), object(T::Sheep, 3, {{probe_key::health, "0"}})}, 0.5f, {}, false},
        {"SheepInPen, four penned and one dead",
         {object(T::TriggerSheepInPen, 1), object(T::Sheep, 2, {{probe_key::penned, "1"}}), object(T::Sheep, 3, {{probe_key::penned, "1"}}),
          object(T::Sheep, 4, {{probe_key::penned, "1"}}), object(T::Sheep, 5, {{probe_key::penned, "1"}}), object(T::Sheep, 6, {{probe_key::health, "0"}})},
         0.1f, {}, true},
        {"SheepInPen, no sheep", {object(T::TriggerSheepInPen, 1)}, 0.1f, {}, true},
        {"SheepInPen, one still walking", {object(T::TriggerSheepInPen, 1), object(T::Sheep, 2, {{probe_key::penned, "1"}}), object(T::Sheep, 3)}, 0.5f, {}, false},
        {"StayAlive, empty world", {object(T::TriggerStayAlive, 1)}, 0.1f, {}, true},
        {"StayAlive, the squad dead", {object(T::TriggerStayAlive, 1), object(T::PlayerStartMark, 2)}, 0.5f, killSoldiers, true},
        {"StayAlive, a soldier alive", {object(T::TriggerStayAlive, 1), object(T::PlayerStartMark, 2)}, 0.5f, {}, false},
        {"Switch, flipped on by its input", {object(T::TriggerSwitch, 1, {{PropertyKey::InputTrigger, "2"}}), on2}, 0.1f, {}, true},
        {"Switch, input off", {object(T::TriggerSwitch, 1, {{PropertyKey::InputTrigger, "2"}}), off2}, 0.5f, {}, false},
        {"Switch, starting on, flipped off", {object(T::TriggerSwitch, 1, {{PropertyKey::SwitchOn, "1"}, {PropertyKey::InputTrigger, "2"}}), on2}, 0.5f, {}, false},
        {"Switch, starting on without an input", {object(T::TriggerSwitch, 1, {{PropertyKey::SwitchOn, "true"}})}, 0.1f, {}, true},
        {"TimeLimit, runs out", {object(T::TriggerTimeLimit, 1, {{PropertyKey::TimeLimit, "2"}}), latch}, 2.1f, {}, true, "3"},
        {"TimeLimit, still running", {object(T::TriggerTimeLimit, 1, {{PropertyKey::TimeLimit, "2"}}), latch}, 2.0f, {}, false, "3"},
        {"TimeLimit, start never on", {object(T::TriggerTimeLimit, 1, {{PropertyKey::TimeLimit, "1"}, {PropertyKey::InputTrigger, "2"}}), off2, latch}, 3.0f, {}, false, "3"},
    };
}

}  // namespace

// The objects are copied because the case is const; id 99 stays clear of the ids the cases use.
TEST(TriggerTypes, EveryTypeOnAndOff) {
    for (const TriggerCase& c : cases()) {
        std::vector<LevelObject> objects = c.objects;
        objects.push_back(object(T::TriggerWin, 99, {{PropertyKey::InputTrigger, c.observed}}));
        Scene scene(levelWith(objects));
        // The case's step action is adapted to stepUntil's no-argument callback, or left empty
        // when the case has none.
        scene.stepUntil(c.seconds, c.eachStep ? std::function<void()>([&] { c.eachStep(scene.world); })
                                              : std::function<void()>());
        EXPECT_EQ(scene.world.state != LevelState::Playing, c.on) << c.name;
    }
}

namespace {

// Reads a trigger in its think, then changes what the trigger tests.
class ReadThenChange final : public Actor {
public:
    ReadThenChange(World& world, TriggerInterface* watched) : world_(world), watched_(watched) {}
    // Evaluating the money trigger while money is still 0 caches it as off for this step. Raising
    // money afterwards must not change what later readers in the same step see.
    float think() override {
        world_.triggerStates.evaluate(watched_);
        world_.money = 100;
        return 0.0f;
    }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Bulb; }
    Health* health() override { return nullptr; }
    Body* body() override { return nullptr; }

private:
    World& world_;
    TriggerInterface* watched_;
};

// Indexes into the world's actor list, which must hold a Trigger at that position; at() throws on
// a bad index.
Trigger& triggerAt(Scene& scene, std::size_t index) {
    return static_cast<Trigger&>(*scene.world.actors.at(index));
}

}  // namespace

TEST(TriggerTypes, StateReadDuringThinkingHoldsForTheWholeStep) {
    Scene scene(levelWith({object(T::TriggerMoney, 1, {{PropertyKey::MoneyNeeded, "100"}}), object(T::TriggerWin, 2, {{PropertyKey::InputTrigger, "1"}})}));
    // Added after spawning, so it thinks during the next tick, before the win test reads the
    // cache.
    scene.world.addActor(std::make_unique<ReadThenChange>(scene.world, &triggerAt(scene, 0)));
    scene.world.tick();
    EXPECT_EQ(scene.world.state, LevelState::Playing) << "the win test sees the value read in the think pass";
    // The cache was cleared after the first step, so money 100 is read afresh and the win goes
    // through.
    scene.world.tick();
    EXPECT_EQ(scene.world.state, LevelState::Completed);
}

TEST(TriggerTypes, KillAllEnemyRecountsEveryHalfSecond) {
    Scene scene(levelWith({object(T::TriggerKillAllEnemy, 1), object(T::Alien, 2)}));
    auto& trigger = static_cast<TriggerKillAllEnemy&>(triggerAt(scene, 0));
    std::vector<float> recounts;
    for (int step = 1; step <= 10; ++step) {
        // Time is set by hand to 0.1 s per step, and each evaluation is followed by clear(). The
        // trigger's state() therefore runs every step and decides for itself whether to recount.
        scene.world.time = 0.1f * static_cast<float>(step);
        const float before = trigger.lastCountTime;
        scene.world.triggerStates.evaluate(&trigger);
        scene.world.triggerStates.clear();
        if (trigger.lastCountTime != before) recounts.push_back(trigger.lastCountTime);
        // The alien dies after the step-2 evaluation, so every evaluation until the next recount
        // still counts it.
        if (step == 2) probeWithId(2)->health_.setValue(0.0f);
    }
    // Of ten evaluations, only those at 0.1 s and 0.7 s recount; the others reuse the stored
    // enemyCount.
    ASSERT_EQ(recounts.size(), 2u);
    EXPECT_FLOAT_EQ(recounts[0], 0.1f);
    EXPECT_FLOAT_EQ(recounts[1], 0.7f);
    EXPECT_EQ(trigger.enemyCount, 0) << "the dead alien counted only at the recount";
}

TEST(TriggerTypes, DelayFollowsTheInputInBothDirections) {
    Scene scene(levelWith({object(T::TriggerDelay, 1, {{PropertyKey::Delay, "2"}, {PropertyKey::InputTrigger, "2"}}), object(T::TriggerMoney, 2, {{PropertyKey::MoneyNeeded, "1"}})}));
    auto& delay = static_cast<TriggerDelay&>(triggerAt(scene, 0));
    // Sets time and money, reads the delay's state through the cache, then clears the cache, so
    // each call acts as a fresh step.
    const auto stateAt = [&](float t, std::int32_t money) {
        scene.world.time = t;
        scene.world.money = money;
        const bool state = scene.world.triggerStates.evaluate(&delay);
        scene.world.triggerStates.clear();
        return state;
    };
    // Money 1 meets the need of 1, so the input is on from 5.0 s. Exactly 2 s later, at 7.0, the
    // delay is still off, and it turns on at 7.01.
    EXPECT_FALSE(stateAt(5.0f, 1));
    EXPECT_FALSE(stateAt(7.0f, 1));
    EXPECT_TRUE(stateAt(7.01f, 1));
    // Money 0 turns the input off at 8.0 s. The delay stays on through 10.0 and drops at 10.01,
    // again more than 2 s after the change.
    EXPECT_TRUE(stateAt(8.0f, 0));
    EXPECT_TRUE(stateAt(10.0f, 0));
    EXPECT_FALSE(stateAt(10.01f, 0));
}

TEST(TriggerTypes, TimeLimitRemovesItselfAfterRunningOut) {
    Scene scene(levelWith({object(T::TriggerTimeLimit, 1, {{PropertyKey::TimeLimit, "0.5"}})}));
    // Counts all spawned actors, walls included, so only the change in size matters.
    const std::size_t count = scene.world.actors.size();
    scene.stepUntil(0.5f);
    // Still present when its 0.5 s are just up; the tick after that drops it from the actor list.
    EXPECT_EQ(scene.world.actors.size(), count);
    scene.world.tick();
    EXPECT_EQ(scene.world.actors.size(), count - 1);
}

TEST(TriggerTypes, RunOverCountStaysOnOnceReached) {
    // The start input is a switch that starts on, so only the car's run-over count decides.
    Scene scene(levelWith({object(T::TriggerRunOverCount, 1, {{PropertyKey::RunOverVehicle, "2"}, {PropertyKey::RunOversNeeded, "3"}, {PropertyKey::InputTrigger, "3"}}), object(T::Car, 2),
                           object(T::TriggerSwitch, 3, {{PropertyKey::SwitchOn, "1"}})}));
    Trigger& trigger = triggerAt(scene, 0);
    const auto state = [&] {
        const bool on = scene.world.triggerStates.evaluate(&trigger);
        scene.world.triggerStates.clear();
        return on;
    };
    probeWithId(2)->runOvers = 2;
    EXPECT_FALSE(state());
    probeWithId(2)->runOvers = 3;
    EXPECT_TRUE(state());
    // Removes the car and then the switch, which is actor 2 after the trigger and the car; a tick
    // follows before the state is read again.
    scene.world.removeActor(probeWithId(2));
    scene.world.removeActor(scene.world.actors[2].get());
    scene.world.tick();
    EXPECT_TRUE(state()) << "the car and the start trigger are gone";
}

TEST(TriggerTypes, ObjectivesPassUpFromTheLeaves) {
    // The tutorial's wiring: won 5 s after the hut is destroyed.
    Scene scene(levelWith({
        object(T::TriggerWin, 1, {{PropertyKey::InputTrigger, "2"}}),
        object(T::TriggerDelay, 2, {{PropertyKey::Delay, "5"}, {PropertyKey::InputTrigger, "3"}}),
        object(T::TriggerLogicalNot, 3, {{PropertyKey::InputTrigger, "4"}}),
        object(T::TriggerEnergy, 4, {{PropertyKey::WatchedActor, "5"}, {PropertyKey::Objective, "1"}, {PropertyKey::ObjectiveText, "Follow instructions"}}),
        object(T::Alien, 5),
    }));
    // The Energy leaf is marked as an objective with its text. Not, Delay and Win pass that text
    // and flag up unchanged to the win trigger.
    TriggerInterface* win = scene.world.winTrigger;
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->description(), "Follow instructions");
    EXPECT_TRUE(win->isObjective());
}

TEST(TriggerTypes, GateJoinsItsObjectiveInputs) {
    Scene scene(levelWith({
        object(T::TriggerKillAllEnemy, 1),
        object(T::TriggerMoney, 2, {{PropertyKey::ObjectiveText, "Not shown"}}),
        object(T::TriggerMoney, 3, {{PropertyKey::Objective, "true"}, {PropertyKey::ObjectiveText, "Earn money"}}),
        object(T::TriggerLogicalAnd, 4, {{PropertyKey::FirstGateInput, "1"}, {PropertyKey::FirstGateInput + 1, "2"}, {PropertyKey::FirstGateInput + 2, "3"}}),
        object(T::TriggerLogicalOr, 5, {{PropertyKey::FirstGateInput, "2"}}),
    }));
    // The And joins the texts of its objective inputs with newlines. KillAllEnemy contributes its
    // own text, money 2 has text but no Objective flag and is left out, and money 3 adds "Earn
    // money".
    EXPECT_EQ(triggerAt(scene, 3).description(), "Kill all enemy\nEarn money");
    EXPECT_TRUE(triggerAt(scene, 3).isObjective());
    // The Or's only input is money 2, which isn't an objective, so the Or has neither text nor
    // flag.
    EXPECT_EQ(triggerAt(scene, 4).description(), "");
    EXPECT_FALSE(triggerAt(scene, 4).isObjective());
}

TEST(TriggerTypes, WiringThatRunsBackIntoItselfAnswersWhereItCloses) {
    // A negation of itself under the win, and a gate whose negated input watches the gate.
    Scene scene(levelWith({
        object(T::TriggerWin, 1, {{PropertyKey::InputTrigger, "2"}}),
        object(T::TriggerLogicalNot, 2, {{PropertyKey::InputTrigger, "2"}}),
        object(T::TriggerLogicalAnd, 3, {{PropertyKey::FirstGateInput, "4"}, {PropertyKey::FirstGateInput + 1, "5"}}),
        object(T::TriggerLogicalNot, 4, {{PropertyKey::InputTrigger, "3"}}),
        object(T::TriggerKillAllEnemy, 5),
    }));
    TriggerInterface* win = scene.world.winTrigger;
    ASSERT_NE(win, nullptr);
    // The self-negation loops without reaching a leaf, so the win ends up with no text and no
    // objective flag.
    EXPECT_EQ(win->description(), "");
    EXPECT_FALSE(win->isObjective());
    Trigger& gate = triggerAt(scene, 2);
    // Input 4 leads back to gate 3 and contributes nothing, so only the KillAllEnemy input
    // supplies the text and the flag.
    EXPECT_EQ(gate.description(), "Kill all enemy");
    EXPECT_TRUE(gate.isObjective());
}

TEST(TriggerTypes, GateForgetsAnInputItNamesTwice) {
    Scene scene(levelWith({object(T::TriggerLogicalAnd, 1, {{PropertyKey::FirstGateInput, "2"}, {PropertyKey::FirstGateInput + 1, "2"}}),
                           object(T::TriggerTimeLimit, 2, {{PropertyKey::TimeLimit, "0.5"}})}));
    auto& gate = static_cast<LogicGate&>(triggerAt(scene, 0));
    // Both input slots name id 2, and both entries are kept.
    ASSERT_EQ(gate.inputs.size(), 2u);
    scene.stepUntil(0.6f);
    EXPECT_TRUE(gate.inputs.empty()) << "no pointer to the removed time limit is left";
    // With its inputs gone, the And has none left and is on.
    EXPECT_TRUE(scene.world.triggerStates.evaluate(&gate));
}

TEST(TriggerTypes, FactoryBuildsTriggersOnlyForTheirTypes) {
    SceneClock clock;
    World world;
    world.frameClock = &clock;
    // Only types 54 to 74 inclusive yield a trigger actor; every other number up to 299 gives
    // null.
    for (std::uint32_t type = 0; type < 300; ++type) {
        const LevelObject o = object(static_cast<T>(type), 1);
        std::unique_ptr<Actor> actor = createTriggerActor(world, o);
        const bool isTrigger = type >= 54 && type <= 74;
        ASSERT_EQ(actor != nullptr, isTrigger) << type;
        if (!actor) continue;
        // Each built trigger reports its own object type and has no body or health.
        EXPECT_EQ(actor->kind(), ActorKind::Trigger);
        EXPECT_EQ(actor->trigger()->levelType(), static_cast<T>(type));
        EXPECT_EQ(actor->body(), nullptr);
        EXPECT_EQ(actor->health(), nullptr);
    }
}
