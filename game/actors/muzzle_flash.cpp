/*
 * Keeps a short-lived actor at a fixed offset from its owner's body and removes it from the world
 * once more than 0.06 s have passed since its birth; it draws nothing.
 */
#include "game/actors/muzzle_flash.h"

#include "game/world/body.h"
#include "game/world/health.h"
#include "game/world/world.h"

MuzzleFlash::MuzzleFlash(World& world, Actor* owner, Vec2 offset)
    : world_(&world), owner_(owner), offset_(offset), birthTime_(world.time) {
    follow();
}

void MuzzleFlash::follow() {
    if (owner_ && owner_->body()) position_ = owner_->body()->position() + offset_;
}

float MuzzleFlash::think() {
    follow();
    if (world_->time > birthTime_ + 0.06f) {
        world_->removeActor(this);
        return -1.0f;
    }
    return 0.0f;
}

Health* MuzzleFlash::health() { return &nullHealth(); }

void MuzzleFlash::onActorRemoved(Actor* removed) {
    // Clearing the owner stops follow from reading a removed actor, so the position stays where it
    // was last set.
    if (removed == owner_) owner_ = nullptr;
}

void MuzzleFlash::draw(SpriteSet&) {}
