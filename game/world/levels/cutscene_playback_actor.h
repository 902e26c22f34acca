// The actor that plays one cut-scene script in the world (level object type 13, or
// a campaign's headquarters scene): waits for its optional trigger, then steps its
// player every step and leaves the world when the scene is over. A script that
// takes control holds the level in the Cutscene state while it plays, and its end
// decides the state the level goes on in.
#pragma once

#include "game/world/core/actor.h"
#include "game/world/levels/cutscene_player.h"

#include <cstdint>
#include <memory>

struct CutsceneScript;
struct LevelObject;

class CutscenePlaybackActor : public Actor {
public:
    // Property 3 names the script, property 52 the object whose trigger starts it.
    CutscenePlaybackActor(World* world, const LevelObject& object);
    // A scene without trigger, as a campaign scene step plays it.
    CutscenePlaybackActor(World* world, const CutsceneScript* script);

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet&) override {}
    // Applies the end state of a script that takes control.
    void onRemoved() override;
    ActorKind kind() const override { return ActorKind::CutscenePlayback; }
    Health* health() override;
    Body* body() override { return nullptr; }
    void onActorRemoved(Actor* removed) override;

    World* world;
    const CutsceneScript* script;  // null when the name matched no script
    CutscenePlayer player;
    std::int32_t triggerId = 0;
    TriggerInterface* trigger = nullptr;
    std::uint8_t started = 0;

private:
    void start();
};

std::unique_ptr<Actor> createCutscenePlaybackActor(World& world, const LevelObject& object);
