/*
 * Shows a gun's flash for just over 0.06 s at a fixed offset from the shooter's body, following it
 * on every think so it moves with the shooter. A random variant fixed at birth picks the frame.
 * Once the owner is removed, the flash stays where it last was.
 */
#include "game/actors/squad/muzzle_flash.h"

#include "engine/random.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/world.h"

MuzzleFlash::MuzzleFlash(World& world, Actor* owner, Vec2 offset)
    : world_(&world), owner_(owner), offset_(offset), birthTime_(world.time), variant_(xorshift128()) {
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
    if (removed == owner_) owner_ = nullptr;
}

void MuzzleFlash::draw(SpriteSet& sprites) {
    if (sprites.muzzleFlashFrames.empty()) return;
    // The modulo maps the stored random variant onto however many frames the sprite set holds.
    const std::uint32_t index = variant_ % std::uint32_t(sprites.muzzleFlashFrames.size());
    sprites.drawSprite(world_->viewTransform, position_, sprites.muzzleFlashFrames[index], 16, 1.2f, 1.0f);
}
