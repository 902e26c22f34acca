// Turns the player's keyboard and mouse into orders for the controlled unit, hands
// control to another soldier after the controlled one dies, and finds the squad
// centre the camera follows. The front end keeps one and calls it every frame.
#pragma once

#include <cstdint>

#include "engine/maths.h"

class CameraController;
class Controllable;
class Controller;
class World;
struct Input;

struct PlayerControl {
    float lastOrderTime = -1.0f;  // frame-clock time of the last move order, -1 for none
    std::uint8_t moving = 0;      // a movement key was held at the last call
    Vec2 lastDirection;
    std::uint8_t clickTaken = 0;  // the left press went to a unit: no firing until release
    float releaseTime = 0.0f;     // world time the hand-over wait began, 0 when not waiting
    std::uint8_t centreValid = 0;
    Vec2 centre;

    // Aims at the pointer, moves by the arrow and WASD keys (a soldier steps round the
    // corner of what blocks its way, and past a small step in a wall it slides along),
    // takes clicks on units, enters and leaves vehicles ("e") and splits teams ("t") on
    // the key's press, not its repeats, fires while the left button is held and a shot
    // for each press of it, kept until the gun can fire, and throws a grenade on the
    // release of space or the right button.
    void handleInput(World& world, Controller& controller, const Input& input, const CameraController& camera,
                     float now);
    // Releases a dead unit at once; with none controlled, the first living soldier
    // without a leader takes over, 2.6 s of world time after a unit was lost.
    void handOver(World& world, Controller& controller);
    // At a level's start: no hand-over wait and no squad centre yet, so the first
    // soldier of the new level takes control at once.
    void resetHandOver();
    // The mean position of the controlled unit's team members within 700 of it; the
    // last centre stays when there is none. False until some centre was found.
    bool squadCentre(Controller& controller, Vec2& out);

private:
    void move(const World& world, Controller& controller, Controllable& unit, const Input& input, float now);
    // Offers the click to the units under the point; true when one took it.
    bool clickUnitAt(World& world, Vec2 point);
};
