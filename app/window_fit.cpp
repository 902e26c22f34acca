#include "app/window_fit.h"

#include "app/front_end.h"
#include "backend/app.h"
#include "engine/platform.h"

#include <algorithm>

void fitScreenToWindow() {
    const PixelSize size = framebufferSize();
    // A minimised window may report no pixels; the fit divides by both sides.
    const Vec2 window{static_cast<float>(std::max(1, size.width)), static_cast<float>(std::max(1, size.height))};
    AppContext& context = frontEnd.appContext;
    VirtualScreen& screen = context.screen;
    screen.update(window, dpiScale(), safeAreaInsets());
    context.postPass.resize(screen.contentSize, screen.dpiScale, screen.bars);
    // Without bars the post pass covers every pixel of the window, so a clear
    // before it would only be painted over: a whole window's fill saved a frame.
    const bool bars = screen.bars.x > 0.0f || screen.bars.y > 0.0f;
    context.swapchainAction.colourLoad = bars ? gfx::LoadAction::Clear : gfx::LoadAction::Load;
}
