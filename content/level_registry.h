// The game's 58 levels in their fixed order, and the built-in test level that only
// the "--test" option plays.
#pragma once

#include "game/world/levels/level.h"

#include <cstdint>

// Always 58.
std::int32_t levelCount();
// The record of an index from 1 to 57; level 0 for every other index. Never null.
const Level* levelAt(std::uint32_t index);
// The open grass field with a start mark, a car and a tank; not in the registry.
const Level* testLevel();
