// A hovering enemy that flies in loose flocks: it steers for the next mark of its
// chain or to 80 short of a visible squad unit within 600, keeps 50 from every
// other brain within 40, and in reach of its target now and then stops to fire one
// brain shot. Water does not stop it. It dies once its health falls below 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/actors/enemies/walking_enemy.h"

// Whether a random draw in [0, 1] starts the attack of a brain in reach of its
// target: below 0.092 alone, a chance shared by every four in a crowd, and always
// with one to three neighbours.
bool brainAttacks(std::size_t neighbours, float draw);

enum class BrainState : std::uint32_t { Idle = 0, FollowingMarks = 1, Chasing = 2, Attacking = 3, Dead = 4 };

class Brain final : public WalkingEnemy {
public:
    Brain(World& world, const LevelObject& object);
    void setMark(Actor* mark) override;
    // Back to the marks, or standing when it has none.
    void resumeMarks();
    // From the brain to its target; zero without one.
    Vec2 toTarget() const;
    // The offset that would bring the brain to d from the point: towards a farther
    // point, away from a nearer one.
    Vec2 keepDistance(Vec2 point, float d) const;
    // The pull and push of its neighbours, each towards 50 units from it.
    Vec2 separation() const;

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Brain; }
    std::uint8_t remainsType() const override { return 3; }
    void onActorRemoved(Actor* removed) override;

    BrainState state() const { return state_; }
    Actor* target() const { return target_; }
    const std::vector<Actor*>& neighbours() const { return neighbours_; }
    Vec2 steer() const { return steer_; }
    float maxSpeed() const { return maxSpeed_; }
    float attackStart() const { return attackStart_; }
    bool shotFired() const { return shotFired_ != 0; }
    std::int32_t debrisCount() const { return debrisCount_; }
    // The sprite's size: 0.3, shrunk to 0.264 by a hit and growing back within 0.18 s.
    float drawScale() const;

private:
    void search();
    void scanNeighbours();
    // Flies for the goal of its chase or its marks.
    void approach();
    void attack();
    void fire();
    void die();
    // Now and then a chatter, rarer in a crowd.
    void chatter();

    HealthTracker tracker_;
    BrainState state_ = BrainState::Idle;
    Actor* target_ = nullptr;
    std::vector<Actor*> neighbours_;
    Vec2 steer_;
    std::uint8_t steerValid_ = 0;
    float maxSpeed_ = 0.0f;
    float searchInterval_ = 0.0f;
    float steerInterval_ = 0.0f;  // also the neighbour scan's
    float lastSearchTime_ = 0.0f;
    float lastNeighbourScan_ = 0.0f;
    float lastSteerTime_ = 0.0f;
    float attackStart_ = -1.0f;
    std::uint8_t shotFired_ = 0;
    std::int32_t debrisCount_ = 0;
    float bobPhase_ = 0.0f;
    float bobAmplitude_ = 0.0f;
    float bobFrequency_ = 0.0f;
};
