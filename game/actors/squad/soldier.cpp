/*
 * Runs one squad member per world step. think probes the ground, lets a computer-led soldier
 * re-decide on a rank-dependent timer, drives the path locomotion and the gun, handles rafts,
 * mines and bleeding, and turns the body; draw renders the animation, speech bubble, carried item
 * and rank badge. Leadership is a chain of raw leader pointers. decide moves a soldier through
 * Free, WalkingToPoint and Following, and findLeader attaches it at a chain's tail. onActorRemoved
 * clears pointers to removed actors. Death is staged: die runs once, the body blinks for
 * blinkSeconds, and then think removes it.
 */
#include "game/actors/squad/soldier.h"

#include <algorithm>
#include <cmath>

#include "content/animation.h"
#include "engine/random.h"
#include "game/actors/squad/aim.h"
#include "game/actors/squad/dead_soldier_marker.h"
#include "game/actors/vehicles/raft.h"
#include "game/actors/explosions/remains.h"
#include "game/actors/squad/sounds_of.h"
#include "game/actors/squad/speech_bubble.h"
#include "game/world/core/geometry.h"
#include "game/world/sound/sound_layer.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/terrain_surface.h"
#include "game/world/core/world.h"

namespace {

constexpr float soldierSize = 20.0f;
constexpr float engageRadius = 184.0f;
// findLeader searches within joinRadius. An avoided team may be joined again only once its soldier
// is beyond avoidRadius, and within copyRadius a follower copies its leader's aim and fire instead
// of catching up.
constexpr float joinRadius = 55.0f;
constexpr float avoidRadius = 110.0f;
constexpr float copyRadius = 120.0f;
// followLeader moves only when farther than closeUpDistance, and then to a point keepDistance
// short of the leader.
constexpr float closeUpDistance = 80.0f;
constexpr float keepDistance = 40.0f;
constexpr float blinkSeconds = 2.6f;
constexpr float formedGraveAge = 1.0f;  // past the last frame of either grave strip
constexpr SpriteId soldierBlood = 87;

constexpr float halfPi = 1.5707964f;

float facingOf(Vec2 d) { return std::atan2(d.x, -d.y); }

// Strictly above 0; a soldier at exactly 0 counts as dead.
bool alive(const Soldier* soldier) { return soldier->health_.value() > 0.0f; }

}  // namespace

// damageLog reads world time through a pointer and is registered on health_, which is why think
// zeroes its totals every step. targetFilter shares the movement filter, and the random
// lastDecision staggers when soldiers decide.
Soldier::Soldier(World& world, Vec2 position, std::int32_t startSlot, SoldierRecord record, std::uint8_t posed)
    : world(&world),
      body_(this, CollisionLayer::Soldier, std::make_unique<SeekMover>(position)),
      health_(1.0f, 0.0f, 0.1f, 1.0f),
      moveFilter_(&world.spatialIndex),
      record(std::move(record)),
      startSlot(startSlot),
      posed(posed),
      shownRank(this->record.rank) {
    body_.addCenteredBox(soldierSize, soldierSize);
    damageLog.source = &world.time;
    health_.trackers.push_back(&damageLog);
    for (CollisionLayer layer : {CollisionLayer::Barrier, CollisionLayer::Barrel, CollisionLayer::Building,
                                 CollisionLayer::Turret, CollisionLayer::Vehicle, CollisionLayer::Saucer,
                                 CollisionLayer::Border})
        moveFilter_.add(layer);
    locomotion = std::make_unique<PathLocomotion>(&body_, &world.spatialIndex, &moveFilter_);
    targetFilter = std::make_unique<VisibleEnemyFilter>(&body_, &moveFilter_);
    motion.body = &body_;
    motion.previous = motion.current = position;
    gun.world = &world;
    gun.owner = this;
    animationPhase = randomUnit();
    puffInterval = 1.5f + 1.3f * randomUnit();
    lastDecision = randomUnit();
    teamNumber = world.soldiers.freeTeamNumber(this, 0);
}

