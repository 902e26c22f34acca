#include "app/level_loading.h"

#include "app/front_end.h"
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
    PlayCamera& camera = frontEnd.camera;
    const CameraModeIndices modes = createCameraModes(camera.cameraRig, frontEnd.appContext.screen.viewSize);
    camera.targetTrackCamera = modes.targetTrack;
    camera.manualCamera = modes.manual;
    camera.freeLookCamera = modes.freeLook;
}

void connectPlayWorld() {
    PlaySession& session = frontEnd.session;
    session.playWorld.messageLines = &frontEnd.text.messageLines;
    session.playWorld.gameVoices = &session.gameVoices;
    SoundLayer::setBus(&frontEnd.appContext.mixer.game);
    setSpeechBubblePainter(&textBlockBubblePainter());
}

void loadCurrentLevel() {
    PlaySession& session = frontEnd.session;
    PlayCamera& camera = frontEnd.camera;
    TextBlocks& text = frontEnd.text;
    const Level& level = session.currentLevel;
    text.hintText.clear();
    // The objectives panel keeps the last description it was given; it must not
    // carry one level's objectives into the next.
    text.objectivesText.clear();
    text.objectivesSource.clear();
    session.playWorld.levelIndex = session.currentLevelIndex;
    startLevel(session.playWorld, level, session.roster);
    session.levelStartTime = session.playWorld.time;
    camera.cameraTarget = startOfLevel(level);
    camera.cameraRig.setTargetAll(camera.cameraTarget);
    session.playerControl.resetHandOver();
    Vec2 centre;
    if (session.playerControl.squadCentre(session.playWorld.controller, centre)) camera.cameraRig.setTargetAll(centre);
    camera.cameraRig.settle(static_cast<float>(Clock::now), frontEnd.appContext.screen.viewSize);
    // The frame settles once more on the squad's first centre.
    camera.cameraSettled = false;
}

void loadRegistryLevel(int index) {
    PlaySession& session = frontEnd.session;
    session.testMode = false;
    // Widened, so that no index overflows on its way into the registry's range.
    session.currentLevelIndex = static_cast<int>((static_cast<std::int64_t>(index) + levelCount()) % levelCount());
    session.currentLevel = *levelAt(static_cast<std::uint32_t>(session.currentLevelIndex));
    loadCurrentLevel();
}
