// Named descriptions of menu screens: widgets with a picture and a place in the
// 800 x 600 virtual screen, and text properties. The main menu places its items
// from "mainmenu02" and the credits take their speed and height from "credits".
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct LayoutWidget {
    std::string_view name;     // unique within its layout
    std::string_view picture;  // empty on the save slots of "load_game"
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t kind = 0x72;  // 0x71, 0x72 or 0x73; read by nothing
    float width = 0.0f;         // set on "DemoLabel" only; read by nothing
    float height = 0.0f;
};

struct LayoutProperty {
    std::string_view key;
    std::string_view value;  // numbers as decimal text
};

struct MenuLayout {
    std::string_view name;
    std::vector<LayoutWidget> widgets;
    std::vector<LayoutProperty> properties;
};

// The six layouts, in table order.
extern const std::vector<MenuLayout> menuLayouts;

// The layout whose name has exactly these bytes; null when none has.
const MenuLayout* findMenuLayout(std::string_view name);
