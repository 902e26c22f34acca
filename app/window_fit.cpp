#include "app/window_fit.h"

#include "app/app_statics.h"
#include "backend/app.h"
#include "engine/platform.h"

#include <algorithm>

void fitScreenToWindow() {
    const PixelSize size = framebufferSize();
    // A minimised window may report no pixels; the fit divides by both sides.
    const Vec2 window{static_cast<float>(std::max(1, size.width)), static_cast<float>(std::max(1, size.height))};
    VirtualScreen& screen = appContext.screen;
    screen.update(window, dpiScale(), safeAreaInsets());
    appContext.postPass.resize(screen.contentSize, screen.dpiScale, screen.bars);
}
