// A level object as a level file stores it, for levels that tests build in code.
#pragma once

#include <cstdint>
#include <vector>

#include "game/world/drawing/sprite_id.h"
#include "game/world/levels/level.h"

// The object on layer 3, the layer of marks and triggers; no code reads the layer
// of a placed object.
LevelObject placed(LevelObjectType type, std::uint32_t id, Vec2 at, std::vector<ObjectProperty> properties = {},
                   SpriteId sprite = 0);

// The level's object with the id, or null.
const LevelObject* objectWithId(const Level& level, std::uint32_t id);
