/*
 * Builds the triggers that act on other triggers, reading each input through
 * world->triggerStates.evaluate. The delay keeps a small state machine driven by world time. The
 * gates resolve up to ten input ids in link and then forget the ids. The switch and the time limit
 * change their state in think rather than in state. TriggerWin and TriggerLose add nothing here to
 * WatchingTrigger.
 */
#include "game/world/levels/trigger_logic.h"

#include "engine/random.h"
#include "game/world/core/world.h"
#include "game/world/levels/property_key.h"

#include <algorithm>

TriggerDelay::TriggerDelay(World& world, const LevelObject& object)
    : WatchingTrigger(world, object),
      delay(object.floatProperty(PropertyKey::Delay, 0.0f)),
      text(object.textProperty(PropertyKey::ObjectiveText)),
      objective(object.boolProperty(PropertyKey::Objective)) {}

bool TriggerDelay::state() {
    // Once the input is gone, the last output is kept.
    if (!watched) return output != 0;
    const std::uint8_t in = world->triggerStates.evaluate(watched) ? 1 : 0;
    const float t = world->time;
    // With delay 2, an input that turns on at t=10 sets changeTime to 10, and the output follows
    // at the first call after t=12. A flip back at t=11 restarts the wait, and the output stays 0.
    // Time only counts between calls, since nothing advances without state being asked.
    if (in != lastInput) {
        changeTime = t;
        lastInput = in;
    } else if (t > changeTime + delay) {
        output = in;
    }
    return output != 0;
}

// The trigger's own text is used only when its own objective flag is set; otherwise the input's
// description is passed through.
std::string TriggerDelay::description() { return objective ? text : WatchingTrigger::description(); }

bool TriggerDelay::isObjective() { return objective || WatchingTrigger::isObjective(); }

TriggerDelayRandom::TriggerDelayRandom(World& world, const LevelObject& object) : TriggerDelay(world, object) {
    const float smallest = object.floatProperty(PropertyKey::ShortestDelay, 0.0f);
    const float largest = object.floatProperty(PropertyKey::LongestDelay, 0.0f);
    // Dividing by 4294967295.0 maps a 32-bit generator value into [0, 1].
    const auto r = static_cast<float>(static_cast<double>(xorshift128()) / 4294967295.0);
    // This overwrites the delay TriggerDelay read. With smallest 1, largest 3 and r 0.5 the delay
    // is 2.
    delay = smallest + (largest - smallest) * r;
}

LogicGate::LogicGate(World& world, const LevelObject& object) : Trigger(world, object) {
    for (std::uint32_t key = PropertyKey::FirstGateInput; key <= PropertyKey::LastGateInput; ++key) {
        // Absent keys and ids of 0 or below are skipped, and key order is kept.
        if (!object.findProperty(key)) continue;
        const std::int32_t id = object.intProperty(key);
        if (id > 0) inputIds.push_back(id);
    }
}

void LogicGate::link(const ActorIdMap& ids) {
    inputs.clear();
    for (std::int32_t id : inputIds)
        if (TriggerInterface* input = linkedTrigger(ids, id)) inputs.push_back(input);
    // The ids are dropped after use, so a later link call has none to resolve.
    inputIds.clear();
    // The flag is fixed at link time and is not recomputed when inputs are removed later.
    objective = std::any_of(inputs.begin(), inputs.end(), [](TriggerInterface* t) { return t->isObjective(); });
}

// Every entry goes: a gate that names one input under two keys holds it twice.
void LogicGate::onActorRemoved(Actor* removed) {
    if (TriggerInterface* gone = removed->trigger()) std::erase(inputs, gone);
}

std::string LogicGate::description() {
    if (answering()) return {};
    const Answering mark(*this);
    std::string joined;
    for (TriggerInterface* input : inputs) {
        if (!input->isObjective()) continue;
        if (!joined.empty()) joined += '\n';
        joined += input->description();
    }
    return joined;
}

bool TriggerLogicalAnd::state() {
    // all_of stops at the first input that is off, so later inputs are not evaluated in that call.
    return std::all_of(inputs.begin(), inputs.end(), [&](TriggerInterface* t) { return world->triggerStates.evaluate(t); });
}

bool TriggerLogicalOr::state() {
    return std::any_of(inputs.begin(), inputs.end(), [&](TriggerInterface* t) { return world->triggerStates.evaluate(t); });
}

// With no input, or after the input is removed, the trigger is on.
bool TriggerLogicalNot::state() { return !watched || !world->triggerStates.evaluate(watched); }

TriggerSwitch::TriggerSwitch(World& world, const LevelObject& object)
    : WatchingTrigger(world, object), switchState(object.boolProperty(PropertyKey::SwitchOn)) {}

float TriggerSwitch::think() {
    // thrown keeps the flip to one. Returning -1 afterwards stops further thinking, while 0 keeps
    // the switch watching until then.
    if (!thrown && watched && world->triggerStates.evaluate(watched)) {
        switchState = !switchState;
        thrown = 1;
        return -1.0f;
    }
    return 0.0f;
}

TriggerTimeLimit::TriggerTimeLimit(World& world, const LevelObject& object)
    : Trigger(world, object),
      startId(object.intProperty(PropertyKey::InputTrigger)),
      limit(object.floatProperty(PropertyKey::TimeLimit, 0.0f)),
      text(object.textProperty(PropertyKey::ObjectiveText)),
      objective(object.boolProperty(PropertyKey::Objective)) {}

void TriggerTimeLimit::link(const ActorIdMap& ids) { start = linkedTrigger(ids, startId); }

void TriggerTimeLimit::onActorRemoved(Actor* removed) {
    if (start && removed->trigger() == start) start = nullptr;
}

float TriggerTimeLimit::think() {
    const float t = world->time;
    if (!started) {
        // Until the start trigger is on, nothing is timed. Without one, or once it is removed,
        // timing begins at the first think.
        if (start && !world->triggerStates.evaluate(start)) return 0.0f;
        started = 1;
        startTime = t;
    }
    // With limit 30 started at t=5, remaining is 15 at t=20, and it reaches 0 at t=35 and is
    // clamped there.
    remaining = std::max(0.0f, limit - (t - startTime));
    // Once removeActor(this) is called, no member is touched again.
    if (remaining == 0.0f) world->removeActor(this);
    return 0.0f;
}