std::unique_ptr<Actor> createSoldier(World& world, Vec2 position, std::int32_t startSlot, SoldierRecord record,
                                     bool posed) {
    auto soldier = std::make_unique<Soldier>(world, position, startSlot, std::move(record), posed);
    // A Soldier built directly, not through this function, is in neither the spatial index nor the
    // squad list.
    soldier->registerBody();
    return soldier;
}

void Soldier::registerBody() {
    world->spatialIndex.addDynamic(&body_);
    world->soldiers.add(this);
}

float Soldier::now() const { return world->time; }

float Soldier::walkSpeed() const {
    const float speed = skills()[playerControlled ? Skill::PlayerWalkSpeed : Skill::ComputerWalkSpeed];
    // Deep water is tested first and wins over shore; for example, a rank 0 player speed of 190
    // becomes 47.5 there and 95 on shore.
    if (surface.inDeepWater) return speed * 0.25f;
    if (surface.onShore) return speed * 0.5f;
    return speed;
}

bool Soldier::movedByItself() const {
    const Vec2 expected = motion.previous + motion.carried;
    const Vec2 position = body_.position();
    return position.x != expected.x || position.y != expected.y;
}

float Soldier::think() {
    if (inVehicle_) return 0.0f;
    // die runs only while deathTime is still 0. Once blinkSeconds (2.6 s) have passed since then,
    // the soldier removes itself and leaves puffs on ground class 1 or a marker on class 0.
    if (health_.value() <= 0.0f) {
        if (deathTime == 0.0f) die();
        else if (now() - deathTime > blinkSeconds) {
            world->removeActor(this);
            const Vec2 position = body_.position();
            const SurfaceClass ground = surfaceAround(world->spatialIndex, position, 20.0f);
            if (ground == 1) world->effects.addPuffs(now(), position, 20.0f);
            else if (ground == 0) world->addActor(std::make_unique<DeadSoldierMarker>(*world, position));
        }
        clearDamageLog();
        return 0.0f;
    }
    // Read again every step, so a promotion changes regeneration at once.
    health_.regenStep = skills()[Skill::RegenerationStep];
    probeSurface(surface, world->spatialIndex, body_.position(), now());
    stepSounds();
    if (surface.inDeepWater) gun.holdFire();
    if (!playerControlled) {
        if (leader && alive(leader)) teamNumber = leader->teamNumber;
        // A lastDecision of 0 forces an immediate decision. Otherwise it re-decides after
        // DecisionInterval, for example 0.4 s at rank 0.
        if (lastDecision == 0.0f || now() > lastDecision + skills()[Skill::DecisionInterval]) {
            lastDecision = now();
            decide();
        }
    }
    motion.current = body_.position();
    body_.mover->setSpeed(walkSpeed());
    locomotion->update(world->stepDuration());
    gun.autoFire();
    // Each soldier has its own puffInterval, so swimmers puff out of step.
    if (surface.inDeepWater && (lastPuff == 0.0f || now() > lastPuff + puffInterval)) {
        world->effects.addPuffs(now(), body_.position(), 15.0f);
        lastPuff = now();
    }
    rideRaft();
    mineDetector.update(*world, body_.position());
    // carryTime grows only while it walks by itself with an item, and drawCarriedItem receives it.
    if (carried && movedByItself()) carryTime += world->stepDuration();
    if (bleeds()) world->addActor(std::make_unique<Remains>(*world, body_.position(), soldierBlood));
    // From here until the next think, movedByItself compares the body against this step's start,
    // and updateFacing and draw rely on that.
    motion.previous = motion.current;
    motion.carried = {};
    updateFacing();
    clearDamageLog();
    return 0.0f;
}

