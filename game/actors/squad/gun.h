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
    float lastShot = 0.0f;

    // Shoots when firing and strictly more than the interval has passed.
    void autoFire();
    void fire(float now);

    float range() const;
    float interval() const;
    float damage() const;
    float spread() const;
};
