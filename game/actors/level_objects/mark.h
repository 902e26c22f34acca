// The invisible points level designers place for other objects to refer to by id:
// paths, river courses, pens, targets, spawn points and the squad's start points.
// The one visible mark is the checkpoint, which the player's unit collects.
#pragma once

#include <cstdint>
#include <memory>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"

class World;
struct LevelObject;

class Mark : public Actor {
public:
    Mark(World& world, const LevelObject& object);

    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Mark; }
    Health* health() override;
    Body* body() override { return &body_; }
    Vec2 position() const { return body_.position(); }
    // The mark a walker goes on to from here; only linked marks have one.
    virtual Actor* successor() const { return nullptr; }

protected:
    World* world_;
    Body body_;
};

// A pen for sheep; it differs from a plain mark only by its type in the level.
class SheepPenMark final : public Mark {
public:
    using Mark::Mark;
};

// A mark with a successor: walkers go on to `next` on arrival. River marks are these too.
class LinkedMark final : public Mark {
public:
    std::int32_t nextId;
    Actor* next = nullptr;

    LinkedMark(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    Actor* successor() const override { return next; }
    void onActorRemoved(Actor* removed) override;
};

class PlayerStartMark final : public Mark {
public:
    std::int32_t slot;  // without property 75, the next number of a program-wide count
    bool flag;

    PlayerStartMark(World& world, const LevelObject& object);
};

class TriggerInterface;

class CheckpointMark final : public Mark {
public:
    std::int32_t nextId;
    CheckpointMark* next = nullptr;
    std::int32_t triggerId;
    TriggerInterface* trigger_ = nullptr;
    bool collected = false;
    bool waiting = false;  // not collectable until its trigger turns on

    CheckpointMark(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::CheckpointMark; }
    void onActorRemoved(Actor* removed) override;
};

class ActorIdMap;

// The actor of the id when it is of kind Mark; null for any other.
Actor* markWithId(const ActorIdMap& ids, std::int32_t id);
// The mark a walker goes on to from an actor of kind Mark; null at a chain's end.
inline Actor* successorOf(const Actor* mark) { return static_cast<const Mark*>(mark)->successor(); }

// The mark of a placed object of the types 11, 23, 24, 33, 41 and 48 with its body
// registered; empty for any other type.
std::unique_ptr<Actor> createMarkActor(World& world, const LevelObject& object);
