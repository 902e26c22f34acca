// Walks a body towards a goal one world step at a time on top of its mover, and
// reports whether it is idle, blocked or still moving. The owner calls update once
// per think with the step time; it also owns the body, filter and index.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths.h"

struct Body;
class LayerFilter;
class SpatialIndex;

enum class LocomotionState : std::int32_t { Idle = 0, Blocked = 1, FollowingRoute = 2, Walking = 3 };

class Locomotion {
public:
    virtual ~Locomotion() = default;
    virtual LocomotionState state() const = 0;
    virtual void goTo(Vec2 goal) = 0;
    virtual Vec2 target() const = 0;
    virtual void stop() = 0;
    virtual void update(float dt) = 0;
};

// Walks straight; when the straight step is blocked it slides along x, then along y.
class DirectLocomotion final : public Locomotion {
public:
    DirectLocomotion(Body* body, const LayerFilter* filter);
    LocomotionState state() const override { return state_; }
    void goTo(Vec2 goal) override;
    Vec2 target() const override { return goal_; }
    void stop() override;
    void update(float dt) override;

private:
    bool tryStep(float dt);

    Body* body_;
    const LayerFilter* filter_;
    Vec2 goal_;
    LocomotionState state_ = LocomotionState::Idle;
};

// Walks straight and stops as blocked at the first step that would meet an obstacle.
class CheckedLocomotion final : public Locomotion {
public:
    CheckedLocomotion(Body* body, const LayerFilter* filter);
    LocomotionState state() const override { return state_; }
    void goTo(Vec2 goal) override;
    Vec2 target() const override;
    void stop() override;
    void update(float dt) override;

private:
    Body* body_;
    const LayerFilter* filter_;
    LocomotionState state_ = LocomotionState::Idle;
};

// Walks straight to a goal in sight, else along an A* route over the navigation
// graph to the node nearest the goal.
class PathLocomotion final : public Locomotion {
public:
    PathLocomotion(Body* body, SpatialIndex* index, const LayerFilter* filter);
    LocomotionState state() const override { return state_; }
    void goTo(Vec2 goal) override;
    Vec2 target() const override;
    void stop() override;
    void update(float dt) override;
    const std::vector<Vec2>& waypoints() const { return waypoints_; }

private:
    void plan(Vec2 goal);

    Body* body_;
    SpatialIndex* index_;
    const LayerFilter* filter_;
    std::vector<Vec2> waypoints_;
    LocomotionState state_ = LocomotionState::Idle;
};
