// A stand-in for the actors that cut-scenes address by cast id: it writes what it
// is told to say, stop and face into a shared log.
#pragma once

#include <fmt/format.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/mover.h"
#include "game/world/core/world.h"
#include "game/world/levels/cutscene_actor.h"

// Serves both as a world actor and as the cut-scene interface; cutsceneActor returns this, so a
// cut-scene reaches the same object.
class CastActor final : public Actor, public CutsceneActor {
public:
    std::string name;
    std::int32_t cast;
    // speak, stopSpeaking and facePoint dereference this without a check, so it must not be null
    // and must outlive the actor.
    std::vector<std::string>* log;
    bool hidden = false;
    // Starts at 1 with a damage threshold of 0.
    Health health_{1.0f, 0.0f};
    Body body_;

    CastActor(std::string name, std::int32_t cast, std::vector<std::string>* log, Vec2 position = {})
        : name(std::move(name)), cast(cast), log(log),
          body_(this, CollisionLayer::Creature, std::make_unique<StaticMover>(position)) {}

    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::RecruitImpostor; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
    CutsceneActor* cutsceneActor() override { return this; }

    std::int32_t castId() override { return cast; }
    bool isHidden() override { return hidden; }
    void speak(std::string_view text, float seconds) override {
        // Logs, for example, "guard says hi for 2.5".
        log->push_back(fmt::format("{} says {} for {}", name, text, seconds));
    }
    void stopSpeaking() override { log->push_back(name + " stops"); }
    void facePoint(Vec2 point) override { log->push_back(fmt::format("{} faces {},{}", name, point.x, point.y)); }
};

// Adds a cast actor at the origin. The static_cast is valid only if addActor returns the actor it
// was given.
inline CastActor* addCast(World& world, std::string name, std::int32_t cast, std::vector<std::string>* log) {
    return static_cast<CastActor*>(world.addActor(std::make_unique<CastActor>(std::move(name), cast, log)));
}
