// The common base of the level's logic objects (level object types 54-74): invisible
// actors whose state says whether a condition holds. Their states are read only
// through the world's TriggerStateCache.
#pragma once

#include "game/world/core/actor.h"
#include "game/world/levels/level.h"
#include "game/world/levels/trigger_interface.h"

#include <memory>

class World;

class Trigger : public Actor, public TriggerInterface {
public:
    Trigger(World& world, const LevelObject& object);

    // A trigger thinks once, in its first step, unless its class needs more.
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Trigger; }
    TriggerInterface* trigger() override { return this; }
    Health* health() override { return nullptr; }
    Body* body() override { return nullptr; }
    LevelObjectType levelType() const override { return type; }

    std::string description() override { return {}; }
    bool isObjective() override { return false; }

    World* world;
    LevelObjectType type;

protected:
    // Descriptions and objective flags are asked for directly, not through the
    // state cache: while a trigger passes one on from its inputs it is marked, and
    // a wiring that runs back into it reads empty and false there, as its states
    // read false where a cycle closes.
    class Answering {
    public:
        explicit Answering(Trigger& trigger) : trigger_(trigger) { trigger_.answering_ = true; }
        ~Answering() { trigger_.answering_ = false; }
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        Trigger& trigger_;
    };
    bool answering() const { return answering_; }

private:
    bool answering_ = false;
};

// A trigger with one input trigger, property 52. By default it passes the input's
// state, description and objective flag through.
class WatchingTrigger : public Trigger {
public:
    WatchingTrigger(World& world, const LevelObject& object);

    void link(const ActorIdMap& ids) override;
    void onActorRemoved(Actor* removed) override;
    bool state() override;
    std::string description() override;
    bool isObjective() override;

    std::int32_t watchedId;
    TriggerInterface* watched = nullptr;
};

// The trigger class of types 54-74; nothing for any other type. No body to register.
std::unique_ptr<Actor> createTriggerActor(World& world, const LevelObject& object);

// The trigger of the actor with that id; null for 0, an absent id or a non-trigger.
TriggerInterface* linkedTrigger(const ActorIdMap& ids, std::int32_t id);
// Alive for the triggers: a health above 0.
bool isLiving(Actor& actor);
// The living actors of a kind, over the world's whole list.
std::int32_t countLiving(const World& world, ActorKind kind);
