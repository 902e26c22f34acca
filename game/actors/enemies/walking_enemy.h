// What the enemies that find their own way share. Aliens and robots walk, brains
// hover and fur balls roll, but each is a body with health that follows a chain of
// marks from the level, looks for the squad past what blocks its sight, keeps a
// voice and is logged when it dies. This class holds those parts, builds them,
// links the path, forgets a removed mark and retires the body; each enemy keeps
// its own states and what it does in them.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio_bus.h"
#include "engine/maths.h"
#include "game/actors/explosions/debris.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/locomotion.h"
#include "game/world/core/target_filter.h"
#include "game/world/drawing/sprite_id.h"

class World;
struct LevelObject;

// Where one walking enemy's shared parts differ from another's.
struct WalkingEnemyTraits {
    CollisionLayer layer = CollisionLayer::Creature;
    float health = 1.0f;
    float damageThreshold = 0.0f;
    bool keepsToLand = false;     // deep water and shore block its way
    bool wayBlocksSight = false;  // all that blocks its way blocks its sight, not only cover
    bool checkedSteps = false;    // stops at a blocked step instead of sliding along the obstacle
};

class WalkingEnemy : public Actor {
public:
    // Enters the body as a moving one.
    void registerBody();
    // The path to walk from the given mark on; standing without one.
    virtual void setMark(Actor* mark) = 0;

    // Hands the first mark of the placed path to setMark when the path names one.
    void link(const ActorIdMap& ids) override;
    Health* health() final { return &health_; }
    Body* body() final { return &body_; }
    LayerFilter* moveFilter() final { return &moveFilter_; }
    // Forgets the current mark when it leaves.
    void onActorRemoved(Actor* removed) override;

    Actor* currentMark() const { return currentMark_; }
    Vec2 position() const { return body_.position(); }

protected:
    // The body starts without shapes: each enemy gives its own.
    WalkingEnemy(World& world, const LevelObject& object, std::unique_ptr<Mover> mover,
                 const WalkingEnemyTraits& traits);

    float now() const;
    // The nearest squad unit within the radius that it can see; null when none.
    Actor* visibleTarget(float radius);
    static Vec2 positionOf(Actor& actor) { return actor.body()->position(); }
    // Dead for an enemy that hunts it: health below 0.
    static bool isDead(Actor& actor);
    // Logs the enemy's death under its subject for the level, keeps the step's start
    // where it died and takes its body out of the spatial index.
    void retire(std::uint8_t subject);
    // The death of an enemy of flesh: silent but for its death cry, it leaves its
    // corpse unless it died on water or a raft, scatters its debris and retires.
    void fall(SpriteId corpse, DebrisPreset debris, std::int32_t debrisCount, std::uint8_t subject);

    World* world_;
    Body body_;
    Health health_;
    VoiceHandle voice_;
    LayerFilter moveFilter_;
    LayerFilter sightFilter_;
    VisibleFriendlyFilter targetFilter_;
    std::unique_ptr<Locomotion> locomotion_;
    Vec2 previous_;   // where the previous think started
    Vec2 stepStart_;  // where this think started
    std::int32_t pathMarkId_;
    Actor* currentMark_ = nullptr;
};
