// A level of the registry started in a headless world and played as the game would
// play it: each step the front end's hand-over of control, then the world's tick.
// The squad acts through the world (blasts where a grenade or barrel would go off,
// deadly hits where its fire would land, the player's soldier put on what it takes),
// never by setting a trigger's state.
//
//     LevelPlay play(*levelAt(1));
//     play.destroySaucers();
//     play.killEnemies(60.0f);
//     EXPECT_EQ(play.playOut(3.0f), LevelState::Completed);
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/maths.h"
#include "game/world/core/player_control.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "tests/content/levels/level_record_cases.h"
#include "tests/world/test_actor.h"

class CutscenePlaybackActor;
class Soldier;

// The kinds that the level's kill-all trigger waits for.
inline constexpr ActorKind enemyKinds[] = {ActorKind::Alien, ActorKind::Brain, ActorKind::FurBall, ActorKind::Robot};

// The frame clock of a headless run: speech bubbles and the like stand still.
class StillFrameClock final : public FrameClock {
public:
    double now() const override { return 0.0; }
};

class LevelPlay {
public:
    explicit LevelPlay(const Level& level);
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    // The actor of class T that the spawner built for the placed object of that id,
    // found by where it stood at the start; null once it left the world.
    template <class T>
    T* placed(std::uint32_t id) const {
        const LevelObject* object = levelObject(id);
        if (!object) return nullptr;
        for (const auto& [actor, start] : startPositions_)
            if (start == object->position())
                if (auto* found = dynamic_cast<T*>(actor)) return found;
        return nullptr;
    }
    const LevelObject* levelObject(std::uint32_t id) const;

    template <class T = Actor>
    std::vector<T*> all(ActorKind kind) const {
        std::vector<T*> found;
        for (const auto& actor : world.actors)
            if (actor->kind() == kind) found.push_back(static_cast<T*>(actor.get()));
        return found;
    }
    // The level's cut-scene of that script while it waits or plays; null once over.
    CutscenePlaybackActor* scene(std::string_view script) const;
    // Actors of the kind with health above 0, as the level's triggers count them.
    std::size_t living(ActorKind kind) const;
    std::size_t livingEnemies() const;
    std::vector<Soldier*> squad() const;
    // The soldier under the player's control; null while nobody is.
    Soldier* player() const;

    // One step as the front end makes it.
    void step();
    void run(float seconds);
    // Steps until the condition holds or the time is up; whether it holds.
    bool runUntil(float seconds, const std::function<bool()>& done);
    // Steps while the level is played, at most that long; the state it ends in.
    LevelState playOut(float seconds);

    // A grenade's blast at the point, as a grenade or a barrel sets off.
    void blastAt(Vec2 point);
    // A blast on every saucer; steps until no enemy generator is left (at most 2 s).
    void destroySaucers();
    // Puts the player's soldier on the pickup and steps until it is taken (at most
    // 2 s); whether it was.
    bool take(std::uint32_t pickupId);
    // Takes every money pickup of the level.
    void collectMoney();
    // A deadly hit, as a blast or a shot lands, whatever the actor's threshold.
    void hit(Actor* actor);
    // A deadly hit on every living enemy.
    void hitEnemies();
    // Hits the enemies each step until none is alive and no generator can bring
    // more, at most that long; whether that came about.
    bool killEnemies(float seconds);
    // A deadly hit on every soldier.
    void killSquad();
    // Puts the player's soldier at the point, told to stay there.
    void placePlayer(Vec2 point);
    // Puts the player's soldier at the point and the others in a row behind it, 20
    // units apart, each told to stay.
    void placeSquad(Vec2 point);

    NumberedRecruits recruits;
    PlayerControl control;
    StillFrameClock clock;
    FakeLines messageLines;  // what captions and hints show
    World world;
    const Level& level;

private:
    // Drops the actors that left the world, before a new one can take their address.
    void forgetRemoved();

    std::vector<std::pair<Actor*, Vec2>> startPositions_;  // of every actor with a body, at the start
};
