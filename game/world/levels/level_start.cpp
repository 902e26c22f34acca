/*
 * Sets the world's terrain and size before spawnLevel, since the border walls it builds read that
 * size, and rebuilds the navigation graph last, once every actor exists.
 */
#include "game/world/levels/level_start.h"

#include "game/world/levels/spawner.h"
#include "game/world/core/world.h"

void startLevel(World& world, const Level& level, SquadRoster& roster) {
    world.terrain.setMap(level.gridWidth, level.gridHeight, level.tileWidth, level.tileHeight, level.tiles);
    world.reset();
    world.spatialIndex.worldSize = {level.worldWidth, level.worldHeight};
    world.mineDetector = level.mineDetector;
    world.grenades = level.startGrenades;
    world.money = 0;
    world.timeScale = 1.0f;
    spawnLevel(world, level, roster);
    world.spatialIndex.rebuildNavGraph();
}
