// A river: a chain of river marks whose segments make a current that pushes every
// floating thing near them, with an end area where floating things leave it and a
// start area where looping ones come back in. The water itself is the terrain's.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"

class World;
struct LevelObject;

// A rectangle whose top-left corner is the placed point.
class RiverArea final : public Actor {
public:
    Body body_;  // never in the index

    explicit RiverArea(const LevelObject& object);
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::RiverArea; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }
    // A uniform point of the rectangle, from two random floats.
    Vec2 randomPoint() const;
};

class River final : public Actor {
public:
    using MarkSegment = std::pair<Actor*, Actor*>;

    Body body_;  // never in the index
    std::int32_t firstMarkId;
    std::int32_t endAreaId;
    std::int32_t startAreaId;
    Actor* firstMark = nullptr;
    RiverArea* endArea = nullptr;
    RiverArea* startArea = nullptr;
    std::vector<MarkSegment> segments;  // in chain order

    explicit River(const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    // Builds the segments once, in the first step after linking.
    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::River; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }
    void onActorRemoved(Actor* removed) override;

    // Units per second: 50 along a segment, falling to 0 at 100 from it, summed over
    // the segments.
    Vec2 currentAt(Vec2 p) const;
};

// Every river of the link pass, in object order.
std::vector<River*> riversOf(const ActorIdMap& ids);
// The sum of the rivers' currents at the point.
Vec2 flowAt(const std::vector<River*>& rivers, Vec2 p);
