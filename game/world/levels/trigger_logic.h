// The triggers that combine, delay, latch or time other triggers: the logic gates,
// the delays, the switch, the time limit, and the level's win and lose triggers.
#pragma once

#include "game/world/levels/trigger.h"

#include <string>
#include <vector>

// Follows its input once the input has kept one value for more than `delay` world
// seconds, in both directions; a shorter flicker is ignored.
class TriggerDelay : public WatchingTrigger {
public:
    TriggerDelay(World& world, const LevelObject& object);
    bool state() override;
    std::string description() override;
    bool isObjective() override;

    float delay;
    std::uint8_t lastInput = 0;
    float changeTime = 0.0f;
    std::uint8_t output = 0;
    std::string text;
    std::uint8_t objective;
};

// A delay drawn at construction between property 57 (smallest) and 56 (largest).
class TriggerDelayRandom final : public TriggerDelay {
public:
    TriggerDelayRandom(World& world, const LevelObject& object);
};

// Up to ten input triggers, properties 15-24 in key order. It is an objective when
// an input was one at link time, and its description joins its objective inputs'.
class LogicGate : public Trigger {
public:
    LogicGate(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override;
    std::string description() override;
    bool isObjective() override { return objective != 0; }

    std::vector<TriggerInterface*> inputs;
    std::vector<std::int32_t> inputIds;
    std::uint8_t objective = 0;
};

// On when every input is on; on without inputs.
class TriggerLogicalAnd final : public LogicGate {
public:
    using LogicGate::LogicGate;
    bool state() override;
};

// On when some input is on; off without inputs.
class TriggerLogicalOr final : public LogicGate {
public:
    using LogicGate::LogicGate;
    bool state() override;
};

// On while its input is off, and without an input.
class TriggerLogicalNot final : public WatchingTrigger {
public:
    using WatchingTrigger::WatchingTrigger;
    bool state() override;
};

// Ends the level as won when its input turns on.
class TriggerWin final : public WatchingTrigger {
public:
    using WatchingTrigger::WatchingTrigger;
};

// Ends the level as lost when its input turns on.
class TriggerLose final : public WatchingTrigger {
public:
    using WatchingTrigger::WatchingTrigger;
};

// Flips its initial state (property 83) once, in the first step its input is on.
class TriggerSwitch final : public WatchingTrigger {
public:
    TriggerSwitch(World& world, const LevelObject& object);
    float think() override;
    bool state() override { return switchState != 0; }

    std::uint8_t switchState;
    std::uint8_t thrown = 0;
};

// Counts `limit` world seconds from when its start trigger turns on (at once
// without one), is on in the step the time runs out and then removes itself.
class TriggerTimeLimit final : public Trigger {
public:
    TriggerTimeLimit(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override;
    float think() override;
    bool state() override { return started && remaining == 0.0f; }
    std::string description() override { return text; }
    bool isObjective() override { return objective != 0; }

    std::int32_t startId;
    TriggerInterface* start = nullptr;
    std::uint8_t started = 0;
    float startTime = 0.0f;
    float limit;
    float remaining = 0.0f;
    std::string text;
    std::uint8_t objective;
};
