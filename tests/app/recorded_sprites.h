// The main sprite batch as a recorder: drawing without a graphics device leaves
// the queued sprites in its first layer for the test to read.
#pragma once

#include "app/front_end.h"

#include <vector>

inline std::vector<Sprite>& recordedSprites() {
    if (frontEnd.appContext.sprites.layers.empty()) frontEnd.appContext.sprites.layers.emplace_back();
    return frontEnd.appContext.sprites.layers[0].sprites;
}

inline std::vector<Sprite> spritesWithKey(std::uint16_t sortKey) {
    std::vector<Sprite> result;
    for (const Sprite& sprite : recordedSprites())
        if (sprite.sortKey == sortKey) result.push_back(sprite);
    return result;
}
