// The mark a shot leaves where it hits the ground. Variant 0 lives no time at all,
// variant 2 a moment, the others 6 to 10 s; variant 3 picks one of several frames.
#pragma once

#include <cstdint>

#include "game/actors/explosions/ground_mark.h"

class ImpactMark final : public GroundMark {
public:
    // The creator adds it to the world.
    ImpactMark(World& world, std::uint8_t variant, Vec2 position);

    void draw(SpriteSet& sprites) override;
    std::uint8_t variant() const { return variant_; }
    std::int32_t frame() const { return frame_; }

private:
    std::uint8_t variant_;
    std::int32_t frame_ = 0;
};

// Leaves an impact mark at the point unless water, shore or a raft lies within 10.
void markImpact(World& world, std::uint8_t variant, Vec2 point);
