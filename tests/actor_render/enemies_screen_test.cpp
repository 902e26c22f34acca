/*
 * Renders a small level of enemies into an offscreen scene and checks that each one shows. The
 * level is built, run for 0.6 s, drawn once without actors and once with them, and the two frames
 * are compared pixel by pixel in boxes around each actor's screen position and in an empty corner.
 */
#include "tests/render/render_scene.h"

#include "engine/camera2d.h"
#include "game/actors/enemies/brain.h"
#include "game/actors/enemies/robot.h"
#include "game/world/core/world.h"
#include "game/world/levels/property_key.h"
#include "tests/actors/enemy_scene.h"
#include "tests/world/sprite_recorder.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path gameDir = BRIMFALL_GAME_DIR;

// A grass field with a flock of five brains flying for a mark and a robot walking
// its chain.
Level flockField() {
    std::vector<LevelObject> objects{linkedMark(10, {700, 300}), linkedMark(11, {500, 500})};
    std::uint32_t id = 1;
    for (const Vec2 at : {Vec2{200, 260}, Vec2{235, 280}, Vec2{190, 310}, Vec2{230, 330}, Vec2{165, 285}})
        objects.push_back(placed(LevelObjectType::Brain, id++, at, {{PropertyKey::PathMark, "10"}}));
    objects.push_back(placed(LevelObjectType::Robot, 20, {300, 500}, {{PropertyKey::PathMark, "11"}}));
    Level level = openLevel(std::move(objects), {1024, 1024});
    // 4 by 4 tiles of 256 cover the 1024 by 1024 level, all of tile 0.
    level.gridWidth = 4;
    level.gridHeight = 4;
    level.tileWidth = 256;
    level.tileHeight = 256;
    level.tiles.assign(16, 0);
    return level;
}

// The brains and the robot, 0.6 s into their flight and walk, stand out of the grass
// where they are, each with its shadow.
TEST(EnemiesScreen, ABrainFlockAndARobot) {
    RenderScene scene(800, 600);
    SpriteBatch atlas;
    loadGameAtlas(atlas, gameDir);
    SpriteSet& sprites = sharedSpriteSet();
    sprites.batch = &atlas;
    sprites.viewSize = scene.viewSize;

    EnemyScene field(flockField());
    World& world = field.world;
    field.run(0.6f);
    const std::vector<Brain*> brains = field.all<Brain>(ActorKind::Brain);
    ASSERT_EQ(brains.size(), 5u);
    Robot* robot = field.first<Robot>(ActorKind::Robot);
    ASSERT_NE(robot, nullptr);
    ASSERT_EQ(robot->state(), RobotState::FollowingMarks);

    Camera2D camera;
    camera.translation = {-100, -50};
    world.viewTransform = camera.viewTransform(scene.viewSize);
    auto draw = [&](bool actors) {
        return scene.frame([&] {
            sprites.drawTileMap(world.viewTransform, world.terrain, 1);
            if (actors) world.drawActors(sprites);
            atlas.flush(scene.viewSize, Transform2D::identity(), 0);
        });
    };
    const std::vector<Rgba> ground = draw(false);
    const std::vector<Rgba> withEnemies = draw(true);
    scene.save(withEnemies, "enemies_brains_and_robot");

    for (Brain* brain : brains) {
        const Vec2 at = world.viewTransform.transformPoint(brain->position());
        // At least 250 of the 1600 pixels in a 40 by 40 box must change.
        EXPECT_GT(scene.differingPixels(ground, withEnemies, {at.x - 20, at.y - 20, 40, 40}), 250)
            << "a brain at " << at.x << "," << at.y;
    }
    const Vec2 at = world.viewTransform.transformPoint(robot->position());
    // The robot's box reaches 60 pixels above its position and 20 below.
    EXPECT_GT(scene.differingPixels(ground, withEnemies, {at.x - 30, at.y - 60, 60, 80}), 800)
        << "the robot at " << at.x << "," << at.y;
    EXPECT_LT(scene.differingPixels(ground, withEnemies, {600, 0, 200, 150}), 10) << "nothing stands up there";
    // The sprite set is shared, so it is detached from the atlas before the atlas is destroyed.
    sprites.batch = nullptr;
    atlas.destroy();
}

}  // namespace
