// A small flat level with a squad of four on its start marks, spawned through the
// game's own actor classes, and the player control that leads it.
#pragma once

#include <vector>

#include "game/actors/squad/soldier.h"
#include "game/world/levels/level.h"
#include "game/world/core/player_control.h"
#include "game/world/levels/level_start.h"
#include "game/world/core/world.h"

class SquadRosterStub final : public SquadRoster {
public:
    std::uint8_t rank = 0;
    std::vector<SoldierRecord> assemble(std::int32_t count) override {
        std::vector<SoldierRecord> records;
        for (std::int32_t k = 1; k <= count; ++k) records.push_back({std::uint64_t(k), "recruit", rank, 0});
        return records;
    }
};

inline Level squadLevel(int soldiers = 4) {
    Level level;
    level.fileName = "squad.xml";
    level.worldWidth = 1600.0f;
    level.worldHeight = 1200.0f;
    for (int k = 0; k < soldiers; ++k)
        level.objects.push_back({LevelObjectType::PlayerStartMark, std::uint32_t(k + 1), 200.0f + 30.0f * float(k),
                                 300.0f, 3, 0, {}});
    return level;
}

struct SquadScene {
    SquadRosterStub roster;
    World world;
    PlayerControl control;

    explicit SquadScene(const Level& level = squadLevel()) {
        startLevel(world, level, roster);
        control.handOver(world, world.controller);
    }

    std::vector<Soldier*> squad() const { return world.soldiers.soldiers(); }
    Soldier* controlled() { return static_cast<Soldier*>(world.controller.controlled); }

    // Steps the world for that long with the front end's per-frame calls.
    void run(float seconds) {
        const float end = world.time + seconds;
        while (world.time < end) frame();
    }
    void frame() {
        control.handOver(world, world.controller);
        Vec2 centre;
        control.squadCentre(world.controller, centre);
        world.tick();
    }
};
