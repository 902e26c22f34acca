/*
 * Default answers for Actor's optional hooks: nothing to link or clean up, and no trigger,
 * remains, controllable, cutscene role, move filter or motion tracker.
 */
#include "game/world/core/actor.h"

void Actor::link(const ActorIdMap&) {}
void Actor::onRemoved() {}
TriggerInterface* Actor::trigger() { return nullptr; }
std::uint8_t Actor::remainsType() const { return 0; }
Controllable* Actor::controllable() { return nullptr; }
CutsceneActor* Actor::cutsceneActor() { return nullptr; }
LayerFilter* Actor::moveFilter() { return nullptr; }
MotionTracker* Actor::motionTracker() { return nullptr; }
void Actor::onActorRemoved(Actor*) {}
// -1 turns think2 off after its first run.
float Actor::think2() { return -1.0f; }
