// A wooden deck on a river: it carries the units standing on it and is pushed by
// the recoil of soldiers firing from it. This holds the passenger side that soldiers
// and vehicles use; the drift with the rivers' current comes with the rivers.
#pragma once

#include <vector>

#include "engine/maths.h"
#include "game/world/core/actor.h"

class Raft : public Actor {
public:
    std::vector<Actor*> passengers;  // without duplicates, in joining order
    std::vector<Vec2> impulses;      // recoil of this step, emptied every step

    ActorKind kind() const override { return ActorKind::Raft; }
    // Appends the actor unless it is already aboard.
    void addPassenger(Actor* actor);
    // Erases the actor's first entry.
    void removePassenger(Actor* actor);
    // Moves every passenger by the raft's displacement of the step and tells its
    // motion tracker that it was carried.
    void carryPassengers(Vec2 delta);
    void onActorRemoved(Actor* removed) override;
};
