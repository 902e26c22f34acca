#include "app/app_callbacks.h"
#include "app/app_statics.h"
#include "app/debug_keys.h"
#include "app/frame_drawing.h"
#include "app/game_state.h"
#include "app/level_start_end.h"
#include "app/screen_states.h"
#include "app/state_music.h"
#include "app/window_fit.h"
#include "backend/app.h"
#include "backend/imgui_layer.h"
#include "content/level_registry.h"
#include "engine/platform.h"
#include "game/world/sound/sound_layer.h"
#include "game/world/levels/trigger_interface.h"

#include <utility>

namespace {
void handleWindowEvents() {
    for (const InputEvent& event : appContext.input.events) {
        if (event.type == InputEventType::Quit) requestQuit();
        if (event.type == InputEventType::WindowResize) fitScreenToWindow();
    }
}

// The squad's centre is the camera's target; a cut-scene's hold point takes the camera
// over; the world's shake request starts once.
void updateCamera() {
    const float now = static_cast<float>(Clock::now);
    const Vec2 view = appContext.screen.viewSize;
    Vec2 centre;
    if (playerControl.squadCentre(playWorld.controller, centre)) {
        cameraTarget = centre;
        cameraRig.setTargetAll(centre);
        if (!cameraSettled) {
            cameraRig.settle(now, view);
            cameraSettled = true;
        }
    }
    if (playWorld.cameraHold) {
        cameraRig.currentIndex = manualCamera;
        cameraRig.current()->setTarget(playWorld.cameraHoldPoint, true);
    } else if (cameraRig.currentIndex == manualCamera) {
        cameraRig.currentIndex = targetTrackCamera;
    }
    const ShakeRequest shake = std::exchange(playWorld.shakeRequest, {});
    if (shake.pending && cameraRig.current())
        cameraRig.current()->startShake(shake.amplitude, shake.frequency, shake.duration);
    cameraRig.update(now, view);
    if (cameraRig.current()) playWorld.cameraPosition = cameraRig.current()->position;
    cameraRig.applyTo(appContext.view);
}

// Collision rectangles over the world: green for soldiers, red for the rest, a magenta dot at each origin.
void drawBodyOverlays(const Transform2D& view) {
    for (const std::unique_ptr<Actor>& actor : playWorld.actors) {
        const Body* body = actor->body();
        if (!body || body->rects.empty() || body->layer == CollisionLayer::DeepWater ||
            body->layer == CollisionLayer::Shore)
            continue;
        const std::uint32_t colour = actor->kind() == ActorKind::Soldier ? 0x5A50FF50u : 0x5A5050FFu;
        for (const Rect& rect : body->rects) spriteSet.drawStretched(view, body->position(), rect, colour);
        spriteSet.drawStretched(view, body->position(), {-2.0f, -2.0f, 4.0f, 4.0f}, 0xFF00FFFFu);
    }
}

// Tab shows the win trigger's objectives while the level is playing.
void drawObjectives(Vec2 view) {
    const Input& input = appContext.input;
    const bool tabHeld = input.keysDown[static_cast<std::size_t>(KeyCode::Tab)] &&
                         !(input.modifiers & (Modifier::Alt | Modifier::Super));
    TriggerInterface* win = playWorld.winTrigger;
    if (playWorld.state != LevelState::Playing || !tabHeld || !win || !win->isObjective()) return;
    const std::string description = win->description();
    if (!description.empty() && description != objectivesSource) {
        objectivesSource = description;
        objectivesText.lines = splitText(description, '\n');
    }
    const Vec2 position{view.x - objectivesText.measure().x - 16.0f, 16.0f};
    objectivesText.drawPanel(spriteSet, Transform2D(), position, 1.0f, 1.0f);
}

void drawPlayOverlay() {
    if (!cameraRig.current()) return;
    const Vec2 view = appContext.screen.viewSize;
    hintText.drawPanel(spriteSet, Transform2D(), {20.0f, 70.0f}, 1.0f, 1.0f);
    if (!messageLines.empty()) {
        const Vec2 size = messageLines.measure();
        const Vec2 position{(view.x - size.x) / 2.0f, (view.y - size.y) / 2.6f};
        messageLines.drawPanel(spriteSet, Transform2D(), position, 1.0f, 1.0f);
    }
    if (playWorld.state != LevelState::Cutscene) {
        spriteSet.drawHudCounter(playWorld.grenades);
        drawObjectives(view);
    }
    if (playWorld.state == LevelState::Cutscene && playingSkippableScene()) {
        if (skipPrompt.empty()) skipPrompt.setLine("Press ESC to skip.");
        drawBottomPanel(skipPrompt);
    }
    if (launchOptions.debug) drawDebugStatus();
}

void playStep() {
    if (waitForButtonRelease && !(appContext.input.buttons & MouseButton::Left)) waitForButtonRelease = false;
    if (playWorld.state != LevelState::Cutscene) {
        playerControl.handOver(playWorld, playWorld.controller);
        if (cameraRig.current() && !waitForButtonRelease)
            playerControl.handleInput(playWorld, playWorld.controller, appContext.input, *cameraRig.current(),
                                      static_cast<float>(Clock::now));
    }
    playWorld.advance();
    endLevelOrScene();
    updateCamera();
    beginOffscreenPass();
    drawWorld();
    drawPlayOverlay();
    flushAndEndOffscreenPass();
}

// Escape acts by state; with "--debug" every other key in play is a debug key.
// Repeats count: a held key repeats its action.
void keyStep() {
    for (const InputEvent& event : appContext.input.events) {
        if (event.type != InputEventType::KeyDown) continue;
        if (event.key == KeyCode::Escape) escapeAction();
        else if (launchOptions.debug && gameState == GameState::Play) handleDebugKey(event.key);
    }
}

void runStateStep() {
    switch (gameState) {
    case GameState::MainMenu: mainMenuStep(); break;
    case GameState::Map: mapStep(); break;
    case GameState::Play: playStep(); break;
    case GameState::Paused: pausedStep(); break;
    case GameState::Credits: creditsStep(); break;
    case GameState::Briefing: briefingStep(); break;
    case GameState::MissionEnd: missionEndStep(); break;
    case GameState::CampaignComplete: campaignCompleteStep(); break;
    default: break;
    }
}

void endFrame() {
    const PixelSize size = framebufferSize();
    gfx::Pass pass;
    pass.action = appContext.swapchainAction;
    pass.width = size.width;
    pass.height = size.height;
    pass.label = "swapchain pass";
    gfx::beginPass(pass);
    appContext.postPass.draw();
    if (launchOptions.debug) {
        drawImguiInspector();
        renderImgui();
    }
    gfx::endPass();
    gfx::commit();
    appContext.input.events.clear();
}
}  // namespace

