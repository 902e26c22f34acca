/*
 * Tests the briefing screen's text and drawing. Its lines are the quoted level title, the win
 * trigger's objectives as starred lines or "* NONE", and the squad as starred names with a rank
 * prefix, followed by a fixed prompt. Drawing tests check that the picture is scaled to the
 * window, that the text sits in its column, and where the prompt panel lands. A minimal trigger
 * with fixed text supplies the objectives.
 */
#include "app/briefing_screen.h"

#include "content/atlas.h"
#include "game/world/core/world.h"
#include "game/world/levels/trigger_interface.h"
#include "tests/app/screen_drawing.h"

namespace {
// Reports an objective win trigger that is never met, whose description is the given text.
class ObjectiveStandIn final : public TriggerInterface {
public:
    explicit ObjectiveStandIn(std::string text) : text(std::move(text)) {}
    bool state() override { return false; }
    std::string description() override { return text; }
    bool isObjective() override { return true; }
    LevelObjectType levelType() const override { return LevelObjectType::TriggerWin; }
    std::string text;
};

using Lines = std::vector<std::string>;

// A null objectives leaves the world with no win trigger; the trigger and the screen both end with
// this call, after the lines are returned.
Lines briefingOf(const char* objectives, const std::vector<SoldierRecord>& squad) {
    World world;
    ObjectiveStandIn win(objectives ? objectives : "");
    if (objectives) world.winTrigger = &win;
    BriefingScreen briefing;
    briefing.setup(world, "Big river", squad);
    EXPECT_EQ(briefing.prompt.lines, Lines{"Press any key to start."});
    return briefing.lines;
}
}  // namespace

TEST(BriefingScreen, TitleObjectivesAndSquad) {
    const Lines head = {"\"Big river\"", ""};
    const Lines with = {"", "With", ""};
    const auto join = [&](Lines middle, Lines squad) {
        Lines all = head;
        all.insert(all.end(), middle.begin(), middle.end());
        all.insert(all.end(), with.begin(), with.end());
        all.insert(all.end(), squad.begin(), squad.end());
        return all;
    };
    struct Case {
        const char* objectives;  // null: no win trigger
        std::vector<SoldierRecord> squad;
        Lines lines;
    };
    // Blank lines in the description are dropped, and a missing or empty one gives "* NONE". Rank
    // 0 shows "pv.", 6 shows "gen." and 7 shows "?.".
    const Case cases[] = {
        {nullptr, {}, join({"* NONE"}, {})},
        {"", {}, join({"* NONE"}, {})},
        {"Kill all enemy", {}, join({"* Kill all enemy"}, {})},
        {"Destroy the saucer\nSave the sheep\n", {}, join({"* Destroy the saucer", "* Save the sheep"}, {})},
        {"\n\nOne\n\nTwo", {}, join({"* One", "* Two"}, {})},
        {"Go",
         {{1, "Ace Adams", 0, 0}, {2, "Mad Dog Baker", 6, 0}, {3, "Doc Cole", 7, 0}},
         join({"* Go"}, {"* pv. Ace Adams", "* gen. Mad Dog Baker", "* ?. Doc Cole"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(briefingOf(c.objectives, c.squad), c.lines) << (c.objectives ? c.objectives : "(no trigger)");
}

using BriefingDrawing = ScreenDrawing;

TEST_F(BriefingDrawing, ThePictureFillsTheScreenTheTextStandsInItsColumn) {
    World world;
    BriefingScreen briefing;
    briefing.setPicture();
    briefing.setup(world, "Big river", {{1, "Ace Adams", 2, 0}});
    briefing.draw(frontEnd.spriteSet, {1600, 1200});  // twice the virtual screen: k = 2
    const std::vector<Sprite> picture = sprites(45);
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_EQ(picture[0].frame, &atlasSprites[374]);
    EXPECT_EQ(picture[0].transform.a, 2.0f);
    EXPECT_EQ(picture[0].transform.translation(), (Vec2{0, 0}));
    // Glyphs with sort key 47 are the text, black; their extents give the column's left, its top
    // and its last line.
    float left = 1e9f, top = 1e9f, bottom = 0.0f;
    for (const Sprite& glyph : glyphs()) {
        if (glyph.sortKey != 47) continue;
        EXPECT_EQ(glyph.colour, 0xFF000000u);
        left = std::min(left, glyph.transform.tx);
        top = std::min(top, glyph.transform.ty);
        bottom = std::max(bottom, glyph.transform.ty);
    }
    EXPECT_NEAR(left, 646.0f, 4.0f);   // 323 × 2
    EXPECT_NEAR(top, 222.0f, 6.0f);    // 111 × 2
    EXPECT_NEAR(bottom, 222.0f + 2 * 16 * 6, 30.0f);  // the squad, on line 6
    // The prompt panel, centred across and on y 565 of the virtual screen.
    const std::vector<Sprite> panel = sprites(48);
    ASSERT_EQ(panel.size(), 9u);
    const Vec2 size = briefing.prompt.measure();
    // panel[4] is the top-left piece of the nine: centred in the 800 width and scaled by 2, its x
    // is 2 × (400 − w/2) = 800 − w.
    EXPECT_NEAR(panel[4].transform.tx, (800.0f - size.x), 1e-2f);  // the top-left corner, scaled by 2
    EXPECT_NEAR(panel[4].transform.ty, 2.0f * (565.0f - size.y / 2.0f), 1e-2f);
}

TEST_F(BriefingDrawing, AWiderWindowCentresTheScreenBetweenBars) {
    World world;
    BriefingScreen briefing;
    briefing.setPicture();
    briefing.setup(world, "Big river", {});
    briefing.draw(frontEnd.spriteSet, {1000, 600});
    // 1000 × 600 scales the 800 × 600 screen by 1 and centres it, leaving 100 on each side.
    EXPECT_EQ(sprites(45)[0].transform.translation(), (Vec2{100, 0}));
    briefing.draw(frontEnd.spriteSet, {0, 600});
    EXPECT_EQ(sprites(45).size(), 1u);  // a screen of no width draws nothing more
}
