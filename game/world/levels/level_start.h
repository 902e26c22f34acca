// Puts a level into a world the way every start of play does, so that the game,
// its developer tools and the scenario tests all begin a level alike.
#pragma once

#include "game/world/levels/level.h"
#include "game/world/core/squad_roster.h"

class World;

// Empties the world and fills it with the level: its terrain map and size, the
// equipment it starts with, the time scale back at 1 (a time pickup taken just
// before the end of a level must not slow the next one), its actors and the
// navigation graph over them. The level index stays the caller's to set.
void startLevel(World& world, const Level& level, SquadRoster& roster);