void beginOffscreenPass() {
    const VirtualScreen& screen = appContext.screen;
    gfx::Pass pass;
    pass.action = appContext.postPass.offscreenAction;
    pass.colourAttachment = appContext.postPass.offscreenAttachments;
    pass.width = static_cast<int>(screen.contentSize.x * screen.dpiScale);
    pass.height = static_cast<int>(screen.contentSize.y * screen.dpiScale);
    pass.label = "offscreen fsq pass";
    gfx::beginPass(pass);
}

void flushAndEndOffscreenPass() {
    const Vec2 view = appContext.screen.viewSize;
    const Transform2D identity;
    appContext.sprites.flush(view, identity, 0);
    appContext.dinFont.batch.flush(view, identity, 0);
    appContext.comicFont.batch.flush(view, identity, 0);
    gfx::endPass();
}

void drawBottomPanel(const TextBlock& text) {
    const Vec2 view = appContext.screen.viewSize;
    const Vec2 size = text.measure();
    text.drawPanel(spriteSet, Transform2D(), {(view.x - size.x) / 2.0f, view.y - size.y - 24.0f}, 1.0f, 1.0f);
}

void drawWorld() {
    const Vec2 view = appContext.screen.viewSize;
    playWorld.viewTransform = appContext.view.viewTransform(view);
    SoundLayer::setListener(appContext.view.screenToWorld(view, view * 0.5f));
    spriteSet.drawTileMap(playWorld.viewTransform, playWorld.terrain, terrainSortKey);
    playWorld.drawActors(spriteSet);
    if (launchOptions.overlays) {
        spriteSet.drawCrosshair(playWorld.viewTransform, cameraTarget, 12.0f);
        drawBodyOverlays(playWorld.viewTransform);
    }
    playWorld.effects.draw(spriteSet, playWorld.time, appContext.screen, appContext.view, appContext.sprites);
}

void appFrame() {
    Clock::tick();
    videoCapture.beginFrame();
    handleWindowEvents();
    if (launchOptions.debug) {
        const PixelSize size = framebufferSize();
        beginImguiFrame(size.width, size.height, Clock::delta, appContext.screen.dpiScale);
    }
    appContext.sprites.currentLayer = 0;
    // The banks finish decoding during play; a damaged one ends the game at the next frame.
    appContext.soundBank->reportDamage();
    appContext.mixer.master.collectFinishedVoices();
    playStateMusic();
    keyStep();
    if (gameState != previousState) {
        appContext.pointer.clearHot();
        previousState = gameState;
    }
    // No soldier speaks behind the pause menu or the mission summary.
    playWorld.won = gameState == GameState::Paused || gameState == GameState::MissionEnd;
    runStateStep();
    endFrame();
}

void appEvent(const AppEvent& event) {
    if (isQuitShortcut(event, modifiersOf(event))) requestQuit();
    const bool accept = !(launchOptions.debug && imguiHandleEvent(event));
    appContext.input.handleEvent(event, appContext.screen, accept);
}

void appCleanup() {
    appContext.audioOutput.setRoot(nullptr);
    appContext.audioOutput.stop();
    appContext.mixer.master.tap = nullptr;
    videoCapture.stop();
    appContext.soundBank->unload();
    appContext.sprites.destroy();
    appContext.canvas.destroy();
    appContext.dinFont.destroy();
    appContext.comicFont.destroy();
    appContext.boxes.destroy();
    if (launchOptions.debug) shutdownImgui();
    gfx::shutdown();
}
