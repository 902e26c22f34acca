// Wins a level through its world the way its win trigger's wiring asks: saucers
// blasted where generators count, enemies shot where all must die, areas entered,
// pickups and money taken, mines set off, checkpoints run, sheep scared into their
// pen, a car driven over the enemies, and an energy that must fail shot out. The
// squad acts through the world's own damage and movement, never by setting a
// trigger. The world may be a test's own or the front end's play world: the caller
// says what one frame of play is.
//
//     SpawnedActors spawned;
//     startLevel(world, level, roster);
//     LevelWinner winner(world, level, spawned, [&] { control.handOver(world, world.controller); world.tick(); });
//     EXPECT_TRUE(winner.win(400.0f));
#pragma once

#include "engine/maths.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "game/world/levels/spawner.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <unordered_map>
#include <vector>

class LayerFilter;
class Soldier;

// While it lives, notes the actor that the spawner builds for each placed object
// of the level that was started last.
class SpawnedActors {
public:
    SpawnedActors();
    ~SpawnedActors();
    SpawnedActors(const SpawnedActors&) = delete;
    SpawnedActors& operator=(const SpawnedActors&) = delete;

    // The actor of the object as built; it may have left the world since.
    Actor* built(std::uint32_t id) const;
    // The actor of the object while it is still in the world.
    Actor* present(const World& world, std::uint32_t id) const;

private:
    static std::unique_ptr<Actor> note(World& world, const LevelObject& object);

    ActorClasses game_;
    std::unordered_map<std::uint32_t, Actor*> byId_;
};

class LevelWinner {
public:
    LevelWinner(World& world, const Level& level, const SpawnedActors& spawned, std::function<void()> frame);

    // Meets the level's win condition; true once the level is Completed within the
    // world seconds given.
    bool win(float seconds);

    // One frame of play, with every living enemy shot once the win asks for it.
    void frame();
    void run(float seconds);
    // Frames until the condition holds or the time is up; whether it holds.
    bool runUntil(float seconds, const std::function<bool()>& done);

    // A grenade's blast at the point.
    void blastAt(Vec2 point);
    // A deadly hit, as a blast or a shot lands, whatever the actor's threshold.
    static void hit(Actor& actor);
    std::vector<Soldier*> squad() const;
    void killSquad();
    // The controlled unit stands at the point now, as at the end of a walk there.
    void put(Vec2 point);
    // The actor of the placed object while it is in the world.
    Actor* actor(std::uint32_t id) const;

    // A blast on every saucer, then frames until no generator is left (a generator
    // without a saucer is shot).
    void destroyGenerators();
    void shootEnemies();
    // The controlled unit stands in the middle of the trigger area for half a second.
    void enter(std::uint32_t areaId);
    // The controlled unit stands on the pickup until it is taken (at most 2 s).
    void take(std::uint32_t pickupId);

private:
    const LevelObject* object(std::uint32_t id) const;
    std::vector<Actor*> living(std::initializer_list<ActorKind> kinds) const;
    // Works towards the trigger's state being on, or off.
    void meet(std::uint32_t id, int depth);
    void fail(std::uint32_t id, int depth);

    void takeMoney();
    void setOffMines();
    void runCheckpoints();
    Vec2 wayTowards(Vec2 from, Vec2 to, const LayerFilter& filter);
    void penSheep();
    void drive(Vec2 point, Vec2 way);
    void runOver(const LevelObject& count);

    World& world_;
    const Level& level_;
    const SpawnedActors& spawned_;
    std::function<void()> frame_;
    bool killing_ = false;
    bool generatorsWanted_ = false;
};
