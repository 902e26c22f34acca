// The game world of one level: owns every actor and the collision index, and runs
// the simulation in fixed steps of 1/60 s. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/controller.h"
#include "game/world/drawing/effect_list.h"
#include "game/world/levels/dialogue_runner.h"
#include "game/world/core/soldier_list.h"
#include "game/world/core/spatial_index.h"
#include "game/world/core/terrain_grid.h"
#include "game/world/levels/trigger_state_cache.h"
#include "game/world/core/world_services.h"

class SpriteSet;
class TriggerInterface;

enum class LevelState : std::uint8_t { Playing, Cutscene, Completed, CutsceneCompleted, Failed, Cancelled };

// "?" for a value outside the enumeration.
const char* levelStateName(LevelState state);

// One entry of a step's event log.
struct WorldEvent {
    enum Type : std::uint8_t { LevelSpawned = 0, PickupTaken = 1, EnemyDestroyed = 2 };
    std::uint8_t type = LevelSpawned;
    std::uint32_t pickupCode = 0;         // 1 for the grenade pickup
    std::uint8_t destroyedSubject = 0;    // 0 alien, 1 brain, 2 robot, 3 saucer, 4 fur ball
    std::uint8_t firstTime = 0;
    std::uint32_t value = 0;
};

// A camera shake asked for by the simulation; the front end takes it once a frame.
struct ShakeRequest {
    std::uint8_t pending = 0;
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
};

class World {
public:
    std::uint8_t vehicleHintShown = 0;
    std::int32_t soldiersAtStart = 0;
    SpatialIndex spatialIndex;
    TerrainGrid terrain;  // attached to the tile-type table at construction
    float time = 0.0f;  // world seconds; only grows, also across levels
    float ticksPerSecond = 60.0f;
    float timeScale = 1.0f;
    std::vector<std::unique_ptr<Actor>> actors;  // in order of addActor
    std::vector<Actor*> pendingRemovals;
    DialogueRunner dialogue{this};  // stepped after the win and lose test
    std::string messageText;  // lines separated by '|'
    float messageExpiry = 0.0f;
    SoldierList soldiers;
    Controller controller;
    std::uint8_t freeGrenades = 0;
    std::int32_t money = 0;
    std::int32_t grenades = 0;
    std::uint8_t mineDetector = 0;
    TriggerStateCache triggerStates;  // emptied at the end of every step
    TriggerInterface* winTrigger = nullptr;
    TriggerInterface* loseTrigger = nullptr;
    Transform2D viewTransform;  // world to screen, set by the front end before drawing
    ShakeRequest shakeRequest;
    std::uint8_t cameraHold = 0;
    Vec2 cameraHoldPoint;
    Vec2 cameraPosition;
    EffectList effects;  // expired after every step
    std::vector<WorldEvent> events;  // emptied at the end of every step
    std::array<std::uint32_t, 5> firstTimeCounts{};
    std::int32_t levelIndex = 0;
    LevelState state = LevelState::Playing;
    float stateTime = 0.0f;  // frame-clock time of the last change of state
    // Set when the level is won, cleared by reset. It doubles as the front end's
    // speech-hidden flag: every frame the front end sets the play world's flag while
    // the pause menu or the mission summary shows and clears it otherwise, and
    // soldiers show no speech bubble while it is set.
    std::uint8_t won = 0;
    // Set by the front end, every frame, while the mission summary shows. The level
    // has ended and its world will not run again, so a soldier still blinking after
    // his death is drawn as the grave he would have lain in a moment later.
    std::uint8_t summaryShown = 0;
    double step = 1.0 / 60.0;
    double simulatedTime = 0.0;
    double accumulator = 0.0;
    double speedFactor = static_cast<double>(1.35f);
    std::int32_t maxStepsPerFrame = 8;
    std::uint8_t started = 0;
    double lastClock = 0.0;

    // The front end's services. The clock defaults to the engine's frame clock; the
    // message lines and the game's sound bus are optional, for headless worlds.
    const FrameClock* frameClock = &engineFrameClock();
    TextLines* messageLines = nullptr;
    VoiceBus* gameVoices = nullptr;

    World() { terrain.init(&tileTypeTable()); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Deletes the actors from the last to the first, without notifications.
    ~World();

    // Takes ownership; the caller registers the actor's body with the index first.
    Actor* addActor(std::unique_ptr<Actor> actor);
    // Queues a removal for the current step. Queuing twice, or an actor that is not
    // in the list, is harmless.
    void removeActor(Actor* actor);
    // Turns the frame clock's elapsed time, times the speed factor, into fixed
    // steps; at most maxStepsPerFrame steps' worth a frame, the rest is dropped.
    void advance();
    // One fixed step.
    void tick();
    // The world time one step advances: 1 / (ticksPerSecond * timeScale).
    float stepDuration() const;
    void setState(LevelState newState);
    void showMessage(std::string_view text, float seconds);
    // Counts a destroyed enemy of subject 0-4; true for the first one.
    bool firstTime(std::uint8_t subject);
    void drawActors(SpriteSet& sprites);
    // The first trigger actors of the types TriggerWin and TriggerLose, in list order.
    void findWinLoseTriggers();
    // Empties the world for a new level. The time, time scale, money, grenades,
    // mine detector, free grenades, level index and shake request stay.
    void reset();

private:
    void updateMessageLines();
    void thinkPass();
    void think2Pass();
    // While playing, the win trigger and then the lose trigger end the level.
    void testWinLose();
    void processRemovals();
    void removeNow(std::size_t index);
    void deleteActorsQuietly();
};
