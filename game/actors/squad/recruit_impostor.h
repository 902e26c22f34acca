// A scripted figure drawn like a squad member: after an optional start trigger it
// walks a chain of marks at its own speed, it vanishes while its hide trigger is
// on, and cut-scenes make it speak and turn. It cannot be hurt and takes no orders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/locomotion.h"
#include "game/world/core/mover.h"
#include "game/world/levels/cutscene_actor.h"

class World;
struct LevelObject;

class RecruitImpostor final : public Actor, public CutsceneActor {
public:
    RecruitImpostor(World& world, const LevelObject& object);
    // Enters the body as a moving one.
    void registerBody();

    // Actor
    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    void onRemoved() override;
    ActorKind kind() const override { return ActorKind::RecruitImpostor; }
    CutsceneActor* cutsceneActor() override { return this; }
    Health* health() override;
    Body* body() override { return &body_; }
    void onActorRemoved(Actor* removed) override;

    // CutsceneActor
    std::int32_t castId() override { return castId_; }
    bool isHidden() override { return hidden_ != 0; }
    void speak(std::string_view text, float seconds) override;
    void stopSpeaking() override { speechDuration_ = 0.0f; }
    // Keeps the facing until it next moves.
    void facePoint(Vec2 point) override;

    Vec2 position() const { return body_.position(); }
    bool walking() const { return walking_ != 0; }
    Actor* mark() const { return mark_; }
    float facing() const { return facing_; }
    bool facingPointSet() const { return facingPointSet_ != 0; }
    const std::vector<std::string>& speech() const { return speech_; }
    // The bubble's opacity now; 0 when silent.
    float speechAlpha() const;

private:
    float now() const;
    // Walks on, and on arrival heads for the next mark of the chain.
    void walk();

    std::int32_t castId_;
    std::vector<std::string> speech_;  // lines of the speech bubble
    float speechStart_ = -10.0f;
    float speechDuration_ = 0.0f;
    World* world_;
    Body body_;
    LayerFilter moveFilter_;  // empty: nothing blocks its walk
    CheckedLocomotion locomotion_;
    MotionTracker motion_;
    std::uint8_t walking_ = 0;
    std::int32_t startMarkId_;
    std::int32_t startTriggerId_;
    std::int32_t hideTriggerId_;
    Actor* mark_ = nullptr;
    TriggerInterface* startTrigger_ = nullptr;
    TriggerInterface* hideTrigger_ = nullptr;
    std::uint8_t hidden_ = 0;
    float speed_;
    float animationPhase_;
    float facing_ = 0.0f;
    std::uint8_t facingPointSet_ = 0;
};
