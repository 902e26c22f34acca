// The order interface of the units the player can command, and the world's holder
// of the one unit under player control, which passes the player's orders on to it.
#pragma once

#include "engine/maths.h"

#include <cstdint>
#include <vector>

class Actor;
struct Body;
class Health;

// The code a unit is told so that a soldier plays the matching voice line.
enum class VoiceEvent : std::int32_t {
    Grenades = 0,
    Money = 1,
    Hint = 2,
    Portable = 3,
    RankBoost = 4,
    TimeFast = 5,
    TimeSlow = 6,
};

// Units are owned and deleted as actors; this interface is never deleted itself.
class Controllable {
public:
    virtual ~Controllable() = default;
    virtual Body* body() = 0;
    virtual Health* health() = 0;
    virtual void moveTo(Vec2 point) = 0;
    // Walks to where the unit stands.
    virtual void stop();
    virtual void aimAt(Vec2 point) = 0;
    virtual void startFiring() = 0;
    virtual void stopFiring() = 0;
    virtual bool isFiring() = 0;
    // A press of the fire button: one shot as soon as the weapon can fire, kept until
    // then; more presses meanwhile add none. A unit without a weapon ignores it.
    virtual void fireOnce() {}
    virtual void throwGrenade() = 0;
    // The player clicked the unit; true when the click was used.
    virtual bool onClicked() = 0;
    virtual std::vector<Controllable*> teamMembers() = 0;
    virtual void enterVehicle() {}
    virtual void exitVehicle() {}
    virtual void splitTeam() {}
    virtual bool isPlayerControlled() = 0;
    virtual void onControlGained() = 0;
    virtual void onControlLost() = 0;
    // Takes a portable pickup; true when taken.
    virtual bool carry(Actor*) { return false; }
    virtual bool isCarrying(std::uint8_t) { return false; }
    // Item code 0 drops anything; true when something was dropped.
    virtual bool dropCarried(std::uint8_t, bool) { return false; }
    virtual void say(VoiceEvent) {}
};

class Controller {
public:
    virtual ~Controller() = default;
    // Tells the old unit it lost control and the new one it gained it; the same
    // unit again hears both, and null releases control.
    virtual void setControlled(Controllable* unit);
    // The orders go to the controlled unit; without one they are ignored.
    virtual void moveTo(Vec2 point);
    virtual void stop();
    virtual void aimAt(Vec2 point);
    virtual void startFiring();
    virtual void stopFiring();
    virtual bool isFiring();
    virtual void fireOnce();
    virtual void throwGrenade();

    Controllable* controlled = nullptr;
};
