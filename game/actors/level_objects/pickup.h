// The items lying in a level that the player's unit collects by touching them:
// grenades, a hint, money, a rank boost, time pickups and the portable battery a
// vehicle needs. A pickup may wait unseen for a trigger; once taken it has the unit
// say its line and leaves the world, or only goes dark when its object keeps it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/atlas_sprite.h"
#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/drawing/sprite_id.h"

class World;
struct LevelObject;

class Pickup : public Actor {
public:
    World* world;
    Body body_;
    const AtlasSprite* sprite;  // unresolved atlas frame; null for the portable item
    float scale = 1.0f;
    std::int32_t showTriggerId;
    TriggerInterface* showTrigger = nullptr;
    float takenTime = -1.0f;
    std::uint8_t active = 0;
    std::uint8_t keepAfterTaken;
    SpriteId spriteId = 0;  // the portable item's picture

    Pickup(World& world, const LevelObject& object, const AtlasSprite* sprite);

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Pickup; }
    Health* health() override;
    Body* body() override { return &body_; }
    void onActorRemoved(Actor* removed) override;

    // True when the unit took the pickup.
    virtual bool onPickedUp(Controllable& unit) = 0;

    // Enters the body in the index: visible and takeable from now on.
    void activate();
    // The unit whose body meets the pickup: the player's one when it is among them,
    // else the last one found.
    Controllable* findToucher();
};

class PickupGrenades final : public Pickup {
public:
    PickupGrenades(World& world, const LevelObject& object);
    bool onPickedUp(Controllable& unit) override;
};

class PickupHint final : public Pickup {
public:
    PickupHint(World& world, const LevelObject& object);
    bool onPickedUp(Controllable& unit) override;
};

class PickupMoney final : public Pickup {
public:
    std::int32_t amount;

    PickupMoney(World& world, const LevelObject& object);
    bool onPickedUp(Controllable& unit) override;
};

class PickupPortable final : public Pickup {
public:
    PickupPortable(World& world, const LevelObject& object);
    void draw(SpriteSet& sprites) override;
    bool onPickedUp(Controllable& unit) override;
};

class PickupRankBoost final : public Pickup {
public:
    PickupRankBoost(World& world, const LevelObject& object);
    bool onPickedUp(Controllable& unit) override;
};

// PickupTimeFast (factor 3) and PickupTimeSlow (factor 0.3): the world's time scale
// takes the factor for 600 steps.
class PickupTime final : public Pickup {
public:
    float factor;

    PickupTime(World& world, const LevelObject& object, float factor);
    bool onPickedUp(Controllable& unit) override;
};

// The pickup of a placed object of the types 26 to 32, its body not yet registered
// (it enters the index when it shows); empty for any other type.
std::unique_ptr<Actor> createPickupActor(World& world, const LevelObject& object);
