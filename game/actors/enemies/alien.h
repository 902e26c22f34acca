// The common walking enemy: it walks a chain of marks, looks for a visible squad
// unit within 600, runs to a spot near it and fires bursts of alien shots while it
// stands with the target in sight. It dies once its health falls below 0.
#pragma once

#include <cstdint>

#include "game/actors/enemies/walking_enemy.h"

enum class AlienState : std::uint32_t { Idle = 0, FollowingMarks = 1, Chasing = 2, Shooting = 3, Dead = 4 };

class Alien final : public WalkingEnemy {
public:
    Alien(World& world, const LevelObject& object);
    // The path of a spawned alien: it heads for the mark's successor at its next think.
    void setMark(Actor* mark) override;
    // From the alien to its target; zero without one.
    Vec2 toTarget() const;

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Alien; }
    std::uint8_t remainsType() const override { return 2; }
    void onActorRemoved(Actor* removed) override;

    AlienState state() const { return state_; }
    Actor* target() const { return target_; }
    float speed() const { return speed_; }
    std::int32_t burstShots() const { return burstShots_; }
    std::int32_t shotsFired() const { return shotsFired_; }
    std::int32_t debrisCount() const { return debrisCount_; }

private:
    void followMarks();
    void chase();
    void shoot();
    // Looks for a target once the search interval has passed; the first time it
    // only records the time.
    void search();
    void replanCheck(Vec2 targetPos);
    // A spot 50 to 120 from `to` in sight of both ends; `to` itself after 32 misses.
    Vec2 spotNear(Vec2 from, Vec2 to) const;
    // Back to the marks, or standing when it has none.
    void leaveChase();
    void startBurst();
    void fire();
    void die();
    // Pain when hurt since the last think, now and then a chatter; never over a sound still playing.
    void speak();

    HealthTracker tracker_;
    AlienState state_ = AlienState::Idle;
    Actor* loopGuard_ = nullptr;
    Actor* target_ = nullptr;
    Vec2 lastKnownTarget_;
    float lastReplanTime_ = 0.0f;
    float lastSearchTime_ = 0.0f;
    float searchInterval_ = 0.0f;
    float speed_ = 0.0f;
    float burstStart_ = -1.0f;
    std::int32_t burstShots_ = 0;
    std::int32_t shotsFired_ = 0;
    float animationPhase_ = 0.0f;
    std::int32_t debrisCount_ = 0;
};