void Soldier::rideRaft() {
    if (!surface.onRaft) {
        leaveRaft();
        return;
    }
    // It leaves the old raft before boarding the new one. The cast is unchecked, so surface.raft
    // must only ever hold a Raft.
    if (surface.raft != raft) {
        leaveRaft();
        raft = surface.raft;
        static_cast<Raft*>(raft)->addPassenger(this);
    }
    if (!gun.firing) return;
    // Recoil pushes the raft away from the aim point.
    const Vec2 away = unitOrZero(body_.position() - gun.aim);
    // The impulse has length 1/interval; an interval of 0.25 pushes with 4 per step of firing.
    static_cast<Raft*>(raft)->impulses.push_back(away / gun.interval());
}

void Soldier::stepSounds() {
    static constexpr SoundId shoreSteps[] = {1141, 1142, 1143};
    static constexpr SoundId drySteps[] = {1144, 1150, 1151, 1152, 1153, 1154, 1155,
                                           1156, 1157, 1145, 1146, 1147, 1148, 1149};
    // The footstep stops when the level is completed, when the soldier stands still or when it is
    // in deep water. A new footstep starts only after the previous voice has ended.
    if (world->state == LevelState::Completed || !movedByItself() || surface.inDeepWater) {
        SoundLayer::stop(stepVoice);
        return;
    }
    if (SoundLayer::isPlaying(stepVoice)) return;
    const SoundSet steps = surface.onShore ? soundsOf(shoreSteps) : soundsOf(drySteps);
    stepVoice = steps.startAt(body_.position(), 1.0f, false);
}

void Soldier::clearDamageLog() {
    damageLog.netChange = 0.0f;
    damageLog.ignoredDamage = 0.0f;
}

// Blood is left only on ground class 0. The soldier leaves the squad list now but stays in the
// world, so it can still blink until think removes it.
void Soldier::die() {
    stopFiring();
    dropCarried(0, true);
    const Vec2 position = body_.position();
    motion.current = position;
    if (surfaceAround(world->spatialIndex, position, 20.0f) == 0)
        world->addActor(std::make_unique<Remains>(*world, position, soldierBlood));
    deathTime = now();
    record.dead = 1;
    world->soldiers.remove(this);
    // Player control lets a unit go only below 0, as a vehicle still drives at 0; a
    // soldier is dead at 0 already, and the player must not keep its body.
    if (world->controller.controlled == this) world->controller.setControlled(nullptr);
}

void Soldier::decide() {
    // Free soldiers fight and look for a leader. WalkingToPoint ends Free when blocked, and when
    // idle it ends Following if a leader is still set. Following drops a missing or dead leader
    // and takes a fresh team number.
    switch (followState) {
    case FollowState::Free:
        engage();
        findLeader();
        break;
    case FollowState::WalkingToPoint:
        if (locomotion->state() == LocomotionState::Blocked) followState = FollowState::Free;
        else if (locomotion->state() == LocomotionState::Idle)
            followState = leader ? FollowState::Following : FollowState::Free;
        break;
    case FollowState::Following:
        if (!leader || !alive(leader)) {
            leader = nullptr;
            teamNumber = world->soldiers.freeTeamNumber(this, 0);
            followState = FollowState::Free;
            break;
        }
        followLeader();
        // This compares squared distances, 14400 for copyRadius, so no square root is needed.
        if (distanceSquared(body_.position(), leader->body_.position()) < copyRadius * copyRadius) {
            copyLeader();
        } else {
            // Aims at an enemy while it catches up, but holds its fire.
            engage();
            stopFiring();
        }
        break;
    }
}

void Soldier::engage() {
    Actor* target = findBestTarget(*world, body_.position(), engageRadius, *targetFilter);
    if (target) {
        aimAt(target->body()->position());
        startFiring();
    } else {
        stopFiring();
    }
}

void Soldier::copyLeader() {
    aimAt(leader->gun.aim);
    if (leader->isFiring()) startFiring();
    else stopFiring();
}

void Soldier::followLeader() {
    const Vec2 target = leader->body_.position();
    if (leader->inVehicle_) {
        locomotion->goTo(target);
        return;
    }
    const Vec2 position = body_.position();
    const float d = distance(position, target);
    // Example: at d = 100 it heads 60% of the way, ending 40 short of the leader; at d = 70 it
    // stays put. A leader in a vehicle is approached directly.
    if (d > closeUpDistance) locomotion->goTo(position + (target - position) * ((d - keepDistance) / d));
}

