/*
 * Builds the credits screen and draws it as a scroll. build takes the picture from the atlas,
 * splits the fixed text into lines and reads speed and height from the layout, and it must run
 * before draw, which reads the picture's size. draw places the picture at a top edge that climbs
 * with time and wraps, then sets each line below it, centred across.
 */
#include "app/credits_screen.h"

#include "app/black_background.h"
#include "app/front_end.h"
#include "content/atlas.h"
#include "content/menu_layouts.h"

#include <cmath>
#include <string>

namespace {
constexpr int creditsPicture = 376;
constexpr float lineStep = 42.0f;
constexpr float textSize = 32.0f;
constexpr std::uint8_t leftTop = Anchor::Left | Anchor::Top;

// A layout value that is not a number ends the program with the standard library's message.
float number(std::string_view text) { return std::stof(std::string(text)); }
}  // namespace

const std::string_view creditsText =
    "Design, code, sound & graphics|Oren Valdic||Additional sound design|Oren Marwood (marwood.example)||Music|Pavo "
    "Lindo||Testing|Teodor & Teodor|||www.pellowgames.example";

void CreditsScreen::build() {
    picture = &atlasSprites[creditsPicture];
    lines.setText(creditsText);
    const MenuLayout* layout = findMenuLayout("credits");
    if (!layout) return;
    for (const LayoutProperty& property : layout->properties) {
        if (property.key == "speed") speed = number(property.value);
        if (property.key == "height") height = number(property.value);
    }
}

void CreditsScreen::draw(SpriteSet& sprites, Vec2 screen, float now) const {
    drawBlackBackground(sprites, screen);
    // Elapsed time times speed, wrapped into 0..height. With 26 units a second and a height of
    // 1650, ten seconds put the top 260 above the bottom edge, and after about 63.5 s the top
    // returns to the bottom edge.
    const float top = screen.y - std::fmod((now - startTime) * speed, height);
    const float pictureWidth = static_cast<float>(picture->sourceWidth);
    frontEnd.appContext.sprites.add(
        {Transform2D::fromTranslation((screen.x - pictureWidth) / 2.0f, top), picture, 0xFFFFFFFF, 47, leftTop});
    // The first line starts one line step below the picture's bottom edge.
    float y = top + static_cast<float>(picture->sourceHeight) + lineStep;
    for (const std::string& line : lines.lines) {
        if (!line.empty()) {
            TextDesc desc;
            desc.text = line;
            desc.size = textSize;
            desc.anchor = leftTop;
            desc.colour = 0xFFFFFFFF;
            desc.sortKey = 47;
            desc.position = {(screen.x - frontEnd.appContext.dinFont.measure(desc)) / 2.0f, y};
            frontEnd.appContext.dinFont.drawText(desc);
        }
        // Empty lines still advance y, so each blank between '|' leaves a 42-unit gap.
        y += lineStep;
    }
}
