// The player-led soldier's mine detector: it beeps when a mine it has not noticed
// before comes within 160 units, rests 0.342 s after a beep, and marks the mines
// in range with fading markers, the newest one pulsing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths.h"

class Actor;
class SpriteSet;
class World;

struct MineDetector {
    std::uint8_t enabled = 0;
    std::vector<Actor*> current;   // the mines of the last scan
    std::vector<Actor*> previous;  // the mines of the scan before
    Actor* newest = nullptr;       // the mine of the last beep
    float lastBeep = 0.0f;

    void update(World& world, Vec2 position);
    void draw(World& world, SpriteSet& sprites, Vec2 position) const;
    void onActorRemoved(Actor* actor);
    // The marker's opacity of a mine at a distance, with the pulse of the newest one.
    float markerAlpha(const World& world, const Actor* mine, float distance) const;
};
