/*
 * Works out how the virtual screen fits the window on each resize and maps pointer input back into
 * virtual units. update must run before the mapping functions, which read windowSize, bars and
 * viewSize. Letterbox keeps 800 x 600 and centres it between bars. FillWidth keeps the width and
 * lets the height follow the window.
 */
#include "engine/virtual_screen.h"

#include <algorithm>

namespace {
Vec2 perAxis(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 divided(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
}  // namespace

void VirtualScreen::update(Vec2 framebufferSize, float scale, SafeAreaInsets safeArea) {
    windowSize = framebufferSize;
    dpiScale = scale;
    const Vec2 points = windowSize / dpiScale;
    if (mode == FitMode::FillWidth) {
        bars = {};
        // A 1000 x 1500 window gives an 800 x 1200 view.
        viewSize = {virtualSize.x, virtualSize.x * windowSize.y / windowSize.x};
        contentSize = points;
        // Turns safe-area points into virtual units: virtual width per pixel, times pixels per
        // point.
        const float k = virtualSize.x / windowSize.x * dpiScale;
        insets = {safeArea.left * k, safeArea.top * k, safeArea.right * k, safeArea.bottom * k};
        return;
    }
    viewSize = virtualSize;
    insets = {};
    const float virtualAspect = virtualSize.x / virtualSize.y;
    const float windowAspect = windowSize.x / windowSize.y;
    if (windowAspect == virtualAspect) {
        // The post pass stretches the designed size to the window.
        contentSize = virtualSize;
        bars = {};
    } else if (windowAspect > virtualAspect) {
        contentSize = {virtualAspect * points.y, points.y};
        // A 1600 x 900 window at scale 1 gives content 1200 x 900 and bars of (1600 - 1200) * 0.5
        // / 1600 = 0.125.
        bars = {(points.x - contentSize.x) * 0.5f / points.x, 0.0f};
    } else {
        contentSize = {points.x, points.x / virtualAspect};
        bars = {0.0f, (points.y - contentSize.y) * 0.5f / points.y};
    }
}

Vec2 VirtualScreen::mapPointer(Vec2 p) const {
    if (mode == FitMode::FillWidth) {
        const Vec2 q = p * (virtualSize.x / windowSize.x);
        return {std::clamp(q.x, 0.0f, viewSize.x), std::clamp(q.y, 0.0f, viewSize.y)};
    }
    const Vec2 bar = perAxis(bars, windowSize);
    const Vec2 picture = windowSize - 2.0f * bar;
    // Continuing that example, a bar is 200 pixels and the picture is 1200 x 900, so pointer (800,
    // 450) maps to (400, 300).
    const Vec2 inside{std::clamp(p.x - bar.x, 0.0f, picture.x), std::clamp(p.y - bar.y, 0.0f, picture.y)};
    return perAxis(divided(inside, picture), virtualSize);
}

Vec2 VirtualScreen::mapDelta(Vec2 d) const {
    if (mode == FitMode::FillWidth) return d * (virtualSize.x / windowSize.x);
    const Vec2 picture = windowSize - 2.0f * perAxis(bars, windowSize);
    return perAxis(divided(d, picture), virtualSize);
}
