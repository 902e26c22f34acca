/*
 * Builds a flat test level with its start marks in a row. It runs the level as the front end does:
 * each frame hands control over, asks for the squad centre, then ticks the world.
 */
#include "tests/support/actors/squad_scene.h"

#include "game/world/levels/level_start.h"

Level squadLevel(int soldiers) {
    Level level;
    level.fileName = "squad.xml";
    level.worldWidth = 1600.0f;
    level.worldHeight = 1200.0f;
    // With 4 soldiers, the marks get ids 1 to 4 at x 200, 230, 260 and 290, all at y 300.
    for (int k = 0; k < soldiers; ++k)
        level.objects.push_back({LevelObjectType::PlayerStartMark, std::uint32_t(k + 1), 200.0f + 30.0f * float(k),
                                 300.0f, 3, 0, {}});
    return level;
}

SquadScene::SquadScene(const Level& level) {
    startLevel(world, level, roster);
    control.handOver(world, world.controller);
}

void SquadScene::run(float seconds) {
    // The loop stops at the first frame that reaches the end time.
    const float end = world.time + seconds;
    while (world.time < end) frame();
}

void SquadScene::frame() {
    control.handOver(world, world.controller);
    Vec2 centre;
    control.squadCentre(world.controller, centre);
    world.tick();
}
