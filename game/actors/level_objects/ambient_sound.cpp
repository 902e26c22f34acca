/*
 * Reads the sound, the loop flag, the position and the ids of its trigger and followed actor from
 * the level object, and link resolves those ids once the actors exist. Think waits for the trigger
 * and starts the voice. It then removes the actor when the voice has ended, or when a linked
 * actor's health drops to zero. Draw moves the voice to the current position every frame, and
 * removal or destruction stops it.
 */
#include "game/actors/level_objects/ambient_sound.h"

#include "game/world/core/actor_id_map.h"
#include "game/world/core/body.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"
#include "game/world/sound/sound_layer.h"
#include "game/world/sound/sound_set.h"
#include "game/world/sound/sound_set_names.h"

AmbientSound::AmbientSound(World& world, const LevelObject& object)
    : world(&world),
      sound(soundIdForFile(object.textProperty(PropertyKey::SoundFile))),
      loop(object.boolProperty(PropertyKey::LoopSound)),
      position{object.floatProperty(PropertyKey::X, 0.0f), object.floatProperty(PropertyKey::Y, 0.0f)},
      triggerId(object.intProperty(PropertyKey::InputTrigger)),
      linkedId(object.intProperty(PropertyKey::LinkedActor)) {}

AmbientSound::~AmbientSound() { SoundLayer::stop(voice); }

void AmbientSound::link(const ActorIdMap& ids) {
    trigger_ = linkedTrigger(ids, triggerId);
    // Id 0 leaves linked null, so the sound stays at its placed position.
    if (linkedId != 0) linked = ids.find(linkedId);
}

Vec2 AmbientSound::currentPosition() const {
    const Body* body = linked ? linked->body() : nullptr;
    return body ? body->position() : position;
}

float AmbientSound::think() {
    if (sound == -1) return -1.0f;
    if (!started) {
        if (!trigger_ || world->triggerStates.evaluate(trigger_)) {
            const SoundId id = SoundId(sound);
            voice = SoundSet{&id, 1}.startAt(currentPosition(), 1.0f, loop);
            // A loop that did not start is tried again; a one-shot counts as played.
            started = SoundLayer::isPlaying(voice) || !loop;
        }
        return 0.0f;
    }
    if (SoundLayer::isPlaying(voice)) {
        const Health* health = linked ? linked->health() : nullptr;
        // Keeps playing while there is no linked actor or while that actor's health is above zero.
        // At zero or below, the voice is stopped and the actor is removed below.
        if (!health || health->value() > 0.0f) return 0.0f;
        SoundLayer::stop(voice);
    }
    // Reached once the voice has finished or been stopped, so a one-shot leaves after it has
    // played.
    world->removeActor(this);
    return -1.0f;
}

void AmbientSound::draw(SpriteSet&) {
    if (started) SoundLayer::moveVoice(voice, currentPosition(), 1.0f);
}

void AmbientSound::onRemoved() { SoundLayer::stop(voice); }

void AmbientSound::onActorRemoved(Actor* removed) {
    if (removed == linked) {
        // Keeps the point where the linked actor last stood, so the sound stays there instead of
        // jumping back to its placed position.
        position = currentPosition();
        linked = nullptr;
    }
    if (trigger_ && removed->trigger() == trigger_) trigger_ = nullptr;
}
