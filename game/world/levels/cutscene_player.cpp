#include "game/world/levels/cutscene_player.h"

#include "content/cutscenes.h"
#include "content/dialogues.h"
#include "content/input_recordings.h"
#include "game/world/core/actor.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/body.h"
#include "game/world/core/world.h"
#include "game/world/levels/cutscene_actor.h"

#include <algorithm>

namespace {

constexpr float squadReach = 200.0f;

// The first actor of the world's list that cut-scenes know by this cast id.
Actor* firstWithCastId(const World& world, std::uint32_t castId) {
    for (const std::unique_ptr<Actor>& actor : world.actors) {
        CutsceneActor* cast = actor->cutsceneActor();
        if (cast && cast->castId() == static_cast<std::int32_t>(castId)) return actor.get();
    }
    return nullptr;
}

Vec2 positionOf(Actor& actor) { return actor.body()->position(); }

// The soldier under control first, then in world order those of its team or near
// it; every soldier when the player controls none.
std::vector<Actor*> squadCast(const World& world) {
    std::vector<Actor*> soldiers;
    for (const std::unique_ptr<Actor>& actor : world.actors)
        if (actor->kind() == ActorKind::Soldier) soldiers.push_back(actor.get());
    const Controllable* unit = world.controller.controlled;
    const auto leader = std::find_if(soldiers.begin(), soldiers.end(),
                                     [unit](Actor* soldier) { return unit && soldier->controllable() == unit; });
    if (leader == soldiers.end()) return soldiers;
    Actor* lead = *leader;
    const Vec2 at = positionOf(*lead);
    const std::uint8_t team = soldierTeamNumber(*lead);
    std::vector<Actor*> cast = {lead};
    for (Actor* soldier : soldiers) {
        if (soldier == lead) continue;
        const Vec2 offset = positionOf(*soldier) - at;
        if (soldierTeamNumber(*soldier) == team || dot(offset, offset) < squadReach * squadReach)
            cast.push_back(soldier);
    }
    return cast;
}

// Every entry bound to its cast id's actor; empty when one of them is missing.
SpeakerBindings bindByCastId(const World& world, const std::vector<CastEntry>& cast) {
    SpeakerBindings bindings;
    for (const CastEntry& entry : cast) {
        Actor* actor = firstWithCastId(world, entry.castId);
        if (!actor) return {};
        bindings[static_cast<std::int32_t>(entry.slot)] = actor;
    }
    return bindings;
}

// The slots, in ascending order, bound to the squad's soldiers in turn; empty when
// the squad is too small.
SpeakerBindings bindSquad(const World& world, const std::vector<CastEntry>& cast) {
    const std::vector<Actor*> soldiers = squadCast(world);
    if (soldiers.size() < cast.size()) return {};
    std::vector<std::uint32_t> slots;
    for (const CastEntry& entry : cast) slots.push_back(entry.slot);
    std::sort(slots.begin(), slots.end());
    SpeakerBindings bindings;
    for (std::size_t k = 0; k < slots.size(); ++k) bindings[static_cast<std::int32_t>(slots[k])] = soldiers[k];
    return bindings;
}

}  // namespace

void CutscenePlayer::step() {
    const float now = world->time;
    if (startTime == 0.0f) startTime = now;
    const float sceneTime = now - startTime;
    startNextShotOrFinish(sceneTime);
    playRecordings();
    world->cameraHold = cameraHold;
    if (cameraHold) world->cameraHoldPoint = cameraHoldPoint;
    showCaption(sceneTime);
}

// At most one shot starts per step, so shots of one time start on successive
// steps; only once all have started may the scene finish.
void CutscenePlayer::startNextShotOrFinish(float sceneTime) {
    const std::vector<CutsceneShot>& shots = script->shots;
    if (static_cast<std::size_t>(nextShot) < shots.size()) {
        const CutsceneShot& shot = shots[static_cast<std::size_t>(nextShot)];
        if (shot.start < sceneTime) {
            startShot(shot);
            ++nextShot;
        }
        return;
    }
    if (script->duration < sceneTime || world->state > LevelState::Cutscene) end();
}

void CutscenePlayer::startShot(const CutsceneShot& shot) {
    switch (shot.kind) {
    case CutsceneShotKind::Dialogue: startDialogue(shot); break;
    case CutsceneShotKind::Caption: caption = &shot; break;
    case CutsceneShotKind::CameraHold:
        if (shot.holdCamera) {
            cameraHold = 1;
            cameraHoldPoint = shot.cameraPoint;
        }
        break;
    case CutsceneShotKind::Recording: startRecording(shot); break;
    }
    // The other kinds that occur in the data (4, 5, 7 and 8) do nothing.
}

// The dialogue starts only with every speaker slot of the shot bound.
void CutscenePlayer::startDialogue(const CutsceneShot& shot) {
    const Dialogue* dialogue = findDialogue(shot.dialogue);
    if (!dialogue) return;
    SpeakerBindings bindings = shot.explicitCast ? bindByCastId(*world, shot.cast) : bindSquad(*world, shot.cast);
    if (bindings.size() < shot.cast.size()) return;
    world->dialogue.start(dialogue, std::move(bindings));
}

void CutscenePlayer::startRecording(const CutsceneShot& shot) {
    const InputRecording* recording = findInputRecording(shot.recording);
    if (!recording) return;
    if (Actor* actor = firstWithCastId(*world, shot.recordingCastId))
        recordings.push_back({recording, actor, world->time, 0});
}

// Every sample whose time has come is applied once, in order; only pointer samples
// turn the actor.
void CutscenePlayer::playRecordings() {
    for (RecordingPlayback& playback : recordings) {
        CutsceneActor* cast = playback.actor->cutsceneActor();
        if (!cast) continue;
        const std::vector<RecordingSample>& samples = playback.recording->samples;
        while (static_cast<std::size_t>(playback.nextSample) < samples.size()) {
            const RecordingSample& sample = samples[static_cast<std::size_t>(playback.nextSample)];
            if (playback.startTime + sample.time > world->time) break;
            if (sample.event == 0) cast->facePoint({sample.x, sample.y});
            ++playback.nextSample;
        }
    }
}

// The caption replaces the message lines that the step began with.
void CutscenePlayer::showCaption(float sceneTime) {
    if (!caption) return;
    if (sceneTime > caption->start + caption->captionSeconds) {
        caption = nullptr;
        return;
    }
    if (world->messageLines) world->messageLines->setText(caption->caption);
}

void CutscenePlayer::end() {
    if (finished) return;
    finished = 1;
    caption = nullptr;
}

void CutscenePlayer::onActorRemoved(Actor* removed) {
    std::erase_if(recordings, [removed](const RecordingPlayback& playback) { return playback.actor == removed; });
}
