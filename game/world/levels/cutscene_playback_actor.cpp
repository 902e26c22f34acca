/*
 * Wraps a CutscenePlayer as a world actor. The object constructor looks the script up by name and
 * keeps a trigger id, and link turns that id into a trigger pointer. think then waits on the
 * trigger, calls start once, and steps the player until it finishes, at which point the actor
 * removes itself. For scripts that take control, start enters the Cutscene state and onRemoved
 * leaves it, both only while the level is neither won nor lost.
 */
#include "game/world/levels/cutscene_playback_actor.h"

#include "content/cutscenes.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"

namespace {

// Won or lost: the level's end stands, whatever a scene that takes control asks for.
bool levelEnded(LevelState state) { return state > LevelState::Cutscene; }

// A script that ends the level gives Completed if it wins it and CutsceneCompleted otherwise; any
// other script returns the level to Playing.
LevelState endState(const CutsceneScript& script) {
    if (!script.endsLevel) return LevelState::Playing;
    return script.winsLevel ? LevelState::Completed : LevelState::CutsceneCompleted;
}

}  // namespace

CutscenePlaybackActor::CutscenePlaybackActor(World* world, const LevelObject& object)
    : CutscenePlaybackActor(world, findCutscene(object.textProperty(PropertyKey::CutsceneName))) {
    triggerId = object.intProperty(PropertyKey::InputTrigger);
}

CutscenePlaybackActor::CutscenePlaybackActor(World* world, const CutsceneScript* script)
    : world(world), script(script), player(world, script) {}

Health* CutscenePlaybackActor::health() { return &nullHealth(); }

void CutscenePlaybackActor::link(const ActorIdMap& ids) { trigger = linkedTrigger(ids, triggerId); }

float CutscenePlaybackActor::think() {
    if (!script) {
        world->removeActor(this);
        return -1.0f;
    }
    if (!started) {
        if (trigger && !world->triggerStates.evaluate(trigger)) return 0.0f;
        start();
    }
    player.step();
    if (player.finished) world->removeActor(this);
    return 0.0f;
}

// A scene that starts after the level was won or lost leaves control and the
// level's end alone.
void CutscenePlaybackActor::start() {
    started = 1;
    if (!script->takesControl || levelEnded(world->state)) return;
    world->controller.setControlled(nullptr);
    world->setState(LevelState::Cutscene);
}

// The scene hands control back to no unit.
void CutscenePlaybackActor::onRemoved() {
    player.end();
    if (script && script->takesControl && !levelEnded(world->state)) world->setState(endState(*script));
}

void CutscenePlaybackActor::onActorRemoved(Actor* removed) {
    // With its trigger gone, the scene no longer waits and starts on the next think.
    if (trigger && removed->trigger() == trigger) trigger = nullptr;
    player.onActorRemoved(removed);
}

std::unique_ptr<Actor> createCutscenePlaybackActor(World& world, const LevelObject& object) {
    return std::make_unique<CutscenePlaybackActor>(&world, object);
}
