/*
 * Holds the six menu layouts as one constant table and finds a layout by name with a linear scan.
 * Because widgets use aggregate initialization, one that omits kind keeps 0x72 and one that omits
 * width and height leaves them at 0. Button rows step down by 59: in mainmenu02 they sit at 142,
 * 201, 260 and 319, with its Padding at 378, one step below the last button. The load_game slots
 * form two columns at x 50 and 405, with rows 140 apart.
 */
#include "content/menu_layouts.h"

#include <algorithm>

namespace {
// The widgets' kinds, which nothing reads: 0x73 on the paddings beside a button
// column, 0x71 on some backdrop pieces, 0x72 on the rest.
constexpr std::uint32_t backdrop = 0x71;
// Set only on the ButtonPaddingLeft and ButtonPaddingRight widgets of mainmenu02, playmenu and
// load_game.
constexpr std::uint32_t padding = 0x73;
}  // namespace

// Only "mainmenu02" and "credits" are read; the others describe screens the game
// does not have.
const std::vector<MenuLayout> menuLayouts = {
    {"mainmenucommon", {{"DemoLabel", "demo-label", 734, 16, 0x72, 50, 110}}, {}},
    {"mainmenu02",
     {
         {"Title", "mainmenu02-title", 0, 0},
         {"Padding", "mainmenu02-padding", 0, 378},
         {"ButtonPaddingLeft", "mainmenu02-padding-left", 0, 0, padding},
         {"ButtonPaddingRight", "mainmenu02-padding-right", 0, 0, padding},
         {"StartButton", "mainmenu02-start", 0, 142},
         {"LoadButton", "mainmenu02-load", 0, 201},
         {"CreditsButton", "mainmenu02-credits", 0, 260},
         {"QuitButton", "mainmenu02-quit", 0, 319},
     },
     {}},
    {"playmenu",
     {
         {"Title", "mainmenu02-title", 0, 0},
         {"Padding", "mainmenu02-padding", 0, 319, backdrop},
         {"ButtonPaddingLeft", "playmenu-padding-left", 0, 0, padding},
         {"ButtonPaddingRight", "playmenu-padding-right", 0, 0, padding},
         {"PlayButton", "playmenu-play", 0, 142},
         {"SaveButton", "playmenu-save", 0, 201},
         {"MainMenuButton", "playmenu-mainmenu", 0, 260},
     },
     {}},
    {"savedialog",
     {
         {"Title", "mainmenu02-title", 0, 0, backdrop},
         {"Padding", "mainmenu02-padding", 0, 142, backdrop},
         {"YesButton", "save-yes", 180, 200},
         {"NoButton", "save-no", 360, 200},
     },
     {}},
    {"load_game",
     {
         {"Title", "mainmenu02-title", 0, 0},
         {"Background", "load-background", 0, 140, backdrop},
         {"ButtonPaddingLeft", "options-padding-left", 0, 0, padding},
         {"ButtonPaddingRight", "options-padding-right", 0, 0, padding},
         {"BackButton", "options-back", 0, 542},
         {"Slot0", {}, 50, 140},
         {"Slot1", {}, 50, 280},
         {"Slot2", {}, 50, 420},
         {"Slot3", {}, 405, 140},
         {"Slot4", {}, 405, 280},
         {"Slot5", {}, 405, 420},
     },
     {}},
    {"credits", {}, {{"height", "1650"}, {"speed", "26"}, {"sprite", "credits"}}},
};

// std::find_if returns the first match, and the six names are distinct, so at most one layout can
// match. A name that differs in case, or is empty, gives null. The returned pointer refers into
// menuLayouts, which has static storage. Calling this from another file's static initializer,
// however, is unordered with respect to menuLayouts' own construction.
const MenuLayout* findMenuLayout(std::string_view name) {
    const auto found = std::find_if(menuLayouts.begin(), menuLayouts.end(),
                                    [name](const MenuLayout& layout) { return layout.name == name; });
    return found != menuLayouts.end() ? &*found : nullptr;
}
