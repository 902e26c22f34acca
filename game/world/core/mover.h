// Position providers of bodies: a mover holds where a body is and walks it towards
// a target at a speed. Locomotions drive movers one world step at a time.
#pragma once

#include <memory>

#include "engine/maths.h"

struct Body;

class Mover {
public:
    virtual ~Mover() = default;
    virtual void setTarget(Vec2 target) = 0;
    // Where to go, at once: a follower also moves its chased point there.
    virtual void setTargetImmediate(Vec2 target) = 0;
    virtual Vec2 target() const = 0;
    virtual Vec2 position() const = 0;
    virtual void setPosition(Vec2 position) = 0;
    virtual void setSpeed(float speed) = 0;
    virtual float speed() const = 0;
    virtual void setMaxSpeed(float speed) { setSpeed(speed); }
    virtual void stop() = 0;
    // Where advance(dt) would put the position, without moving.
    virtual Vec2 predict(float dt) const = 0;
    // Moves for dt seconds; the time used when the target was reached, else -1.
    virtual float advance(float dt) = 0;
};

// Holds still: always at its target as far as advance is concerned.
class StaticMover final : public Mover {
public:
    explicit StaticMover(Vec2 position = {}) : position_(position) {}
    void setTarget(Vec2 target) override { target_ = target; }
    void setTargetImmediate(Vec2 target) override { target_ = target; }
    Vec2 target() const override { return target_; }
    Vec2 position() const override { return position_; }
    void setPosition(Vec2 position) override { position_ = position; }
    void setSpeed(float) override {}
    float speed() const override { return 0.0f; }
    void stop() override {}
    Vec2 predict(float) const override { return position_; }
    float advance(float dt) override { return dt; }

private:
    Vec2 position_;
    Vec2 target_;
};

// Walks straight at its target at a constant speed.
class SeekMover final : public Mover {
public:
    explicit SeekMover(Vec2 position = {}, float speed = 0.0f) : position_(position), target_(position), speed_(speed) {}
    void setTarget(Vec2 target) override { target_ = target; }
    void setTargetImmediate(Vec2 target) override { target_ = target; }
    Vec2 target() const override { return target_; }
    Vec2 position() const override { return position_; }
    void setPosition(Vec2 position) override { position_ = position; }
    void setSpeed(float speed) override { speed_ = speed; }
    float speed() const override { return speed_; }
    void stop() override { target_ = position_; }
    Vec2 predict(float dt) const override;
    float advance(float dt) override;

private:
    Vec2 position_;
    Vec2 target_;
    float speed_;
};

// The point a FollowMover chases, and how near counts as arrived.
class MoverTarget {
public:
    virtual ~MoverTarget() = default;
    virtual void setTarget(Vec2 target) = 0;
    virtual void reset(Vec2 point) = 0;
    virtual Vec2 point() const = 0;
    virtual float arrivalRadius() const = 0;
};

// A point that walks after its target at its own speed, timed by the world clock.
class PointChaser final : public MoverTarget {
public:
    PointChaser(const float* worldTime, float speed, float arrivalRadius)
        : worldTime_(worldTime), speed_(speed), arrivalRadius_(arrivalRadius) {}
    void setTarget(Vec2 target) override { target_ = target; }
    void reset(Vec2 point) override { target_ = point; point_ = point; }
    Vec2 point() const override { return point_; }
    float arrivalRadius() const override { return arrivalRadius_; }
    // The first call only records the time.
    void update();

private:
    const float* worldTime_;
    float speed_;
    float arrivalRadius_;
    float lastTime_ = 0.0f;
    Vec2 target_;
    Vec2 point_;
};

// A vehicle's steering point: the point itself, arrived within 3 units.
class SteeringPoint final : public MoverTarget {
public:
    void setTarget(Vec2 target) override { point_ = target; }
    void reset(Vec2 point) override { point_ = point; }
    Vec2 point() const override { return point_; }
    float arrivalRadius() const override { return 3.0f; }

private:
    Vec2 point_;
};

// Steers smoothly: the speed rises by at most `acceleration` per advance, falls at
// once, and shrinks in proportion to the distance inside 100 units.
class FollowMover final : public Mover {
public:
    FollowMover(Vec2 position, float maxSpeed, float acceleration, std::unique_ptr<MoverTarget> chase);
    void setTarget(Vec2 target) override { chase_->setTarget(target); }
    void setTargetImmediate(Vec2 target) override { chase_->reset(target); }
    Vec2 target() const override { return chase_->point(); }
    Vec2 position() const override { return position_; }
    void setPosition(Vec2 position) override { position_ = position; }
    void setSpeed(float speed) override { speed_ = speed; }
    float speed() const override { return speed_; }
    void setMaxSpeed(float speed) override { maxSpeed_ = speed; }
    void stop() override;
    Vec2 predict(float dt) const override;
    float advance(float dt) override;
    MoverTarget& chase() { return *chase_; }

private:
    float nextSpeed() const;

    Vec2 position_;
    float maxSpeed_;
    float acceleration_;
    float speed_ = 0.0f;
    std::unique_ptr<MoverTarget> chase_;
};

// Lets an actor tell its own movement from being carried: a carrier that moves a
// passenger's body adds the displacement to `carried`; the owner takes `current`
// from its body, has moved on its own when current != previous + carried, and at
// the end of its think sets previous = current and carried = (0, 0).
struct MotionTracker {
    Body* body = nullptr;
    Vec2 previous;
    Vec2 current;
    Vec2 carried;
};
