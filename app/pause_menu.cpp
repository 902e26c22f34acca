/*
 * Draws the abort question centred above the middle of the screen, with a two-column table of the
 * controls beneath it. Both columns are measured and drawn with the same text settings from
 * helpText, so the widths that widest finds match what is drawn. Nothing appears until open has
 * given the question its text.
 */
#include "app/pause_menu.h"

#include "app/front_end.h"

#include <algorithm>

namespace {
constexpr float textSize = 12.0f;
constexpr float columnGap = 12.0f;

TextDesc helpText(std::string_view text) {
    TextDesc desc;
    desc.text = text;
    desc.size = textSize;
    desc.anchor = Anchor::Left | Anchor::Top;
    desc.colour = 0xFF000000;
    desc.sortKey = 49;
    return desc;
}

// Column picks one field from a row, and the result is the widest that field gets over the whole
// table.
template <class Column>
float widest(Column column) {
    float width = 0.0f;
    for (const ControlHelp& row : PauseMenu::controlsHelp)
        width = std::max(width, frontEnd.appContext.comicFont.measure(helpText(column(row))));
    return width;
}
}  // namespace

const std::array<ControlHelp, 7> PauseMenu::controlsHelp = {{
    {"WASD OR ARROWS", "MOVE"},
    {"MOUSE", "AIM / FIRE / TEAM SWITCH"},
    {"SPACE", "GRENADE"},
    {"E", "ENTER VEHICLE"},
    {"T", "TEAM SPLIT"},
    {"TAB", "MISSION OBJECTIVES"},
    {"ESC", "PAUSE"},
}};

void PauseMenu::open() { question.setText("ABORT MISSION?|Y / N"); }

// Yes wins when both are set.
std::int32_t PauseMenu::answer(bool yes, bool no) const { return yes ? 1 : no ? 2 : 0; }

void PauseMenu::draw(SpriteSet& sprites, Vec2 screen) const {
    if (question.empty()) return;
    const Vec2 size = question.measure();
    // Dividing by 2.6 rather than 2 lifts the question above the vertical middle.
    const float y = (screen.y - size.y) / 2.6f;
    question.drawPanel(sprites, Transform2D(), {(screen.x - size.x) / 2.0f, y}, 1.0f, 1.0f);
    drawControlsHelp(sprites, screen.x, y + size.y + 16.0f);
}

void PauseMenu::drawControlsHelp(SpriteSet& sprites, float screenWidth, float y) const {
    const float step = textBlockLineStep();
    const float keyWidth = widest([](const ControlHelp& row) { return row.key; });
    const float actionWidth = widest([](const ControlHelp& row) { return row.action; });
    const float width = keyWidth + columnGap + actionWidth;
    const float x = (screenWidth - width - 16.0f) / 2.0f;
    sprites.drawPanel(Transform2D(), {x, y}, {width, static_cast<float>(controlsHelp.size()) * step}, 1.0f, 1.0f);
    for (std::size_t i = 0; i < controlsHelp.size(); ++i) {
        const float rowY = y + 8.0f + static_cast<float>(i) * step;
        TextDesc key = helpText(controlsHelp[i].key);
        key.position = {x + 8.0f, rowY};
        frontEnd.appContext.comicFont.drawText(key);
        TextDesc action = helpText(controlsHelp[i].action);
        // Every action starts at the same left edge, keyWidth plus the gap past the keys, whatever
        // the length of its own key.
        action.position = {x + 8.0f + keyWidth + columnGap, rowY};
        frontEnd.appContext.comicFont.drawText(action);
    }
}
