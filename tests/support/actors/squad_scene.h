// A small flat level with a squad of four on its start marks, spawned through the
// game's own actor classes, and the player control that leads it.
#pragma once

#include <vector>

#include "game/actors/squad/soldier.h"
#include "game/world/levels/level.h"
#include "game/world/core/player_control.h"
#include "game/world/core/world.h"
#include "tests/support/world/stand_ins.h"

// A level of 1600 x 1200 with that many start marks in a row.
Level squadLevel(int soldiers = 4);

struct SquadScene {
    NumberedRoster roster{"recruit"};
    World world;
    PlayerControl control;

    explicit SquadScene(const Level& level = squadLevel());

    std::vector<Soldier*> squad() const { return world.soldiers.soldiers(); }
    Soldier* controlled() { return static_cast<Soldier*>(world.controller.controlled); }

    // Steps the world for that long with the front end's per-frame calls.
    void run(float seconds);
    void frame();
};
