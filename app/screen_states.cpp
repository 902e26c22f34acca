#include "app/screen_states.h"

#include "app/app_statics.h"
#include "app/frame_drawing.h"
#include "app/game_state.h"
#include "app/interface_sounds.h"
#include "app/level_lookup.h"
#include "app/level_start_end.h"
#include "backend/app.h"
#include "content/level_registry.h"
#include "engine/platform.h"

#include <fmt/core.h>

namespace {
constexpr std::uint64_t briefingWidget = 0xD1C0100;
constexpr std::uint64_t creditsWidget = 0xD1C0101;
constexpr std::uint64_t campaignCompleteWidget = 0xD1C0102;
constexpr std::uint64_t missionEndWidget = 0xD1C0103;
constexpr std::uint64_t backButtonWidget = 0xD1C0110;
constexpr std::uint64_t firstNodeWidget = 0xD1C0200;
constexpr float campaignCompleteWait = 3.0f;

Vec2 viewSize() { return appContext.screen.viewSize; }

float now() { return static_cast<float>(Clock::now); }

void enterMainMenu() {
    gameState = GameState::MainMenu;
    mainMenu.reset(appContext.pointer);
}

void enterCredits() {
    creditsScreen.startTime = now();
    gameState = GameState::Credits;
}

// The paused flags of the master and music buses, which the audio thread reads:
// the music holds where it is.
void pauseSound(bool paused) {
    appContext.mixer.master.skip.store(paused);
    appContext.mixer.music.skip.store(paused);
}

// Time spent in another state is not simulated: the accumulator starts afresh.
void resume(GameState state) {
    gameState = state;
    playWorld.accumulator = 0.0;
    playWorld.started = 0;
    pauseSound(false);
}

// The scene ends when its playback actor goes.
void skipScene() {
    for (const std::unique_ptr<Actor>& actor : playWorld.actors)
        if (actor->kind() == ActorKind::CutscenePlayback) {
            playWorld.removeActor(actor.get());
            return;
        }
}

// A scene that cannot be skipped ignores Escape; only levels pause.
void escapeInPlay() {
    if (isSceneStep(currentEntry)) {
        if (playingSkippableScene()) skipScene();
        return;
    }
    gameState = GameState::Paused;
    pauseMenu.open();
    pauseSound(true);
}

// The keys pressed this frame, repeats left out.
bool keyPressed(KeyCode key) {
    for (const InputEvent& event : appContext.input.events)
        if (event.type == InputEventType::KeyDown && !event.repeat && event.key == key) return true;
    return false;
}

// A key pressed this frame; repeats and the modifier and menu keys (codes 148 to 156) do not count.
bool anyKeyPressed(bool countEscape) {
    for (const InputEvent& event : appContext.input.events) {
        if (event.type != InputEventType::KeyDown || event.repeat) continue;
        const auto code = static_cast<int>(event.key);
        if (code >= 148 && code <= 156) continue;
        if (countEscape || event.key != KeyCode::Escape) return true;
    }
    return false;
}

bool widgetClicked(std::uint64_t id, Rect rect) {
    return appContext.pointer.handleWidget(appContext.input, Widget{id, rect, 0});
}

bool viewClicked(std::uint64_t id) {
    const Vec2 view = viewSize();
    return widgetClicked(id, {0.0f, 0.0f, view.x, view.y});
}

// The title of the done or offered level under the pointer.
void showNodeTitle(Vec2 view) {
    mapCaption.clear();
    const int node = campaignMap.nodeAt(view, appContext.input.pointer);
    if (node < 0 || node >= static_cast<int>(campaignMap.nodes.size()) ||
        campaignMap.nodeStates[static_cast<std::size_t>(node)] == MapNodeState::Locked)
        return;
    const int index = findLevelIndex(campaignMap.nodes[static_cast<std::size_t>(node)]->level);
    if (index < 0) return;
    const std::string& title = levelAt(static_cast<std::uint32_t>(index))->title;
    if (!title.empty()) mapCaption.setLine(title);
}

// Nodes run from the last to the first, as the hit test chooses; locked ones start too.
int clickedNode(Vec2 view) {
    for (int i = static_cast<int>(campaignMap.nodes.size()) - 1; i >= 0; --i)
        if (widgetClicked(firstNodeWidget + static_cast<std::uint64_t>(i), campaignMap.nodeRect(view, i))) return i;
    return -1;
}

// True when the node's level started.
bool startNode(int node) {
    const CampaignEntry* entry = campaignMap.nodes[static_cast<std::size_t>(node)];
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
    menuBackdrop.update(view);
    beginOffscreenPass();
    menuBackdrop.draw();
    switch (mainMenu.update(view, appContext.input, appContext.pointer)) {
    case MainMenuChoice::Start: gameState = GameState::Map; break;
    case MainMenuChoice::Credits: enterCredits(); break;
    case MainMenuChoice::Quit: requestQuit(); break;
    case MainMenuChoice::None: break;
    }
    flushAndEndOffscreenPass();
}

void mapStep() {
    const Vec2 view = viewSize();
    menuBackdrop.update(view);
    const bool backHit = campaignMap.backButtonHit(view, appContext.input.pointer);
    if (backHit && !campaignMap.backHovered) playUiHoverSound();
    campaignMap.backHovered = backHit ? 1 : 0;
    showNodeTitle(view);
    if (widgetClicked(backButtonWidget, campaignMap.backButtonRect(view))) {
        playUiClickSound();
        enterMainMenu();
        return;
    }
    const int node = clickedNode(view);
    if (node >= 0 && startNode(node)) return;
    beginOffscreenPass();
    menuBackdrop.draw();
    campaignMap.draw(view, now());
    if (!mapCaption.empty()) drawBottomPanel(mapCaption);
    flushAndEndOffscreenPass();
}

void pausedStep() {
    switch (pauseMenu.answer(keyPressed(KeyCode::Y), keyPressed(KeyCode::N))) {
    case 1: resume(GameState::Map); return;  // the level is left; nothing is recorded
    case 2: resume(GameState::Play); return;
    default: break;
    }
    beginOffscreenPass();
    drawWorld();
    pauseMenu.draw(spriteSet, viewSize());
    flushAndEndOffscreenPass();
}

void creditsStep() {
    const bool clicked = viewClicked(creditsWidget);
    if (clicked || anyKeyPressed(false)) {
        enterMainMenu();
        return;
    }
    beginOffscreenPass();
    creditsScreen.draw(spriteSet, viewSize(), now());
    flushAndEndOffscreenPass();
}

void briefingStep() {
    const bool clicked = viewClicked(briefingWidget);
    if (clicked || anyKeyPressed(false)) {
        gameState = GameState::Play;
        playWorld.accumulator = 0.0;
        playWorld.started = 0;
        waitForButtonRelease = true;
        return;
    }
    beginOffscreenPass();
    briefingScreen.draw(spriteSet, viewSize());
    flushAndEndOffscreenPass();
}

void missionEndStep() {
    const bool key = anyKeyPressed(false);
    const bool clicked = viewClicked(missionEndWidget);
    if (missionEndScreen.canContinue(key, clicked, now())) {
        if (missionEndScreen.won) startNextCampaignLevel();
        else retryLevel();
        return;
    }
    beginOffscreenPass();
    drawWorld();
    missionEndScreen.draw(spriteSet, viewSize());
    flushAndEndOffscreenPass();
}

// Keys and clicks count only after the first 3 s, when the prompt shows.
void campaignCompleteStep() {
    const bool prompting = now() - campaignCompleteScreen.openedAt > campaignCompleteWait;
    if (prompting) {
        const bool clicked = viewClicked(campaignCompleteWidget);
        if (clicked || anyKeyPressed(true)) {
            enterCredits();
            return;
        }
    }
    beginOffscreenPass();
    campaignCompleteScreen.draw(spriteSet, viewSize());
    if (prompting) {
        if (continuePrompt.empty()) continuePrompt.setLine("Press any key to continue.");
        drawBottomPanel(continuePrompt);
    }
    flushAndEndOffscreenPass();
}

void escapeAction() {
    switch (gameState) {
    case GameState::Map:
    case GameState::Credits: enterMainMenu(); break;
    case GameState::Play: escapeInPlay(); break;
    case GameState::Paused: resume(GameState::Play); break;
    case GameState::CampaignComplete: enterCredits(); break;
    case GameState::Briefing:
    case GameState::MissionEnd: gameState = GameState::Map; break;
    default: break;
    }
}
