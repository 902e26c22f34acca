/*
 * Runs laser turrets that join partner turrets with beams. link builds a beam of 16 sparks to each
 * partner found by id; think updates the active beams, which burn soldiers, vehicles and sheep on
 * the line, and keeps the hum going. At 0 health the turret is destroyed once: it blasts, becomes
 * a barrier and starts smoking. A beam is updated and drawn only while its beamActive_ flag is
 * set.
 */
#include "game/actors/enemies/laser_turret.h"

#include <cmath>

#include "engine/random.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/smoke_emitter.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/sound/sound_layer.h"

namespace {

constexpr std::size_t sparkCount = 16;
constexpr float burn = 2.0f;
constexpr std::uint64_t burnedKinds =
    kindBit(ActorKind::Soldier) | kindBit(ActorKind::Vehicle) | kindBit(ActorKind::Sheep);

// An actor without health counts as dead and is not burned.
bool alive(Actor& actor) {
    const Health* health = actor.health();
    return health && health->value() > 0.0f;
}

}  // namespace

LaserSegment::LaserSegment(Vec2 from, Vec2 to)
    : start(from), direction(to - from), length(::length(to - from)), phase(randomUnit()), point(from) {
    // Only a non-zero length is divided out; a zero-length beam keeps a zero direction and its
    // sparks stay at start.
    if (length != 0.0f) direction = direction / length;
}

void LaserSegment::update(float t) {
    // (sin + 1) * length * 0.5 runs from 0 to length, so each spark slides back and forth along
    // the beam, e.g. sin = 0 puts it at the middle. The random phase keeps the sparks apart.
    point = start + direction * ((std::sin(phase * 100.0f + t) + 1.0f) * length * 0.5f);
}

LaserBeam::LaserBeam(Vec2 from, Vec2 to, std::size_t count) : from(from), to(to) {
    segments.reserve(count);
    for (std::size_t k = 0; k < count; ++k) segments.emplace_back(from, to);
}

void LaserBeam::update(World& world) {
    const float now = world.time;
    // For 0.2 s after a hit, t is a random value up to 140, so the sparks jump about instead of
    // sliding; a lastHitTime of 0 is taken as no hit yet.
    const float t = lastHitTime != 0.0f && now < lastHitTime + 0.2f ? 140.0f * randomUnit() : now;
    for (LaserSegment& segment : segments) segment.update(t);
    bool hurt = false;
    // Every think, each living soldier, vehicle or sheep whose body crosses the line between the
    // two turrets loses 2. Turrets are not in the mask and are never burned.
    for (Body* crossed : world.spatialIndex.querySegment(from, to)) {
        Actor* victim = crossed->owner;
        if (!victim || !kindInMask(victim->kind(), burnedKinds) || !alive(*victim)) continue;
        victim->health()->damage(burn);
        hurt = true;
    }
    if (hurt) lastHitTime = now;
}

void LaserBeam::draw(SpriteSet& sprites, const Transform2D& view) const {
    for (const LaserSegment& segment : segments) {
        sprites.drawSizedSprite(view, segment.point, sprites.shotShadow, 1.0f, 1.0f, 12);
        sprites.drawSprite(view, segment.point, sprites.shotSprite, 21, 1.0f, 1.0f);
    }
}

LaserTurret::LaserTurret(World& world, const LevelObject& object)
    : world_(&world),
      body_(this, CollisionLayer::Turret, std::make_unique<StaticMover>(object.position())),
      health_(object.floatProperty(PropertyKey::StartingHealth, 0.0f), 0.7f) {
    body_.addRect(-26.0f, 0.0f, 50.0f, 50.0f);
    for (std::size_t i = 0; i < beamCount; ++i)
        linkIds_[i] = object.intProperty(PropertyKey::FirstPartnerTurret + std::uint32_t(i));
}

// The same static body stays in the index after destruction, then on the barrier layer.
void LaserTurret::registerBody() { world_->spatialIndex.addStatic(&body_); }

void LaserTurret::clearBeams() { beamActive_.fill(0); }

void LaserTurret::link(const ActorIdMap& ids) {
    // Every slot is reset first, so linking again rebuilds the beams. An id of 0 means no partner,
    // and only an actor of kind LaserTurret is taken. Both beam ends are fixed here.
    for (std::size_t i = 0; i < beamCount; ++i) {
        partners_[i] = nullptr;
        beamActive_[i] = 0;
        Actor* partner = linkIds_[i] != 0 ? ids.find(linkIds_[i]) : nullptr;
        if (!partner || partner->kind() != ActorKind::LaserTurret) continue;
        partners_[i] = partner;
        beamActive_[i] = 1;
        beams_[i] = LaserBeam(body_.position(), partner->body()->position(), sparkCount);
    }
}

void LaserTurret::onActorRemoved(Actor* removed) {
    for (std::size_t i = 0; i < beamCount; ++i) {
        if (partners_[i] != removed) continue;
        partners_[i] = nullptr;
        beamActive_[i] = 0;
    }
}

float LaserTurret::think() {
    // destroyed_ makes the blast happen only once; later thinks only move the voice that destroy
    // stopped.
    if (health_.value() <= 0.0f) {
        if (!destroyed_) destroy();
    } else {
        bool anyActive = false;
        for (std::size_t i = 0; i < beamCount; ++i) {
            if (!beamActive_[i]) continue;
            // A partner at exactly 0 keeps its beam burning until it is below 0 or gone.
            if (!partners_[i] || partners_[i]->health()->value() < 0.0f) {
                beamActive_[i] = 0;
                continue;
            }
            beams_[i].update(*world_);
            anyActive = true;
        }
        static constexpr SoundId humming[] = {1068};
        // The hum plays while any beam is active and stops when none is.
        if (!anyActive) SoundLayer::stop(voice_);
        else if (!SoundLayer::isPlaying(voice_)) voice_ = soundsOf(humming).startAt(body_.position(), 1.0f, true);
    }
    SoundLayer::moveVoice(voice_, body_.position(), 1.0f);
    return 0.0f;
}

void LaserTurret::destroy() {
    destroyed_ = 1;
    SoundLayer::stop(voice_);
    const Vec2 position = body_.position();
    spawnBlast(*world_, position, BlastDesc::laserTurret());
    // The wreck keeps its place in the index and blocks movement and shots as a barrier.
    body_.layer = CollisionLayer::Barrier;
    world_->addActor(std::make_unique<SmokeEmitter>(*world_, position, 2.0f, 3.0f));
    // Clearing beamActive_ stops every beam from being updated and drawn; partners_ keep their
    // values.
    clearBeams();
}

void LaserTurret::draw(SpriteSet& sprites) {
    const Transform2D& view = world_->viewTransform;
    // Sprite 0 while alive, 1 for the wreck.
    sprites.drawSprite(view, body_.position(), sprites.laserTurretSprites[health_.value() > 0.0f ? 0 : 1], 16, 1.0f,
                       1.0f);
    for (std::size_t i = 0; i < beamCount; ++i)
        if (beamActive_[i]) beams_[i].draw(sprites, view);
}
