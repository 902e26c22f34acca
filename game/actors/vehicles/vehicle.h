// A drivable actor: soldiers get in by touch (the player's on its vehicle order, its
// followers after it), the player steers it with the movement keys, it runs over
// enemies and sheep at speed, lets its passengers out one by one when it stands,
// and explodes with them inside once its health drops below 0.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio_bus.h"
#include "engine/maths.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/squad/surface_probe.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/controller.h"
#include "game/world/core/health.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/locomotion.h"
#include "game/world/sound/sound_set.h"

class Soldier;
class World;
struct Animation;
struct LevelObject;

// What tunes a vehicle.
struct VehicleParams {
    float boardRadius;        // a soldier touching this circle may get in
    float exitSpotDistance;   // where a leaving soldier is put down
    float exitWalkDistance;   // how far out it then walks
    float exitFanStep;        // sideways spacing of the leaving soldiers' walk points
    float topSpeed;           // units per second forward
    float acceleration;       // the most the speed rises per step
    float reverseFactor;      // top speed in reverse, as a share of topSpeed
    float steerRampSpeed;     // turning grows with speed up to this x 4; 0 turns fully at once
    float maxTurnRate;        // radians per second
    float exitInterval;       // seconds between two passengers leaving
    float exitStillDistance;  // it may be left only when it moved less in the last step
    float trackMinSpeed;      // tyre tracks above this speed
    float trackInterval;      // seconds between two tyre tracks
    float runOverMinSpeed;    // units are run over above this speed
    float runOverRadius;
    float runOverDamage;      // per step to each unit run over
    float health;
    float crashSpeed;  // hitting an obstacle faster shakes the camera

    static VehicleParams car();
    static VehicleParams tank();
};

enum class VehicleState : std::int32_t { Parked = 0, Boarding = 1, Driving = 2, Unloading = 3, Stalled = 5 };

class Vehicle : public Actor, public Controllable {
public:
    World* world;
    Body body_;
    Health health_;
    LayerFilter moveFilter_;
    MotionTracker motion;
    std::unique_ptr<CheckedLocomotion> locomotion;
    VehicleParams params;
    SoundSet startSounds;
    SoundSet idleSounds;
    SoundSet stopSounds;
    VoiceHandle idleVoice;
    VoiceHandle startVoice;
    std::uint8_t engineStarted = 0;
    const Animation* animation;
    BlastDesc blast;
    std::uint8_t isTank;
    VehicleState state = VehicleState::Parked;
    SurfaceProbe surface;
    std::vector<Soldier*> passengers;      // in boarding order
    std::vector<Soldier*> recentlyExited;  // out and still touching: they cannot get in again yet
    float speed = 0.0f;                    // measured over the last driving step
    Vec2 steer;                            // asked direction, a unit vector or zero
    std::int32_t gear = 1;                 // +1 forward, -1 reverse
    std::uint8_t braking = 0;
    std::uint8_t needsPower;  // until a soldier brings the battery
    float lastExit = 0.0f;
    float lastTrack = 0.0f;
    std::int32_t runOverCount = 0;
    Actor* raft = nullptr;
    float heading = 3.14159265f;  // 0 faces up the screen; it starts facing down

    Vehicle(World& world, const LevelObject& object, const VehicleParams& params, const Animation& animation,
            const BlastDesc& blast, std::uint8_t isTank);
    // Enters the body as a moving one.
    void registerBody();

    // Actor
    float think() override;
    void draw(SpriteSet& sprites) override;
    void onRemoved() override;
    ActorKind kind() const override { return ActorKind::Vehicle; }
    Controllable* controllable() override { return this; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
    LayerFilter* moveFilter() override { return &moveFilter_; }
    MotionTracker* motionTracker() override { return &motion; }
    void onActorRemoved(Actor* removed) override;

    // Controllable
    void moveTo(Vec2 point) override;
    void stop() override { steer = {}; }
    void aimAt(Vec2) override {}
    void exitVehicle() override;
    void startFiring() override {}
    void stopFiring() override {}
    bool isFiring() override { return false; }
    void throwGrenade() override {}
    bool onClicked() override;
    std::vector<Controllable*> teamMembers() override { return {this}; }
    bool isPlayerControlled() override;
    void onControlGained() override {}
    void onControlLost() override {}
    bool carry(Actor* item) override;

    Vec2 position() const { return body_.position(); }
    // 0.3 in deep water, 0.7 on the shore, else 1.
    float waterAlpha() const;

private:
    float now() const;
    // Joins the raft under it and leaves one it no longer stands on.
    void rideRaft();
    void board();
    bool touches(const Soldier& soldier) const;
    void getIn(Soldier& soldier);
    void letOneOut();
    // True when the empty vehicle sank in deep water.
    bool unload();
    void drive();
    void steerTowards(float dt);
    // Returns false when the vehicle came to a stop and skips the steering point.
    bool setSpeedLimit(float dt);
    void leaveTracks();
    void runOver();
    void destroy();
    void resetDriving();
};
