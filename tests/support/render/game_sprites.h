// The game's generated atlas drawn through the process's sprite set into a render
// scene, the way the game's sprite pass draws a world.
#pragma once

#include <functional>
#include <vector>

#include "engine/sprite_batch.h"
#include "game/world/drawing/sprite_set.h"
#include "tests/support/render/render_scene.h"

class World;

class GameSprites {
public:
    GameSprites(int windowWidth, int windowHeight);
    // The sprite set is left without a batch.
    ~GameSprites();
    GameSprites(const GameSprites&) = delete;
    GameSprites& operator=(const GameSprites&) = delete;

    // A frame of the world's terrain under its view transform, then its actors when
    // asked, then whatever `over` queues, all in one flush of the atlas.
    std::vector<Rgba> drawWorld(World& world, bool actors, const std::function<void()>& over = {});

    RenderScene scene;
    SpriteBatch atlas;
    SpriteSet& sprites;
};
