#include "game/actors/vehicles/raft.h"

#include <algorithm>

#include "game/world/core/body.h"

void Raft::addPassenger(Actor* actor) {
    if (std::find(passengers.begin(), passengers.end(), actor) == passengers.end()) passengers.push_back(actor);
}

void Raft::removePassenger(Actor* actor) {
    const auto found = std::find(passengers.begin(), passengers.end(), actor);
    if (found != passengers.end()) passengers.erase(found);
}

void Raft::carryPassengers(Vec2 delta) {
    for (Actor* passenger : passengers) {
        if (Body* body = passenger->body()) body->setPosition(body->position() + delta);
        if (MotionTracker* tracker = passenger->motionTracker()) tracker->carried += delta;
    }
}

void Raft::onActorRemoved(Actor* removed) { removePassenger(removed); }
