#include "app/mission_end_screen.h"

#include "app/frame_drawing.h"
#include "app/level_loading.h"
#include "app/level_start_end.h"
#include "content/animation.h"
#include "game/world/core/health.h"
#include "tests/app/headless_front_end.h"
#include "tests/app/recorded_sprites.h"
#include "tests/app/screen_drawing.h"
#include "tests/app/small_level.h"

namespace {
std::vector<std::string> labels(const MissionEndScreen& screen) {
    std::vector<std::string> result;
    for (const MissionEndRow& row : screen.rows) result.push_back(row.label);
    return result;
}
}  // namespace

TEST(MissionEndScreen, TheSummaryRows) {
    World world;
    world.soldiersAtStart = 3;
    MissionEndScreen screen;
    screen.setup(world, true, "Big river", 10.0f);
    EXPECT_EQ(labels(screen), (std::vector<std::string>{"MISSION COMPLETE", "\"Big river\"", "", "squad alive",
                                                        "squad lost", "time", "", "Press any key to continue",
                                                        "ESC = exit"}));
    EXPECT_EQ(screen.rows[3].value, "0");
    EXPECT_EQ(screen.rows[4].value, "3");
    for (std::size_t i : {0u, 1u, 2u, 6u, 7u, 8u}) EXPECT_EQ(screen.rows[i].value, "") << i;
    screen.setup(world, false, "", 10.0f);
    EXPECT_EQ(screen.rows[0].label, "MISSION FAILED");
    EXPECT_EQ(screen.rows[1].label, "\"\"");
    EXPECT_EQ(screen.rows[7].label, "Press any key to try again");
    EXPECT_FALSE(screen.won);
    EXPECT_EQ(screen.openedAt, 10.0f);
}

// The mission's own time, from the load of its level: the world's time runs on across levels.
TEST(MissionEndScreen, TheTimeReadsMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* shown;
    };
    const Case cases[] = {{0.0f, "0:00"}, {59.9f, "0:59"}, {60.0f, "1:00"}, {187.0f, "3:07"}, {3725.0f, "62:05"}};
    frontEnd.session.currentLevel = smallLevel("grass-2-01.xml", 0, false);
    frontEnd.session.playWorld.time = 500.0f;  // an earlier level's time
    loadCurrentLevel();
    for (const Case& c : cases) {
        frontEnd.session.playWorld.time = 500.0f + c.seconds;
        MissionEndScreen screen;
        screen.setup(frontEnd.session.playWorld, true, "t", 0.0f);
        EXPECT_EQ(screen.rows[5].value, c.shown) << c.seconds;
    }
}

TEST(MissionEndScreen, TheSquadAliveAndLost) {
    frontEnd.session.currentLevel = smallLevel("grass-2-01.xml", 3, false);
    loadCurrentLevel();
    ASSERT_EQ(frontEnd.session.playWorld.soldiersAtStart, 3);
    std::vector<Actor*> squad;
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
        if (actor->kind() == ActorKind::Soldier) squad.push_back(actor.get());
    squad[0]->health()->damage(100.0f);  // dead, still in the list
    frontEnd.session.playWorld.removeActor(squad[1]);     // gone from the list
    frontEnd.session.playWorld.tick();
    MissionEndScreen screen;
    screen.setup(frontEnd.session.playWorld, true, "t", 0.0f);
    EXPECT_EQ(screen.rows[3].value, "1");
    EXPECT_EQ(screen.rows[4].value, "2");
    frontEnd.session.playWorld.soldiersAtStart = 0;  // never fewer than none lost
    screen.setup(frontEnd.session.playWorld, true, "t", 0.0f);
    EXPECT_EQ(screen.rows[4].value, "0");
}

