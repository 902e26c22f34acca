/*
 * Renders a fight in which a squad shoots a barrel and checks the blast's fire, smoke and debris
 * in the frame. The world runs until a blast exists, then 0.35 s more; the scene is drawn three
 * times, ground only, with actors, and with actors plus effects, and colour counts and pixel
 * differences between those frames tell what the actors draw from what the effects draw.
 */
#include "tests/support/render/game_sprites.h"

#include "engine/camera2d.h"
#include "engine/virtual_screen.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/debris.h"
#include "game/actors/explosions/smoke_emitter.h"
#include "game/actors/props/prop.h"
#include "game/world/core/player_control.h"
#include "game/world/levels/level_start.h"
#include "game/world/core/world.h"
#include "tests/support/actors/squad_scene.h"
#include "tests/support/actors/world_census.h"
#include "tests/support/world/sprite_recorder.h"

#include <gtest/gtest.h>

namespace {

// A grass field with a squad of four, a row of barrels and a ruined hut.
Level battlefield() {
    Level level = squadLevel(4);
    level.gridWidth = 4;
    level.gridHeight = 4;
    level.tileWidth = 256;
    level.tileHeight = 256;
    level.tiles.assign(16, 0);
    for (const float x : {480.0f, 560.0f})
        level.objects.push_back({LevelObjectType::Barrel, 50, x, 300.0f, 3, 175, {}});
    level.objects.push_back({LevelObjectType::Building, 60, 420.0f, 520.0f, 3, 58, {}});
    return level;
}

// Bright red with some green and little blue: orange and yellow fire colours.
bool fiery(Rgba p) { return p.r > 200 && p.g > 60 && p.b < p.g && p.r > p.b + 80; }
bool smoky(Rgba p) {
    // Grey: channels within 24 of each other, neither near black nor near white.
    return std::abs(p.r - p.g) < 24 && std::abs(p.g - p.b) < 24 && p.r > 50 && p.r < 230;
}

int countInBox(const RenderScene& scene, const std::vector<Rgba>& pixels, Vec2 centre, float half,
               bool (*test)(Rgba)) {
    int n = 0;
    // The box is clipped to the scene; half 80 counts up to 160 by 160 = 25600 pixels.
    for (int y = std::max(0, int(centre.y - half)); y < std::min(scene.height, int(centre.y + half)); ++y)
        for (int x = std::max(0, int(centre.x - half)); x < std::min(scene.width, int(centre.x + half)); ++x)
            n += test(scene.at(pixels, x, y));
    return n;
}

// The squad shoots a barrel of a row; the frame 0.35 s after the first blast shows
// the fireballs, the smoke of the blasts and of the ruin, and the flying debris.
TEST(ExplosionsScreen, AFightWithBlastsSmokeAndDebris) {
    GameSprites sprites(800, 600);
    RenderScene& scene = sprites.scene;

    SquadScene fight(battlefield());
    World& world = fight.world;
    fight.run(1.0f);
    world.controller.aimAt({480, 310});
    world.controller.startFiring();
    while (world.time < 8.0f && actorsOf<Blast>(world).empty()) fight.frame();
    ASSERT_FALSE(actorsOf<Blast>(world).empty()) << "the barrel went off";
    const Vec2 blastAt = actorsOf<Blast>(world)[0]->body()->position();
    world.controller.stopFiring();
    runFor(world, 0.35f);
    ASSERT_FALSE(actorsOf<Debris>(world).empty());
    ASSERT_EQ(actorsOf<SmokeEmitter>(world).size(), 1u);

    Camera2D camera;
    camera.translation = {-100, -50};
    VirtualScreen screen;
    screen.update({800, 600}, 1.0f, {});
    world.viewTransform = camera.viewTransform(scene.viewSize);
    auto draw = [&](bool actors, bool effects) {
        return sprites.drawWorld(world, actors, [&] {
            if (effects) world.effects.draw(sprites.sprites, world.time, screen, camera, sprites.atlas);
        });
    };
    const std::vector<Rgba> ground = draw(false, false);
    const std::vector<Rgba> withActors = draw(true, false);
    const std::vector<Rgba> full = draw(true, true);
    scene.save(full, "explosions_fight");

    const Vec2 blast = world.viewTransform.transformPoint(blastAt);
    const int fire = countInBox(scene, full, blast, 80, fiery);
    EXPECT_GT(fire, 2000) << "a fireball at " << blast.x << "," << blast.y;
    // The barrel left standing has lit red sides and yellow hazard stripes: fire's
    // colours, but a sliver of the fireball's.
    EXPECT_LT(countInBox(scene, withActors, blast, 80, fiery) * 10, fire) << "the fire is the effect's";
    // The blasts' smoke is drawn by the effects, so the full frame must exceed the actors-only
    // frame by over 20000 grey pixels in a 400 by 400 box.
    EXPECT_GT(countInBox(scene, full, blast, 200, smoky), countInBox(scene, withActors, blast, 200, smoky) + 20000)
        << "smoke of the blasts";
    for (const Debris* piece : actorsOf<Debris>(world)) {
        const Vec2 at = world.viewTransform.transformPoint(piece->position());
        // Pieces within 20 pixels of the sides, 80 of the top or 20 of the bottom are skipped, so
        // the box from 80 above to 20 below each piece stays on screen.
        if (at.x < 20 || at.y < 80 || at.x > 780 || at.y > 580) continue;
        EXPECT_GT(scene.differingPixels(ground, withActors, {at.x - 20, at.y - 80, 40, 100}), 20)
            << "a piece of debris or its shadow near " << at.x << "," << at.y;
    }
}

}  // namespace
