// The base class of every object that lives in a World. The World owns its actors,
// thinks the ones whose timers are due, draws them in list order and removes them
// through a queue. Type tests go through kind() only.
#pragma once

#include <cstdint>

#include "game/world/core/actor_kind.h"

class ActorIdMap;
struct Body;
class Controllable;
class CutsceneActor;
class Health;
class LayerFilter;
struct MotionTracker;
class SpriteSet;
class TriggerInterface;

class Actor {
public:
    // World time at which think is next due (time >= nextThink); -1 is never.
    float nextThink = 0.0f;
    // World time after which think2 is next due (time > nextThink2); -1 is never.
    float nextThink2 = 0.0f;

    Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    // Runs without notifications when a world is reset or destroyed, so it must not
    // touch other actors.
    virtual ~Actor() = default;

    // Resolves the level-object ids in the actor's properties, once, after every
    // actor of the level exists.
    virtual void link(const ActorIdMap& ids);
    // Returns the delay to the next think in world seconds: 0 the next step, -1 never.
    virtual float think() = 0;
    // Queues the actor's sprites with the world's view transform.
    virtual void draw(SpriteSet& sprites) = 0;
    // Called on removal after the body left the index, before anyone else is told.
    virtual void onRemoved();
    virtual ActorKind kind() const = 0;
    virtual TriggerInterface* trigger();
    // What a hit or dead unit leaves: 0 nothing, 1 soldier or sheep, 2 alien, 3 brain or fur ball.
    virtual std::uint8_t remainsType() const;
    virtual Controllable* controllable();
    virtual CutsceneActor* cutsceneActor();
    // Null for actors without health; actors that cannot be hurt give nullHealth().
    virtual Health* health() = 0;
    // Null for actors without a body.
    virtual Body* body() = 0;
    // What blocks the actor's movement; null when nothing does.
    virtual LayerFilter* moveFilter();
    virtual MotionTracker* motionTracker();
    // Told, before deletion, of every other actor that is removed: forget pointers to it here.
    virtual void onActorRemoved(Actor* removed);
    // Second pass, after the step's removals; same delay rule as think. By default
    // it runs once and turns itself off.
    virtual float think2();
};
