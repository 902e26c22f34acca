// The living level behind the main menu and the campaign map: the menu level runs
// in a world of its own, its camera easing after one of its sheep. It advances only
// while a menu is shown and never touches the play world.
#pragma once

#include "app/roster.h"
#include "game/world/core/world.h"
#include "game/world/drawing/camera_controller.h"
#include "game/world/levels/level.h"

#include <cstdint>

// A TargetTrack camera whose pointer rests at a fixed screen point, so the sheep it
// follows settles left of and above the middle of the screen.
class MenuBackdropCamera final : public TargetTrackCamera {
public:
    Vec2 fixedTarget{700.0f, 620.0f};

    Vec2 pointerPosition() override { return fixedTarget; }
};

class MenuBackdrop {
public:
    World world;
    Level level;  // the backdrop's own copy
    // The menu level has no start marks, so the roster stays empty; any recruit would
    // take an id of its own, never one of the squad's.
    std::uint64_t recruitIds = 1;
    Roster roster{recruitIds};
    MenuBackdropCamera camera;
    Actor* anchor = nullptr;  // the sheep the camera follows; stays for the world's life
    bool loaded = false;      // loading was tried, whatever came of it

    // First call only: puts the menu level into the world.
    void load();
    // A copy of the level, registry index and all, in the world; the camera onto its first sheep.
    void show(const Level& menuLevel, int index);
    // Loads on first use, advances the world one frame and moves the camera.
    void update(Vec2 screen);
    // Terrain, actors and effects into the current pass, once loaded.
    void draw();

private:
    // The camera's target onto the anchor, while it has a body; a removed anchor is dropped.
    void followAnchor();
};
