/*
 * Builds the end-of-mission summary as label and value rows and draws them in one panel. setup
 * counts the soldiers still alive, derives the losses and the mission time, and fills the rows in
 * display order. draw measures every row, sizes the panel to the widest one, and puts labels at
 * its left and values flush with its right edge. canContinue only compares times, so setup must
 * run first for openedAt to hold a real time.
 */
#include "app/mission_end_screen.h"

#include "app/front_end.h"
#include "app/text_block.h"
#include "game/world/core/health.h"

#include <fmt/core.h>

#include <algorithm>

namespace {
float textWidth(std::string_view text) {
    TextDesc desc;
    desc.text = text;
    desc.size = 12.0f;
    desc.anchor = Anchor::Left | Anchor::Top;
    return frontEnd.appContext.comicFont.measure(desc);
}

void drawText(std::string_view text, Vec2 position) {
    TextDesc desc;
    desc.text = text;
    desc.position = position;
    desc.size = 12.0f;
    desc.anchor = Anchor::Left | Anchor::Top;
    desc.colour = 0xFF000000;
    desc.sortKey = 49;
    frontEnd.appContext.comicFont.drawText(desc);
}

// A soldier at exactly 0 health counts as dead, and actors of other kinds are never counted.
int livingSoldiers(const World& world) {
    int alive = 0;
    for (const std::unique_ptr<Actor>& actor : world.actors)
        if (actor->kind() == ActorKind::Soldier && actor->health()->value() > 0.0f) ++alive;
    return alive;
}

// A value keeps 24 units from its label.
float rowWidth(const MissionEndRow& row) {
    // A spacer row with neither text needs no width.
    if (row.value.empty()) return row.label.empty() ? 0.0f : textWidth(row.label);
    return (row.label.empty() ? 24.0f : textWidth(row.label) + 24.0f) + textWidth(row.value);
}
}  // namespace

void MissionEndScreen::setup(World& world, bool missionWon, std::string_view title, float now) {
    won = missionWon;
    openedAt = now;
    const int alive = livingSoldiers(world);
    // Clamped so that more soldiers alive than at the start shows 0 lost, not a negative count.
    const int lost = std::max(world.soldiersAtStart - alive, 0);
    // The world's time runs on across levels; the mission's own time is shown.
    const int seconds = static_cast<int>(world.time - frontEnd.session.levelStartTime);
    // The seconds are cut to whole ones and padded to two digits, so 125.7 s reads "2:05".
    rows = {
        {won ? "MISSION COMPLETE" : "MISSION FAILED", ""},
        {"\"" + std::string(title) + "\"", ""},
        {"", ""},
        {"squad alive", fmt::format("{}", alive)},
        {"squad lost", fmt::format("{}", lost)},
        {"time", fmt::format("{}:{:02}", seconds / 60, seconds % 60)},
        {"", ""},
        {won ? "Press any key to continue" : "Press any key to try again", ""},
        {"ESC = exit", ""},
    };
}

bool MissionEndScreen::canContinue(bool key, bool click, float now) const {
    return (key || click) && now - openedAt >= 0.4f;
}

void MissionEndScreen::draw(SpriteSet& sprites, Vec2 screen) const {
    if (rows.empty()) return;
    const float step = textBlockLineStep();
    float width = 0.0f;
    for (const MissionEndRow& row : rows) width = std::max(width, rowWidth(row));
    const float height = static_cast<float>(rows.size()) * step;
    // The panel's margins add 8 on each side. A 200-wide row on a 640-wide screen gives x = (640 -
    // 216) / 2 = 212.
    const float x = (screen.x - (width + 16.0f)) / 2.0f;
    const float y = (screen.y - (height + 16.0f)) / 2.6f;
    sprites.drawPanel(Transform2D(), {x, y}, {width, height}, 1.0f, 1.0f);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float rowY = y + 8.0f + static_cast<float>(i) * step;
        if (!rows[i].label.empty()) drawText(rows[i].label, {x + 8.0f, rowY});
        // Each value ends at x + 8 + width, so values line up on the right edge of the widest row.
        if (!rows[i].value.empty()) drawText(rows[i].value, {x + 8.0f + width - textWidth(rows[i].value), rowY});
    }
}
