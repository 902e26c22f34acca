/*
 * Turns developer key presses into changes to the running session: level switching, campaign
 * progress, camera modes, grenades, the mine detector, promotions, air strikes, speech and the
 * hint, all reached through the global front-end record. handleDebugKey sends each key to a small
 * helper. setCompletedCount rewrites the won-level list, then writes the save file, then rebuilds
 * the map from the list. debugStatusLine and drawDebugStatus read the same record to draw two text
 * lines.
 */
#include "app/debug_keys.h"

#include "app/front_end.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "app/level_start_end.h"
#include "app/saved_campaign.h"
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
    // Visits each actor of the play world whose kind is Soldier, passing it as a Soldier
    // reference.
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
        if (actor->kind() == ActorKind::Soldier) visit(static_cast<Soldier&>(*actor));
}

// The controlled unit when it is a soldier: only soldiers speak.
Soldier* controlledSoldier() {
    Controllable* unit = frontEnd.session.playWorld.controller.controlled;
    if (!unit) return nullptr;
    // A controlled unit that matches no soldier actor, such as a vehicle, falls through to null,
    // so talk does nothing.
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
        if (actor->controllable() == unit && actor->kind() == ActorKind::Soldier)
            return static_cast<Soldier*>(actor.get());
    return nullptr;
}

// Without a camera hold the frame takes the Manual mode back at once, so it is passed over.
void nextCameraMode() {
    PlayCamera& camera = frontEnd.camera;
    camera.cameraRig.cycle();
    if (camera.cameraRig.currentIndex == camera.manualCamera && !frontEnd.session.playWorld.cameraHold)
        camera.cameraRig.cycle();
}

void talk() {
    Soldier* soldier = controlledSoldier();
    if (!soldier) return;
    int& counter = frontEnd.session.speechLineCounter;
    // The counter takes the lines in turn and wraps after the fourth, so a counter of 5 gives the
    // second line. It advances only when a soldier spoke.
    soldier->speak(debugSpeech[static_cast<std::size_t>(counter) % debugSpeech.size()], 3.0f);
    ++counter;
}

// The unit takes up the new flag as it would on gaining control.
void toggleMineDetector() {
    World& world = frontEnd.session.playWorld;
    world.mineDetector = !world.mineDetector;
    if (Controllable* unit = world.controller.controlled) {
        unit->onControlLost();
        unit->onControlGained();
    }
}

void promoteLivingSoldiers() {
    forEachSoldier([](Soldier& soldier) {
        // Dead soldiers keep their rank; promoteRank decides the step up for each living one.
        if (soldier.health()->value() > 0.0f) soldier.record.rank = promoteRank(soldier.record.rank);
    });
}

void startWaitingAirStrikes() {
    for (const std::unique_ptr<Actor>& actor : frontEnd.session.playWorld.actors)
        if (actor->kind() == ActorKind::AirStrike) static_cast<AirStrike&>(*actor).startNow();
}

void toggleHint() {
    TextBlock& hintText = frontEnd.text.hintText;
    if (hintText.empty()) hintText.setText(hint);
    else hintText.clear();
}

const char* cameraName() {
    const PlayCamera& camera = frontEnd.camera;
    const int current = camera.cameraRig.currentIndex;
    if (current == camera.targetTrackCamera) return "TargetTrack";
    if (current == camera.manualCamera) return "Manual";
    if (current == camera.freeLookCamera) return "FreeLook";
    return "?";
}

// Counted from the progress as it stands, wins of this run included.
int wonLevelCount() { return static_cast<int>(frontEnd.session.campaignProgress.levels.size()); }

void drawDebugLine(std::string_view text, Vec2 position) {
    TextDesc desc;
    desc.text = text;
    desc.position = position;
    desc.size = 15.0f;
    desc.anchor = Anchor::Left | Anchor::Top;
    desc.colour = 0xFFFFFFFF;
    desc.sortKey = 36;
    frontEnd.appContext.dinFont.drawText(desc);
}
}  // namespace

// Unknown and any key without a case change nothing.
void handleDebugKey(KeyCode key) {
    World& world = frontEnd.session.playWorld;
    switch (key) {
    case KeyCode::Unknown: break;
    case KeyCode::Comma: loadRegistryLevel(frontEnd.session.currentLevelIndex - 1); break;
    case KeyCode::Period: loadRegistryLevel(frontEnd.session.currentLevelIndex + 1); break;
    // Counted with the wins another copy of the game stored meanwhile, which the
    // keys must not undo: a press that cannot read them changes nothing.
    case KeyCode::Minus:
        if (catchUpWithSaveFile()) setCompletedCount(wonLevelCount() - 1);
        break;
    case KeyCode::Equals:
        if (catchUpWithSaveFile()) setCompletedCount(wonLevelCount() + 1);
        break;
    case KeyCode::B: startWaitingAirStrikes(); break;
    case KeyCode::C: nextCameraMode(); break;
    case KeyCode::G: ++world.grenades; break;
    case KeyCode::K:
        if (CameraController* camera = frontEnd.camera.cameraRig.current()) camera->startShake(1.0f, 40.0f, 0.6f);
        break;
    // Flips which line-of-sight variant the spatial index uses; the status line shows it as
    // original or fixed.
    case KeyCode::L: world.spatialIndex.swapSegmentCells = !world.spatialIndex.swapSegmentCells; break;
    case KeyCode::M: toggleMineDetector(); break;
    case KeyCode::O: frontEnd.launchOptions.overlays = !frontEnd.launchOptions.overlays; break;
    // Sets only the state to the map; the play world is not touched here.
    case KeyCode::P: frontEnd.session.gameState = GameState::Map; break;
    case KeyCode::R: promoteLivingSoldiers(); break;
    case KeyCode::U: talk(); break;
    case KeyCode::Y: toggleHint(); break;
    default: break;
    }
}

std::string debugStatusLine() {
    const World& world = frontEnd.session.playWorld;
    return fmt::format("{}  |  camera {}  |  {} actors, state {}  |  grenades {}  |  sight {}",
                       frontEnd.session.currentLevel.fileName, cameraName(), world.actors.size(),
                       levelStateName(world.state), world.grenades,
                       world.spatialIndex.swapSegmentCells ? "original" : "fixed");
}

void drawDebugStatus() {
    // The key help sits at y 38 and the status line at 16, so the status line is drawn above the
    // help.
    drawDebugLine(keyHelp, {16.0f, 38.0f});
    drawDebugLine(debugStatusLine(), {16.0f, 16.0f});
}

void setCompletedCount(int n) {
    const Campaign* campaign = findCampaign(playedCampaign);
    if (!campaign) return;
    const std::vector<const CampaignEntry*> steps = levelSteps(*campaign);
    // Clamped to the campaign's level steps: with 5 of them, n = 7 marks all 5 and n = -1 marks
    // none.
    const int count = std::clamp(n, 0, static_cast<int>(steps.size()));
    CampaignProgress& progress = frontEnd.session.campaignProgress;
    // Cleared and refilled, so the list becomes exactly the first count level steps in campaign
    // order. Wins beyond them, or won out of order, are dropped.
    progress.levels.clear();
    for (int i = 0; i < count; ++i) progress.add(steps[static_cast<std::size_t>(i)]->level);
    // The save file and the map both follow the rewritten list; the map's node states are rebuilt
    // from it.
    saveProgressList();
    frontEnd.screens.campaignMap.build(*campaign, progress);
}
