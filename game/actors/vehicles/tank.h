// The tank: a vehicle with a turret that turns towards the player's aim and, while
// the fire button is held, launches a shell every 2 s; and the shell, which speeds
// up to 520 units a second and explodes on the first obstacle, enemy, sheep, mine
// or vehicle it comes within 10 of.
#pragma once

#include <cstdint>

#include "game/actors/vehicles/vehicle.h"

class Tank final : public Vehicle {
public:
    Vec2 turretAim;
    float turretAngle = 3.14159265f;
    std::uint8_t firing = 0;
    std::uint8_t shellOwed = 0;  // a press of the fire button it has not launched for yet
    float lastShot = -1.0f;

    Tank(World& world, const LevelObject& object);

    float think() override;
    void draw(SpriteSet& sprites) override;
    void aimAt(Vec2 point) override { turretAim = point; }
    void startFiring() override { firing = 1; }
    void stopFiring() override { firing = 0; }
    bool isFiring() override { return firing != 0; }
    void fireOnce() override { shellOwed = 1; }
    // The player's fire goes with the control: once the crew is out, or the player
    // has taken another unit, the tank holds its fire.
    void onControlLost() override;

    // One shell towards the turret's aim; none while the aim is the tank's own position.
    void fire();
};

class TankShell final : public Actor {
public:
    VoiceHandle flightVoice;
    World* world;
    Body body_;
    LayerFilter hitFilter;
    Vec2 direction;  // target - start, not normalised
    float angle;
    float launchTime;

    TankShell(World& world, Vec2 start, Vec2 target);
    // Its launch sounds, its flight loop and its body in the index; the caller then adds it.
    void launch();

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Projectile; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }
    LayerFilter* moveFilter() override { return &hitFilter; }
};
