// The blood splat a hit or dying unit leaves: a prop picture by the unit's remains
// type that grows in over 0.075 s, lies 20 to 25 s and fades during its last 2 to 4 s.
#pragma once

#include <cstdint>

#include "game/actors/explosions/ground_mark.h"
#include "game/world/drawing/sprite_id.h"

// The splat of a remains type: 1 soldier or sheep, 2 alien, 3 brain or fur ball;
// the k-th picture of its set, 0 for any other type.
SpriteId remainsDecal(std::uint8_t type, std::uint8_t k);

class Remains final : public GroundMark {
public:
    // The creator adds it to the world.
    Remains(World& world, Vec2 position, SpriteId picture);

    void draw(SpriteSet& sprites) override;
    SpriteId picture() const { return spriteId_; }
    // Grows from nothing to full size in the first 0.075 s.
    float scale() const;

private:
    SpriteId spriteId_;
};
