// A level played headless as the game plays it: each step the front end's hand-over
// of control, then the world's tick. The squad acts through the world (blasts where
// a grenade or barrel would go off, deadly hits where its fire would land, a soldier
// put where a walk would end, a vehicle boarded), never by setting a trigger's state,
// and the test observes the level's state, its scenes, its captions and its actors,
// by the id of the placed object or by class. `win` meets a level's win condition
// the way its win trigger's wiring asks.
//
// Most tests start a level of the registry in a fresh world of their own:
//
//     LevelPlay play(1);
//     play.destroySaucers();
//     EXPECT_TRUE(play.killEnemies(60.0f));
//     ASSERT_TRUE(play.runToEnd(3.0f));
//     EXPECT_EQ(play.world.state, LevelState::Completed);
//
// The campaign walk plays the front end's world, started by the front end; it says
// what one frame of play is:
//
//     SpawnedActors spawned;  // before the level starts
//     LevelPlay play(playWorld, currentLevel, spawned, playFrame);
//     EXPECT_TRUE(play.win(400.0f));
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/maths.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "game/world/levels/spawner.h"
#include "tests/support/actors/world_census.h"
#include "tests/support/world/stand_ins.h"

class CutscenePlaybackActor;
class LayerFilter;
class Soldier;
class Vehicle;

// While it notes, the spawner's factories note the actor built for each placed
// object of the level that was started last.
class SpawnedActors {
public:
    SpawnedActors();
    ~SpawnedActors();
    SpawnedActors(const SpawnedActors&) = delete;
    SpawnedActors& operator=(const SpawnedActors&) = delete;

    // Gives the game its own factories back; what was noted stays.
    void stopNoting();
    // The actor of the object while it is still in the world.
    Actor* present(const World& world, std::uint32_t id) const;
    // Drops the actors that left the world, before a new one can take their address.
    void forgetRemoved(const World& world);

private:
    static std::unique_ptr<Actor> note(World& world, const LevelObject& object);

    ActorClasses game_;
    bool noting_ = true;
    std::unordered_map<std::uint32_t, Actor*> byId_;
};

// The name of a registry level's test cases: its file name without ".xml", each
// character but letters and digits made '_' ("grass_join_the_army"), so that
// `ctest -R grass_join_the_army` finds every case of the level.
std::string levelKey(std::string_view fileName);
std::string levelKey(std::uint32_t index);

class LevelPlay {
public:
    // The registry's level started in a fresh world, the program-wide generator
    // seeded first so that the level's chances repeat whatever ran before.
    explicit LevelPlay(std::uint32_t index, std::uint32_t seed = 1);
    // A world that someone else started and runs a frame of.
    LevelPlay(World& world, const Level& level, SpawnedActors& spawned, std::function<void()> frame);
    ~LevelPlay();
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    // Observing.
    // The actor of class T that the spawner built for the placed object of that id;
    // null before its spawn, for a type that builds nothing and once it has left.
    template <class T = Actor>
    T* placed(std::uint32_t id) const {
        return dynamic_cast<T*>(spawned_.present(world, id));
    }
    const LevelObject* levelObject(std::uint32_t id) const;
    Vec2 positionOf(std::uint32_t id) const;
    float healthOf(std::uint32_t id) const;
    template <class T = Actor>
    std::vector<T*> all(ActorKind kind) const {
        return actorsOfKind<T>(world, kind);
    }
    std::size_t count(ActorKind kind) const;
    // Actors of the kind with health above 0, as the level's triggers count them.
    std::size_t living(ActorKind kind) const;
    // The living enemies, gathered first: hitting one may add actors to the world.
    std::vector<Actor*> livingEnemies() const;
    std::vector<Soldier*> squad() const;
    // The soldier under the player's control; null while nobody or a vehicle is.
    Soldier* player() const;
    // The level's cut-scene of that script while it waits or plays; null once over.
    CutscenePlaybackActor* scene(std::string_view script) const;
    // World time after the step in which the scene of that name started; -1 while
    // it has not.
    float sceneStart(std::string_view script) const;
    // What captions and hints show; only a fresh world has them.
    const FakeLines& captions() const;
    // Whether the level is neither played nor in a scene any more.
    bool ended() const;
    float steps(int count) const;

    // Running.
    // One step as the front end makes it, with every living enemy shot first while
    // a win asks for it.
    void step();
    void run(float seconds);
    // Steps until the condition holds or the time is up; whether it holds.
    bool runUntil(float seconds, const std::function<bool()>& done);
    // Steps until the level has ended, at most that long; whether it did.
    bool runToEnd(float seconds);
    // Meets the level's win condition; whether the level is Completed within the
    // world seconds given.
    bool win(float seconds);

    // Acting.
    // A grenade's blast at the point, as a grenade or a barrel sets off.
    void blastAt(Vec2 point);
    // A hit as a blast or a shot lands; the default is deadly, whatever the
    // actor's threshold.
    void hit(Actor& actor, float damage = deadlyHit);
    // A deadly hit on every living enemy; how many there were.
    std::size_t shootEnemies();
    // Shoots the enemies each step until none is alive and no generator can bring
    // more, at most that long; whether that came about.
    bool killEnemies(float seconds);
    void killSquad();
    // A blast on every saucer, then steps until no generator is left; a generator
    // that outlives its saucer is shot.
    void destroySaucers();
    // A blast on each of these saucers, then steps until each has gone and taken
    // a generator with it; a failed check when they did not.
    void destroySaucers(const std::vector<std::uint32_t>& saucers);
    // The saucers destroyed, then a deadly hit on each generator that outlived its own.
    void destroyGenerators();
    // The soldier stands at the point now, as at the end of a walk there.
    void put(Soldier& soldier, Vec2 point);
    // The controlled unit stands at the point, once a scene holding the squad is over.
    void put(Vec2 point);
    // The player's soldier at the point and the others in a row behind it, 20 units
    // apart.
    void placeSquad(Vec2 point);
    // The player's soldier walks to the point; whether he got within 12 of it.
    bool walkTo(Vec2 point, float seconds);
    // The player's soldier is told to get in and put beside the vehicle; whether the
    // player drives it within 3 s.
    bool board(Vehicle& vehicle);
    // The controlled unit stands in the middle of the trigger area for half a second.
    void enter(std::uint32_t areaId);
    // The controlled unit stands on the pickup until it is taken (at most 2 s);
    // whether it was.
    bool take(std::uint32_t pickupId);
    // Takes every money pickup of the level.
    void collectMoney();

    // More than any health in the game.
    static constexpr float deadlyHit = 100.0f;

private:
    struct Headless;

    void noteScenes();
    // Works towards the trigger's state being on, or off.
    void meet(std::uint32_t id, int depth);
    void fail(std::uint32_t id, int depth);
    void setOffMines();
    void runCheckpoints();
    Vec2 wayTowards(Vec2 from, Vec2 to, const LayerFilter& filter);
    void penSheep();
    void drive(Vec2 point, Vec2 way);
    void runOver(const LevelObject& count);

    // A fresh world's own parts, built before the references to them.
    std::unique_ptr<Headless> headless_;
    std::unique_ptr<SpawnedActors> ownSpawned_;

public:
    World& world;
    const Level& level;

private:
    SpawnedActors& spawned_;
    std::function<void()> frame_;
    std::map<std::string, float, std::less<>> sceneStarts_;
    bool shooting_ = false;
    bool generatorsWanted_ = false;
};
