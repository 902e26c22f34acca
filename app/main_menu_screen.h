// The first screen of a normal start: the title banner and the rows Start, Credits
// and Quit over the live menu backdrop, laid out in the 800 × 600 virtual screen
// fitted into the screen with bars. The row under the pointer lights up with a
// sound; a click, or Enter on the lit row, chooses it.
#pragma once

#include "engine/atlas_sprite.h"
#include "engine/maths.h"

#include <array>
#include <cstdint>

struct Input;
struct MenuLayout;
struct PointerCapture;

struct MenuItemSprites {
    const AtlasSprite* normal = nullptr;  // null draws nothing
    const AtlasSprite* hot = nullptr;     // when highlighted
    float scaleX = 1.0f;  // virtual units per texel
    float scaleY = 1.0f;
    float offsetX = 0.0f;  // of the picture inside its row, virtual units
};

struct MainMenuRow {
    MenuItemSprites label;
    MenuItemSprites leftStrip;
    MenuItemSprites rightStrip;
};

// What the player chose this frame.
enum class MainMenuChoice : std::int32_t { None = 0, Start = 1, Credits = 2, Quit = 3 };

class MainMenuScreen {
public:
    MenuItemSprites title;
    MenuItemSprites filler;  // below the rows
    std::array<MainMenuRow, 3> rows;  // Start, Credits, Quit
    const MenuLayout* layout = nullptr;
    std::int32_t hovered = -1;          // the row under the pointer this frame
    std::int32_t previousHovered = -1;  // and last frame

    // Nothing to draw: the content tables do not exist before the entry point.
    MainMenuScreen() = default;
    // The pictures, and the rows placed by the layout (null places them as it would).
    explicit MainMenuScreen(const MenuLayout* layout);

    // On entering the menu: the row under a resting pointer sounds again.
    void reset(PointerCapture& capture);
    // Hit test, hover sound, drawing and the rows' widgets; a screen with a zero
    // side draws nothing and chooses nothing.
    MainMenuChoice update(Vec2 screen, const Input& input, PointerCapture& capture);
    // One item into the main sprite batch, at a position in virtual units.
    void drawItem(const MenuItemSprites& item, Vec2 position, bool highlighted, std::uint16_t sortKey) const;

    float firstRowY() const;

private:
    // This frame's fit of the virtual screen: screen = offset + virtual × scale.
    float scale = 1.0f;
    Vec2 offset;
};
