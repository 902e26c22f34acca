#include "app/app_callbacks.h"
#include "app/app_statics.h"
#include "app/game_state.h"

#include "backend/app.h"
#include "backend/imgui_layer.h"
#include "engine/platform.h"

namespace {
void handleWindowEvents() {
    for (const InputEvent& event : appContext.input.events) {
        if (event.type == InputEventType::Quit) requestQuit();
        if (event.type == InputEventType::WindowResize) {
            const PixelSize size = framebufferSize();
            appContext.screen.update({static_cast<float>(size.width), static_cast<float>(size.height)}, dpiScale(),
                                     safeAreaInsets());
        }
    }
}

void playStep() {
    if (waitForButtonRelease && !(appContext.input.buttons & MouseButton::Left)) waitForButtonRelease = false;
    playWorld.advance();
}

void endFrame() {
    if (launchOptions.debug) renderImgui();
    appContext.input.events.clear();
}
}  // namespace

void appFrame() {
    Clock::tick();
    handleWindowEvents();
    if (launchOptions.debug) {
        const PixelSize size = framebufferSize();
        beginImguiFrame(size.width, size.height, Clock::delta, appContext.screen.dpiScale);
    }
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
    if (launchOptions.debug) shutdownImgui();
}
