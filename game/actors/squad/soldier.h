// The squad member: the unit the player walks, shoots and throws grenades with, and
// the computer-led comrades that follow it in chains. Each soldier carries a copy of
// its roster record; a computer-led one follows a leader and takes its team number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/actors/squad/gun.h"
#include "game/actors/squad/mine_detector.h"
#include "game/actors/squad/rank_skills.h"
#include "game/actors/squad/surface_probe.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/controller.h"
#include "game/world/levels/cutscene_actor.h"
#include "game/world/core/health.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/locomotion.h"
#include "game/world/core/mover.h"
#include "game/world/core/squad_roster.h"
#include "game/world/core/target_filter.h"
#include "engine/audio_bus.h"

class World;

enum class FollowState : std::int32_t { Following = 0, WalkingToPoint = 1, Free = 2 };

class Soldier final : public Actor, public Controllable, public CutsceneActor {
public:
    float vehicleRequestTime = -1.0f;  // world time of the last enterVehicle order
    World* world;
    Body body_;
    RegeneratingHealth health_;
    HealthTracker damageLog;
    LayerFilter moveFilter_;
    std::unique_ptr<Locomotion> locomotion;
    std::unique_ptr<VisibleEnemyFilter> targetFilter;
    MotionTracker motion;
    SurfaceProbe surface;
    SoldierRecord record;
    std::int32_t startSlot;  // also the cut-scene cast id
    std::uint8_t posed;
    FollowState followState = FollowState::Free;
    Soldier* leader = nullptr;
    std::uint8_t teamNumber = 0;  // 1 to 6; 0 when all six are taken
    Soldier* avoided = nullptr;   // whose team it must not join again for a while
    Gun gun;
    MineDetector mineDetector;
    std::uint8_t carried = 0;  // picture of the carried item, 0 for none
    float carryTime = 0.0f;
    std::uint8_t shownRank;
    float promotionTime = 0.0f;  // frame-clock time of the last change of the drawn rank
    Actor* raft = nullptr;
    float facing = 0.0f;  // radians: 0 up, pi/2 right
    std::uint8_t facingPointSet = 0;
    std::uint8_t playerControlled = 0;
    std::uint8_t inVehicle_ = 0;
    float deathTime = 0.0f;  // 0 while alive
    float lastDecision;
    float animationPhase;
    float speechStart = -10.0f;
    float speechDuration = 0.0f;
    std::vector<std::string> speech;  // lines of the speech bubble
    float puffInterval;
    float lastPuff = 0.0f;
    VoiceHandle stepVoice;  // the footstep now playing

    Soldier(World& world, Vec2 position, std::int32_t startSlot, SoldierRecord record, std::uint8_t posed);

    // Enters the body as a moving one and the soldier in the world's squad list.
    void registerBody();

    // Actor
    float think() override;
    void draw(SpriteSet& sprites) override;
    void onRemoved() override;
    ActorKind kind() const override { return ActorKind::Soldier; }
    std::uint8_t remainsType() const override { return 1; }
    Controllable* controllable() override { return this; }
    CutsceneActor* cutsceneActor() override { return this; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
    LayerFilter* moveFilter() override { return &moveFilter_; }
    MotionTracker* motionTracker() override { return &motion; }
    void onActorRemoved(Actor* removed) override;

    // Controllable
    void moveTo(Vec2 point) override;
    void aimAt(Vec2 point) override;
    void startFiring() override;
    void stopFiring() override;
    bool isFiring() override;
    void fireOnce() override;
    void throwGrenade() override;
    bool isPlayerControlled() override { return playerControlled != 0; }
    bool onClicked() override;
    std::vector<Controllable*> teamMembers() override;
    void onControlGained() override;
    void onControlLost() override;
    void enterVehicle() override;
    void say(VoiceEvent event) override;
    bool carry(Actor* item) override;
    bool isCarrying(std::uint8_t spriteId) override;
    bool dropCarried(std::uint8_t spriteId, bool place) override;
    void splitTeam() override;

    // CutsceneActor
    void facePoint(Vec2 point) override;
    bool isHidden() override { return inVehicle_ != 0; }
    std::int32_t castId() override { return startSlot; }
    void speak(std::string_view text, float seconds) override;
    void stopSpeaking() override { speechDuration = 0.0f; }

    bool inVehicle() const { return inVehicle_ != 0; }
    const RankSkills& skills() const { return rankSkills(record.rank); }
    float walkSpeed() const;
    void setLeader(Soldier* newLeader, std::uint8_t preferredTeam);
    bool hasPlayerLeader() const;
    // The living soldiers of its team, in squad-list order.
    std::vector<Soldier*> teamSoldiers();
    bool wantsToEnterVehicle(float now) const;
    // What a vehicle does with a soldier it takes in and lets out.
    void boardVehicle();
    void leaveVehicle();
    void leaveRaft();

    // The rank badge shows above the player's team, and above anyone for pi/2 s of
    // real time after a promotion, wobbling.
    bool rankIconVisible() const;
    float rankIconScale() const;
    bool isDrawnNow() const;
    // The bubble fades in over 0.12 s and out over its last 0.22 s; 0 when silent.
    float speechAlpha() const;
    // Whether it walked by itself in this step (not only carried by a raft).
    bool movedByItself() const;

private:
    float now() const;
    // Seconds of the frame clock since the drawn rank last changed.
    float promotionAge() const;
    void die();
    void drawGrave(SpriteSet& sprites) const;
    void engage();
    void followLeader();
    void findLeader();
    void decide();
    void copyLeader();
    bool leaderChainContains(const Soldier* soldier) const;
    void updateFacing();
    // One footstep after another while it walks, none while swimming or after a won level.
    void stepSounds();
    // Joins the raft under it, leaves one it no longer stands on, and pushes it while firing.
    void rideRaft();
    bool bleeds();
    void clearDamageLog();
};

// The soldier of the spawner's start marks.
std::unique_ptr<Actor> createSoldier(World& world, Vec2 position, std::int32_t startSlot, SoldierRecord record,
                                     bool posed);
