/*
 * Moves positions with moveTowards. SeekMover moves at a fixed speed, FollowMover moves after a
 * chased point at a speed that ramps up, and PointChaser walks that point by elapsed world time.
 */
#include "game/world/core/mover.h"

#include <algorithm>

#include "game/world/core/geometry.h"

Vec2 SeekMover::predict(float dt) const {
    Vec2 p = position_;
    moveTowards(p, target_, speed_, dt);
    return p;
}

float SeekMover::advance(float dt) { return moveTowards(position_, target_, speed_, dt); }

void PointChaser::update() {
    const float now = *worldTime_;
    // A last time of 0 means no earlier call.
    if (lastTime_ != 0.0f) moveTowards(point_, target_, speed_, now - lastTime_);
    lastTime_ = now;
}

FollowMover::FollowMover(Vec2 position, float maxSpeed, float acceleration, std::unique_ptr<MoverTarget> chase)
    : position_(position), maxSpeed_(maxSpeed), acceleration_(acceleration), chase_(std::move(chase)) {
    chase_->reset(position);
}

void FollowMover::stop() {
    chase_->reset(position_);
    speed_ = 0.0f;
}

float FollowMover::nextSpeed() const {
    const float d = distance(position_, chase_->point());
    // With max 200, acceleration 20 and speed 100: at 50 units this gives min(100, 120) = 100, and
    // at 150 units min(200, 120) = 120.
    if (d < 100.0f) return std::min(maxSpeed_ * d / 100.0f, speed_ + acceleration_);
    return std::min(maxSpeed_, speed_ + acceleration_);
}

Vec2 FollowMover::predict(float dt) const {
    Vec2 p = position_;
    moveTowards(p, chase_->point(), nextSpeed(), dt);
    return p;
}

float FollowMover::advance(float dt) {
    speed_ = nextSpeed();
    const Vec2 point = chase_->point();
    const float used = moveTowards(position_, point, speed_, dt);
    if (used >= 0.0f) return used;
    // Being within the arrival radius counts as arrived and reports the whole step as used.
    return distance(position_, point) < chase_->arrivalRadius() ? dt : -1.0f;
}
