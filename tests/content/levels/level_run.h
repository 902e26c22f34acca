// A level of the registry in play, started as the game starts it: the world, the
// player control that hands the squad over each step, the actor of every placed
// object by its id, and the things a player does to a level: hitting and blasting,
// walking a soldier somewhere, taking pickups by touch. For the tests that play the
// levels through their win and lose conditions and watch their mechanics.
#pragma once

#include "game/actors/squad/soldier.h"
#include "game/world/core/player_control.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "tests/content/levels/level_record_cases.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Vehicle;

class LevelRun {
public:
    // Seeds the program-wide generator first, so that a level's chances repeat.
    explicit LevelRun(std::uint32_t index, std::uint32_t seed = 1);
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    const Level& level;
    World world;

    // The actor of the placed object while it is in the world; null before its
    // spawn, for a type that builds nothing and once it has left.
    Actor* object(std::uint32_t id) const;
    template <class T>
    T* objectAs(std::uint32_t id) const {
        return dynamic_cast<T*>(object(id));
    }
    Vec2 positionOf(std::uint32_t id) const;
    float healthOf(std::uint32_t id) const;

    std::vector<Soldier*> squad() const;
    Soldier* controlled() const;
    std::size_t living(ActorKind kind) const;
    std::size_t count(ActorKind kind) const;

    // One frame of play: control handed over as the front end does, then a tick.
    void step();
    void run(float seconds);
    // Steps until the condition holds or the time is up; whether it holds.
    bool runUntil(float seconds, const std::function<bool()>& condition);
    // Steps until the level state leaves Playing (and Cutscene); whether it did.
    bool runToEnd(float seconds);
    // World time at which the scene of that name started; -1 while it has not.
    float sceneStart(std::string_view script) const;

    // What the player's weapons do.
    void hit(Actor& actor, float damage);
    void blastAt(Vec2 point);
    // A blast on each saucer, then steps until each one's generator has gone with it.
    void destroySaucers(const std::vector<std::uint32_t>& saucers);
    // Shoots every living alien, brain, fur ball and robot dead; how many there were.
    std::size_t killEnemies();
    void killSquad();
    // The soldier stands at the point now, as at the end of a walk there.
    void put(Soldier& soldier, Vec2 point);
    // The controlled soldier walks to the point; whether he got within 12 of it.
    bool walkTo(Vec2 point, float seconds);
    // The controlled soldier is told to get in and put beside the vehicle; whether
    // the player drives it within 3 s.
    bool board(Vehicle& vehicle);

private:
    void noteScenes();

    std::unordered_map<std::uint32_t, Actor*> byId_;
    std::map<std::string, float, std::less<>> sceneStarts_;
    NumberedRecruits roster_;
    PlayerControl control_;
};
