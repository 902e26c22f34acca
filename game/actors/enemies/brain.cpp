/*
 * Drives the brain's state machine one world step at a time. think checks health, lets only Idle
 * and mark-following brains search, and refreshes the neighbour list. It then sends both chasing
 * and mark-following brains through approach. The neighbour list is refreshed every steerInterval_
 * and is read by separation, brainAttacks and chatter. steer_ is cached and recomputed at the same
 * interval, so between updates the brain keeps one heading. An attack is a timed pause with one
 * shot, after which the brain chases again or returns to its marks.
 */
#include "game/actors/enemies/brain.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "game/actors/enemies/brain_shot.h"
#include "game/actors/enemies/enemy_body.h"
#include "game/actors/level_objects/mark.h"
#include "game/actors/squad/aim.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/geometry.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/sound/sound_layer.h"

namespace {

constexpr float brainSearchRadius = 600.0f;
constexpr float neighbourRadius = 40.0f;
constexpr float spacing = 50.0f;
constexpr float chaseStop = 80.0f;
constexpr float attackReach = 130.0f;
constexpr float markReach = 30.0f;
constexpr float aimDelay = 0.85f;
constexpr float attackRest = 1.65f;
constexpr SpriteId brainCorpse = 93;
constexpr std::uint8_t brainSubject = 1;

// Only a soldier can count as swimming.
bool swimming(const Actor& actor) { return actor.kind() == ActorKind::Soldier && soldierInDeepWater(actor); }

}  // namespace

bool brainAttacks(std::size_t neighbours, float draw) {
    constexpr float chance = 0.092f;
    // Alone, the chance is 0.092. With 1 to 3 neighbours crowds is 0, so the attack always starts.
    // With 4 to 7 the chance is 0.092, and with 8 to 11 it is 0.046.
    if (neighbours == 0) return draw < chance;
    const std::size_t crowds = neighbours / 4;
    return crowds == 0 || draw < chance / float(crowds);
}

// Health starts at 0.85. keepsToLand is not set, so the brain is not held to land. Max speed is
// 200 to 220, the search interval 0.2 to 0.3, the steer interval 0.18 to 0.28, and debris 2 to 5
// pieces.
Brain::Brain(World& world, const LevelObject& object)
    : WalkingEnemy(world, object, std::make_unique<SeekMover>(object.position()),
                   {.layer = CollisionLayer::Creature, .health = 0.85f}) {
    addShapesOrBox(body_, object.spriteId, 30.0f);
    tracker_.source = &world.time;
    health_.trackers.push_back(&tracker_);
    maxSpeed_ = 200.0f + 20.0f * randomUnit();
    searchInterval_ = 0.2f + randomUnit() / 10.0f;
    steerInterval_ = 0.18f + randomUnit() / 10.0f;
    debrisCount_ = 2 + std::int32_t(xorshift128() & 3u);
    bobPhase_ = 3.0f * randomUnit();
    bobAmplitude_ = 2.0f + 3.0f * randomUnit();
    bobFrequency_ = 1.5f + 4.0f * randomUnit();
}

void Brain::setMark(Actor* mark) {
    currentMark_ = mark;
    state_ = mark ? BrainState::FollowingMarks : BrainState::Idle;
}

void Brain::resumeMarks() { state_ = currentMark_ ? BrainState::FollowingMarks : BrainState::Idle; }

Vec2 Brain::toTarget() const { return target_ ? positionOf(*target_) - position() : Vec2{}; }

// For example, a point 100 away with d = 80 gives 20 towards it, and one 30 away with d = 50 gives
// 20 away. A point on the brain gives zero.
Vec2 Brain::keepDistance(Vec2 point, float d) const {
    const Vec2 v = point - position();
    return unitOrZero(v) * (length(v) - d);
}

// Neighbours are found within 40, nearer than the spacing of 50, so at the scan each one pushes
// the brain away.
Vec2 Brain::separation() const {
    Vec2 sum;
    for (Actor* neighbour : neighbours_) sum += keepDistance(positionOf(*neighbour), spacing);
    return sum;
}

void Brain::onActorRemoved(Actor* removed) {
    if (removed == target_) {
        target_ = nullptr;
        if (state_ == BrainState::Chasing || state_ == BrainState::Attacking) resumeMarks();
    }
    WalkingEnemy::onActorRemoved(removed);
    // Drops the removed brain so separation and the odds never count it again.
    const auto it = std::find(neighbours_.begin(), neighbours_.end(), removed);
    if (it != neighbours_.end()) neighbours_.erase(it);
}

// A brain dying here is removed in this same think; chatter then returns at once because of the
// Dead state.
float Brain::think() {
    stepStart_ = position();
    if (state_ != BrainState::Dead && health_.value() < 0.0f) die();
    // Only Idle and mark-following brains search, so a chase or attack keeps its target.
    if (state_ == BrainState::Idle || state_ == BrainState::FollowingMarks) search();
    scanNeighbours();
    switch (state_) {
    case BrainState::Chasing:
    case BrainState::FollowingMarks: approach(); break;
    case BrainState::Attacking: attack(); break;
    case BrainState::Dead: world_->removeActor(this); break;
    case BrainState::Idle: break;
    }
    chatter();
    previous_ = stepStart_;
    tracker_.netChange = 0.0f;
    tracker_.ignoredDamage = 0.0f;
    return 0.0f;
}

void Brain::search() {
    if (now() <= lastSearchTime_ + searchInterval_) return;
    // The first search only records the time.
    if (lastSearchTime_ != 0.0f) {
        target_ = visibleTarget(brainSearchRadius);
        if (target_) state_ = BrainState::Chasing;
    }
    lastSearchTime_ = now();
}

