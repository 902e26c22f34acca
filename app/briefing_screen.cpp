/*
 * Builds and draws the campaign briefing. setup turns the title, the win trigger's objectives and
 * the squad into one string per printed row. draw lays those rows down a fixed column of the 800 ×
 * 600 layout over the picture, fits the layout to the screen, and centres the prompt near its
 * foot.
 */
#include "app/briefing_screen.h"

#include "app/front_end.h"
#include "content/atlas.h"
#include "game/actors/squad/rank_skills.h"
#include "game/world/levels/trigger_interface.h"

#include <algorithm>

namespace {
constexpr int briefingPicture = 374;
constexpr float textColumnX = 323.0f;
constexpr float firstLineY = 111.0f;
constexpr float lineStep = 16.0f;
constexpr float promptCentreY = 565.0f;

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The fit of the 800 × 600 virtual screen: the identity in it, scaled and centred.
Transform2D screenFit(Vec2 screen) {
    // A 1600 × 900 screen gives k = 1.5 and an offset of (200, 0).
    const float k = std::min(screen.x / 800.0f, screen.y / 600.0f);
    return Transform2D::fromTranslationScale((screen.x - 800.0f * k) / 2.0f, (screen.y - 600.0f * k) / 2.0f, k, k);
}
}  // namespace

void BriefingScreen::setPicture() { picture = &atlasSprites[briefingPicture]; }

void BriefingScreen::setup(World& world, std::string_view title, const std::vector<SoldierRecord>& squad) {
    lines.clear();
    prompt.setLine("Press any key to start.");
    lines.push_back(quoted(title));
    lines.emplace_back();
    // No win trigger, or an empty description, prints "NONE".
    std::string objectives = world.winTrigger ? world.winTrigger->description() : std::string();
    if (objectives.empty()) objectives = "NONE";
    // Empty lines of the description, such as the one after a trailing newline, are skipped.
    for (const std::string& objective : splitText(objectives, '\n'))
        if (!objective.empty()) lines.push_back("* " + objective);
    lines.insert(lines.end(), {"", "With", ""});
    for (const SoldierRecord& soldier : squad)
        lines.push_back("* " + std::string(rankAbbreviation(soldier.rank)) + ". " + soldier.name);
}

void BriefingScreen::draw(SpriteSet& sprites, Vec2 screen) const {
    const Transform2D fit = screenFit(screen);
    const float k = fit.a;
    // A screen with no area draws nothing.
    if (!(k > 0.0f)) return;
    if (picture) frontEnd.appContext.sprites.add({fit, picture, 0xFFFFFFFF, 45, Anchor::Left | Anchor::Top});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty string still takes its row, because row i sits at 111 + 16 i, so the blank
        // after the title leaves row 1 empty.
        if (lines[i].empty()) continue;
        TextDesc desc;
        desc.text = lines[i];
        desc.position = fit.transformPoint({textColumnX, firstLineY + lineStep * static_cast<float>(i)});
        desc.size = 12.0f * k;
        desc.anchor = Anchor::Left | Anchor::Top;
        desc.colour = 0xFF000000;
        desc.sortKey = 47;
        frontEnd.appContext.comicFont.drawText(desc);
    }
    const Vec2 size = prompt.measure();
    prompt.drawPanel(sprites, fit, {(800.0f - size.x) / 2.0f, promptCentreY - size.y / 2.0f}, 1.0f, 1.0f);
}
