#include "app/app_callbacks.h"
#include "app/app_statics.h"
#include "app/game_state.h"

#include "backend/app.h"
#include "backend/imgui_layer.h"
#include "engine/platform.h"

namespace {
Vec2 framebufferVec() {
    const PixelSize size = framebufferSize();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void fitScreenToWindow() {
    VirtualScreen& screen = appContext.screen;
    screen.update(framebufferVec(), dpiScale(), safeAreaInsets());
    appContext.postPass.resize(screen.contentSize, screen.dpiScale, screen.bars);
}

void handleWindowEvents() {
    for (const InputEvent& event : appContext.input.events) {
        if (event.type == InputEventType::Quit) requestQuit();
        if (event.type == InputEventType::WindowResize) fitScreenToWindow();
    }
}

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

// Sprites first, then the din font's text, then the comic font's, so all text lies above all sprites.
void flushAndEndOffscreenPass() {
    const Vec2 view = appContext.screen.viewSize;
    const Transform2D identity;
    appContext.sprites.flush(view, identity, 0);
    appContext.dinFont.batch.flush(view, identity, 0);
    appContext.comicFont.batch.flush(view, identity, 0);
    gfx::endPass();
}

void playStep() {
    if (waitForButtonRelease && !(appContext.input.buttons & MouseButton::Left)) waitForButtonRelease = false;
    playWorld.advance();
    beginOffscreenPass();
    flushAndEndOffscreenPass();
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

void appFrame() {
    Clock::tick();
    videoCapture.beginFrame();
    handleWindowEvents();
    if (launchOptions.debug) {
        const PixelSize size = framebufferSize();
        beginImguiFrame(size.width, size.height, Clock::delta, appContext.screen.dpiScale);
    }
    appContext.sprites.currentLayer = 0;
    appContext.mixer.master.collectFinishedVoices();
    if (gameState != previousState) {
        appContext.pointer.clearHot();
        previousState = gameState;
    }
    if (gameState == GameState::Play) playStep();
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
