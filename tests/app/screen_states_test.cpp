/*
 * Drives the headless front end through each screen-state transition. Every row of the table holds
 * four things: a helper that sets the starting state, the input events for one frame, the state
 * expected afterwards, and any further checks. The parameterised test runs the set-up, copies the
 * current state into previousState, runs one frame and compares the result. Helpers such as
 * inLevel, inScene and inPause build a small level, start a campaign scene or pause play, so the
 * rows share their set-up. Quitting is checked in a fresh process of its own. The skip prompt and
 * the rules for keys held into play get fixtures of their own.
 */
#include "app/level_lookup.h"
#include "app/level_start_end.h"
#include "app/screen_states.h"
#include "backend/app.h"
#include "content/cutscenes.h"
#include "content/level_registry.h"
#include "tests/app/headless_front_end.h"
#include "tests/app/played_campaign.h"
#include "tests/app/small_level.h"
#include "tests/fresh_process.h"

#include <functional>

namespace {
// Looks up a campaign step by name: a scene step matches on its scene, a level step on its level.
// The first match wins, and nullptr means that no step has the name. Rows compare the result
// against currentEntry.
const CampaignEntry* step(std::string_view name) {
    for (const CampaignEntry& entry : brimfall().steps)
        if ((entry.isScene ? entry.scene : entry.level) == name) return &entry;
    return nullptr;
}

// The view size passed to the campaign map's node and back-button geometry, so the points a row
// clicks and the map's own hit tests use the same layout.
const Vec2 view{800.0f, 600.0f};

// Rows are taken as 59 pixels apart from 142, with the centre half a row down. Row 0 gives y = 142
// + 29.5 = 171.5 and row 1 gives 230.5, the same points the music tests click.
Vec2 rowCentre(int row) { return {400.0f, 142.0f + 59.0f * static_cast<float>(row) + 29.5f}; }

// A point that hits the node of this level and no other.
Vec2 pointOnNode(std::string_view stem) {
    // Scans the node's box on a 4-pixel grid, starting 1 pixel inside its corner. It returns the
    // first point that nodeAt resolves to this node, so a neighbour overlapping the box cannot
    // take the click.
    for (std::size_t i = 0; i < frontEnd.screens.campaignMap.nodes.size(); ++i) {
        if (frontEnd.screens.campaignMap.nodes[i]->level != stem) continue;
        const Rect box = frontEnd.screens.campaignMap.nodeRect(view, static_cast<int>(i));
        for (float y = box.y + 1.0f; y < box.y + box.h; y += 4.0f)
            for (float x = box.x + 1.0f; x < box.x + box.w; x += 4.0f)
                if (frontEnd.screens.campaignMap.nodeAt(view, {x, y}) == static_cast<int>(i)) return {x, y};
    }
    // Reached when no node has this level, or when no grid point of its box resolves to it. The
    // origin is returned, but the test is already marked failed.
    ADD_FAILURE() << "no node of " << stem;
    return {};
}

Vec2 centreOf(Rect rect) { return {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f}; }

// Clock::now as a float, for comparing stored timestamps such as startTime and openedAt within
// 1e-3.
float now() { return static_cast<float>(Clock::now); }

// True only when the skip flags of both the master and music buses equal the given pause state,
// which is how the pause silences and resumes sound.
bool buses(bool paused) {
    const Mixer& mixer = frontEnd.appContext.mixer;
    return mixer.master.skip.load() == paused && mixer.music.skip.load() == paused;
}

// The first actor of kind CutscenePlayback in the play world, or nullptr when no scene is playing.
Actor* playback() {
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
        if (actor->kind() == ActorKind::CutscenePlayback) return actor.get();
    return nullptr;
}

// A skipped scene's playback counts as gone once it is in pendingRemovals. The skip row accepts
// either that or no playback actor at all.
bool queuedForRemoval(const Actor* actor) {
    const auto& removals = frontEnd.session.playWorld.pendingRemovals;
    return std::find(removals.begin(), removals.end(), actor) != removals.end();
}

// The states the rows start from.
void inMap() { frontEnd.session.gameState = GameState::Map; }

// Loads a two-soldier small level under the given file name and puts the session in Play.
// wonAtOnce adds the triggers whose objective is met at once.
void inLevel(std::string fileName = "grass-2-06.xml", bool wonAtOnce = false) {
    frontEnd.session.currentLevel = smallLevel(std::move(fileName), 2, wonAtOnce);
    loadCurrentLevel();
    frontEnd.session.gameState = GameState::Play;
}

// Ends the level in the given state and then moves its state time back by 5 seconds, so the very
// next frame leaves play.
void inEndedLevel(std::string fileName, LevelState end) {
    inLevel(std::move(fileName));
    frontEnd.session.playWorld.setState(end);
    frontEnd.session.playWorld.stateTime -= 5.0f;  // the wait is over
}

// Starts the tutorial level with the given campaign entry as its scene. The assertion fails the
// test when no playback actor appears, returning from this helper only.
void inScene(const CampaignEntry* scene) {
    startLevel(findLevelIndex("grass-tutorial"), scene);
    ASSERT_NE(playback(), nullptr);
}

// Paused as the game itself would leave it: the pause menu is open and both the master and music
// buses are skipped, so rows can check that they are unskipped afterwards.
void inPause() {
    inLevel();
    frontEnd.session.gameState = GameState::Paused;
    frontEnd.screens.pauseMenu.open();
    frontEnd.appContext.mixer.master.skip = 1;
    frontEnd.appContext.mixer.music.skip = 1;
}

// Backdates openedAt by shownFor seconds. Rows use 0 to be too early for a key or click to leave,
// and 3.5 to be late enough.
void inCampaignComplete(float shownFor) {
    frontEnd.screens.campaignCompleteScreen.openedAt = now() - shownFor;
    frontEnd.session.gameState = GameState::CampaignComplete;
}

void inBriefing() {
    inLevel();
    frontEnd.session.gameState = GameState::Briefing;
}

// The player still holds the key that leaves the briefing, or the right button
// through the click that leaves it.
void inBriefingHoldingSpace() {
    inBriefing();
    // The key is marked down in the held-key state only, with no press event, as if it had been
    // held since it left the screen.
    frontEnd.appContext.input.keysDown[static_cast<std::size_t>(KeyCode::Space)] = 1;
}

void inBriefingHoldingRight() {
    inBriefing();
    frontEnd.appContext.input.buttons = MouseButton::Right;
}

// Sets up the summary for the small level's world, won or lost, with the title smallLevel gives,
// opened one second ago.
void inMissionEnd(bool won) {
    inLevel();
    frontEnd.screens.missionEndScreen.setup(frontEnd.session.playWorld, won, "Small field", now() - 1.0f);
    frontEnd.session.gameState = GameState::MissionEnd;
}

// A campaign scene step whose script cannot be skipped.
const CampaignEntry finaleStep{"grass-tutorial", "finale", 1, 0, 0};

// One transition. from sets the starting state; events is built only when the row runs; to is the
// state after one frame; also holds further checks and does nothing by default.
struct Row {
    const char* name;
    std::function<void()> from;
    std::function<std::vector<InputEvent>()> events;
    GameState to;
    std::function<void()> also = [] {};
};

// gtest prints a parameter through PrintTo. Printing the name alone keeps failure messages short,
// since the std::function members have nothing printable.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Wraps a fixed event list in the generator form that Row expects; the lambda holds its own copy
// of the list.
std::function<std::vector<InputEvent>()> keys(std::vector<InputEvent> events) {
    return [events] { return events; };
}

// The point is computed only when the row runs, after its from has built the screen that the point
// depends on.
std::function<std::vector<InputEvent>()> clickAt(std::function<Vec2()> point) {
    return [point] { return click(point()); };
}

const auto none = keys({});
const auto escape = keys({keyDown(KeyCode::Escape)});
// What a held Escape sends after its press.
const auto escapeRepeat = keys({keyDown(KeyCode::Escape, true)});
const auto space = keys({keyDown(KeyCode::Space)});
const auto viewClick = clickAt([] { return Vec2{400.0f, 300.0f}; });

const Row rows[] = {
    {"MainMenuStart", [] {}, clickAt([] { return rowCentre(0); }), GameState::Map},
    {"MainMenuCredits", [] {}, clickAt([] { return rowCentre(1); }), GameState::Credits,
     [] { EXPECT_NEAR(frontEnd.screens.creditsScreen.startTime, now(), 1e-3f); }},
    {"MapEscape", [] { inMap(); frontEnd.screens.mainMenu.previousHovered = 1; }, escape, GameState::MainMenu,
     [] { EXPECT_EQ(frontEnd.screens.mainMenu.previousHovered, -1) << "the menu is reset"; }},
    {"MapEscapeRepeat", inMap, escapeRepeat, GameState::Map},
    {"MapBackButton", inMap, clickAt([] { return centreOf(frontEnd.screens.campaignMap.backButtonRect(view)); }),
     GameState::MainMenu,
     [] {
         // playing lists bank indices, so the sound id is turned into its index with indexOf
         // before searching.
         const std::vector<std::uint32_t> ui = FrontEndSounds::playing(frontEnd.appContext.mixer.ui);
         EXPECT_NE(std::find(ui.begin(), ui.end(), FrontEndSounds::indexOf(1076)), ui.end()) << "the click sound";
     }},
    {"MapNodeStartsPlay", inMap, clickAt([] { return pointOnNode("grass-tutorial"); }), GameState::Play,
     [] { EXPECT_EQ(frontEnd.session.currentEntry, step("grass-tutorial")); }},
    {"MapNodeStartsBriefing", inMap, clickAt([] { return pointOnNode("grass-join-the-army"); }),
     GameState::Briefing, [] { EXPECT_EQ(frontEnd.session.currentEntry, step("grass-join-the-army")); }},
    {"PlayEscapePauses", [] { inLevel(); }, escape, GameState::Paused,
     [] {
         EXPECT_TRUE(buses(true));
         EXPECT_EQ(frontEnd.screens.pauseMenu.question.lines, (std::vector<std::string>{"ABORT MISSION?", "Y / N"}));
         // The paused row expects won to read 1, and PausedEscape expects 0 after resuming: the
         // pair the messages tie to the speech bubbles.
         EXPECT_EQ(frontEnd.session.playWorld.won, 1) << "no speech bubbles behind the pause menu";
     }},
    {"PlayTwoEscapesPauseAndResume", [] { inLevel(); }, keys({keyDown(KeyCode::Escape), keyDown(KeyCode::Escape)}),
     GameState::Play,
     [] {
         EXPECT_TRUE(buses(false));
         EXPECT_EQ(frontEnd.session.playWorld.accumulator, 0.0) << "the paused time is not simulated";
     }},
    {"PlayHeldEscapePausesOnce", [] { inLevel(); }, keys({keyDown(KeyCode::Escape), keyDown(KeyCode::Escape, true)}),
     GameState::Paused, [] { EXPECT_TRUE(buses(true)); }},
    {"PlayEscapeSkipsAScene", [] { inScene(step("hq-plan9")); }, escape, GameState::Play,
     [] { EXPECT_TRUE(!playback() || queuedForRemoval(playback())); }},
    {"PlayEscapeInASceneThatCannotBeSkipped", [] { inScene(&finaleStep); }, escape, GameState::Play,
     [] {
         // Asserted first, because the checks after it need a live playback actor.
         ASSERT_NE(playback(), nullptr);
         EXPECT_FALSE(queuedForRemoval(playback()));
         EXPECT_TRUE(buses(false));
     }},
    {"PlayEscapeRepeatDoesNotSkipAScene", [] { inScene(step("hq-plan9")); }, escapeRepeat, GameState::Play,
     [] { EXPECT_FALSE(queuedForRemoval(playback())); }},
    {"PlayLevelWon", [] { inEndedLevel("grass-2-06.xml", LevelState::Completed); }, none, GameState::MissionEnd,
     [] { EXPECT_TRUE(frontEnd.screens.missionEndScreen.won); }},
    {"PlayLevelLost", [] { inEndedLevel("grass-2-06.xml", LevelState::Failed); }, none, GameState::MissionEnd,
     [] { EXPECT_FALSE(frontEnd.screens.missionEndScreen.won); }},
    {"PlayLastLevelWon",
     [] { inEndedLevel(std::string(levelSteps(brimfall()).back()->level) + ".xml", LevelState::Completed); }, none,
     GameState::CampaignComplete, [] { EXPECT_NEAR(frontEnd.screens.campaignCompleteScreen.openedAt, now(), 1e-3f); }},
    {"PlayTestLevelEnded",
     [] {
         inEndedLevel("grass-2-06.xml", LevelState::Failed);
         // In test mode, an ended level stays in Play with the test level loaded in place of the
         // summary.
         frontEnd.session.testMode = true;
     },
     none, GameState::Play,
     [] {
         EXPECT_TRUE(frontEnd.session.testMode);
         EXPECT_EQ(frontEnd.session.currentLevel.fileName, testLevel()->fileName);
     }},
    {"PlaySceneCompleted",
     [] {
         inScene(step("hq-plan9"));
         frontEnd.session.playWorld.setState(LevelState::CutsceneCompleted);
     },
     none, GameState::Map, [] { EXPECT_EQ(frontEnd.session.currentEntry, nullptr); }},
    {"PlaySceneCompletedWithItsLevelPending",
     [] {
         inScene(step("hq-plan9"));
         // With a level pending, the scene's end opens that level's briefing and clears
         // pendingLevelIndex to -1, where PlaySceneCompleted goes back to the map.
         frontEnd.session.pendingLevelIndex = findLevelIndex("grass-join-the-army");
         frontEnd.session.pendingEntry = step("grass-join-the-army");
         frontEnd.session.playWorld.setState(LevelState::CutsceneCompleted);
     },
     none, GameState::Briefing, [] { EXPECT_EQ(frontEnd.session.pendingLevelIndex, -1); }},
    {"PausedYes", inPause, keys({keyDown(KeyCode::Y)}), GameState::Map, [] { EXPECT_TRUE(buses(false)); }},
    {"PausedNo", inPause, keys({keyDown(KeyCode::N)}), GameState::Play, [] { EXPECT_TRUE(buses(false)); }},
    {"PausedBothKeysAbort", inPause, keys({keyDown(KeyCode::N), keyDown(KeyCode::Y)}), GameState::Map},
    {"PausedHeldKeyDoesNotAnswer", inPause, keys({keyDown(KeyCode::Y, true)}), GameState::Paused,
     [] { EXPECT_TRUE(buses(true)); }},
    {"PausedEscape", inPause, escape, GameState::Play,
     [] {
         EXPECT_TRUE(buses(false));
         EXPECT_EQ(frontEnd.session.playWorld.won, 0) << "the bubbles are back";
     }},
    {"PausedEscapeRepeat", inPause, escapeRepeat, GameState::Paused, [] { EXPECT_TRUE(buses(true)); }},
    {"CreditsEscape", [] { frontEnd.session.gameState = GameState::Credits; }, escape, GameState::MainMenu},
    {"CreditsEscapeRepeat", [] { frontEnd.session.gameState = GameState::Credits; }, escapeRepeat,
     GameState::Credits},
    {"CreditsKey", [] { frontEnd.session.gameState = GameState::Credits; }, space, GameState::MainMenu},
    {"CreditsClick", [] { frontEnd.session.gameState = GameState::Credits; }, viewClick, GameState::MainMenu},
    {"CreditsModifierKey", [] { frontEnd.session.gameState = GameState::Credits; }, keys({keyDown(KeyCode::LeftShift)}),
     GameState::Credits},
    {"CampaignCompleteEscape", [] { inCampaignComplete(0.0f); }, escape, GameState::Credits,
     [] { EXPECT_NEAR(frontEnd.screens.creditsScreen.startTime, now(), 1e-3f); }},
    {"CampaignCompleteEscapeRepeat", [] { inCampaignComplete(3.5f); }, escapeRepeat, GameState::CampaignComplete},
    {"CampaignCompleteKeyTooSoon", [] { inCampaignComplete(0.0f); }, space, GameState::CampaignComplete},
    {"CampaignCompleteKey", [] { inCampaignComplete(3.5f); }, space, GameState::Credits},
    {"CampaignCompleteClick", [] { inCampaignComplete(3.5f); }, viewClick, GameState::Credits},
    {"BriefingKey", inBriefingHoldingSpace, space, GameState::Play,
     [] { EXPECT_EQ(grenadesThrownByRelease(keyUp(KeyCode::Space)), 0) << "the key's release threw a grenade"; }},
    {"BriefingClick", inBriefingHoldingRight, viewClick, GameState::Play,
     [] {
         // The release of the right button held into play, at the same point the click used.
         const InputEvent release = mouseButton(InputEventType::MouseUp, MouseButton::Right, {400.0f, 300.0f});
         EXPECT_EQ(grenadesThrownByRelease(release), 0) << "the button's release threw a grenade";
     }},
    {"BriefingEscape", inBriefing, escape, GameState::Map},
    {"BriefingEscapeRepeat", inBriefing, escapeRepeat, GameState::Briefing},
    {"MissionEndWonGoesToTheNextNode",
     [] {
         // With the tutorial recorded as done, the map is rebuilt, so space on the won summary
         // must open grass-positive-contact's briefing.
         frontEnd.session.campaignProgress.add("grass-tutorial");
         frontEnd.screens.campaignMap.build(brimfall(), frontEnd.session.campaignProgress);
         inMissionEnd(true);
     },
     space, GameState::Briefing, [] { EXPECT_EQ(frontEnd.session.currentEntry, step("grass-positive-contact")); }},
    {"MissionEndWonWithNothingNext",
     [] {
         // Every level step marked done leaves no next node, so the won summary returns to the
         // map.
         for (const CampaignEntry* level : levelSteps(brimfall())) frontEnd.session.campaignProgress.add(level->level);
         frontEnd.screens.campaignMap.build(brimfall(), frontEnd.session.campaignProgress);
         inMissionEnd(true);
     },
     space, GameState::Map},
    {"MissionEndLostTriesAgain", [] { inMissionEnd(false); }, space, GameState::Play,
     [] { EXPECT_EQ(frontEnd.session.playWorld.state, LevelState::Playing); }},
    {"MissionEndEscape", [] { inMissionEnd(true); }, escape, GameState::Map},
    {"MissionEndEscapeRepeat", [] { inMissionEnd(true); }, escapeRepeat, GameState::MissionEnd},
};

// gtest makes a new fixture object for each row and hands it the row through GetParam.
class ScreenStates : public HeadlessFrontEnd, public testing::WithParamInterface<Row> {};
}  // namespace

