#include "app/screen_states.h"

#include "app/app_statics.h"
#include "app/frame_drawing.h"
#include "app/game_state.h"
#include "app/level_lookup.h"
#include "app/level_start_end.h"
#include "content/level_registry.h"
#include "engine/platform.h"

#include <fmt/core.h>

namespace {
constexpr std::uint64_t briefingWidget = 0xD1C0100;
constexpr std::uint64_t campaignCompleteWidget = 0xD1C0102;
constexpr std::uint64_t missionEndWidget = 0xD1C0103;
constexpr std::uint64_t backButtonWidget = 0xD1C0110;
constexpr std::uint64_t firstNodeWidget = 0xD1C0200;
constexpr float campaignCompleteWait = 3.0f;

Vec2 viewSize() { return appContext.screen.viewSize; }

float now() { return static_cast<float>(Clock::now); }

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

// A panel centred across, 24 units above the bottom edge.
void drawBottomPanel(const TextBlock& text) {
    const Vec2 view = viewSize();
    const Vec2 size = text.measure();
    text.drawPanel(spriteSet, Transform2D(), {(view.x - size.x) / 2.0f, view.y - size.y - 24.0f}, 1.0f, 1.0f);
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

void mapStep() {
    const Vec2 view = viewSize();
    campaignMap.backHovered = campaignMap.backButtonHit(view, appContext.input.pointer) ? 1 : 0;
    showNodeTitle(view);
    if (widgetClicked(backButtonWidget, campaignMap.backButtonRect(view))) {
        gameState = GameState::MainMenu;
        return;
    }
    const int node = clickedNode(view);
    if (node >= 0 && startNode(node)) return;
    beginOffscreenPass();
    campaignMap.draw(view, now());
    if (!mapCaption.empty()) drawBottomPanel(mapCaption);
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
            gameState = GameState::Credits;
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
