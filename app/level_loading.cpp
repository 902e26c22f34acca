#include "app/level_loading.h"

#include "app/app_statics.h"
#include "content/level_registry.h"
#include "engine/platform.h"
#include "game/actors/squad/speech_bubble.h"
#include "game/world/sound/sound_layer.h"
#include "game/world/levels/level_start.h"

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

void connectPlayWorld() {
    playWorld.messageLines = &messageLines;
    playWorld.gameVoices = &gameVoices;
    SoundLayer::setBus(&appContext.mixer.game);
    setSpeechBubblePainter(&textBlockBubblePainter());
}

void loadCurrentLevel() {
    const Level& level = currentLevel;
    hintText.clear();
    // The objectives panel keeps the last description it was given; it must not
    // carry one level's objectives into the next.
    objectivesText.clear();
    objectivesSource.clear();
    playWorld.levelIndex = currentLevelIndex;
    startLevel(playWorld, level, roster);
    levelStartTime = playWorld.time;
    cameraTarget = startOfLevel(level);
    cameraRig.setTargetAll(cameraTarget);
    playerControl.resetHandOver();
    Vec2 centre;
    if (playerControl.squadCentre(playWorld.controller, centre)) cameraRig.setTargetAll(centre);
    cameraRig.settle(static_cast<float>(Clock::now), appContext.screen.viewSize);
    // The frame settles once more on the squad's first centre.
    cameraSettled = false;
}

void loadRegistryLevel(int index) {
    testMode = false;
    // Widened, so that no index overflows on its way into the registry's range.
    currentLevelIndex = static_cast<int>((static_cast<std::int64_t>(index) + levelCount()) % levelCount());
    currentLevel = *levelAt(static_cast<std::uint32_t>(currentLevelIndex));
    loadCurrentLevel();
}
