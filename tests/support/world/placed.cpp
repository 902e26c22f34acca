/*
 * Builds level objects the way a level file stores them, and finds one by id among a level's
 * objects.
 */
#include "tests/support/world/placed.h"

#include <algorithm>

LevelObject placed(LevelObjectType type, std::uint32_t id, Vec2 at, std::vector<ObjectProperty> properties,
                   SpriteId sprite) {
    return {type, id, at.x, at.y, 3, sprite, std::move(properties)};
}

const LevelObject* objectWithId(const Level& level, std::uint32_t id) {
    const auto found = std::find_if(level.objects.begin(), level.objects.end(),
                                    [&](const LevelObject& object) { return object.id == id; });
    // The pointer is into level.objects, and the first match wins when ids repeat.
    return found == level.objects.end() ? nullptr : &*found;
}
