/*
 * Builds a mine from a made-up level object, registers its body, and hands ownership to the world.
 */
#include "tests/support/actors/laid_mine.h"

#include <memory>

#include "game/world/levels/level.h"

Mine* layMine(World& world, Vec2 position) {
    auto mine = std::make_unique<Mine>(world, LevelObject{LevelObjectType::Mine, 90, position.x, position.y, 3, 0, {}});
    mine->registerBody();
    return static_cast<Mine*>(world.addActor(std::move(mine)));
}
