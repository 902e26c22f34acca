/*
 * Drives the campaign's screens through a real window: the map, a node's start with or without a
 * headquarters scene, the briefing, the mission summary and the campaign-complete screen. The
 * fixture fixes the clock at 50 s, gives the roster three soldiers and creates the play camera
 * modes; loadSmallLevel puts a small level behind screens that draw over one. Each test sets the
 * game state, runs frame() with that state's step and any input events, then checks the session's
 * state or counts light or dark pixels in screen boxes, or counts pixels that differ between two
 * frames. nodeOf and squadRecords read the map's nodes and the play world's soldiers from the
 * shared front end record.
 */
#include "app/front_end.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "app/level_start_end.h"
#include "app/level_lookup.h"
#include "app/screen_states.h"
#include "content/cutscenes.h"
#include "engine/platform.h"
#include "game/actors/squad/soldier.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "tests/app/played_campaign.h"
#include "tests/app/small_level.h"
#include "tests/app_render/front_end_window.h"

#include <gtest/gtest.h>

namespace {
// Light enough to count as a panel's pale fill; all three channels must pass their thresholds.
bool light(Rgba p) { return p.r > 170 && p.g > 160 && p.b > 130; }

// Rows run from box.y up to but not including box.y + box.h, read row-major at the picture's
// width, so the box must lie inside the picture.
int lightPixels(const std::vector<Rgba>& pixels, int width, Rect box) {
    int count = 0;
    for (int y = int(box.y); y < int(box.y + box.h); ++y)
        for (int x = int(box.x); x < int(box.x + box.w); ++x) count += light(pixels[std::size_t(y) * width + x]);
    return count;
}

// How many pixels of a box are near black: text.
int darkPixels(const std::vector<Rgba>& pixels, int width, Rect box) {
    // Near black means every channel below 60.
    int count = 0;
    for (int y = int(box.y); y < int(box.y + box.h); ++y)
        for (int x = int(box.x); x < int(box.x + box.w); ++x) {
            const Rgba p = pixels[std::size_t(y) * width + x];
            if (p.r < 60 && p.g < 60 && p.b < 60) ++count;
        }
    return count;
}

// The first node whose level matches the stem, by a linear search in node order; -1 when none
// does.
int nodeOf(std::string_view stem) {
    for (std::size_t i = 0; i < frontEnd.screens.campaignMap.nodes.size(); ++i)
        if (frontEnd.screens.campaignMap.nodes[i]->level == stem) return static_cast<int>(i);
    return -1;
}

// Copies the record of each soldier in the play world, in actor order, for the briefing's squad
// list.
std::vector<SoldierRecord> squadRecords() {
    std::vector<SoldierRecord> records;
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
        if (actor->kind() == ActorKind::Soldier) records.push_back(static_cast<Soldier&>(*actor).record);
    return records;
}

class CampaignScreens : public FrontEndWindow {
protected:
    CampaignScreens() {
        // A fixed clock lets the tests that move it, such as the mission summary's 0.4 s and the
        // prompt's 3 s, step past those times exactly.
        Clock::now = 50.0;
        frontEnd.session.roster.records = {{1, "Ace Adams", 2, 0}, {2, "Mad Dog Baker", 0, 0}, {3, "Doc Cole", 6, 0}};
        createPlayCameraModes();
    }

    // The small level loaded and the camera on its squad, as play leaves it.
    void loadSmallLevel() {
        frontEnd.session.currentLevel = smallLevel("grass-2-01.xml", 3, true);
        loadCurrentLevel();
        frontEnd.camera.cameraRig.applyTo(frontEnd.appContext.view);
    }
};
}  // namespace

