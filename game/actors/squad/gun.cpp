/*
 * Turns a soldier's firing state into shots: autoFire shoots when the gun is firing or owes a shot
 * and the interval has passed, and fire spawns a bullet, a muzzle flash and a shot sound. Range,
 * interval, damage and spread are read from the owner's skills, in the player or computer column.
 */
#include "game/actors/squad/gun.h"

#include "game/actors/squad/aim.h"
#include "game/actors/squad/bullet.h"
#include "game/actors/squad/muzzle_flash.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/world.h"

namespace {

constexpr float bulletSpeed = 420.0f;
constexpr float muzzleDistance = 25.0f;
constexpr SoundId shotSounds[] = {1070, 1071, 1072};

// The player's column of a skill pair, or the computer's one four columns on.
float controlSkill(const Soldier& soldier, Skill playerSkill) {
    // Example: PlayerRange sits at column c for a player-led soldier and at c + 4 otherwise; the
    // computer's skills must lie exactly four columns after the player's.
    const int column = int(playerSkill) + (soldier.playerControlled ? 0 : 4);
    return soldier.skills()[Skill(column)];
}

}  // namespace

float Gun::range() const { return controlSkill(*owner, Skill::PlayerRange); }
float Gun::interval() const { return controlSkill(*owner, Skill::PlayerInterval); }
float Gun::damage() const { return controlSkill(*owner, Skill::PlayerDamage); }
float Gun::spread() const { return controlSkill(*owner, Skill::PlayerSpread); }

void Gun::autoFire() {
    if ((!firing && !shotOwed) || world->time - lastShot <= interval()) return;
    fire(world->time);
    // Clearing the owed shot after firing makes one press give one shot.
    shotOwed = 0;
}

void Gun::holdFire() {
    firing = 0;
    shotOwed = 0;
}

void Gun::fire(float now) {
    lastShot = now;
    const Vec2 p = owner->body()->position();
    const Vec2 target = jitterPoint(aim, spread());
    const ProjectileParams params{damage(), range(), bulletSpeed, 1};
    auto bullet = std::make_unique<Bullet>(*world, owner, pointTowards(p, target, muzzleDistance),
                                           pointBeyond(p, target, muzzleDistance), params);
    bullet->registerBody();
    world->addActor(std::move(bullet));
    // The flash sits 20 units toward the aim plus 8 on y, kept relative to p so it can follow the
    // owner.
    const Vec2 flashOffset = pointTowards(p, target, 20.0f) - p + Vec2{0.0f, 8.0f};
    world->addActor(std::make_unique<MuzzleFlash>(*world, owner, flashOffset));
    soundsOf(shotSounds).playAt(p, 1.0f);
}
