#include "app/app_callbacks.h"
#include "app/debug_keys.h"
#include "app/frame_drawing.h"
#include "app/front_end.h"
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
    for (const InputEvent& event : frontEnd.appContext.input.events) {
        if (event.type == InputEventType::Quit) requestQuit();
        if (event.type == InputEventType::WindowResize) fitScreenToWindow();
    }
}

// The squad's centre is the camera's target; a cut-scene's hold point takes the camera
// over; the world's shake request starts once.
void updateCamera() {
    const float now = static_cast<float>(Clock::now);
    const Vec2 view = frontEnd.appContext.screen.viewSize;
    World& world = frontEnd.session.playWorld;
    PlayCamera& camera = frontEnd.camera;
    CameraRig& rig = camera.cameraRig;
    Vec2 centre;
    if (frontEnd.session.playerControl.squadCentre(world.controller, centre)) {
        camera.cameraTarget = centre;
        rig.setTargetAll(centre);
        if (!camera.cameraSettled) {
            rig.settle(now, view);
            camera.cameraSettled = true;
        }
    }
    if (world.cameraHold) {
        rig.currentIndex = camera.manualCamera;
        rig.current()->setTarget(world.cameraHoldPoint, true);
    } else if (rig.currentIndex == camera.manualCamera) {
        rig.currentIndex = camera.targetTrackCamera;
    }
    const ShakeRequest shake = std::exchange(world.shakeRequest, {});
    if (shake.pending && rig.current()) rig.current()->startShake(shake.amplitude, shake.frequency, shake.duration);
    rig.update(now, view);
    if (rig.current()) world.cameraPosition = rig.current()->position;
    rig.applyTo(frontEnd.appContext.view);
}

// Collision rectangles over the world: green for soldiers, red for the rest, a magenta dot at each origin.
void drawBodyOverlays(const Transform2D& view) {
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors) {
        const Body* body = actor->body();
        if (!body || body->rects.empty() || body->layer == CollisionLayer::DeepWater ||
            body->layer == CollisionLayer::Shore)
            continue;
        const std::uint32_t colour = actor->kind() == ActorKind::Soldier ? 0x5A50FF50u : 0x5A5050FFu;
        for (const Rect& rect : body->rects) frontEnd.spriteSet.drawStretched(view, body->position(), rect, colour);
        frontEnd.spriteSet.drawStretched(view, body->position(), {-2.0f, -2.0f, 4.0f, 4.0f}, 0xFF00FFFFu);
    }
}

// Tab shows the win trigger's objectives while the level is playing.
void drawObjectives(Vec2 view) {
    const Input& input = frontEnd.appContext.input;
    const bool tabHeld = input.keysDown[static_cast<std::size_t>(KeyCode::Tab)] &&
                         !(input.modifiers & (Modifier::Alt | Modifier::Super));
    const World& world = frontEnd.session.playWorld;
    TriggerInterface* win = world.winTrigger;
    if (world.state != LevelState::Playing || !tabHeld || !win || !win->isObjective()) return;
    TextBlocks& text = frontEnd.text;
    const std::string description = win->description();
    if (!description.empty() && description != text.objectivesSource) {
        text.objectivesSource = description;
        text.objectivesText.lines = splitText(description, '\n');
    }
    const Vec2 position{view.x - text.objectivesText.measure().x - 16.0f, 16.0f};
    text.objectivesText.drawPanel(frontEnd.spriteSet, Transform2D(), position, 1.0f, 1.0f);
}

void drawPlayOverlay() {
    if (!frontEnd.camera.cameraRig.current()) return;
    const Vec2 view = frontEnd.appContext.screen.viewSize;
    const World& world = frontEnd.session.playWorld;
    SpriteSet& sprites = frontEnd.spriteSet;
    TextBlocks& text = frontEnd.text;
    text.hintText.drawPanel(sprites, Transform2D(), {20.0f, 70.0f}, 1.0f, 1.0f);
    if (!text.messageLines.empty()) {
        const Vec2 size = text.messageLines.measure();
        const Vec2 position{(view.x - size.x) / 2.0f, (view.y - size.y) / 2.6f};
        text.messageLines.drawPanel(sprites, Transform2D(), position, 1.0f, 1.0f);
    }
    if (world.state != LevelState::Cutscene) {
        sprites.drawHudCounter(world.grenades);
        drawObjectives(view);
    }
    if (world.state == LevelState::Cutscene && playingSkippableScene()) {
        if (text.skipPrompt.empty()) text.skipPrompt.setLine("Press ESC to skip.");
        drawBottomPanel(text.skipPrompt);
    }
    if (frontEnd.launchOptions.debug) drawDebugStatus();
}

void playStep() {
    PlaySession& session = frontEnd.session;
    World& world = session.playWorld;
    // The press that left a screen, or whatever else was held then, acts in play only
    // once pressed again; the rest of the input acts at once.
    const Input input = session.heldOver.filter(frontEnd.appContext.input);
    if (world.state != LevelState::Cutscene) {
        session.playerControl.handOver(world, world.controller);
        CameraController* camera = frontEnd.camera.cameraRig.current();
        if (camera)
            session.playerControl.handleInput(world, world.controller, input, *camera, static_cast<float>(Clock::now));
    }
    world.advance();
    endLevelOrScene();
    updateCamera();
    beginOffscreenPass();
    drawWorld();
    drawPlayOverlay();
    flushAndEndOffscreenPass();
}

