/*
 * Renders a small meadow level with a car, its driver, five sheep and rain into an 800 x 600
 * picture, then checks that each actor changes the pixels around it. The level is started with
 * startLevel, and the controlled unit boards the car and steers it for 40 ticks. A CameraRig
 * centred on the car then sets the world's view transform and camera position. The world is drawn
 * twice, once with actors left out and once with them, and the two pictures are compared in small
 * boxes around each actor's screen position.
 */
#include "tests/support/render/game_sprites.h"

#include "engine/camera2d.h"
#include "game/actors/level_objects/sheep.h"
#include "game/actors/vehicles/car.h"
#include "game/world/core/player_control.h"
#include "game/world/drawing/camera_rig.h"
#include "game/world/levels/level.h"
#include "game/world/levels/level_start.h"
#include "game/world/core/world.h"
#include "tests/support/world/sprite_recorder.h"
#include "tests/support/world/stand_ins.h"

#include <gtest/gtest.h>

namespace {

// A grass meadow with a car, its driver beside it, a flock of sheep and rain.
Level meadow() {
    Level level;
    level.fileName = "meadow.xml";
    // 6 x 6 tiles of 256 give the 1536 x 1536 world set below, and the 36 tiles are all type 0.
    level.gridWidth = level.gridHeight = 6;
    level.tileWidth = level.tileHeight = 256;
    level.worldWidth = level.worldHeight = 1536.0f;
    level.tiles = std::vector<std::uint16_t>(36, 0);
    level.objects = {
        {LevelObjectType::PlayerStartMark, 1, 700, 700, 3, 0, {}},
        {LevelObjectType::Car, 2, 760, 740, 2, 132, {}},
        {LevelObjectType::WeatherEffectRain, 3, 0, 0, 3, 0, {}},
    };
    // Five sheep scattered around the start mark at 700, 700 and the car at 760, 740; their ids 10
    // to 14 keep clear of ids 1 to 3 above.
    const Vec2 flock[] = {{620, 620}, {900, 650}, {680, 860}, {880, 880}, {980, 760}};
    for (std::uint32_t k = 0; k < 5; ++k)
        level.objects.push_back({LevelObjectType::Sheep, 10 + k, flock[k].x, flock[k].y, 3, 0, {}});
    return level;
}

TEST(VehiclesScreen, ACarAmongSheepInTheRain) {
    GameSprites screen(800, 600);
    RenderScene& scene = screen.scene;

    NumberedRoster roster{"recruit", 2};
    World world;
    startLevel(world, meadow(), roster);
    PlayerControl control;
    // Handing the controller over gives world.controller.controlled a unit to order, which the
    // boarding below relies on.
    control.handOver(world, world.controller);
    Car* car = nullptr;
    std::vector<Sheep*> flock;
    // Picks out the car and the sheep by kind; the static_casts rely on the only Vehicle in this
    // level being the Car.
    for (const auto& actor : world.actors) {
        if (actor->kind() == ActorKind::Vehicle) car = static_cast<Car*>(actor.get());
        if (actor->kind() == ActorKind::Sheep) flock.push_back(static_cast<Sheep*>(actor.get()));
    }
    ASSERT_TRUE(car);
    // The driver gets in and turns the car a little to the right.
    world.controller.controlled->enterVehicle();
    world.controller.controlled->moveTo(car->position());
    for (int step = 0; step < 40; ++step) {
        world.tick();
        // Once the car itself is the controlled unit, each tick re-aims it at a point 300 along
        // and 200 down from its current position, so it keeps driving instead of arriving and
        // stopping.
        if (world.controller.controlled == car) world.controller.moveTo(car->position() + Vec2{300, 200});
    }
    // The test stops here if boarding did not finish within the 40 ticks.
    ASSERT_EQ(world.controller.controlled, car);

    CameraRig rig;
    rig.index = &world.spatialIndex;
    // The rig needs the spatial index and its camera modes before setTargetAll points every mode
    // at the car and settle places the view there.
    createCameraModes(rig, scene.viewSize);
    rig.setTargetAll(car->position());
    rig.settle(0.0f, scene.viewSize);
    Camera2D camera;
    rig.applyTo(camera);
    // The world gets the same transform the camera holds, so drawWorld and the shows check map
    // world points the same way.
    world.viewTransform = camera.viewTransform(scene.viewSize);
    world.cameraPosition = rig.current()->position;

    auto draw = [&](bool actors) { return screen.drawWorld(world, actors); };
    // meadowOnly is the reference picture without actors; full is the same view with them drawn.
    const std::vector<Rgba> meadowOnly = draw(false);
    const std::vector<Rgba> full = draw(true);
    scene.save(full, "car_among_sheep_in_the_rain");
    // shows counts differing pixels in a 30 x 30 box centred on a world point's screen position;
    // the car must change over 400 of those 900 pixels, each sheep over 150.
    const auto shows = [&](Vec2 at, int pixels) {
        const Vec2 p = world.viewTransform.transformPoint(at);
        return scene.differingPixels(meadowOnly, full, {p.x - 15, p.y - 15, 30, 30}) > pixels;
    };
    EXPECT_TRUE(shows(car->position(), 400)) << "the car";
    for (Sheep* sheep : flock) EXPECT_TRUE(shows(sheep->body()->position(), 150)) << "a sheep";
    // Rain streaks cross the whole view, also far from every actor.
    EXPECT_GT(scene.differingPixels(meadowOnly, full, {0, 0, 800, 120}), 50) << "the rain";
}

}  // namespace
