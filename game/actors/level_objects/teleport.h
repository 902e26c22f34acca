// A pulsing pad that sends whatever movable thing steps on it to a free spot at its
// partner pad. A cooldown list keeps an arrival from being sent straight back, and
// computer-led soldiers only use a pad while they walk to an ordered point, which
// is what a teleported soldier's first follower is sent to do.
#pragma once

#include <cstdint>
#include <vector>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"

class World;
struct LevelObject;

class Teleport final : public Actor {
public:
    struct Arrival {
        Actor* actor;
        float time;
    };

    World* world;
    Body body_;
    std::int32_t partnerId;
    Teleport* partner = nullptr;
    float phase;
    std::vector<Arrival> cooldown;  // insertion order, one entry per actor

    Teleport(World& world, const LevelObject& object);
    // Enters the body as a moving one.
    void registerBody();

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Teleport; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }
    void onActorRemoved(Actor* removed) override;

private:
    // The actors on the pad that it may send, after renewing the cooldown list.
    std::vector<Actor*> candidates(float now);
    void send(Actor& actor, float now);
    // Sets the actor's arrival time, keeping one entry per actor.
    void noteArrival(Actor* actor, float now);
};