void Brain::scanNeighbours() {
    // The first call always scans because lastNeighbourScan_ starts at 0.
    if (lastNeighbourScan_ != 0.0f && now() <= lastNeighbourScan_ + steerInterval_) return;
    neighbours_.clear();
    for (Body* found : world_->spatialIndex.queryRadius(position(), neighbourRadius)) {
        Actor* other = found->owner;
        // Skips the brain's own body, bodies without an owner and anything that is not a brain.
        // Only brains with health above 0 are kept.
        if (found == &body_ || !other || other->kind() != ActorKind::Brain) continue;
        if (other->health()->value() > 0.0f) neighbours_.push_back(other);
    }
    lastNeighbourScan_ = now();
}

void Brain::approach() {
    const bool chasing = state_ == BrainState::Chasing;
    Vec2 goal;
    if (chasing) {
        if (!target_) {
            resumeMarks();
            return;
        }
        goal = positionOf(*target_);
        // A dead or swimming target ends the chase, but this step still flies and may attack.
        if (isDead(*target_) || swimming(*target_)) resumeMarks();
    } else {
        if (!currentMark_) {
            state_ = BrainState::Idle;
            return;
        }
        goal = positionOf(*currentMark_);
    }
    // The offset is kept between updates, so each step moves the brain towards position() plus the
    // same steer_.
    if (!steerValid_ || now() > lastSteerTime_ + steerInterval_) {
        steer_ = keepDistance(goal, chasing ? chaseStop : 0.0f) + separation();
        steerValid_ = 1;
        lastSteerTime_ = now();
    }
    // Speed is the offset's length capped at maxSpeed_; for example, 250 against 210 gives 210.
    // Below 10 the brain does not move this step.
    const float speed = std::min(length(steer_), maxSpeed_);
    if (speed > 10.0f) {
        body_.mover->setSpeed(speed);
        locomotion_->goTo(position() + steer_);
        locomotion_->update(world_->stepDuration());
    }
    const float reach = chasing ? attackReach : markReach;
    // Within 130 of its target, a chasing brain may attack. Within 30 of a mark, the brain moves
    // to the next mark; a null successor leaves it Idle at the next approach.
    if (distanceSquared(position(), goal) >= reach * reach) return;
    if (!chasing) {
        currentMark_ = successorOf(currentMark_);
    } else if (brainAttacks(neighbours_.size(), randomUnit())) {
        attackStart_ = now();
        shotFired_ = 0;
        state_ = BrainState::Attacking;
    }
}

void Brain::attack() {
    const float t0 = attackStart_;
    // An attackStart_ of -1 means no attack has started. For example, with a start at 5, the shot
    // leaves at the first think after 5.85 and the brain holds until 7.5.
    if (t0 != -1.0f && now() <= t0 + aimDelay + attackRest) {
        if (now() > t0 + aimDelay && !shotFired_) {
            fire();
            shotFired_ = 1;
        }
        return;
    }
    if (target_ && !isDead(*target_)) state_ = BrainState::Chasing;
    else resumeMarks();
}

void Brain::fire() {
    if (!target_) return;
    constexpr float muzzleDistance = 30.0f;
    const Vec2 aim = jitterPoint(positionOf(*target_), 25.0f);
    auto shot = std::make_unique<BrainShot>(*world_, this, pointTowards(position(), aim, muzzleDistance),
                                            pointBeyond(position(), aim, muzzleDistance));
    // The body is registered before the world takes the shot, as with alien shots.
    shot->registerBody();
    world_->addActor(std::move(shot));
}

void Brain::die() {
    fall(brainCorpse, &brainDebris, debrisCount_, brainSubject);
    state_ = BrainState::Dead;
}

void Brain::chatter() {
    static constexpr auto voices = soundRange<1181, 23>();
    if (state_ == BrainState::Attacking || state_ == BrainState::Dead || SoundLayer::isPlaying(voice_)) return;
    // The odds grow with the crowd: alone it is 1 in 90 per think, and with 3 neighbours 1 in 360.
    const std::uint32_t odds = 90u * std::uint32_t(neighbours_.size() + 1);
    if (xorshift128() % odds == 0) voice_ = soundsOf(voices).startAt(position(), 1.0f, false);
}

// For example, 0.09 s after a loss, flinch is 0.5 and the scale is 0.3 × 0.94 = 0.282.
float Brain::drawScale() const {
    const float flinch = std::max(1.0f - (now() - tracker_.valueAtLastLoss) / 0.18f, 0.0f);
    return 0.3f * (1.0f - 0.12f * flinch);
}

void Brain::draw(SpriteSet& sprites) {
    if (state_ == BrainState::Dead) return;
    const Vec2 at = position();
    const bool moved = at != previous_;
    // The brain looks at the target only while attacking in place; otherwise it looks along its
    // last step.
    const Vec2 look = state_ == BrainState::Attacking && target_ && !moved ? positionOf(*target_) - at : at - previous_;
    // The bob moves only the body sprite; the shadow stays at the true position.
    const float bob = std::sin(bobFrequency_ * now() + bobPhase_);
    sprites.drawSizedSprite(world_->viewTransform, at, sprites.brainShadow, 1.0f, 1.0f, 12);
    sprites.drawBrain(world_->viewTransform, {at.x, at.y + bob * bobAmplitude_}, std::atan2(look.x, -look.y),
                      drawScale());
}
