// What dresses a level's sky: a wind that drives the clouds, clouds that drift and
// wrap around the level's edges, rain or snow over the screen, a thunderstorm that
// flashes and thunders at random while its trigger is on, and a swaying rainbow.
// Nothing here collides or can be hurt.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/drawing/sprite_id.h"

class World;
struct LevelObject;

// Only read by the clouds.
class Wind final : public Actor {
public:
    float x;  // velocity, units per second
    float y;

    explicit Wind(const LevelObject& object);
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Wind; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return nullptr; }
};

class Cloud final : public Actor {
public:
    World* world;
    Body body_;  // holds the position only; never in the index
    SpriteId spriteId;
    float height;  // how far the shadow falls
    float opacity;
    Vec2 wrapMargin;  // the reach of the cloud and its shadow beyond its position
    Wind* wind = nullptr;

    Cloud(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Cloud; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }
    void onActorRemoved(Actor* removed) override;
};

class WeatherEffect final : public Actor {
public:
    enum Kind : std::uint32_t { Rain = 0, Snow = 1 };

    World* world;
    std::uint32_t weather;
    std::uint32_t particleCount = 40;

    WeatherEffect(World& world, Kind weather) : world(&world), weather(weather) {}
    float think() override { return -1.0f; }
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::WeatherEffect; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return nullptr; }
};

// One flash at once and its thunder `duration` later.
class ThunderClap final : public Actor {
public:
    World* world;
    float duration;
    float startTime;

    ThunderClap(World& world, float duration);
    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::ThunderClap; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return nullptr; }
};

class Thunderstorm final : public Actor {
public:
    World* world;
    float interval;  // mean seconds between claps at the normal step rate
    std::int32_t triggerId;
    TriggerInterface* trigger_ = nullptr;

    Thunderstorm(World& world, const LevelObject& object);
    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Thunderstorm; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return nullptr; }
    void onActorRemoved(Actor* removed) override;
};

class Rainbow final : public Actor {
public:
    World* world;

    explicit Rainbow(World& world) : world(&world) {}
    float think() override { return -1.0f; }
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Rainbow; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return nullptr; }
};

// The weather actor of a placed object of the types 12, 35, 53, 75, 76 and 77;
// empty for any other type. None has a body in the index.
std::unique_ptr<Actor> createWeatherActor(World& world, const LevelObject& object);
