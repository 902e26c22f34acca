/*
 * Builds a scripted walker from a level object's properties, and link turns its mark and trigger
 * ids into pointers. Each think step then either starts the walk, once the start trigger evaluates
 * true, or moves it on along the chain of marks. The hide trigger sets hidden_, which draw obeys.
 * onActorRemoved nulls these pointers, so every use checks them first.
 */
#include "game/actors/squad/recruit_impostor.h"

#include <cmath>

#include "content/animation.h"
#include "engine/random.h"
#include "game/actors/level_objects/mark.h"
#include "game/actors/squad/speech_bubble.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"

namespace {

Vec2 positionOf(Actor& actor) { return actor.body()->position(); }

float facingTowards(Vec2 d) { return std::atan2(d.x, -d.y); }

}  // namespace

// The ids read here are plain numbers until link resolves them, and 0.0f is passed as the fallback
// speed. The random phase keeps several figures from stepping in unison.
RecruitImpostor::RecruitImpostor(World& world, const LevelObject& object)
    : castId_(object.intProperty(PropertyKey::CastId)),
      world_(&world),
      body_(this, CollisionLayer::Creature, std::make_unique<SeekMover>(object.position())),
      moveFilter_(&world.spatialIndex),
      locomotion_(&body_, &moveFilter_),
      motion_{&body_, object.position(), object.position(), {}},
      startMarkId_(object.intProperty(PropertyKey::PathMark)),
      startTriggerId_(object.intProperty(PropertyKey::InputTrigger)),
      hideTriggerId_(object.intProperty(PropertyKey::HideTrigger)),
      speed_(object.floatProperty(PropertyKey::WalkSpeed, 0.0f)),
      animationPhase_(randomUnit()) {
    body_.addCenteredBox(20.0f, 20.0f);
    body_.mover->setSpeed(speed_);
    locomotion_.goTo(object.position());
}

void RecruitImpostor::registerBody() { world_->spatialIndex.addDynamic(&body_); }

void RecruitImpostor::onRemoved() { world_->spatialIndex.remove(&body_); }

Health* RecruitImpostor::health() { return &nullHealth(); }

float RecruitImpostor::now() const { return world_->time; }

void RecruitImpostor::link(const ActorIdMap& ids) {
    mark_ = markWithId(ids, startMarkId_);
    startTrigger_ = linkedTrigger(ids, startTriggerId_);
    hideTrigger_ = linkedTrigger(ids, hideTriggerId_);
    // Without a start trigger, a linked mark starts the walk at once; with one, it waits in think
    // until that trigger evaluates true.
    walking_ = mark_ && !startTrigger_ ? 1 : 0;
    if (walking_) locomotion_.goTo(positionOf(*mark_));
}

void RecruitImpostor::onActorRemoved(Actor* removed) {
    if (removed == mark_) mark_ = nullptr;
    TriggerInterface* trigger = removed->trigger();
    if (!trigger) return;
    if (trigger == startTrigger_) startTrigger_ = nullptr;
    if (trigger == hideTrigger_) hideTrigger_ = nullptr;
}

float RecruitImpostor::think() {
    // The position at the start of the step, plus any carried offset, is what later tells its own
    // movement apart. Own movement also overrides a facing pinned by facePoint, and carried is
    // reset at the end so a push counts for one step only.
    motion_.current = position();
    if (walking_) {
        walk();
    } else if (mark_ && startTrigger_ && world_->triggerStates.evaluate(startTrigger_)) {
        // The start trigger fires once and is forgotten.
        startTrigger_ = nullptr;
        locomotion_.goTo(positionOf(*mark_));
        walking_ = 1;
    }
    hidden_ = hideTrigger_ && world_->triggerStates.evaluate(hideTrigger_) ? 1 : 0;
    if (position() != motion_.previous + motion_.carried) {
        facing_ = facingTowards(position() - motion_.previous);
        facingPointSet_ = 0;
    }
    motion_.previous = motion_.current;
    motion_.carried = {};
    return 0.0f;
}

void RecruitImpostor::walk() {
    const float dt = world_->stepDuration();
    locomotion_.update(dt);
    switch (locomotion_.state()) {
    case LocomotionState::Blocked: walking_ = 0; break;
    case LocomotionState::Idle:
        // Only a linked mark leads on; any other mark ends the chain.
        mark_ = mark_ ? successorOf(mark_) : nullptr;
        if (!mark_) {
            walking_ = 0;
            break;
        }
        locomotion_.goTo(positionOf(*mark_));
        // A second update spends this step's dt on the new leg, so there is no standstill step at
        // each mark.
        locomotion_.update(dt);
        break;
    default: break;
    }
}

void RecruitImpostor::speak(std::string_view text, float seconds) {
    speech_ = speechLines(text);
    speechStart_ = now();
    speechDuration_ = seconds;
}

void RecruitImpostor::facePoint(Vec2 point) {
    // A point at its own position would give a zero direction, so it keeps the old facing and sets
    // no pin.
    if (point == position()) return;
    facing_ = facingTowards(point - position());
    facingPointSet_ = 1;
}

float RecruitImpostor::speechAlpha() const {
    return speech_.empty() ? 0.0f : speechBubbleAlpha(now() - speechStart_, speechDuration_);
}

void RecruitImpostor::draw(SpriteSet& sprites) {
    if (hidden_) return;
    const Transform2D& view = world_->viewTransform;
    const Vec2 at = position();
    const float bubbleAlpha = speechAlpha();
    if (bubbleAlpha > 0.0f && speechBubblePainter())
        speechBubblePainter()->drawBubble(speech_, sprites, view, at, 1.0f, bubbleAlpha);
    // The moving strip is chosen only when the body left the position recorded at the last think
    // plus any carried offset.
    const std::uint8_t moving = at != motion_.previous + motion_.carried ? 1 : 0;
    const Animation* animation = characterSpriteTable(0, 0, moving);
    const float framesPerSecond = float(animation->directions.front().framesPerSecond);
    sprites.drawCharacter(view,
                          CharacterPose{at, 0, 0, 0, moving, facing_, (now() + animationPhase_) * framesPerSecond});
}
