/*
 * Runs the menu level in the backdrop's own world. load finds the level in the registry once, and
 * show starts it and makes the first sheep the camera's anchor. Each update advances that world
 * one step and moves the camera after the anchor. draw renders terrain, actors and effects through
 * a view built from the camera's output, and draws nothing before loading.
 */
#include "app/menu_backdrop.h"

#include "app/front_end.h"
#include "content/level_registry.h"
#include "game/world/levels/level_start.h"

#include <fmt/core.h>

#include <algorithm>

namespace {
constexpr std::string_view menuLevelName = "menu.xml";

// The first registry index whose level has the menu level's file name; -1 for none.
int menuLevelIndex() {
    for (int i = 0; i < levelCount(); ++i)
        if (levelAt(static_cast<std::uint32_t>(i))->fileName == menuLevelName) return i;
    return -1;
}

bool inWorld(const World& world, const Actor* actor) {
    return std::any_of(world.actors.begin(), world.actors.end(),
                       [actor](const std::unique_ptr<Actor>& a) { return a.get() == actor; });
}

Actor* firstSheep(const World& world) {
    for (const std::unique_ptr<Actor>& actor : world.actors)
        if (actor->kind() == ActorKind::Sheep) return actor.get();
    return nullptr;
}
}  // namespace

void MenuBackdrop::load() {
    // loaded is set even when the level is missing, so the message is printed once and the
    // registry is not searched every frame.
    if (loaded) return;
    const int index = menuLevelIndex();
    if (index < 0) {
        // The menus then show over an empty backdrop.
        fmt::print(stderr, "No '{}' level to idle behind the menus.\n", menuLevelName);
        loaded = true;
        return;
    }
    show(*levelAt(static_cast<std::uint32_t>(index)), index);
}

void MenuBackdrop::show(const Level& menuLevel, int index) {
    loaded = true;
    level = menuLevel;
    startLevel(world, level, roster);
    world.levelIndex = index;
    // Null when the level has no sheep; the camera then keeps its current target.
    anchor = firstSheep(world);
    // The camera's level size comes from the world, for the clamping in update.
    camera.levelSize = world.spatialIndex.worldSize;
    followAnchor();
}

void MenuBackdrop::followAnchor() {
    // Nothing in the menu level removes its sheep, but a level given to show() may.
    if (anchor && !inWorld(world, anchor)) anchor = nullptr;
    // An anchor without a body leaves the target where it was.
    if (anchor && anchor->body()) camera.target = anchor->body()->position();
}

void MenuBackdrop::update(Vec2 screen) {
    load();
    world.advance();
    camera.viewSize = screen;
    followAnchor();
    camera.update();
    camera.applyShakeAndClamp();
}

void MenuBackdrop::draw() {
    if (!loaded) return;
    Camera2D view;
    // The view is offset by the negated camera output. Both translation and its target are set to
    // that value.
    view.translation = view.targetTranslation = Vec2{} - camera.output;
    const Vec2 screen = frontEnd.appContext.screen.viewSize;
    world.viewTransform = view.viewTransform(screen);
    frontEnd.spriteSet.drawTileMap(world.viewTransform, world.terrain, terrainSortKey);
    world.drawActors(frontEnd.spriteSet);
    world.effects.draw(frontEnd.spriteSet, world.time, frontEnd.appContext.screen, view, frontEnd.appContext.sprites);
}
