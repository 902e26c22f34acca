/*
 * Checks the static menu layout table. findMenuLayout must resolve exactly six names to the
 * entries of menuLayouts, in table order, and reject near misses. Each layout's widget counts,
 * positions, kinds, sizes, pictures and credit properties must hold the values the table ships. A
 * local helper finds a widget by name, and tests dereference its result directly only where that
 * widget is known to exist.
 */
#include "content/menu_layouts.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A linear scan by exact name returns the first match, or nullptr when no widget has that name, so
// callers must check it unless the widget's presence is certain.
const LayoutWidget* widget(const MenuLayout& layout, std::string_view name) {
    for (const LayoutWidget& w : layout.widgets)
        if (w.name == name) return &w;
    return nullptr;
}
}  // namespace

TEST(MenuLayouts, SixLayoutsFoundByExactName) {
    const char* names[] = {"mainmenucommon", "mainmenu02", "playmenu", "savedialog", "load_game", "credits"};
    const std::size_t widgets[] = {1, 8, 7, 4, 11, 0};
    ASSERT_EQ(menuLayouts.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // This compares addresses, so the lookup must hand back the table entry itself, and entry
        // i must carry names[i].
        EXPECT_EQ(findMenuLayout(names[i]), &menuLayouts[i]) << names[i];
        EXPECT_EQ(menuLayouts[i].widgets.size(), widgets[i]) << names[i];
    }
    // A prefix, another case, the empty name and a trailing space all miss, so matching is exact
    // and case-sensitive.
    for (const char* name : {"mainmenu", "Credits", "", "credits "}) EXPECT_EQ(findMenuLayout(name), nullptr) << name;
}

TEST(MenuLayouts, MainMenuRowsStandFiftyNineApart) {
    const MenuLayout& menu = *findMenuLayout("mainmenu02");
    const char* rows[] = {"StartButton", "LoadButton", "CreditsButton", "QuitButton"};
    for (int i = 0; i < 4; ++i) {
        const LayoutWidget* row = widget(menu, rows[i]);
        ASSERT_NE(row, nullptr) << rows[i];
        // Rows fall 59 apart from 142: Start 142, Load 201, Credits 260, Quit 319. Exact float
        // equality holds because these whole numbers are representable exactly.
        EXPECT_EQ(row->y, 142.0f + 59.0f * static_cast<float>(i)) << rows[i];
        EXPECT_EQ(row->x, 0.0f);
    }
    // Padding at 378 sits one more step of 59 below Quit's 319.
    EXPECT_EQ(widget(menu, "Padding")->y, 378.0f);
    EXPECT_EQ(widget(menu, "StartButton")->picture, "mainmenu02-start");
}

TEST(MenuLayouts, CreditsHaveThreePropertiesAndNoWidgets) {
    const MenuLayout& credits = *findMenuLayout("credits");
    ASSERT_EQ(credits.properties.size(), 3u);
    EXPECT_EQ(credits.properties[0].key, "height");
    EXPECT_EQ(credits.properties[0].value, "1650");
    EXPECT_EQ(credits.properties[1].key, "speed");
    EXPECT_EQ(credits.properties[1].value, "26");
    EXPECT_EQ(credits.properties[2].key, "sprite");
    EXPECT_EQ(credits.properties[2].value, "credits");
}

// 0x73 on the six button paddings, 0x71 on four backdrop pieces, 0x72 elsewhere;
// only "DemoLabel" has a size, only the save slots no picture.
TEST(MenuLayouts, KindsSizesAndPictures) {
    int kind71 = 0, kind73 = 0;
    for (const MenuLayout& layout : menuLayouts) {
        for (const LayoutWidget& w : layout.widgets) {
            const std::string name(w.name);
            if (w.kind == 0x73) {
                ++kind73;
                EXPECT_TRUE(name.starts_with("ButtonPadding")) << layout.name << " " << name;
            } else if (w.kind == 0x71) {
                ++kind71;
            } else {
                EXPECT_EQ(w.kind, 0x72u) << layout.name << " " << name;
            }
            // A nonzero width marks a sized widget, and only DemoLabel may have one.
            EXPECT_EQ(w.width != 0, name == "DemoLabel");
            EXPECT_EQ(w.picture.empty(), name.starts_with("Slot")) << layout.name << " " << name;
        }
    }
    EXPECT_EQ(kind73, 6);
    EXPECT_EQ(kind71, 4);
    EXPECT_EQ(widget(*findMenuLayout("playmenu"), "Padding")->kind, 0x71u);
    EXPECT_EQ(widget(*findMenuLayout("load_game"), "Background")->kind, 0x71u);
    EXPECT_EQ(widget(*findMenuLayout("load_game"), "Slot4")->x, 405.0f);
    EXPECT_EQ(widget(*findMenuLayout("load_game"), "Slot4")->y, 280.0f);
    EXPECT_EQ(widget(*findMenuLayout("mainmenucommon"), "DemoLabel")->height, 110.0f);
}
