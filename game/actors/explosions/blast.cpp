/*
 * Builds the explosion presets and runs the blast actor. Each preset calls blast(), which fixes
 * damage and radius and then draws lifetime, debris count and fireball, in that order, from the
 * shared random generator. Constructing a Blast shows the fireball, plays a sound, draws its
 * damage delay and adds its debris actors at once. spawnBlast then enters the body in the index.
 * think() hurts the circle once after the delay and removes body and actor when the lifetime runs
 * out.
 */
#include "game/actors/explosions/blast.h"

#include <span>

#include "engine/random.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/health.h"
#include "game/world/core/terrain_surface.h"
#include "game/world/core/world.h"

namespace {

// A debris preset that does not care where the blast goes off.
template <DebrisPreset preset>
DebrisDesc anywhere(World&, Vec2) {
    // The preset is called once per piece, so every piece draws its own random values.
    return preset();
}

// Chosen per piece: a blast at the water's edge throws spray.
DebrisDesc groundOrWater(World& world, Vec2 position) {
    // Asked once per piece, always at the blast's own position; any surface class other than 0
    // within 10 units gives spray.
    return surfaceAround(world.spatialIndex, position, 10.0f) != 0 ? waterDebris() : groundDebris();
}

// These adapt saucerDebris to the preset signature, which has no room for the golden flag.
DebrisDesc saucerPiece(World&, Vec2) { return saucerDebris(false); }
DebrisDesc goldenSaucerPiece(World&, Vec2) { return saucerDebris(true); }

// A random column of a preset: base + spread x a fresh random float.
struct Span {
    float base;
    float spread;
};

// base + a fresh u32 modulo choices; a single choice draws nothing.
struct Count {
    std::int32_t base;
    std::uint32_t choices = 1;
};

// With 0 or 1 choices this returns 0 and draws nothing, so a fixed count consumes no random value
// and the later draws stay in step.
std::uint32_t roll(std::uint32_t choices) { return choices > 1 ? xorshift128() % choices : 0u; }

// The random columns are drawn from left to right.
BlastDesc blast(float damage, float radius, Span lifetime, Count debris, BlastDebrisPreset preset, SoundSet sounds,
                std::span<const std::uint8_t> looks) {
    BlastDesc desc;
    desc.damage = damage;
    desc.radius = radius;
    // For a unit draw r, briefLife gives 1.4 + 0.5r seconds.
    desc.lifetime = lifetime.base + lifetime.spread * randomUnit();
    // manyPieces {10, 4} gives 10 plus a draw modulo 4, so 10 to 13 pieces.
    desc.debrisCount = debris.base + std::int32_t(roll(debris.choices));
    desc.debrisPreset = preset;
    desc.sounds = sounds;
    // One of the fireballs, by a fresh u32 modulo their number.
    desc.variant = looks[roll(std::uint32_t(looks.size()))];
    return desc;
}

constexpr Span briefLife{1.4f, 0.5f};
constexpr Span longLife{2.0f, 2.0f};
constexpr Count manyPieces{10, 4};
// Fireballs: 0 plain, 1 streaked with debris, 2 rounder, 3 taller with sparks, 4 fur.
constexpr std::uint8_t roundLooks[] = {0, 2};
constexpr std::uint8_t crumblingLooks[] = {0, 1, 3};
constexpr std::uint8_t everyLook[] = {0, 1, 2, 3};
constexpr std::uint8_t furLook[] = {4};

constexpr SoundId standardBangs[] = {1168, 1169};
constexpr SoundId buildingBangs[] = {1205, 1206};
constexpr SoundId robotBang[] = {1099};
constexpr SoundId vehicleBang[] = {1021};
constexpr SoundId saucerBang[] = {1114};
constexpr SoundId furBallPop[] = {1027};

}  // namespace

BlastDesc BlastDesc::standard() {
    return blast(2.0f, 100.0f, briefLife, manyPieces, &groundOrWater, soundsOf(standardBangs), roundLooks);
}

