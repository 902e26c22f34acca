// A mine laid into a running world where a level's mine object would start one.
#pragma once

#include "game/actors/explosions/mine.h"
#include "game/world/core/world.h"

Mine* layMine(World& world, Vec2 position);
