// The playing state of one cut-scene script: starts its shots one by one on world
// time, hands dialogues to the world's dialogue runner, shows captions in the
// world's message lines, holds the camera and replays recorded facings on actors.
#pragma once

#include "engine/maths.h"

#include <cstdint>
#include <vector>

class Actor;
class World;
struct CutsceneScript;
struct CutsceneShot;
struct InputRecording;

struct RecordingPlayback {
    const InputRecording* recording = nullptr;
    Actor* actor = nullptr;  // dropped when it leaves the world
    float startTime = 0.0f;  // world time when the shot started
    std::int32_t nextSample = 0;
};

class CutscenePlayer {
public:
    CutscenePlayer(World* world, const CutsceneScript* script) : world(world), script(script) {}

    // Once per think of the playback actor, from the scene's first step on.
    void step();
    void startShot(const CutsceneShot& shot);
    void startDialogue(const CutsceneShot& shot);
    // Marks the scene finished and drops its caption.
    void end();
    // A recording whose actor leaves the world stops at once.
    void onActorRemoved(Actor* removed);

    World* world;
    const CutsceneScript* script;
    std::int32_t nextShot = 0;
    float startTime = 0.0f;  // world time of the scene's first step; 0 before it
    std::uint8_t finished = 0;
    const CutsceneShot* caption = nullptr;
    std::vector<RecordingPlayback> recordings;
    std::uint8_t cameraHold = 0;
    Vec2 cameraHoldPoint;

private:
    void startNextShotOrFinish(float sceneTime);
    void startRecording(const CutsceneShot& shot);
    void playRecordings();
    void showCaption(float sceneTime);
};
