/*
 * Each step, sets the raft's goal far along its velocity through direct locomotion, so land,
 * buildings and the other listed layers stop it. The velocity mixes the last step's displacement,
 * an eighth of the summed recoil and a share of the river current. The displacement the raft
 * actually makes is then applied to every passenger. Removed actors leave the passenger and river
 * lists.
 */
#include "game/actors/vehicles/raft.h"

#include <algorithm>

#include "game/actors/vehicles/river.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"

namespace {

constexpr float topSpeed = 75.0f;
// An unpushed raft keeps 1 / 1.008 of its speed from step to step.
constexpr float drag = 1.008f;
constexpr float pushShare = 0.125f;
constexpr float currentShare = 0.125f;
// The goal is set this far along the heading, so the raft keeps a direction rather than a near
// destination.
constexpr float aheadDistance = 1000.0f;

}  // namespace

Raft::Raft(World& world, const LevelObject& object)
    : world(&world),
      body_(this, CollisionLayer::Raft, std::make_unique<SeekMover>(object.position(), topSpeed)),
      filter(&world.spatialIndex),
      previousPosition(object.position()),
      currentPosition(object.position()) {
    body_.addRect({-45.0f, -12.0f, 95.0f, 85.0f});
    for (CollisionLayer layer : {CollisionLayer::Barrier, CollisionLayer::Barrel, CollisionLayer::Building,
                                 CollisionLayer::Turret, CollisionLayer::Saucer, CollisionLayer::Border,
                                 CollisionLayer::Land})
        filter.add(layer);
    locomotion = std::make_unique<DirectLocomotion>(&body_, &filter);
    // Its first goal is its own spot, so it stays put until the first think sets a goal.
    locomotion->goTo(object.position());
}

void Raft::registerBody() { world->spatialIndex.addDynamic(&body_); }

void Raft::link(const ActorIdMap& ids) { rivers = riversOf(ids); }

float Raft::think() {
    const float dt = world->stepDuration();
    const Vec2 p = body_.position();
    currentPosition = p;
    Vec2 push;
    for (Vec2 impulse : impulses) push += impulse;
    push = push * pushShare;
    // The last step's velocity carries on; the current adds an eighth of itself per second.
    const Vec2 v = (p - previousPosition) / dt + push + flowAt(rivers, p) * dt * currentShare;
    const float speed = length(v);
    // The speed is capped, then divided by drag. A speed of 100 becomes 75 / 1.008, about 74.4.
    body_.mover->setSpeed(std::min(topSpeed, speed) / drag);
    // At zero speed v is zero, so the goal is the current position.
    locomotion->goTo(p + (speed == 0.0f ? v : v / speed) * aheadDistance);
    // The impulses are cleared in this step, so recoil pushes the raft for one step only.
    impulses.clear();
    locomotion->update(dt);
    previousPosition = p;
    // The displacement is measured after the update, so passengers move exactly as far as the raft
    // did, even when it was blocked.
    carryPassengers(body_.position() - p);
    return 0.0f;
}

void Raft::draw(SpriteSet& sprites) {
    sprites.drawSprite(world->viewTransform, body_.position(), sprites.raftSprite, 4, 1.0f, 1.0f);
}

void Raft::addPassenger(Actor* actor) {
    if (std::find(passengers.begin(), passengers.end(), actor) == passengers.end()) passengers.push_back(actor);
}

void Raft::removePassenger(Actor* actor) {
    const auto found = std::find(passengers.begin(), passengers.end(), actor);
    if (found != passengers.end()) passengers.erase(found);
}

void Raft::carryPassengers(Vec2 delta) {
    for (Actor* passenger : passengers) {
        if (Body* body = passenger->body()) body->setPosition(body->position() + delta);
        if (MotionTracker* tracker = passenger->motionTracker()) tracker->carried += delta;
    }
}

void Raft::onActorRemoved(Actor* removed) {
    removePassenger(removed);
    const auto river = std::find(rivers.begin(), rivers.end(), removed);
    if (river != rivers.end()) rivers.erase(river);
}
