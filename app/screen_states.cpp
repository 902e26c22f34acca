/*
 * Per-frame step functions for the screens around play: each reads this frame's input events, may
 * change frontEnd.session.gameState and return at once without drawing, and otherwise draws inside
 * one offscreen pass opened by beginOffscreenPass and closed by flushAndEndOffscreenPass. Clicks
 * go through the pointer's widget handling, keyed by the ids below. escapeAction is the separate
 * path for Escape, choosing a transition by the current state.
 */
#include "app/screen_states.h"

#include "app/frame_drawing.h"
#include "app/front_end.h"
#include "app/game_state.h"
#include "app/interface_sounds.h"
#include "app/level_lookup.h"
#include "app/level_start_end.h"
#include "backend/app.h"
#include "content/level_registry.h"
#include "engine/platform.h"

#include <fmt/core.h>

namespace {
// Each clickable area has its own widget id; map nodes take firstNodeWidget plus their index, so
// node 3 is firstNodeWidget + 3.
constexpr std::uint64_t briefingWidget = 0xD1C0100;
constexpr std::uint64_t creditsWidget = 0xD1C0101;
constexpr std::uint64_t campaignCompleteWidget = 0xD1C0102;
constexpr std::uint64_t missionEndWidget = 0xD1C0103;
constexpr std::uint64_t backButtonWidget = 0xD1C0110;
constexpr std::uint64_t firstNodeWidget = 0xD1C0200;
// Seconds after the screen's openedAt before the prompt shows and input counts.
constexpr float campaignCompleteWait = 3.0f;

Vec2 viewSize() { return frontEnd.appContext.screen.viewSize; }

// The time that startTime, openedAt and the screens' draw calls are measured against.
float now() { return static_cast<float>(Clock::now); }

void enterMainMenu() {
    frontEnd.session.gameState = GameState::MainMenu;
    frontEnd.screens.mainMenu.reset(frontEnd.appContext.pointer);
}

void enterCredits() {
    frontEnd.screens.creditsScreen.startTime = now();
    frontEnd.session.gameState = GameState::Credits;
}

// The paused flags of the master and music buses, which the audio thread reads:
// the music holds where it is.
void pauseSound(bool paused) {
    Mixer& mixer = frontEnd.appContext.mixer;
    // Both buses are set together, so a pause holds all sound and any call with false lets it run
    // again.
    mixer.master.skip.store(paused);
    mixer.music.skip.store(paused);
}

// The level is left for the map; nothing is recorded.
void abortMission() {
    frontEnd.session.gameState = GameState::Map;
    pauseSound(false);
}

void resumePlay() {
    enterPlay();
    pauseSound(false);
}

// The scene ends when its playback actor goes.
void skipScene() {
    World& world = frontEnd.session.playWorld;
    // Only the first playback actor found is removed, and the loop ends there.
    for (const std::unique_ptr<Actor>& actor : world.actors)
        if (actor->kind() == ActorKind::CutscenePlayback) {
            world.removeActor(actor.get());
            return;
        }
}

// A scene that cannot be skipped ignores Escape; only levels pause.
void escapeInPlay() {
    // Scene steps never reach the pause menu.
    if (isSceneStep(frontEnd.session.currentEntry)) {
        if (playingSkippableScene()) skipScene();
        return;
    }
    frontEnd.session.gameState = GameState::Paused;
    frontEnd.screens.pauseMenu.open();
    pauseSound(true);
}

// The keys pressed this frame, repeats left out.
bool keyPressed(KeyCode key) {
    for (const InputEvent& event : frontEnd.appContext.input.events)
        if (event.type == InputEventType::KeyDown && !event.repeat && event.key == key) return true;
    return false;
}

// A key pressed this frame; repeats and the modifier and menu keys (codes 148 to 156) do not count.
bool anyKeyPressed(bool countEscape) {
    for (const InputEvent& event : frontEnd.appContext.input.events) {
        if (event.type != InputEventType::KeyDown || event.repeat) continue;
        const auto code = static_cast<int>(event.key);
        if (code >= 148 && code <= 156) continue;
        if (countEscape || event.key != KeyCode::Escape) return true;
    }
    return false;
}

// True when the pointer handling reports this widget clicked this frame.
bool widgetClicked(std::uint64_t id, Rect rect) {
    return frontEnd.appContext.pointer.handleWidget(frontEnd.appContext.input, Widget{id, rect, 0});
}

bool viewClicked(std::uint64_t id) {
    const Vec2 view = viewSize();
    // The widget covers the whole view, so a click anywhere counts.
    return widgetClicked(id, {0.0f, 0.0f, view.x, view.y});
}

// The title of the done or offered level under the pointer.
void showNodeTitle(Vec2 view) {
    const CampaignMap& map = frontEnd.screens.campaignMap;
    TextBlock& caption = frontEnd.text.mapCaption;
    caption.clear();
    const int node = map.nodeAt(view, frontEnd.appContext.input.pointer);
    // nodeAt gives a negative or out-of-range index where no node is under the pointer; nodeStates
    // is indexed like nodes.
    if (node < 0 || node >= static_cast<int>(map.nodes.size()) ||
        map.nodeStates[static_cast<std::size_t>(node)] == MapNodeState::Locked)
        return;
    const int index = findLevelIndex(map.nodes[static_cast<std::size_t>(node)]->level);
    // A level name the registry does not know leaves the caption empty.
    if (index < 0) return;
    const std::string& title = levelAt(static_cast<std::uint32_t>(index))->title;
    if (!title.empty()) caption.setLine(title);
}

// Nodes run from the last to the first, as the hit test chooses; locked ones start too.
int clickedNode(Vec2 view) {
    const CampaignMap& map = frontEnd.screens.campaignMap;
    // The first hit returns, so at most one node starts per frame.
    for (int i = static_cast<int>(map.nodes.size()) - 1; i >= 0; --i)
        if (widgetClicked(firstNodeWidget + static_cast<std::uint64_t>(i), map.nodeRect(view, i))) return i;
    return -1;
}

// True when the node's level started.
bool startNode(int node) {
    const CampaignEntry* entry = frontEnd.screens.campaignMap.nodes[static_cast<std::size_t>(node)];
    // A node with no level starts nothing and the map draws as usual.
    if (entry->level.empty()) return false;
    const int index = findLevelIndex(entry->level);
    if (index < 0) {
        fmt::print(stderr, "Campaign names level '{}', which is not in the imported set.\n", entry->level);
        return false;
    }
    startChosenLevel(index, entry);
    return true;
}
}  // namespace

