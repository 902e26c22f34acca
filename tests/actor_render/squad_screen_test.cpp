#include "tests/support/render/game_sprites.h"

#include "content/atlas.h"
#include "content/level_registry.h"
#include "engine/array_texture.h"
#include "engine/camera2d.h"
#include "engine/input.h"
#include "engine/shaders/shaders.h"
#include "game/actors/squad/soldier.h"
#include "game/world/drawing/camera_rig.h"
#include "game/world/levels/level.h"
#include "game/world/core/player_control.h"
#include "game/world/levels/level_start.h"
#include "game/world/core/world.h"
#include "tests/support/world/sprite_recorder.h"
#include "tests/support/world/stand_ins.h"

#include <gtest/gtest.h>

namespace {

// The built-in test level with three more start marks beside its own, so that a
// squad of four stands on it.
Level squadOnTestLevel() {
    Level level = *testLevel();
    for (std::uint32_t k = 1; k <= 3; ++k)
        level.objects.push_back({LevelObjectType::PlayerStartMark, 100 + k, 1114.0f + 30.0f * float(k), 1114.0f, 3, 0, {}});
    return level;
}


// The squad on the test level walks towards the pointer at the player's keys and
// fires at it with the left button held, drawn through the sprite set.
TEST(SquadScreen, SquadWalksAfterThePointerAndFires) {
    GameSprites screen(800, 600);
    RenderScene& scene = screen.scene;

    const Level level = squadOnTestLevel();
    NumberedRoster roster{"recruit"};
    roster.risingRanks = true;
    World world;
    startLevel(world, level, roster);
    PlayerControl control;
    control.handOver(world, world.controller);
    ASSERT_EQ(world.soldiers.soldiers().size(), 4u);
    // The squad forms its chain first: each soldier joins at its first decision,
    // whose time is drawn at random.
    for (int step = 0; step < 120; ++step) world.tick();

    CameraRig rig;
    rig.index = &world.spatialIndex;
    createCameraModes(rig, scene.viewSize);
    Vec2 centre;
    control.squadCentre(world.controller, centre);
    rig.setTargetAll(centre);
    rig.settle(0.0f, scene.viewSize);

    // The pointer up and to the right of the squad; "d" and "w" walk that way.
    Input input;
    input.pointer = {650, 120};
    input.buttons = MouseButton::Left;
    input.keysDown[std::size_t(KeyCode::D)] = 1;
    input.keysDown[std::size_t(KeyCode::W)] = 1;
    const Vec2 start = world.controller.controlled->body()->position();
    float now = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        now += 1.0f / 60.0f;
        control.handOver(world, world.controller);
        control.handleInput(world, world.controller, input, *rig.current(), now);
        world.tick();
        if (control.squadCentre(world.controller, centre)) rig.setTargetAll(centre);
        rig.update(now, scene.viewSize);
    }
    Camera2D camera;
    rig.applyTo(camera);
    world.viewTransform = camera.viewTransform(scene.viewSize);

    const Vec2 player = world.controller.controlled->body()->position();
    EXPECT_GT(player.x, start.x + 200.0f);
    EXPECT_LT(player.y, start.y - 200.0f);
    int shots = 0;
    for (const auto& actor : world.actors) shots += actor->kind() == ActorKind::Projectile;
    EXPECT_GE(shots, 4) << "the squad fires with the player";

    auto draw = [&](bool actors) { return screen.drawWorld(world, actors); };
    const std::vector<Rgba> tiles = draw(false);
    const std::vector<Rgba> full = draw(true);
    scene.save(full, "squad_walking_and_firing");
    for (Soldier* soldier : world.soldiers.soldiers()) {
        const Vec2 onScreen = world.viewTransform.transformPoint(soldier->body()->position());
        EXPECT_GT(scene.differingPixels(tiles, full, {onScreen.x - 20, onScreen.y - 20, 40, 40}), 100)
            << "a soldier shows at " << onScreen.x << "," << onScreen.y;
    }
}

}  // namespace
