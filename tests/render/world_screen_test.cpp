#include "tests/support/render/render_scene.h"

#include "content/atlas.h"
#include "content/font_descriptor.h"
#include "content/level_registry.h"
#include "engine/array_texture.h"
#include "engine/bitmap_font.h"
#include "engine/camera2d.h"
#include "engine/shaders/shaders.h"
#include "game/world/drawing/camera_rig.h"
#include "game/world/levels/level.h"
#include "game/world/core/world.h"
#include "tests/support/world/sprite_recorder.h"

#include <gtest/gtest.h>

namespace {

// The built-in test level through the sprite set, with the camera settled on its
// start mark: its tiles cover the view, and the objects in view stand on them.
TEST(WorldScreen, TestLevelThroughTheSpriteSet) {
    RenderScene scene(800, 600);
    SpriteBatch atlas;
    loadGameAtlas(atlas, gameDir);
    SpriteSet& sprites = sharedSpriteSet();
    sprites.batch = &atlas;
    sprites.viewSize = scene.viewSize;
    BitmapFont comic = BitmapFont::load(fontComic, gameDir / "font_comic.lz4");
    comic.batch.init(sdfShader(), {2000});
    sprites.hudFont = &comic;

    const Level& level = *testLevel();
    World world;
    world.terrain.setMap(level.gridWidth, level.gridHeight, level.tileWidth, level.tileHeight, level.tiles);
    world.spatialIndex.worldSize = {level.worldWidth, level.worldHeight};
    Vec2 start = world.spatialIndex.worldSize / 2.0f;
    for (const LevelObject& object : level.objects)
        if (object.type == LevelObjectType::PlayerStartMark) {
            start = object.position();
            break;
        }
    CameraRig rig;
    rig.index = &world.spatialIndex;
    createCameraModes(rig, scene.viewSize);
    rig.setTargetAll(start);
    rig.settle(0.0f, scene.viewSize);
    Camera2D camera;
    rig.applyTo(camera);
    world.viewTransform = camera.viewTransform(scene.viewSize);

    auto draw = [&](bool objects) {
        return scene.frame([&] {
            sprites.drawTileMap(world.viewTransform, world.terrain, 1);
            if (objects) {
                for (const LevelObject& object : level.objects)
                    sprites.drawProp(world.viewTransform, object.position(), object.spriteId, 16, 1.0f, 1.0f);
                sprites.drawCharacter(world.viewTransform, {start, 0, 0, 0, 0, 3.0f, 0.0f});
                sprites.drawHudCounter(9);
            }
            atlas.flush(scene.viewSize, Transform2D::identity(), 0);
            comic.batch.flush(scene.viewSize, Transform2D::identity(), 0);
        });
    };
    const std::vector<Rgba> tiles = draw(false);
    const std::vector<Rgba> full = draw(true);
    scene.save(full, "world_test_level");

    // Opaque tiles fill the whole view.
    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 800; x += 7) {
            const Rgba p = scene.at(tiles, x, y);
            ASSERT_GT(p.r + p.g + p.b, 0) << x << "," << y;
        }
    // The view is centred on the start mark; the car stands 314 left and 38 below it.
    const Vec2 origin = rig.current()->outputPosition();
    EXPECT_NEAR(origin.x, start.x - 400.0f, 1.0f);
    EXPECT_NEAR(origin.y, start.y - 300.0f, 1.0f);
    const Vec2 soldier = start - origin;
    EXPECT_GT(scene.differingPixels(tiles, full, {soldier.x - 12, soldier.y - 12, 24, 24}), 100);
    const Vec2 car = Vec2{800, 1152} - origin;
    EXPECT_GT(scene.differingPixels(tiles, full, {car.x - 20, car.y - 20, 40, 40}), 400);
    EXPECT_GT(scene.differingPixels(tiles, full, {20, 20, 30, 18}), 100);  // the HUD counter's panel
    sprites.batch = nullptr;
    sprites.hudFont = nullptr;
    comic.destroy();
    atlas.destroy();
}

// The game draws the terrain's key with the opaque shader and without blending,
// which keeps the picture only while every tile picture is opaque to its edges:
// all 62 tiles, scaled down and off the pixel grid over red, look the same drawn
// either way. The renderer fills the opaque quads as rectangles, which may round
// a texel coordinate apart from the two triangles of the blended quad: a pixel
// here and there may differ by one step of a channel, never more.
TEST(WorldScreen, TilesDrawTheSameWithoutBlending) {
    RenderScene scene(800, 600);
    SpriteBatch atlas;
    loadGameAtlas(atlas, gameDir);
    SpriteSet& sprites = sharedSpriteSet();
    sprites.batch = &atlas;
    std::vector<std::uint16_t> ids(64);
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = std::uint16_t(i % 62);
    TerrainGrid grid;
    grid.init(&tileTypeTable());
    grid.setMap(8, 8, 256, 256, ids);
    const auto draw = [&](std::int32_t opaqueKey) {
        atlas.opaqueSortKey = opaqueKey;
        return scene.frame([&] {
            atlas.add(Sprite{Transform2D::fromScale(50.0f, 37.5f), sprites.plainSprite, 0xff0000ff, 0, Anchor::Left | Anchor::Top});
            sprites.drawTileMap(Transform2D::fromTranslationScale(3.3f, 1.7f, 0.29f, 0.29f), grid, terrainSortKey);
            atlas.flush(scene.viewSize, Transform2D::identity(), 0);
        });
    };
    const std::vector<Rgba> blended = draw(-1);
    const std::vector<Rgba> opaque = draw(terrainSortKey);
    EXPECT_NE(scene.at(opaque, 300, 300), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(scene.differingPixels(blended, opaque, {0, 0, 800, 600}, 1), 0);
    EXPECT_LT(scene.differingPixels(blended, opaque, {0, 0, 800, 600}), 800 * 600 / 10000);
    sprites.batch = nullptr;
    atlas.destroy();
}

}  // namespace