void mainMenuStep() {
    const Vec2 view = viewSize();
    Screens& screens = frontEnd.screens;
    screens.menuBackdrop.update(view);
    beginOffscreenPass();
    screens.menuBackdrop.draw();
    // The menu is updated after the backdrop has been drawn; a choice changes the state while this
    // frame's pass still ends normally.
    switch (screens.mainMenu.update(view, frontEnd.appContext.input, frontEnd.appContext.pointer)) {
    case MainMenuChoice::Start: frontEnd.session.gameState = GameState::Map; break;
    case MainMenuChoice::Credits: enterCredits(); break;
    case MainMenuChoice::Quit: requestQuit(); break;
    case MainMenuChoice::None: break;
    }
    flushAndEndOffscreenPass();
}

void mapStep() {
    const Vec2 view = viewSize();
    Screens& screens = frontEnd.screens;
    CampaignMap& map = screens.campaignMap;
    screens.menuBackdrop.update(view);
    // backHovered keeps last frame's hit, so the hover sound plays only on the frame the pointer
    // enters the button.
    const bool backHit = map.backButtonHit(view, frontEnd.appContext.input.pointer);
    if (backHit && !map.backHovered) playUiHoverSound();
    map.backHovered = backHit ? 1 : 0;
    showNodeTitle(view);
    // The back button is checked before the nodes and returns before drawing, so a click that hits
    // both goes back to the menu.
    if (widgetClicked(backButtonWidget, map.backButtonRect(view))) {
        playUiClickSound();
        enterMainMenu();
        return;
    }
    const int node = clickedNode(view);
    // A started level skips this frame's map drawing; a failed start falls through and the map
    // draws.
    if (node >= 0 && startNode(node)) return;
    beginOffscreenPass();
    screens.menuBackdrop.draw();
    map.draw(view, now());
    if (!frontEnd.text.mapCaption.empty()) drawBottomPanel(frontEnd.text.mapCaption);
    flushAndEndOffscreenPass();
}

