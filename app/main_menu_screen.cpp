/*
 * Draws the main menu in an 800 × 600 virtual space fitted to the screen and turns pointer input
 * into a choice. The constructor picks atlas sprites by index and sizes each row's label and its
 * two side strips. Each update recomputes the fit, finds the hovered row and queues every picture
 * into the sprite batch. It then asks the pointer capture about one widget per row. The first
 * row's height comes from a layout widget named StartButton when there is one.
 */
#include "app/main_menu_screen.h"

#include "app/front_end.h"
#include "app/interface_sounds.h"
#include "content/atlas.h"
#include "content/menu_layouts.h"

#include <algorithm>
#include <bit>

namespace {
constexpr float rowHeight = 59.0f;
constexpr float pictureScale = 1.5625f;  // 800 / 512: the banner spans the screen
constexpr float defaultFirstRowY = 142.0f;
// The filler starts three rows below the first row, right under the Quit row.
constexpr float fillerBelowFirstRow = 3.0f * rowHeight;
// The rows' widget ids are this value plus 0, 1 and 2.
constexpr std::uint64_t firstRowWidget = 0xD1C0001;
constexpr std::uint16_t pictureSortKey = 46;
constexpr std::uint16_t labelSortKey = 47;

const AtlasSprite* picture(int index) { return &atlasSprites[index]; }

MenuItemSprites both(int index, float scaleX, float scaleY) {
    return {picture(index), picture(index), scaleX, scaleY, 0.0f};
}

// A label 1.5625 times its width wide and one row high; the strips run from the
// screen's edges to one unit under the label's edges.
MainMenuRow row(int label, int hotLabel, float labelX, int strip, int hotStrip) {
    const float labelWidth = static_cast<float>(picture(label)->sourceWidth) * pictureScale;
    const float stripWidth = static_cast<float>(picture(strip)->sourceWidth);
    // For example, a 100-texel label at x 275 is 156.25 units wide and rightX is 430.25. The left
    // strip then covers 0 to 276 and the right strip 430.25 to 800, each overlapping the label by
    // one unit.
    const float rightX = labelX + labelWidth - 1.0f;
    return {
        {picture(label), picture(hotLabel), pictureScale, rowHeight / static_cast<float>(picture(label)->sourceHeight),
         labelX},
        {picture(strip), picture(hotStrip), (labelX + 1.0f) / stripWidth, 1.0f, 0.0f},
        {picture(strip), picture(hotStrip), (800.0f - rightX) / stripWidth, 1.0f, rightX},
    };
}
}  // namespace

MainMenuScreen::MainMenuScreen(const MenuLayout* menuLayout)
    : title(both(360, pictureScale, pictureScale)),
      // 800 × 484.8 units: the height is 30.30003 texels per texel, to the bit.
      filler(both(361, 50.0f, std::bit_cast<float>(0x41F26677u))),
      rows{row(362, 363, 275.0f, 368, 371), row(364, 365, 301.5625f, 372, 373), row(366, 367, 301.5625f, 372, 373)},
      layout(menuLayout) {}

float MainMenuScreen::firstRowY() const {
    if (!layout) return defaultFirstRowY;
    const auto start = std::find_if(layout->widgets.begin(), layout->widgets.end(),
                                    [](const LayoutWidget& widget) { return widget.name == "StartButton"; });
    return start != layout->widgets.end() ? start->y : defaultFirstRowY;
}

void MainMenuScreen::reset(PointerCapture& capture) {
    previousHovered = -1;
    capture.clearHot();
}

MainMenuChoice MainMenuScreen::update(Vec2 screen, const Input& input, PointerCapture& capture) {
    // A uniform scale that fits 800 × 600 inside the screen. For example, a 1600 × 900 screen
    // gives 1.5, leaving a 200-pixel bar on each side.
    scale = std::min(screen.x / 800.0f, screen.y / 600.0f);
    // Negated so that a NaN scale is rejected along with zero.
    if (!(scale > 0.0f)) return MainMenuChoice::None;
    offset = {(screen.x - 800.0f * scale) / 2.0f, (screen.y - 600.0f * scale) / 2.0f};
    const Vec2 pointer = (input.pointer - offset) / scale;
    const float top = firstRowY();
    auto rowY = [top](int i) { return top + rowHeight * static_cast<float>(i); };

    hovered = -1;
    // Rows are half-open and next to each other, so at most one contains the pointer. Only the
    // virtual screen's width counts horizontally.
    for (int i = 0; i < 3; ++i)
        if (pointer.x >= 0.0f && pointer.x < 800.0f && pointer.y >= rowY(i) && pointer.y < rowY(i) + rowHeight)
            hovered = i;
    // Sounds only when the pointer enters a row, not on every frame it stays there.
    if (hovered != -1 && hovered != previousHovered) playUiHoverSound();
    previousHovered = hovered;

    // Drawing happens inside update, so the menu shows only on frames in which it is updated.
    drawItem(title, {0.0f, 0.0f}, false, pictureSortKey);
    drawItem(filler, {0.0f, top + fillerBelowFirstRow}, false, pictureSortKey);
    for (int i = 0; i < 3; ++i) {
        const MainMenuRow& r = rows[static_cast<std::size_t>(i)];
        const Vec2 at{0.0f, rowY(i)};
        drawItem(r.leftStrip, at, i == hovered, pictureSortKey);
        drawItem(r.rightStrip, at, i == hovered, pictureSortKey);
        drawItem(r.label, at, i == hovered, labelSortKey);
    }

    for (int i = 0; i < 3; ++i) {
        // Each widget is its row in screen pixels across the full virtual width, the same area the
        // hover test uses.
        const Rect rect{offset.x, offset.y + rowY(i) * scale, 800.0f * scale, rowHeight * scale};
        if (!capture.handleWidget(input, Widget{firstRowWidget + static_cast<std::uint64_t>(i), rect, 0})) continue;
        // Quitting needs no answer: the window is about to go.
        if (i != 2) playUiClickSound();
        // Row i maps to choice i + 1. The first row the capture reports wins, so one frame yields
        // at most one choice.
        return static_cast<MainMenuChoice>(i + 1);
    }
    return MainMenuChoice::None;
}

void MainMenuScreen::drawItem(const MenuItemSprites& item, Vec2 position, bool highlighted,
                              std::uint16_t sortKey) const {
    const AtlasSprite* frame = highlighted ? item.hot : item.normal;
    if (!frame) return;
    Transform2D transform =
        Transform2D::fromTranslation(offset.x + position.x * scale, offset.y + position.y * scale);
    // Applied in order: the virtual-to-screen scale, then the item's offset in virtual units, then
    // its texel scale.
    transform.scale(scale).translate(item.offsetX, 0.0f).scale(item.scaleX, item.scaleY);
    // Anchored at the top left, so position is the picture's top-left corner.
    frontEnd.appContext.sprites.add({transform, frame, 0xFFFFFFFF, sortKey, Anchor::Left | Anchor::Top});
}
