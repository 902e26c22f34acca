/*
 * Draws a world into a render scene with the game's generated atlas and the process's shared
 * sprite set, and returns the window's pixels. The shared set's batch points at this object's
 * atlas from construction until destruction.
 */
#include "tests/support/render/game_sprites.h"

#include "game/world/core/world.h"
#include "tests/support/world/sprite_recorder.h"

GameSprites::GameSprites(int windowWidth, int windowHeight)
    : scene(windowWidth, windowHeight), sprites(sharedSpriteSet()) {
    loadGameAtlas(atlas, gameDir);
    sprites.batch = &atlas;
    sprites.viewSize = scene.viewSize;
}

GameSprites::~GameSprites() {
    // The batch pointer is cleared before the atlas goes, because the shared sprite set outlives
    // this object.
    sprites.batch = nullptr;
    atlas.destroy();
}

std::vector<Rgba> GameSprites::drawWorld(World& world, bool actors, const std::function<void()>& over) {
    return scene.frame([&] {
        sprites.drawTileMap(world.viewTransform, world.terrain, 1);
        if (actors) world.drawActors(sprites);
        if (over) over();
        atlas.flush(scene.viewSize, Transform2D::identity(), 0);
    });
}
