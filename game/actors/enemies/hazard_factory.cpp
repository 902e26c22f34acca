/*
 * Builds the actor for a placed bulb, laser turret, mine or saucer and puts its body into the
 * world's spatial index before returning it.
 */
#include "game/actors/enemies/hazard_factory.h"

#include "game/actors/enemies/laser_turret.h"
#include "game/actors/enemies/saucer.h"
#include "game/actors/explosions/mine.h"
#include "game/actors/level_objects/bulb.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"

std::unique_ptr<Actor> createHazardActor(World& world, const LevelObject& object) {
    switch (object.type) {
    case LevelObjectType::Bulb: {
        auto bulb = std::make_unique<Bulb>(world, object);
        // The bulb's body is added directly as a dynamic body; the other hazards call their own
        // registerBody, which for the laser turret adds a static body.
        world.spatialIndex.addDynamic(bulb->body());
        return bulb;
    }
    case LevelObjectType::LaserTurret: {
        auto turret = std::make_unique<LaserTurret>(world, object);
        turret->registerBody();
        return turret;
    }
    case LevelObjectType::Mine: {
        auto mine = std::make_unique<Mine>(world, object);
        mine->registerBody();
        return mine;
    }
    case LevelObjectType::Saucer: {
        auto saucer = std::make_unique<Saucer>(world, object);
        saucer->registerBody();
        return saucer;
    }
    // Any other type gives nullptr and builds nothing.
    default: return nullptr;
    }
}