// Every transition of the state machine, each from its own state through one frame
// with the events that make it; a held Escape makes one, on its press, and its
// repeats make none.
TEST_P(ScreenStates, OneFrameMakesTheTransition) {
    const Row& row = GetParam();
    row.from();
    // previousState is made equal to the starting state so the frame begins as if that state had
    // already been current in the frame before.
    frontEnd.session.previousState = frontEnd.session.gameState;
    // The events are built only now, after from, so click points can read the screens it set up.
    frame(row.events());
    EXPECT_EQ(frontEnd.session.gameState, row.to);
    row.also();
}

// Each row's name becomes its test name, so names must be valid gtest names and distinct.
INSTANTIATE_TEST_SUITE_P(EveryRow, ScreenStates, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

using MainMenuQuit = HeadlessFrontEnd;

// Quitting stays requested for the rest of the process, so it is asked for in one of its own.
TEST_F(MainMenuQuit, TheQuitRowEndsTheGame) {
    // The child's stderr is matched against the expected text, so the child prints which of the
    // two outcomes happened.
    expectInFreshProcess(
        [this] {
            // Row 2 of the main menu is the Quit row this test chooses.
            frame(click(rowCentre(2)));
            std::fputs(quitRequested() ? "quit requested" : "still running", stderr);
        },
        "quit requested");
}

using SkipPrompt = HeadlessFrontEnd;

// While a scene that Escape can skip has control, play says so at the bottom.
TEST_F(SkipPrompt, ShowsInASkippableScene) {
    // The finale is started first; one tick moves its world into Cutscene before the frame fills
    // in the prompt text.
    inScene(&finaleStep);
    frontEnd.session.playWorld.tick();
    ASSERT_EQ(frontEnd.session.playWorld.state, LevelState::Cutscene);
    frame();
    EXPECT_TRUE(frontEnd.text.skipPrompt.empty()) << "the finale cannot be skipped";
    // A second scene on the same front end must then show the prompt that the finale left empty.
    inScene(step("hq-plan9"));
    frontEnd.session.playWorld.tick();
    ASSERT_EQ(frontEnd.session.playWorld.state, LevelState::Cutscene);
    frame();
    EXPECT_EQ(frontEnd.text.skipPrompt.lines, std::vector<std::string>{"Press ESC to skip."});
}

// Keys and buttons held as play starts or resumes act in play only once pressed again,
// and they alone wait: the key that left the briefing or a lost mission's summary, the
// right button held through the click that left the briefing, space or the right button
// held as the pause menu is answered or left, and the fire button held through the pause
// or out of the briefing fire no shot and throw no grenade on their release, and a held
// movement key walks nobody; meanwhile a new press of D walks, and pressed again, each acts.
class HeldIntoPlay : public HeadlessFrontEnd {
protected:
    // References into the global front end, so whatever is set here is what the next frame reads.
    Input& input = frontEnd.appContext.input;
    World& world = frontEnd.session.playWorld;

    // Marks the key as held before sending its press, as a real key held since that frame would
    // be.
    void press(KeyCode key) {
        input.keysDown[static_cast<std::size_t>(key)] = 1;
        frame({keyDown(key)});
    }
    void release(KeyCode key) { letGo(keyUp(key)); }
    void releaseButton(std::uint8_t button) { letGo(mouseButton(InputEventType::MouseUp, button, {400.0f, 300.0f})); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

TEST_F(HeldIntoPlay, WhatLeftTheScreenActsOnlyOncePressedAgain) {
    struct Case {
        const char* name;
        std::function<void()> from;
        std::uint8_t button;                 // held; with none, space is pressed and held
        std::vector<InputEvent> startsPlay;  // what then starts play, when the press did not
    };
    const Case cases[] = {
        {"the briefing", inBriefing, 0, {}},
        {"a lost mission's summary", [] { inMissionEnd(false); }, 0, {}},
        {"the briefing, clicked", inBriefing, MouseButton::Right, click({400.0f, 300.0f})},
        {"the briefing, left by a key with fire held", inBriefing, MouseButton::Left, {keyDown(KeyCode::Return)}},
        {"the pause menu, answered", inPause, 0, {keyDown(KeyCode::N)}},
        {"the pause menu, left", inPause, MouseButton::Right, {keyDown(KeyCode::Escape)}},
        {"the pause menu, answered with fire held", inPause, MouseButton::Left, {keyDown(KeyCode::N)}},
        {"the pause menu, left with fire held", inPause, MouseButton::Left, {keyDown(KeyCode::Escape)}},
    };
    // Each case leaves its screen for play with space or a button held. It checks that nothing
    // fires while the key or button is held and that a new D press walks. After the release it
    // checks that a new space press throws exactly one grenade.
    for (const Case& c : cases) {
        c.from();
        // A button is only marked held in the input state. With no button, space is pressed, and
        // for the first two cases that press is what starts play.
        if (c.button) input.buttons = c.button;
        else press(KeyCode::Space);
        if (!c.startsPlay.empty()) frame(c.startsPlay);
        ASSERT_EQ(frontEnd.session.gameState, GameState::Play) << c.name;
        // Three grenades, so a throw on release shows as anything other than 3, and the fresh
        // press as exactly 2.
        world.grenades = 3;
        frames(3);
        EXPECT_FALSE(world.controller.isFiring()) << c.name << ": the soldier fires";
        press(KeyCode::D);
        EXPECT_TRUE(frontEnd.session.playerControl.moving) << c.name << ": a new press of D walks nobody";
        release(KeyCode::D);
        if (c.button) releaseButton(c.button);
        else release(KeyCode::Space);
        frames(3);
        EXPECT_EQ(world.grenades, 3) << c.name << ": the release threw a grenade";
        press(KeyCode::Space);
        release(KeyCode::Space);
        EXPECT_EQ(world.grenades, 2) << c.name << ": a new press did not throw";
        // The input state is reset so the next case starts with nothing held.
        input = Input();
    }

    // Here D itself is the held key: pressed on the briefing, it stays held in play for three
    // frames and must walk nobody until it is released and pressed again.
    inBriefing();
    press(KeyCode::D);
    frames(3);
    EXPECT_FALSE(frontEnd.session.playerControl.moving) << "the held key walks the soldier";
    release(KeyCode::D);
    press(KeyCode::D);
    EXPECT_TRUE(frontEnd.session.playerControl.moving) << "a new press does not walk";
}
