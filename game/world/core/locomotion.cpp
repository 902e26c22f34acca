/*
 * Three ways to walk a body through its mover, each advanced by update once per step and reporting
 * a LocomotionState. The direct one keeps its own goal and re-aims the mover every step, trying a
 * straight step and then one slide per axis. The checked one sets the mover's target and stops at
 * the first blocked prediction. The path one walks straight when the segment is clear and
 * otherwise follows navigation-graph waypoints, taking the next one each time the mover reaches
 * its target.
 */
#include "game/world/core/locomotion.h"

#include "game/world/core/body.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/spatial_index.h"

// stop sets the goal to where the body stands and leaves the state Idle.
DirectLocomotion::DirectLocomotion(Body* body, const LayerFilter* filter) : body_(body), filter_(filter) { stop(); }

void DirectLocomotion::goTo(Vec2 goal) {
    goal_ = goal;
    state_ = LocomotionState::Walking;
}

void DirectLocomotion::stop() {
    goTo(body_->position());
    state_ = LocomotionState::Idle;
}

// Each candidate is set as the mover's target before its predicted placement is tested, so the
// first free one stays set for the advance that follows.
bool DirectLocomotion::tryStep(float dt) {
    Mover& mover = *body_->mover;
    const Vec2 pos = mover.position();
    const auto freeTowards = [&](Vec2 target) {
        mover.setTargetImmediate(target);
        return !filter_->blocksBodyAt(mover.predict(dt), *body_);
    };
    // Heading straight along an axis into a wall, one slide has no length: it goes
    // nowhere and is no way out.
    const auto slideFree = [&](Vec2 target) { return target != pos && freeTowards(target); };
    return freeTowards(goal_) || slideFree({goal_.x, pos.y}) || slideFree({pos.x, goal_.y});
}

void DirectLocomotion::update(float dt) {
    if (state_ != LocomotionState::Walking) return;
    Mover& mover = *body_->mover;
    if (!tryStep(dt)) {
        state_ = LocomotionState::Blocked;
        // Stopping the mover drops whatever target the last failed candidate left on it.
        mover.stop();
        return;
    }
    // Reaching a slide target keeps walking; the next update aims at the goal again.
    if (mover.advance(dt) >= 0.0f && mover.target() == goal_) state_ = LocomotionState::Idle;
}

CheckedLocomotion::CheckedLocomotion(Body* body, const LayerFilter* filter) : body_(body), filter_(filter) { stop(); }

void CheckedLocomotion::goTo(Vec2 goal) {
    body_->mover->setTarget(goal);
    state_ = LocomotionState::Walking;
}

Vec2 CheckedLocomotion::target() const { return body_->mover->target(); }

void CheckedLocomotion::stop() {
    body_->mover->stop();
    state_ = LocomotionState::Idle;
}

void CheckedLocomotion::update(float dt) {
    if (state_ != LocomotionState::Walking) return;
    Mover& mover = *body_->mover;
    const Vec2 p = mover.predict(dt);
    if (filter_->blocksBodyAt(p, *body_)) {
        state_ = LocomotionState::Blocked;
        mover.stop();
    } else if (mover.advance(dt) >= 0.0f) {
        state_ = LocomotionState::Idle;
    } else {
        mover.setPosition(p);
    }
}

PathLocomotion::PathLocomotion(Body* body, SpatialIndex* index, const LayerFilter* filter)
    : body_(body), index_(index), filter_(filter) {
    body_->mover->setTarget(body_->position());
}

Vec2 PathLocomotion::target() const { return body_->mover->target(); }

void PathLocomotion::goTo(Vec2 goal) {
    waypoints_.clear();
    // A blocked straight line switches to route planning instead of a straight walk.
    if (filter_->blocksSegment(body_->position(), goal)) {
        plan(goal);
        return;
    }
    body_->mover->setTarget(goal);
    state_ = LocomotionState::Walking;
}

void PathLocomotion::stop() {
    waypoints_.clear();
    body_->mover->setTarget(body_->position());
    state_ = LocomotionState::Idle;
}

void PathLocomotion::plan(Vec2 goal) {
    NavGraph& graph = index_->navGraph();
    NavNode* start = graph.nearestNode(body_->position(), *filter_);
    NavNode* end = graph.nearestNode(goal, *filter_);
    const std::vector<NavNode*> route = graph.findPath(start, end, *filter_);
    // Without a route the mover's target stays as it was; the next update in Blocked stops the
    // mover.
    if (route.empty()) {
        state_ = LocomotionState::Blocked;
        return;
    }
    for (const NavNode* node : route) waypoints_.push_back(node->position);
    body_->mover->setTarget(waypoints_.front());
    state_ = LocomotionState::FollowingRoute;
}

void PathLocomotion::update(float dt) {
    Mover& mover = *body_->mover;
    switch (state_) {
    case LocomotionState::FollowingRoute:
    case LocomotionState::Walking: {
        const float used = mover.advance(dt);
        if (used < 0.0f) return;
        if (waypoints_.empty()) {
            state_ = LocomotionState::Idle;
            return;
        }
        const Vec2 next = waypoints_.front();
        waypoints_.erase(waypoints_.begin());
        mover.setTarget(next);
        // Leftover time goes into the next leg: dt 0.1 with 0.04 used walks 0.06 s towards the new
        // target.
        mover.advance(dt - used);
        // A clear straight line to the new target marks plain walking; otherwise the state stays
        // as it was.
        if (!filter_->blocksSegment(mover.position(), next)) state_ = LocomotionState::Walking;
        return;
    }
    case LocomotionState::Blocked:
        waypoints_.clear();
        mover.stop();
        return;
    case LocomotionState::Idle:
        return;
    }
}
