#include "app/debug_keys.h"

#include "app/app_statics.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "app/level_start_end.h"
#include "game/actors/explosions/air_strike.h"
#include "game/actors/squad/rank_skills.h"
#include "game/actors/squad/soldier.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace {
constexpr std::array<std::string_view, 4> debugSpeech = {
    "Those morons are|having a party.",
    "Let's kill them.",
    "Ssssh!",
    "One of your comrades has|been captured by aliens.|We should do something.",
};
constexpr std::string_view hint =
    "WASD or the arrows walk.|Left click fires, right click or space throws.|E gets you in and out of vehicles.";
constexpr std::string_view keyHelp =
    "WASD/arrows walk   left mouse fire   right mouse or space grenade   E enter/exit vehicle   G +1 grenade   "
    "M mine detector   B air strike   R rank boost   U talk   Y hint   O overlays   L line-of-sight   C camera   "
    "K shake   , . level";

template <class Visit>
void forEachSoldier(Visit visit) {
    for (const std::unique_ptr<Actor>& actor : playWorld.actors)
        if (actor->kind() == ActorKind::Soldier) visit(static_cast<Soldier&>(*actor));
}

// The controlled unit when it is a soldier: only soldiers speak.
Soldier* controlledSoldier() {
    Controllable* unit = playWorld.controller.controlled;
    if (!unit) return nullptr;
    for (const std::unique_ptr<Actor>& actor : playWorld.actors)
        if (actor->controllable() == unit && actor->kind() == ActorKind::Soldier)
            return static_cast<Soldier*>(actor.get());
    return nullptr;
}

// Without a camera hold the frame takes the Manual mode back at once, so it is passed over.
void nextCameraMode() {
    cameraRig.cycle();
    if (cameraRig.currentIndex == manualCamera && !playWorld.cameraHold) cameraRig.cycle();
}

void talk() {
    Soldier* soldier = controlledSoldier();
    if (!soldier) return;
    soldier->speak(debugSpeech[static_cast<std::size_t>(speechLineCounter) % debugSpeech.size()], 3.0f);
    ++speechLineCounter;
}

// The unit takes up the new flag as it would on gaining control.
void toggleMineDetector() {
    playWorld.mineDetector = !playWorld.mineDetector;
    if (Controllable* unit = playWorld.controller.controlled) {
        unit->onControlLost();
        unit->onControlGained();
    }
}

void promoteLivingSoldiers() {
    forEachSoldier([](Soldier& soldier) {
        if (soldier.health()->value() > 0.0f) soldier.record.rank = promoteRank(soldier.record.rank);
    });
}

void startWaitingAirStrikes() {
    for (const std::unique_ptr<Actor>& actor : playWorld.actors)
        if (actor->kind() == ActorKind::AirStrike) static_cast<AirStrike&>(*actor).startNow();
}

void toggleHint() {
    if (hintText.empty()) hintText.setText(hint);
    else hintText.clear();
}

const char* cameraName() {
    const int current = cameraRig.currentIndex;
    if (current == targetTrackCamera) return "TargetTrack";
    if (current == manualCamera) return "Manual";
    if (current == freeLookCamera) return "FreeLook";
    return "?";
}

// Counted from the progress as it stands, wins of this run included.
int wonLevelCount() { return static_cast<int>(campaignProgress.levels.size()); }

void drawDebugLine(std::string_view text, Vec2 position) {
    TextDesc desc;
    desc.text = text;
    desc.position = position;
    desc.size = 15.0f;
    desc.anchor = Anchor::Left | Anchor::Top;
    desc.colour = 0xFFFFFFFF;
    desc.sortKey = 36;
    appContext.dinFont.drawText(desc);
}
}  // namespace

void handleDebugKey(KeyCode key) {
    switch (key) {
    case KeyCode::Unknown: break;
    case KeyCode::Comma: loadRegistryLevel(currentLevelIndex - 1); break;
    case KeyCode::Period: loadRegistryLevel(currentLevelIndex + 1); break;
    case KeyCode::Minus: setCompletedCount(wonLevelCount() - 1); break;
    case KeyCode::Equals: setCompletedCount(wonLevelCount() + 1); break;
    case KeyCode::B: startWaitingAirStrikes(); break;
    case KeyCode::C: nextCameraMode(); break;
    case KeyCode::G: ++playWorld.grenades; break;
    case KeyCode::K:
        if (CameraController* camera = cameraRig.current()) camera->startShake(1.0f, 40.0f, 0.6f);
        break;
    case KeyCode::L: playWorld.spatialIndex.swapSegmentCells = !playWorld.spatialIndex.swapSegmentCells; break;
    case KeyCode::M: toggleMineDetector(); break;
    case KeyCode::O: launchOptions.overlays = !launchOptions.overlays; break;
    case KeyCode::P: gameState = GameState::Map; break;
    case KeyCode::R: promoteLivingSoldiers(); break;
    case KeyCode::U: talk(); break;
    case KeyCode::Y: toggleHint(); break;
    default: break;
    }
}

std::string debugStatusLine() {
    return fmt::format("{}  |  camera {}  |  {} actors, state {}  |  grenades {}  |  sight {}", currentLevel.fileName,
                       cameraName(), playWorld.actors.size(), levelStateName(playWorld.state), playWorld.grenades,
                       playWorld.spatialIndex.swapSegmentCells ? "original" : "fixed");
}

void drawDebugStatus() {
    drawDebugLine(keyHelp, {16.0f, 38.0f});
    drawDebugLine(debugStatusLine(), {16.0f, 16.0f});
}

void setCompletedCount(int n) {
    const Campaign* campaign = findCampaign(playedCampaign);
    if (!campaign) return;
    const std::vector<const CampaignEntry*> steps = levelSteps(*campaign);
    const int count = std::clamp(n, 0, static_cast<int>(steps.size()));
    campaignProgress.levels.clear();
    for (int i = 0; i < count; ++i) campaignProgress.add(steps[static_cast<std::size_t>(i)]->level);
    appContext.saveDatabase.replaceProgress(playedCampaign, campaignProgress);
    campaignMap.build(*campaign, campaignProgress);
}
