// The numbered layer a body lies on; filters choose which layers block them.
#pragma once

#include <cstdint>

enum class CollisionLayer : std::uint8_t {
    None = 0,
    Soldier = 1,
    Creature = 2,
    Floating = 3,
    Robot = 4,
    Building = 5,
    Turret = 6,
    Saucer = 7,
    Barrel = 8,
    Barrier = 9,
    Vehicle = 10,
    Item = 11,
    Missile = 12,
    Mark = 13,
    Raft = 14,
    DeepWater = 15,
    Shore = 16,
    Land = 17,
    Mine = 18,
    Border = 19,
};