// Won levels show their flag, the level on offer its pin; the title of a won level
// under the pointer shows at the bottom.
TEST_F(CampaignScreens, TheCampaignMap) {
    CampaignMap& campaignMap = frontEnd.screens.campaignMap;
    // Three won levels: one node shows a done flag, and the pointer goes over one of them.
    frontEnd.session.campaignProgress.levels = {"grass-tutorial", "grass-positive-contact", "snow-little-creatures"};
    campaignMap.build(brimfall(), frontEnd.session.campaignProgress);
    const int won = nodeOf("snow-little-creatures");
    // 20 units inside the won node's box at 800 × 600 puts the pointer on that node, so its title
    // becomes the caption.
    frontEnd.appContext.input.pointer = {campaignMap.nodeRect({800, 600}, won).x + 20.0f,
                                         campaignMap.nodeRect({800, 600}, won).y + 20.0f};
    frontEnd.session.gameState = GameState::Map;
    const std::vector<Rgba> map = frame(mapStep);
    save(map, "campaign_map");
    EXPECT_EQ(frontEnd.text.mapCaption.lines, std::vector<std::string>{"Little creatures"});
    EXPECT_GT(lightPixels(map, width, {350, 550, 100, 20}), 1000) << "the caption's panel";
    const Rgba country = mean(map, {0, 0, 800, 600});
    EXPECT_GT(country.g, 60) << "the map picture covers the screen";

    // Rebuilding with no progress gives a second frame to compare with the first; the pointer is
    // cleared so no caption shows.
    frontEnd.session.campaignProgress.levels.clear();
    campaignMap.build(brimfall(), frontEnd.session.campaignProgress);
    frontEnd.appContext.input.pointer = {};
    const std::vector<Rgba> fresh = frame(mapStep);
    EXPECT_TRUE(frontEnd.text.mapCaption.empty());
    const Rect node0 = campaignMap.nodeRect({800, 600}, 0), node1 = campaignMap.nodeRect({800, 600}, 1);
    EXPECT_GT(differingPixels(map, fresh, node0), 100) << "a done flag in place of the pin on offer";
    EXPECT_GT(differingPixels(map, fresh, node1), 100) << "node 1 done in one, locked in the other";
    EXPECT_GT(differingPixels(map, fresh, {0, 560, 800, 40}), 1000) << "the caption went";
}

TEST_F(CampaignScreens, TheMapsBackButtonAndNodes) {
    CampaignMap& campaignMap = frontEnd.screens.campaignMap;
    campaignMap.build(brimfall(), frontEnd.session.campaignProgress);
    frontEnd.session.gameState = GameState::Map;
    // The top-right corner at (780, 10) is the back button: hovering marks it, and a click there
    // returns to the main menu.
    frontEnd.appContext.input.pointer = {780, 10};
    frame(mapStep);
    EXPECT_EQ(campaignMap.backHovered, 1);
    frame(mapStep, click({780, 10}));
    EXPECT_EQ(frontEnd.session.gameState, GameState::MainMenu);

    // A node whose level is not among the imported levels says so and starts nothing.
    frontEnd.session.gameState = GameState::Map;
    const Rect tutorial = campaignMap.nodeRect({800, 600}, 0);
    // stderr is captured around the click so the message for a level missing from the imported set
    // can be compared.
    testing::internal::CaptureStderr();
    frame(mapStep, click({tutorial.x + 10, tutorial.y + 10}));
    const std::string message = testing::internal::GetCapturedStderr();
    // The message and the unchanged state are checked only when the tutorial is missing; otherwise
    // the click merely has to run.
    if (findLevelIndex("grass-tutorial") < 0) {
        EXPECT_EQ(message, "Campaign names level 'grass-tutorial', which is not in the imported set.\n");
        EXPECT_EQ(frontEnd.session.gameState, GameState::Map);
    }
    // A locked node starts its level like any other: its briefing first (this level
    // follows another level, not a headquarters scene, which would play first).
    const Rect locked = campaignMap.nodeRect({800, 600}, nodeOf("snow-against-robots"));
    // The click goes to the centre of the locked node's box.
    frame(mapStep, click({locked.x + locked.w / 2, locked.y + locked.h / 2}));
    EXPECT_EQ(frontEnd.session.gameState, GameState::Briefing);
    EXPECT_EQ(frontEnd.session.currentEntry,
              campaignMap.nodes[static_cast<std::size_t>(nodeOf("snow-against-robots"))]);
}