// Escape acts by state on its press: a player holding it means one press, and its
// repeats would pause and resume over and over, or skip one screen after another.
// With "--debug" every other key in play is a debug key, and a held one repeats its action.
void keyStep() {
    for (const InputEvent& event : frontEnd.appContext.input.events) {
        if (event.type != InputEventType::KeyDown) continue;
        if (event.key == KeyCode::Escape) {
            if (!event.repeat) escapeAction();
        } else if (frontEnd.launchOptions.debug && frontEnd.session.gameState == GameState::Play) {
            handleDebugKey(event.key);
        }
    }
}

void runStateStep() {
    switch (frontEnd.session.gameState) {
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
    pass.action = frontEnd.appContext.swapchainAction;
    pass.width = size.width;
    pass.height = size.height;
    pass.label = "swapchain pass";
    gfx::beginPass(pass);
    frontEnd.appContext.postPass.draw();
    if (frontEnd.launchOptions.debug) {
        drawImguiInspector();
        renderImgui();
    }
    gfx::endPass();
    gfx::commit();
    frontEnd.appContext.input.events.clear();
}
}  // namespace

void beginOffscreenPass() {
    const VirtualScreen& screen = frontEnd.appContext.screen;
    gfx::Pass pass;
    pass.action = frontEnd.appContext.postPass.offscreenAction;
    pass.colourAttachment = frontEnd.appContext.postPass.offscreenAttachments;
    pass.width = static_cast<int>(screen.contentSize.x * screen.dpiScale);
    pass.height = static_cast<int>(screen.contentSize.y * screen.dpiScale);
    pass.label = "offscreen fsq pass";
    gfx::beginPass(pass);
}

void flushAndEndOffscreenPass() {
    AppContext& context = frontEnd.appContext;
    const Vec2 view = context.screen.viewSize;
    const Transform2D identity;
    context.sprites.flush(view, identity, 0);
    context.dinFont.batch.flush(view, identity, 0);
    context.comicFont.batch.flush(view, identity, 0);
    gfx::endPass();
}

void drawBottomPanel(const TextBlock& text) {
    const Vec2 view = frontEnd.appContext.screen.viewSize;
    const Vec2 size = text.measure();
    text.drawPanel(frontEnd.spriteSet, Transform2D(), {(view.x - size.x) / 2.0f, view.y - size.y - 24.0f}, 1.0f, 1.0f);
}

void drawWorld() {
    AppContext& context = frontEnd.appContext;
    const Vec2 view = context.screen.viewSize;
    World& world = frontEnd.session.playWorld;
    SpriteSet& sprites = frontEnd.spriteSet;
    world.viewTransform = context.view.viewTransform(view);
    SoundLayer::setListener(context.view.screenToWorld(view, view * 0.5f));
    sprites.drawTileMap(world.viewTransform, world.terrain, terrainSortKey);
    world.drawActors(sprites);
    if (frontEnd.launchOptions.overlays) {
        sprites.drawCrosshair(world.viewTransform, frontEnd.camera.cameraTarget, 12.0f);
        drawBodyOverlays(world.viewTransform);
    }
    world.effects.draw(sprites, world.time, context.screen, context.view, context.sprites);
}

void appFrame() {
    Clock::tick();
    frontEnd.videoCapture.beginFrame();
    handleWindowEvents();
    if (frontEnd.launchOptions.debug) {
        const PixelSize size = framebufferSize();
        beginImguiFrame(size.width, size.height, Clock::delta, frontEnd.appContext.screen.dpiScale);
    }
    frontEnd.appContext.sprites.currentLayer = 0;
    // The banks finish decoding during play; a damaged one ends the game at the next frame.
    // Until the first frame is shown their decoding keeps out of the start's way.
    if (frontEnd.firstFrameDrawn) frontEnd.appContext.soundBank->hurryDecoding();
    frontEnd.appContext.soundBank->reportDamage();
    frontEnd.appContext.mixer.master.collectFinishedVoices();
    playStateMusic();
    keyStep();
    PlaySession& session = frontEnd.session;
    if (session.gameState != session.previousState) {
        frontEnd.appContext.pointer.clearHot();
        session.previousState = session.gameState;
    }
    // No soldier speaks behind the pause menu or the mission summary, and behind the
    // summary, which the world never runs on from, the dead lie in their graves.
    session.playWorld.won = session.gameState == GameState::Paused || session.gameState == GameState::MissionEnd;
    session.playWorld.summaryShown = session.gameState == GameState::MissionEnd;
    runStateStep();
    endFrame();
    frontEnd.firstFrameDrawn = true;
}

void appEvent(const AppEvent& event) {
    if (isQuitShortcut(event, modifiersOf(event))) requestQuit();
    const EventTake taken = frontEnd.launchOptions.debug ? imguiHandleEvent(event) : EventTake::None;
    AppContext& context = frontEnd.appContext;
    context.input.handleEvent(event, context.screen, taken);
    // A widget pressed when the window went gets no release: the capture lets go with the input.
    if (event.type == AppEventType::Suspended) context.pointer.clearHot();
    // While the window is unseen the world stands still, and its sound with it: the
    // music's, the interface's and the game's voices all hold where they are.
    context.audioOutput.setMuted(context.input.unseen);
}

void appCleanup() {
    AppContext& context = frontEnd.appContext;
    context.audioOutput.setRoot(nullptr);
    context.audioOutput.stop();
    context.mixer.master.tap = nullptr;
    frontEnd.videoCapture.stop();
    context.soundBank->unload();
    context.sprites.destroy();
    context.canvas.destroy();
    context.dinFont.destroy();
    context.comicFont.destroy();
    context.boxes.destroy();
    if (frontEnd.launchOptions.debug) shutdownImgui();
    gfx::shutdown();
}
