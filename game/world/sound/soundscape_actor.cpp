/*
 * Gives a place its sound: it reads its position, trigger id, linked actor id and script from a
 * level object, resolves the ids at link time, and each think advances its script runner. It holds
 * off until its trigger reads true, plays at the linked actor's body while that exists, and
 * retires by removing itself when the script is done or the linked actor dies. onActorRemoved
 * clears pointers to actors as they go.
 */
#include "game/world/sound/soundscape_actor.h"

#include "game/world/core/actor_id_map.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"
#include "game/world/core/world.h"

namespace {

// Dead for a soundscape: a health at or below 0, so that an actor destroyed at
// exactly 0 and removed takes its sounds with it.
bool removedDead(Actor& actor) {
    const Health* health = actor.health();
    return health && health->value() <= 0.0f;
}

}  // namespace

SoundScapePlaybackActor::SoundScapePlaybackActor(World* world, const LevelObject& object)
    : world(world),
      position{object.floatProperty(PropertyKey::X, 0.0f), object.floatProperty(PropertyKey::Y, 0.0f)},
      triggerId(object.intProperty(PropertyKey::InputTrigger)),
      linkedId(object.intProperty(PropertyKey::LinkedActor)) {
    runner.script = compileSoundScript(object.textProperty(PropertyKey::SoundScript));
}

Health* SoundScapePlaybackActor::health() { return &nullHealth(); }

void SoundScapePlaybackActor::link(const ActorIdMap& ids) {
    // An id of 0 means none, so the pointer stays null and think skips the trigger gate.
    if (triggerId != 0) trigger = linkedTrigger(ids, triggerId);
    if (linkedId != 0) linked = ids.find(linkedId);
}

Vec2 SoundScapePlaybackActor::soundPosition() {
    const Body* linkedBody = linked ? linked->body() : nullptr;
    return linkedBody ? linkedBody->position() : position;
}

float SoundScapePlaybackActor::retire() {
    world->removeActor(this);
    return -1.0f;
}

float SoundScapePlaybackActor::think() {
    if (linkedDied) return retire();
    if (!started) {
        // Until started, a trigger reading false holds the script; once started the trigger is no
        // longer asked.
        if (trigger && !world->triggerStates.evaluate(trigger)) return 0.0f;
        started = 1;
    }
    const bool done = runner.update(world->time, soundPosition());
    const Health* linkedHealth = linked ? linked->health() : nullptr;
    if (linkedHealth && linkedHealth->value() < 0.0f) {
        // A destroyed saucer's hum does not play on after it.
        runner.stopAllChannels();
        return retire();
    }
    return done ? retire() : 0.0f;
}

void SoundScapePlaybackActor::draw(SpriteSet&) {
    if (started) runner.moveAllChannels(soundPosition());
}

void SoundScapePlaybackActor::onActorRemoved(Actor* removed) {
    if (removed == linked) {
        // Read before clearing linked, so the sounds stay where the actor was last.
        position = soundPosition();
        linked = nullptr;
        if (removedDead(*removed)) {
            runner.stopAllChannels();
            linkedDied = 1;
        }
    }
    // With the trigger gone the gate opens, and the script starts at the next think.
    if (trigger && removed->trigger() == trigger) trigger = nullptr;
}

std::unique_ptr<Actor> createSoundScapePlaybackActor(World& world, const LevelObject& object) {
    return std::make_unique<SoundScapePlaybackActor>(&world, object);
}