bool Soldier::leaderChainContains(const Soldier* soldier) const {
    // Walks up through the leaders. Refusing a candidate whose chain reaches this soldier keeps
    // chains free of loops, and this loop relies on that.
    for (const Soldier* s = leader; s; s = s->leader)
        if (s == soldier) return true;
    return false;
}

void Soldier::findLeader() {
    // Starts each search alone with a fresh team number, so a failed search leaves the soldier
    // unattached.
    leader = nullptr;
    teamNumber = world->soldiers.freeTeamNumber(this, 0);
    const Vec2 position = body_.position();
    if (avoided && !withinRadius(position, avoided->body_.position(), avoidRadius)) avoided = nullptr;
    Soldier* candidate = nullptr;
    // The first suitable body in queryRadius order wins. Members of the avoided soldier's team are
    // skipped.
    for (Body* body : world->spatialIndex.queryRadius(position, joinRadius)) {
        Actor* owner = body->owner;
        if (!owner || owner == this || owner->kind() != ActorKind::Soldier) continue;
        auto* other = static_cast<Soldier*>(owner);
        if (avoided && other->teamNumber == avoided->teamNumber) continue;
        if (other->health_.value() < 0.0f || other == this || other->leaderChainContains(this)) continue;
        candidate = other;
        break;
    }
    if (!candidate) return;
    // Joins at the end of the chain, not at its head.
    Soldier* tail = candidate;
    // Repeatedly steps to a soldier whose leader is the current tail. Example: with C following B
    // and B following A, a candidate A ends at C. Where two share a leader, the first in
    // squad-list order wins.
    for (bool found = true; found;) {
        found = false;
        for (Soldier* s : world->soldiers.soldiers()) {
            if (s->leader != tail) continue;
            tail = s;
            found = true;
            break;
        }
    }
    leader = tail;
    teamNumber = tail->teamNumber;
    followState = FollowState::Following;
    avoided = nullptr;
}

bool Soldier::bleeds() {
    if (surface.wet || surface.onRaft) return false;
    const Vec2 position = body_.position();
    if (distance(position, motion.previous) == 0.0f) return false;
    const float h = health_.value();
    if (h > 0.65f || surfaceAround(world->spatialIndex, position, 20.0f) != 0) return false;
    // The chance scales with lost health below 0.65: at h = 0.65 it is 0.003, at h = 0.325 it is
    // 0.0215, and at h = 0 it is 0.04 per step.
    return randomUnit() < (0.65f - h) / 0.65f * 0.037f + 0.003f;
}

void Soldier::updateFacing() {
    // While shooting, it faces the aim. Otherwise walking faces the direction of travel and clears
    // the pin, and a pinned soldier standing still keeps turning toward gun.aim.
    if (!gun.shooting(now())) {
        if (movedByItself()) {
            facing = facingOf(body_.position() - motion.previous);
            facingPointSet = 0;
            return;
        }
        if (!facingPointSet) return;
    }
    const Vec2 d = gun.aim - body_.position();
    if (d.x != 0.0f || d.y != 0.0f) facing = facingOf(d);
}

// Clearing the leader does not change followState; only a non-null leader sets Following.
void Soldier::setLeader(Soldier* newLeader, std::uint8_t preferredTeam) {
    leader = newLeader;
    if (newLeader) {
        teamNumber = newLeader->teamNumber;
        followState = FollowState::Following;
    } else {
        teamNumber = world->soldiers.freeTeamNumber(this, preferredTeam);
    }
}

bool Soldier::hasPlayerLeader() const {
    for (const Soldier* s = leader; s; s = s->leader)
        if (s->playerControlled) return true;
    return false;
}

void Soldier::onRemoved() { world->soldiers.remove(this); }

