#include "app/app_callbacks.h"
#include "app/app_statics.h"
#include "app/game_state.h"

#include "backend/app.h"
#include "backend/imgui_layer.h"
#include "engine/platform.h"

#include <string>
#include <system_error>

namespace {
void enterFolders() {
    startFolder = std::filesystem::current_path();
    if (!launchOptions.here) std::filesystem::current_path(executableFolder());
    userFolder = userFolderPath("Pellow Games", "Brimfall");
    // A folder that cannot be made only means the game runs without saving.
    std::error_code ignored;
    std::filesystem::create_directories(userFolder, ignored);
}

void fitScreenToWindow() {
    const PixelSize size = framebufferSize();
    appContext.screen.update({static_cast<float>(size.width), static_cast<float>(size.height)}, dpiScale(),
                             safeAreaInsets());
}
void setupDebugInterface() {
    static const std::string iniPath = (userFolder / "imgui.ini").string();
    setupImgui(iniPath.c_str());
}
}  // namespace

void appInit() {
    enterFolders();
    setupClock();
    if (launchOptions.debug) setupDebugInterface();
    fitScreenToWindow();
}
