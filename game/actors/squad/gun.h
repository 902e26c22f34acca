// A soldier's gun: the point it is told to shoot at, whether it fires, and when it
// last did. While firing it shoots whenever its rank's fire interval has passed,
// with the player's columns of the rank skills while the player leads the soldier.
#pragma once

#include <cstdint>

#include "engine/maths.h"

class Soldier;
class World;

struct Gun {
    World* world = nullptr;
    Soldier* owner = nullptr;
    Vec2 aim;
    std::uint8_t firing = 0;
    std::uint8_t shotOwed = 0;  // a press of the fire button it has not fired for yet
    float lastShot = 0.0f;

    // Shoots when firing or owing a shot and strictly more than the interval has passed.
    void autoFire();
    void fire(float now);
    // Neither fires on nor owes a shot.
    void holdFire();
    // Firing, owing a shot or shooting at this time: the soldier faces its aim.
    bool shooting(float now) const { return firing || shotOwed || lastShot == now; }

    float range() const;
    float interval() const;
    float damage() const;
    float spread() const;
};
