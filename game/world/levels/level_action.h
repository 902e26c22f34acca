// Invisible actors that do one thing to other actors when their trigger (property
// 52) turns on, and then remove themselves. Without a trigger they never act.
#pragma once

#include "game/world/core/actor.h"
#include "game/world/levels/level.h"

#include <memory>

class World;

class LevelAction : public Actor {
public:
    LevelAction(World& world, const LevelObject& object);

    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::LevelAction; }
    Health* health() override;
    Body* body() override { return nullptr; }

    World* world;
    std::int32_t triggerId;
    TriggerInterface* trigger = nullptr;
};

// Deals the golden saucer a killing blow.
class DestroyGoldenSaucer final : public LevelAction {
public:
    using LevelAction::LevelAction;
    // Also finds the first golden saucer among the linked actors, in object order.
    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override;
    float think() override;

    Actor* saucer = nullptr;
};

// Hurts every alien, brain, fur ball and robot of the world.
class KillAllEnemy final : public LevelAction {
public:
    using LevelAction::LevelAction;
    float think() override;
};

// The action of types 15 and 20; nothing for any other type.
std::unique_ptr<Actor> createLevelAction(World& world, const LevelObject& object);
