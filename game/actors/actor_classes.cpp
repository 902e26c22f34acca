// The one place where the actor classes are made known to the world: every class
// that level objects name adds its factory here, and every class that world code
// asks about fills its actor queries here. The world's own classes are its spawner's.
#include "game/actors/actor_classes.h"

#include "game/actors/enemies/alien.h"
#include "game/actors/enemies/brain.h"
#include "game/actors/enemies/enemy_generator.h"
#include "game/actors/enemies/fur_ball.h"
#include "game/actors/enemies/hazard_factory.h"
#include "game/actors/enemies/robot.h"
#include "game/actors/enemies/saucer.h"
#include "game/actors/explosions/air_strike.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/level_objects/ambient_sound.h"
#include "game/actors/level_objects/board.h"
#include "game/actors/level_objects/mark.h"
#include "game/actors/level_objects/pickup.h"
#include "game/actors/level_objects/sheep.h"
#include "game/actors/level_objects/teleport.h"
#include "game/actors/level_objects/weather.h"
#include "game/actors/props/prop.h"
#include "game/actors/squad/recruit_impostor.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/vehicles/car.h"
#include "game/actors/vehicles/floating_object.h"
#include "game/actors/vehicles/raft.h"
#include "game/actors/vehicles/river.h"
#include "game/actors/vehicles/tank.h"
#include "game/world/core/actor_queries.h"
#include "game/world/levels/spawner.h"