void Soldier::onActorRemoved(Actor* removed) {
    if (removed == leader) {
        leader = nullptr;
        followState = FollowState::Free;
    }
    if (removed == avoided) avoided = nullptr;
    if (removed == raft) raft = nullptr;
    mineDetector.onActorRemoved(removed);
    // Clearing onRaft as well keeps rideRaft from casting a stale pointer in the next step.
    if (removed == surface.raft) {
        surface.raft = nullptr;
        surface.onRaft = 0;
    }
}

bool Soldier::isDrawnNow() const {
    if (inVehicle_) return false;
    // A dead soldier blinks at 5 Hz.
    return deathTime == 0.0f || int((now() - deathTime) * 10.0f) % 2 == 0;
}

float Soldier::promotionAge() const { return float(world->frameClock->now()) - promotionTime; }

bool Soldier::rankIconVisible() const {
    const bool promoted = promotionTime != 0.0f && promotionAge() < halfPi;
    return promoted || playerControlled || hasPlayerLeader();
}

float Soldier::rankIconScale() const {
    const float t = promotionAge();
    if (promotionTime == 0.0f || t >= halfPi) return 1.0f;
    // Wobbles around 1: at t = 0 the scale is about 1.26, and the shrinking (pi/2 - t) factor
    // brings it back to 1 at pi/2 seconds of frame-clock time.
    return std::cos(20.0f * t) * (halfPi - t) / 6.0f + 1.0f;
}

float Soldier::speechAlpha() const {
    if (speech.empty() || world->won) return 0.0f;
    return speechBubbleAlpha(now() - speechStart, speechDuration);
}

// Only dry ground takes a grave. Which of the two follows from his id, so that
// drawing draws no random numbers.
void Soldier::drawGrave(SpriteSet& sprites) const {
    const Vec2 position = body_.position();
    if (surfaceAround(world->spatialIndex, position, 20.0f) != 0) return;
    sprites.drawDeathAnimation(world->viewTransform, position, std::uint8_t(record.uniqueId & 1u), formedGraveAge);
}

void Soldier::draw(SpriteSet& sprites) {
    // Once the summary is shown, dead soldiers are drawn only as graves.
    if (deathTime != 0.0f && world->summaryShown) {
        drawGrave(sprites);
        return;
    }
    if (!isDrawnNow()) return;
    const Transform2D& view = world->viewTransform;
    const Vec2 position = body_.position();
    const std::uint8_t moving = health_.value() > 0.0f && movedByItself();
    const Animation* animation = characterSpriteTable(surface.onShore, surface.inDeepWater, moving);
    if (surface.wet) {
        // The pulse swings between 0.2 and 0.6, faster while moving.
        const float pulse = std::sin(now() * (moving ? 4.0f : 1.5f) + animationPhase) * 0.2f + 0.4f;
        sprites.drawUnitRing(view, position, surface.inDeepWater, pulse);
    }
    const float bubbleAlpha = speechAlpha();
    if (bubbleAlpha > 0.0f && speechBubblePainter())
        speechBubblePainter()->drawBubble(speech, sprites, view, position, 1.0f, bubbleAlpha);
    const float framesPerSecond = float(animation->directions.front().framesPerSecond);
    const CharacterPose pose{position,       posed, surface.onShore, surface.inDeepWater, moving, facing,
                             (now() + animationPhase) * framesPerSecond};
    sprites.drawCharacter(view, pose);
    mineDetector.draw(*world, sprites, position);
    // The rank change is detected while drawing, so the badge wobble starts on the frame clock at
    // the first frame that shows the new rank.
    if (record.rank != shownRank) {
        promotionTime = float(world->frameClock->now());
        shownRank = record.rank;
    }
    // A carried item takes the place of the rank badge, and cut-scenes show no badge.
    if (carried) {
        sprites.drawCarriedItem(view, position, carried, carryTime);
        return;
    }
    if (world->state == LevelState::Cutscene || world->state == LevelState::CutsceneCompleted) return;
    if (rankIconVisible()) sprites.drawIndexedIcon(view, position, record.rank, rankIconScale());
}
