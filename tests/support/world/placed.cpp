#include "tests/support/world/placed.h"

LevelObject placed(LevelObjectType type, std::uint32_t id, Vec2 at, std::vector<ObjectProperty> properties,
                   SpriteId sprite) {
    return {type, id, at.x, at.y, 3, sprite, std::move(properties)};
}