BlastDesc BlastDesc::building() {
    return blast(3.0f, 130.0f, briefLife, manyPieces, &anywhere<buildingDebris>, soundsOf(buildingBangs),
                 crumblingLooks);
}

BlastDesc BlastDesc::robot() {
    return blast(2.2f, 100.0f, longLife, {4, 2}, &anywhere<robotDebris>, soundsOf(robotBang), everyLook);
}

BlastDesc BlastDesc::car() {
    return blast(3.0f, 100.0f, longLife, {4, 2}, &anywhere<carDebris>, soundsOf(vehicleBang), everyLook);
}

BlastDesc BlastDesc::tank() {
    return blast(3.0f, 100.0f, longLife, {5, 2}, &anywhere<tankDebris>, soundsOf(vehicleBang), everyLook);
}

BlastDesc BlastDesc::saucer(bool golden) {
    // Count{20} has one choice, so a golden saucer throws exactly 20 pieces with no draw for the
    // count.
    return blast(golden ? 0.0f : 3.0f, 150.0f, longLife, golden ? Count{20} : manyPieces,
                 golden ? &goldenSaucerPiece : &saucerPiece, soundsOf(saucerBang), roundLooks);
}

BlastDesc BlastDesc::laserTurret() {
    // The lifetime is 1.4 plus a third of a unit draw.
    return blast(2.0f, 90.0f, {1.4f, 1.0f / 3.0f}, {6, 2}, &anywhere<laserTurretDebris>, soundsOf(buildingBangs),
                 crumblingLooks);
}

BlastDesc BlastDesc::furBall() {
    return blast(0.0f, 10.0f, briefLife, manyPieces, &anywhere<furBallDebris>, soundsOf(furBallPop), furLook);
}

// The damage delay is drawn after the preset's own draws and before any debris is built.
Blast::Blast(World& world, Vec2 position, const BlastDesc& desc)
    : world_(&world),
      body_(this, CollisionLayer::None, std::make_unique<StaticMover>(position)),
      desc_(desc),
      birthTime_(world.time),
      damageDelay_(0.2f + 0.125f * randomUnit()) {
    // A square of side twice the radius, e.g. 200 by 200 for the standard blast.
    body_.addCenteredBox(2.0f * desc.radius, 2.0f * desc.radius);
    world.effects.addBlast(birthTime_, position, desc.variant);
    desc.sounds.playAt(position, 1.0f);
    // A null preset skips the loop, so no debris is thrown; each piece gets a fresh description
    // from the preset.
    for (std::int32_t i = 0; desc.debrisPreset && i < desc.debrisCount; ++i)
        world.addActor(std::make_unique<Debris>(world, position, desc.debrisPreset(world, position)));
}

// Not called by the constructor; spawnBlast calls it before handing the blast to the world.
void Blast::registerBody() { world_->spatialIndex.addDynamic(&body_); }

Health* Blast::health() { return &nullHealth(); }

Blast* spawnBlast(World& world, Vec2 position, const BlastDesc& desc) {
    auto blast = std::make_unique<Blast>(world, position, desc);
    blast->registerBody();
    // The cast relies on addActor returning the actor it was handed.
    return static_cast<Blast*>(world.addActor(std::move(blast)));
}

void damageInRadius(World& world, Vec2 centre, float radius, float damage) {
    // Bodies without an owner, and owners whose health() is null, are skipped.
    for (Body* hit : world.spatialIndex.queryRadius(centre, radius))
        if (Actor* owner = hit->owner; owner && owner->health()) owner->health()->damage(damage);
}

float Blast::think() {
    const float age = world_->time - birthTime_;
    // Once in the blast's life, so a body is hurt once by each blast that reaches it.
    if (!damageDone_ && age > damageDelay_) {
        damageInRadius(*world_, body_.position(), desc_.radius, desc_.damage);
        damageDone_ = 1;
    }
    // With a unit draw the delay is at most 0.325 s, below every preset's shortest lifetime of 1.4
    // s, so each blast deals its damage before it is removed.
    if (age > desc_.lifetime) {
        world_->spatialIndex.remove(&body_);
        world_->removeActor(this);
    }
    return 0.0f;
}