TEST(MissionEndScreen, InputCountsFromFourTenthsOfASecond) {
    MissionEndScreen screen;
    World world;
    screen.setup(world, true, "t", 100.0f);
    struct Case {
        bool key, click;
        float now;
        bool continues;
    };
    const Case cases[] = {{true, false, 100.39f, false}, {false, true, 100.39f, false}, {true, false, 100.4f, true},
                          {false, true, 100.5f, true},   {true, true, 101.0f, true},    {false, false, 200.0f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(screen.canContinue(c.key, c.click, c.now), c.continues) << c.key << c.click << c.now;
}

using MissionEndDrawing = ScreenDrawing;

// Labels at the left, values flush right, the widest row deciding the width.
TEST_F(MissionEndDrawing, ThePanelFitsTheWidestRow) {
    MissionEndScreen screen;
    screen.draw(frontEnd.spriteSet, {800, 600});
    EXPECT_TRUE(frontEnd.appContext.sprites.layers[0].sprites.empty());  // nothing before the first setup
    screen.rows = {{"short", "12345"}, {"a much longer label than the rest", ""}, {"", "7"}};
    screen.draw(frontEnd.spriteSet, {800, 600});
    const float width = textWidth("a much longer label than the rest");
    const float step = 14.4f;
    const std::vector<Sprite> panel = sprites(48);
    ASSERT_EQ(panel.size(), 9u);
    const float x = (800.0f - (width + 16.0f)) / 2.0f;
    const float y = (600.0f - (3 * step + 16.0f)) / 2.6f;
    EXPECT_NEAR(panel[4].transform.tx, x, 1e-3f);  // top-left corner
    EXPECT_NEAR(panel[4].transform.ty, y, 1e-3f);
    EXPECT_NEAR(panel[0].transform.a, width / 8.0f, 1e-4f);  // the centre, stretched over the content
    // The value "7" ends where the widest row ends.
    float right = 0.0f;
    for (const Sprite& glyph : glyphs()) {
        EXPECT_EQ(glyph.sortKey, 49);
        EXPECT_EQ(glyph.colour, 0xFF000000u);
        right = std::max(right, glyph.transform.tx);
    }
    EXPECT_LE(right, x + 8.0f + width);
    EXPECT_GT(right, x + 8.0f + width - textWidth("7") - 1.0f);
}

TEST_F(MissionEndDrawing, AValueKeepsItsDistanceFromItsLabel) {
    MissionEndScreen screen;
    screen.rows = {{"squad alive", "12"}};
    screen.draw(frontEnd.spriteSet, {800, 600});
    EXPECT_NEAR(sprites(48)[0].transform.a, (textWidth("squad alive") + 24.0f + textWidth("12")) / 8.0f, 1e-4f);
    screen.rows = {{"", "12"}};
    frontEnd.appContext.sprites.layers[0].sprites.clear();
    screen.draw(frontEnd.spriteSet, {800, 600});
    EXPECT_NEAR(sprites(48)[0].transform.a, (24.0f + textWidth("12")) / 8.0f, 1e-4f);
}

namespace {
bool isFrameOf(const Animation& animation, const AtlasSprite* frame) {
    for (const AnimationDirection& direction : animation.directions)
        for (const AnimationFrame& f : direction.frames)
            if (f.frame == frame) return true;
    return false;
}

// Whether the frame is the last of either grave strip: a grave that has finished forming.
bool isGrave(const AtlasSprite* frame) {
    for (int strip : {UnitAnimation::deadSoldierMarker0, UnitAnimation::deadSoldierMarker1})
        if (unitAnimations[strip].directions[0].frames.back().frame == frame) return true;
    return false;
}

struct DrawnSquad {
    int standing = 0;
    int graves = 0;
};
}  // namespace

// The summary opens over a level that has ended and stands still from then on.
class SummaryOverTheLevel : public HeadlessFrontEnd {
protected:
    // A squad of three on an open field; the level is lost once none of them lives,
    // and won at once when asked.
    void play(bool wonAtOnce) {
        Level level = smallLevel("grass-2-06.xml", 3, wonAtOnce);
        level.objects.push_back({LevelObjectType::TriggerStayAlive, 30, 0.0f, 0.0f, 0, 0, {}});
        level.objects.push_back(
            {LevelObjectType::TriggerLose, 31, 0.0f, 0.0f, 0, 0, {{PropertyKey::InputTrigger, "30"}}});
        frontEnd.session.currentLevel = level;
        loadCurrentLevel();
        frontEnd.session.gameState = GameState::Play;
        for (const std::unique_ptr<Actor>& actor : world().actors)
            if (actor->kind() == ActorKind::Soldier) squad.push_back(actor.get());
        ASSERT_EQ(squad.size(), 3u);
    }

    static World& world() { return frontEnd.session.playWorld; }

    // As the play state runs the world: 1.35 world seconds to a second of the frame clock.
    static void playOn(double seconds) {
        for (double t = 0.0; t < seconds * world().speedFactor; t += world().step) world().tick();
    }

    // The end-of-level wait has passed since the level ended: the summary opens.
    static void openSummaryAfter(double wait) {
        Clock::now = world().stateTime + wait;
        endLevelOrScene();
        ASSERT_EQ(frontEnd.session.gameState, GameState::MissionEnd);
    }

    // One frame of the summary, then the world drawn as that frame drew it under the panel.
    DrawnSquad drawnUnderTheSummary() {
        frame();
        recordedSprites().clear();
        drawWorld();
        DrawnSquad drawn;
        for (const Sprite& sprite : recordedSprites()) {
            drawn.standing += isFrameOf(unitAnimations[UnitAnimation::soldierIdle], sprite.frame) ||
                              isFrameOf(unitAnimations[UnitAnimation::soldierWalk], sprite.frame);
            drawn.graves += isGrave(sprite.frame);
        }
        return drawn;
    }

    std::vector<Actor*> squad;
};

TEST_F(SummaryOverTheLevel, TheSoldierWhoseDeathLostTheLevelLiesInHisGraveLikeTheOthers) {
    ASSERT_NO_FATAL_FAILURE(play(false));
    squad[0]->health()->damage(100.0f);
    squad[1]->health()->damage(100.0f);
    playOn(3.0);  // both have blinked out their death and lie in their graves
    squad[2]->health()->damage(100.0f);
    world().tick();
    ASSERT_EQ(world().state, LevelState::Failed);
    playOn(1.5);  // his death is not yet blinked out
    ASSERT_NO_FATAL_FAILURE(openSummaryAfter(1.5));
    const DrawnSquad drawn = drawnUnderTheSummary();
    EXPECT_EQ(drawn.standing, 0);
    EXPECT_EQ(drawn.graves, 3);
}

TEST_F(SummaryOverTheLevel, ASoldierKilledDuringTheWaitAfterAWinLiesInHisGrave) {
    ASSERT_NO_FATAL_FAILURE(play(true));
    world().tick();
    ASSERT_EQ(world().state, LevelState::Completed);
    playOn(3.7);
    squad[0]->health()->damage(100.0f);
    playOn(0.5);
    ASSERT_NO_FATAL_FAILURE(openSummaryAfter(4.2));
    const DrawnSquad drawn = drawnUnderTheSummary();
    EXPECT_EQ(drawn.standing, 2);
    EXPECT_EQ(drawn.graves, 1);
}