void pausedStep() {
    // An answer of 1 aborts the mission, 2 resumes play, and anything else keeps the menu open and
    // drawn over the world.
    switch (frontEnd.screens.pauseMenu.answer(keyPressed(KeyCode::Y), keyPressed(KeyCode::N))) {
    case 1: abortMission(); return;
    case 2: resumePlay(); return;
    default: break;
    }
    beginOffscreenPass();
    drawWorld();
    frontEnd.screens.pauseMenu.draw(frontEnd.spriteSet, viewSize());
    flushAndEndOffscreenPass();
}

void creditsStep() {
    const bool clicked = viewClicked(creditsWidget);
    // Escape is left out here; escapeAction sends Credits to the main menu as well.
    if (clicked || anyKeyPressed(false)) {
        enterMainMenu();
        return;
    }
    beginOffscreenPass();
    frontEnd.screens.creditsScreen.draw(frontEnd.spriteSet, viewSize(), now());
    flushAndEndOffscreenPass();
}

void briefingStep() {
    const bool clicked = viewClicked(briefingWidget);
    // Escape is left out here; escapeAction sends Briefing back to the map and does not start
    // play.
    if (clicked || anyKeyPressed(false)) {
        enterPlay();
        return;
    }
    beginOffscreenPass();
    frontEnd.screens.briefingScreen.draw(frontEnd.spriteSet, viewSize());
    flushAndEndOffscreenPass();
}

void missionEndStep() {
    const MissionEndScreen& screen = frontEnd.screens.missionEndScreen;
    const bool key = anyKeyPressed(false);
    const bool clicked = viewClicked(missionEndWidget);
    // canContinue decides from the key, the click and the time; a won mission goes on to the next
    // campaign level, a lost one retries.
    if (screen.canContinue(key, clicked, now())) {
        if (screen.won) startNextCampaignLevel();
        else retryLevel();
        return;
    }
    beginOffscreenPass();
    drawWorld();
    screen.draw(frontEnd.spriteSet, viewSize());
    flushAndEndOffscreenPass();
}

// Keys and clicks count only after the first 3 s, when the prompt shows.
void campaignCompleteStep() {
    const CampaignCompleteScreen& screen = frontEnd.screens.campaignCompleteScreen;
    // Before the wait has passed the click is not even checked, so early input is ignored.
    const bool prompting = now() - screen.openedAt > campaignCompleteWait;
    if (prompting) {
        const bool clicked = viewClicked(campaignCompleteWidget);
        // Escape counts here too, and escapeAction also leads to the credits.
        if (clicked || anyKeyPressed(true)) {
            enterCredits();
            return;
        }
    }
    beginOffscreenPass();
    screen.draw(frontEnd.spriteSet, viewSize());
    if (prompting) {
        TextBlock& prompt = frontEnd.text.continuePrompt;
        // The prompt's text is set once and kept in frontEnd.text for later frames.
        if (prompt.empty()) prompt.setLine("Press any key to continue.");
        drawBottomPanel(prompt);
    }
    flushAndEndOffscreenPass();
}

void escapeAction() {
    // Map and Credits go to the main menu, Briefing and MissionEnd back to the map, Paused
    // resumes, and any state not listed ignores Escape.
    switch (frontEnd.session.gameState) {
    case GameState::Map:
    case GameState::Credits: enterMainMenu(); break;
    case GameState::Play: escapeInPlay(); break;
    case GameState::Paused: resumePlay(); break;
    case GameState::CampaignComplete: enterCredits(); break;
    case GameState::Briefing:
    case GameState::MissionEnd: frontEnd.session.gameState = GameState::Map; break;
    default: break;
    }
}