namespace {

// Builds a T from the world and its level object without the registerBody call that
// buildRegistered makes; used for air strikes, ambient sounds and board playback actors.
template <class T>
std::unique_ptr<Actor> build(World& world, const LevelObject& object) {
    return std::make_unique<T>(world, object);
}

// Classes whose body moves: entered in the index's moving list.
template <class T>
std::unique_ptr<Actor> buildRegistered(World& world, const LevelObject& object) {
    // registerBody runs only after the constructor of T has finished, so the body it enters
    // belongs to a complete T.
    auto actor = std::make_unique<T>(world, object);
    actor->registerBody();
    return actor;
}

// For classes constructed from the level object alone; the world argument is ignored. River and
// RiverArea use it.
template <class T>
std::unique_ptr<Actor> buildFromObject(World&, const LevelObject& object) {
    return std::make_unique<T>(object);
}

// Binds each level object type to the factory that turns such an object into an actor. Several
// types share one factory, such as the four prop types and the six mark types.
void addActorClasses(ActorClasses& classes) {
    for (LevelObjectType type :
         {LevelObjectType::Barrel, LevelObjectType::Barrier, LevelObjectType::Building, LevelObjectType::Decal})
        classes.set(type, &createPropActor);
    for (LevelObjectType type : {LevelObjectType::CheckpointMark, LevelObjectType::LinkedMark, LevelObjectType::Mark,
                                 LevelObjectType::PlayerStartMark, LevelObjectType::RiverMark,
                                 LevelObjectType::SheepPenMark})
        classes.set(type, &createMarkActor);
    // The soldier factory has its own field rather than an entry under a level object type.
    classes.soldier = &createSoldier;
    classes.set(LevelObjectType::RecruitImpostor, &buildRegistered<RecruitImpostor>);
    classes.set(LevelObjectType::Alien, &buildRegistered<Alien>);
    classes.set(LevelObjectType::Brain, &buildRegistered<Brain>);
    classes.set(LevelObjectType::FurBall, &buildRegistered<FurBall>);
    classes.set(LevelObjectType::Robot, &buildRegistered<Robot>);
    classes.set(LevelObjectType::EnemyGenerator, &createEnemyGenerator);
    for (LevelObjectType type : {LevelObjectType::Bulb, LevelObjectType::LaserTurret, LevelObjectType::Mine,
                                 LevelObjectType::Saucer})
        classes.set(type, &createHazardActor);
    classes.set(LevelObjectType::AirStrike, &build<AirStrike>);
    // Walks the enum's numeric values from PickupGrenades to PickupTimeSlow, both ends included.
    // Every type whose value lies between them gets the pickup factory, so a type added inside
    // that range would be bound to pickups too.
    for (auto type = std::uint32_t(LevelObjectType::PickupGrenades); type <= std::uint32_t(LevelObjectType::PickupTimeSlow);
         ++type)
        classes.set(LevelObjectType(type), &createPickupActor);
    for (LevelObjectType type : {LevelObjectType::Cloud, LevelObjectType::Rainbow, LevelObjectType::Thunderstorm,
                                 LevelObjectType::WeatherEffectRain, LevelObjectType::WeatherEffectSnow,
                                 LevelObjectType::Wind})
        classes.set(type, &createWeatherActor);
    classes.set(LevelObjectType::AmbientSound, &build<AmbientSound>);
    classes.set(LevelObjectType::Board, &buildRegistered<Board>);
    classes.set(LevelObjectType::BoardPlaybackActor, &build<BoardPlaybackActor>);
    classes.set(LevelObjectType::Car, &buildRegistered<Car>);
    classes.set(LevelObjectType::FloatingObject, &buildRegistered<FloatingObject>);
    classes.set(LevelObjectType::Raft, &buildRegistered<Raft>);
    classes.set(LevelObjectType::River, &buildFromObject<River>);
    classes.set(LevelObjectType::RiverArea, &buildFromObject<RiverArea>);
    classes.set(LevelObjectType::Sheep, &buildRegistered<Sheep>);
    classes.set(LevelObjectType::Tank, &buildRegistered<Tank>);
    classes.set(LevelObjectType::Teleport, &buildRegistered<Teleport>);
}

// Every query static_casts the actor it is given to one concrete class without any check. The
// world code that calls a query must therefore pass an actor of that class, for example only
// soldiers to the soldier queries.
ActorQueries gameActorQueries() {
    ActorQueries queries;
    queries.soldierInDeepWater = [](const Actor& soldier) {
        // The deep-water flag is held as a number, and any nonzero value counts as true.
        return static_cast<const Soldier&>(soldier).surface.inDeepWater != 0;
    };
    queries.soldierTeamNumber = [](const Actor& soldier) { return static_cast<const Soldier&>(soldier).teamNumber; };
    queries.soldierHasLeader = [](const Actor& soldier) {
        return static_cast<const Soldier&>(soldier).leader != nullptr;
    };
    queries.saucerGolden = [](const Actor& saucer) { return static_cast<const Saucer&>(saucer).golden(); };
    queries.checkpointCollected = [](const Actor& mark) { return static_cast<const CheckpointMark&>(mark).collected; };
    queries.checkpointNext = [](const Actor& mark) -> Actor* { return static_cast<const CheckpointMark&>(mark).next; };
    queries.activateCheckpoint = [](Actor& mark) { static_cast<CheckpointMark&>(mark).waiting = false; };
    queries.pickupTakenTime = [](const Actor& pickup) { return static_cast<const Pickup&>(pickup).takenTime; };
    queries.vehicleState = [](const Actor& vehicle) {
        // The vehicle's state is handed back as a plain 32-bit number, so the world code needs no
        // vehicle type.
        return std::int32_t(static_cast<const Vehicle&>(vehicle).state);
    };
    queries.vehicleRunOverCount = [](const Actor& vehicle) { return static_cast<const Vehicle&>(vehicle).runOverCount; };
    queries.sheepPenned = [](const Actor& sheep) {
        return static_cast<const Sheep&>(sheep).state() == SheepState::Penned;
    };
    // Takes no actor. It builds the standard blast description on every call and passes on only
    // its damage and radius.
    queries.standardBlastReach = [] {
        const BlastDesc blast = BlastDesc::standard();
        return BlastReach{blast.damage, blast.radius};
    };
    return queries;
}

}  // namespace

// The class table is filled in place, while the query table is replaced as a whole by assignment,
// so any queries set earlier are overwritten.
void installActorClasses() {
    addActorClasses(actorClasses());
    actorQueries() = gameActorQueries();
}