// A node whose step follows a headquarters scene plays the scene on its stage
// first; the level's briefing comes when the scene has played to its end.
TEST_F(CampaignScreens, ANodeAfterAHeadquartersScenePlaysTheSceneOnItsStage) {
    frontEnd.session.campaignProgress.levels = {"grass-tutorial"};
    frontEnd.screens.campaignMap.build(brimfall(), frontEnd.session.campaignProgress);
    frontEnd.session.gameState = GameState::Map;
    const int node = nodeOf("grass-positive-contact");
    const Rect box = frontEnd.screens.campaignMap.nodeRect({800, 600}, node);
    const Vec2 point{box.x + box.w / 2, box.y + box.h / 2};
    // Checks that the centre point hits this node before relying on the click.
    ASSERT_EQ(frontEnd.screens.campaignMap.nodeAt({800, 600}, point), node);
    frame(mapStep, click(point));
    const CampaignEntry* chosen = frontEnd.screens.campaignMap.nodes[static_cast<std::size_t>(node)];
    ASSERT_EQ(frontEnd.session.gameState, GameState::Play);
    // currentEntry is the entry just before the chosen one, so the nodes point into one contiguous
    // list of entries.
    ASSERT_EQ(frontEnd.session.currentEntry, chosen - 1) << "the step before it";
    EXPECT_EQ(frontEnd.session.currentEntry->scene, "hq-plan9");
    EXPECT_EQ(frontEnd.session.currentLevel.fileName, "hq.xml");
    // pendingEntry keeps the chosen step while the scene plays.
    EXPECT_EQ(frontEnd.session.pendingEntry, chosen);
    const std::vector<std::unique_ptr<Actor>>& actors = frontEnd.session.playWorld.actors;
    // Exactly one playback actor runs the hq-plan9 script.
    const auto scenes = std::count_if(actors.begin(), actors.end(), [](const auto& actor) {
        const auto* scene = dynamic_cast<const CutscenePlaybackActor*>(actor.get());
        return scene && scene->script && scene->script->name == "hq-plan9";
    });
    EXPECT_EQ(scenes, 1) << "the scene's playback on the stage";
    // Steps the clock at 60 per second, advancing the world and checking for an end each step; the
    // 300 s limit ends the loop with a failure rather than hanging if the scene never finishes.
    const double end = Clock::now + 300.0;
    while (frontEnd.session.gameState == GameState::Play && Clock::now < end) {
        Clock::now += 1.0 / 60.0;
        frontEnd.session.playWorld.advance();
        endLevelOrScene();
    }
    EXPECT_EQ(frontEnd.session.gameState, GameState::Briefing);
    EXPECT_EQ(frontEnd.session.currentEntry, chosen);
    EXPECT_EQ(frontEnd.session.currentLevel.fileName, "grass-positive-contact.xml");
    // Reaching the briefing clears the pending step.
    EXPECT_EQ(frontEnd.session.pendingEntry, nullptr);
}

TEST_F(CampaignScreens, TheBriefing) {
    loadSmallLevel();
    frontEnd.screens.briefingScreen.setup(frontEnd.session.playWorld, "Small field", squadRecords());
    frontEnd.session.gameState = GameState::Briefing;
    const std::vector<Rgba> briefing = frame(briefingStep);
    save(briefing, "briefing");
    // The text boxes start at y 111 with 16-pixel rows: the title on row 0, the objective on row
    // 2, the squad on rows 6 to 8, which holds the three soldiers.
    EXPECT_GT(darkPixels(briefing, width, {323, 111, 300, 16}), 30) << "the title";
    EXPECT_GT(darkPixels(briefing, width, {323, 111 + 2 * 16, 300, 16}), 30) << "the objective";
    EXPECT_GT(darkPixels(briefing, width, {323, 111 + 6 * 16, 300, 3 * 16}), 90) << "the squad";
    EXPECT_GT(lightPixels(briefing, width, {330, 553, 140, 24}), 1500) << "the prompt's panel";

    // Escape, a modifier, a repeat: still the briefing. A key starts play.
    for (const InputEvent& event : {keyDown(KeyCode::Escape), keyDown(static_cast<KeyCode>(150)),
                                    keyDown(KeyCode::Space, true)}) {
        frame(briefingStep, {event});
        EXPECT_EQ(frontEnd.session.gameState, GameState::Briefing);
    }
    // Space is marked down in keysDown before its press, so heldOver can be seen to carry the held
    // key into play.
    frontEnd.appContext.input.keysDown[static_cast<std::size_t>(KeyCode::Space)] = 1;
    frame(briefingStep, {keyDown(KeyCode::Space)});
    EXPECT_EQ(frontEnd.session.gameState, GameState::Play);
    EXPECT_TRUE(frontEnd.session.heldOver.keys[static_cast<std::size_t>(KeyCode::Space)]) << "the key is held over";
}

