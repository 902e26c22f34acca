/*
 * Maps a remains type and picture index to a splat sprite, and gives each splat its own random
 * lifetime and fade time, stored in the fields it inherits from the ground mark.
 */
#include "game/actors/explosions/remains.h"

#include <algorithm>

#include "engine/random.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/world.h"

// Each set steps by two ids, so k picks every other sprite from the set's first: type 2 with k = 1
// gives 85.
SpriteId remainsDecal(std::uint8_t type, std::uint8_t k) {
    switch (type) {
    case 1: return SpriteId(87 + 2 * k);
    case 2: return SpriteId(83 + 2 * k);
    case 3: return SpriteId(91 + 2 * k);
    default: return 0;
    }
}

Remains::Remains(World& world, Vec2 position, SpriteId picture) : GroundMark(world, position), spriteId_(picture) {
    lifetime_ = 20.0f + 5.0f * randomUnit();
    fadeTime_ = 2.0f + 2.0f * randomUnit();
}

// Age is clamped at 0.075 before dividing, so the scale rises linearly and then stays at 1: at age
// 0.03 it is 0.4.
float Remains::scale() const { return std::min(0.075f, age()) / 0.075f; }

void Remains::draw(SpriteSet& sprites) {
    sprites.drawProp(world_->viewTransform, body_.position(), spriteId_, 8, scale(), alpha());
}
