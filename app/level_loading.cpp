#include "app/level_loading.h"

#include "app/app_statics.h"
#include "engine/platform.h"
#include "game/world/spawner.h"

namespace {
// The first player start mark, else the middle of the world.
Vec2 startOfLevel(const Level& level) {
    for (const LevelObject& object : level.objects)
        if (object.type == LevelObjectType::PlayerStartMark) return object.position();
    return {level.worldWidth * 0.5f, level.worldHeight * 0.5f};
}
}  // namespace

void createPlayCameraModes() {
    const CameraModeIndices modes = createCameraModes(cameraRig, appContext.screen.viewSize);
    targetTrackCamera = modes.targetTrack;
    manualCamera = modes.manual;
    freeLookCamera = modes.freeLook;
}

void loadCurrentLevel() {
    const Level& level = currentLevel;
    playWorld.terrain.setMap(level.gridWidth, level.gridHeight, level.tileWidth, level.tileHeight, level.tiles);
    playWorld.reset();
    hintText.clear();
    playWorld.spatialIndex.worldSize = {level.worldWidth, level.worldHeight};
    cameraTarget = startOfLevel(level);
    cameraRig.setTargetAll(cameraTarget);
    playWorld.levelIndex = currentLevelIndex;
    playWorld.mineDetector = level.mineDetector;
    playWorld.grenades = level.startGrenades;
    playWorld.money = 0;
    // A time pickup taken just before the end of a level must not slow the next one.
    playWorld.timeScale = 1.0f;
    spawnLevel(playWorld, level, roster);
    playWorld.spatialIndex.rebuildNavGraph();
    playerControl.releaseTime = 0.0f;
    playerControl.centreValid = 0;
    Vec2 centre;
    if (playerControl.squadCentre(playWorld.controller, centre)) cameraRig.setTargetAll(centre);
    cameraRig.settle(static_cast<float>(Clock::now), appContext.screen.viewSize);
    // The frame settles once more on the squad's first centre.
    cameraSettled = false;
}
