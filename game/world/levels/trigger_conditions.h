// The triggers that test the world itself: counts of living actors of a kind, an
// area entered, money, a watched actor's health, a pickup taken, checkpoints
// collected and a vehicle's run-overs.
#pragma once

#include "game/world/levels/trigger.h"

#include <string>

// Chain mode (property 14 names a checkpoint): on once the walk along the chain has
// passed its last mark. Count mode: on when no checkpoint is left in the world.
class TriggerCheckpoints final : public Trigger {
public:
    TriggerCheckpoints(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override;
    float think() override;
    bool state() override;
    std::string description() override { return "Collect all the dots"; }
    bool isObjective() override { return true; }

    std::int32_t firstMarkId;
    Actor* current = nullptr;
    std::uint32_t mode = 1;
};

// On when no enemy generator lives.
class TriggerDestroyEnemyGenerators final : public Trigger {
public:
    using Trigger::Trigger;
    bool state() override;
    std::string description() override { return "Destroy all saucers"; }
    bool isObjective() override { return true; }
};

// On while the watched actor (property 12, any kind) lives.
class TriggerEnergy final : public Trigger {
public:
    TriggerEnergy(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override;
    bool state() override;
    std::string description() override { return text; }
    bool isObjective() override { return objective != 0; }

    std::int32_t targetId;
    Actor* target = nullptr;
    std::string text;
    std::uint8_t objective;
};

// On while a living soldier or vehicle, or any recruit impostor, is in the area
// whose corner is properties 88 and 89 and whose size is 87 by 7.
class TriggerEnter final : public Trigger {
public:
    TriggerEnter(World& world, const LevelObject& object);
    bool state() override;
    std::string description() override { return text; }
    bool isObjective() override { return objective != 0; }

    float areaX, areaY, areaWidth, areaHeight;
    std::string text;
    std::uint8_t objective;
};

// On when no enemy lives; the count is refreshed at most every 0.5 world seconds.
class TriggerKillAllEnemy final : public Trigger {
public:
    using Trigger::Trigger;
    bool state() override;
    std::string description() override { return "Kill all enemy"; }
    bool isObjective() override { return true; }

    float lastCountTime = 0.0f;
    std::int32_t enemyCount = 0;
};

// On once the world's money reaches the amount (property 1).
class TriggerMoney final : public Trigger {
public:
    TriggerMoney(World& world, const LevelObject& object);
    bool state() override;
    std::string description() override { return text; }
    bool isObjective() override { return objective != 0; }

    std::string text;
    std::uint8_t objective;
    std::int32_t amount;
};

// On once the watched pickup (property 36) has been taken; stays on after a taken
// pickup is removed.
class TriggerPickup final : public Trigger {
public:
    TriggerPickup(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override;
    bool state() override;
    std::string description() override { return "Collect pickup"; }
    bool isObjective() override { return objective != 0; }

    std::int32_t pickupId;
    Actor* pickup = nullptr;
    std::uint8_t taken = 0;
    std::uint8_t objective;
};

// On when no mine lives.
class TriggerRemoveMines final : public Trigger {
public:
    using Trigger::Trigger;
    bool state() override;
    std::string description() override { return "Remove all landmines"; }
    bool isObjective() override { return true; }
};

// On from the first step in which its start trigger is on (or it has none) and its
// vehicle has run over at least `countNeeded` units; then on for good.
class TriggerRunOverCount final : public Trigger {
public:
    TriggerRunOverCount(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override;
    bool state() override;
    std::string description() override { return text; }
    bool isObjective() override { return objective != 0; }

    std::int32_t vehicleId;
    Actor* vehicle = nullptr;
    std::int32_t startId;
    TriggerInterface* start = nullptr;
    std::string text;
    std::uint8_t objective;
    std::int32_t countNeeded;
    std::uint8_t reached = 0;
};

// On while at least the needed number of sheep (property 58) live.
class TriggerSheepAlive final : public Trigger {
public:
    TriggerSheepAlive(World& world, const LevelObject& object);
    bool state() override;
    std::string description() override { return "Protect the sheep"; }
    bool isObjective() override { return true; }

    std::int32_t sheepNeeded;
};

// On when every living sheep is penned, and when none lives.
class TriggerSheepInPen final : public Trigger {
public:
    using Trigger::Trigger;
    bool state() override;
    std::string description() override { return "Get sheep into pen"; }
    bool isObjective() override { return true; }
};

// On when no soldier lives: the lose condition of most levels.
class TriggerStayAlive final : public Trigger {
public:
    using Trigger::Trigger;
    bool state() override;
    std::string description() override { return "Don't die"; }
    bool isObjective() override { return true; }
};
