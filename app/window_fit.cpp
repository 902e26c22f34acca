#include "app/window_fit.h"

#include "app/app_statics.h"
#include "backend/app.h"
#include "engine/platform.h"

void fitScreenToWindow() {
    const PixelSize size = framebufferSize();
    VirtualScreen& screen = appContext.screen;
    screen.update({static_cast<float>(size.width), static_cast<float>(size.height)}, dpiScale(), safeAreaInsets());
    appContext.postPass.resize(screen.contentSize, screen.dpiScale, screen.bars);
}
