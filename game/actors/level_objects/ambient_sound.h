// One named sound from the level data, played once its trigger is on, at a fixed
// point or on a linked actor that it follows: crickets in the grass, the hum of a
// saucer. A one-shot leaves when it ends; a loop on an actor stops when the actor dies.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio_bus.h"
#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/health.h"

class World;
struct LevelObject;

class AmbientSound final : public Actor {
public:
    World* world;
    std::int32_t sound;  // a SoundId; -1 when the name is no sound
    bool loop;
    Vec2 position;
    std::int32_t triggerId;
    std::int32_t linkedId;
    TriggerInterface* trigger_ = nullptr;
    Actor* linked = nullptr;
    VoiceHandle voice;
    bool started = false;

    AmbientSound(World& world, const LevelObject& object);
    ~AmbientSound() override;

    void link(const ActorIdMap& ids) override;
    float think() override;
    // Draws nothing: keeps the voice on the current position.
    void draw(SpriteSet& sprites) override;
    void onRemoved() override;
    ActorKind kind() const override { return ActorKind::AmbientSound; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return nullptr; }
    void onActorRemoved(Actor* removed) override;

    // The linked actor's position while it has a body, else its own.
    Vec2 currentPosition() const;
};
