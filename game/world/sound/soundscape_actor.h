// The soundscape of a place (level object type 49): waits for its optional trigger,
// then runs its sound script one instruction per step at its own position or at the
// position of a linked actor, moving its sounds with it.
#pragma once

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/sound/soundscape_runner.h"

#include <cstdint>
#include <memory>

class World;
struct LevelObject;

class SoundScapePlaybackActor : public Actor {
public:
    SoundScapePlaybackActor(World* world, const LevelObject& object);

    void link(const ActorIdMap& ids) override;
    float think() override;
    // Draws nothing: keeps the sounds on the current position.
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::SoundScapePlayback; }
    Health* health() override;
    Body* body() override { return nullptr; }
    void onActorRemoved(Actor* removed) override;

    World* world;
    SoundScriptRunner runner;
    Vec2 position;                  // properties 88 and 89
    std::int32_t triggerId = 0;     // property 52
    std::int32_t linkedId = 0;      // property 39
    TriggerInterface* trigger = nullptr;
    Actor* linked = nullptr;
    std::uint8_t started = 0;
    // The linked actor was removed dead: its sounds have been stopped and the
    // soundscape retires at its next think.
    std::uint8_t linkedDied = 0;

private:
    Vec2 soundPosition();
    float retire();
};

std::unique_ptr<Actor> createSoundScapePlaybackActor(World& world, const LevelObject& object);