TEST_F(CampaignScreens, TheMissionSummaryOverTheLevel) {
    loadSmallLevel();
    World& world = frontEnd.session.playWorld;
    // 187 s of play for the summary to show.
    world.time += 187.0f;
    // false gives the lost summary, which the last check shows sends play back to the same level.
    frontEnd.screens.missionEndScreen.setup(world, false, "Small field", static_cast<float>(Clock::now));
    frontEnd.session.gameState = GameState::MissionEnd;
    const std::vector<Rgba> summary = frame(missionEndStep, {keyDown(KeyCode::Space)});
    save(summary, "mission_end");
    EXPECT_EQ(frontEnd.session.gameState, GameState::MissionEnd) << "a key in the first 0.4 s";
    EXPECT_GT(lightPixels(summary, width, {310, 180, 180, 130}), 15000) << "the panel";
    EXPECT_GT(darkPixels(summary, width, {300, 150, 200, 200}), 200) << "its rows";
    const Rgba edge = mean(summary, {0, 0, 120, 600});
    EXPECT_GT(edge.g, edge.r) << "the level's grass around it";
    EXPECT_GT(edge.g, edge.b);

    // Half a second passes the 0.4 s in which keys are ignored, so this Space is taken.
    Clock::now += 0.5;
    frame(missionEndStep, {keyDown(KeyCode::Space)});
    EXPECT_EQ(frontEnd.session.gameState, GameState::Play) << "lost: the level once more";
}

TEST_F(CampaignScreens, TheCampaignCompleteScreen) {
    // Opened now, the screen shows its title on black and no prompt until 3 s have passed.
    frontEnd.screens.campaignCompleteScreen.openedAt = static_cast<float>(Clock::now);
    frontEnd.session.gameState = GameState::CampaignComplete;
    const std::vector<Rgba> first = frame(campaignCompleteStep, {keyDown(KeyCode::Space)});
    EXPECT_EQ(frontEnd.session.gameState, GameState::CampaignComplete);
    EXPECT_EQ(at(first, 10, 10), (Rgba{0, 0, 0, 255}));
    // The title box must differ from an all-black frame in more than 500 pixels.
    EXPECT_GT(differingPixels(first, std::vector<Rgba>(first.size(), Rgba{0, 0, 0, 255}), {316, 214, 168, 33}), 500)
        << "the title";
    EXPECT_TRUE(frontEnd.text.continuePrompt.empty());
    Clock::now += 3.01;
    const std::vector<Rgba> prompted = frame(campaignCompleteStep);
    save(prompted, "campaign_complete");
    EXPECT_GT(lightPixels(prompted, width, {300, 548, 200, 26}), 2000) << "the prompt's panel";
    // Key code 148 leaves the screen open; Return moves on to the credits.
    frame(campaignCompleteStep, {keyDown(static_cast<KeyCode>(148))});
    EXPECT_EQ(frontEnd.session.gameState, GameState::CampaignComplete);
    frame(campaignCompleteStep, {keyDown(KeyCode::Return)});
    EXPECT_EQ(frontEnd.session.gameState, GameState::Credits);
}
