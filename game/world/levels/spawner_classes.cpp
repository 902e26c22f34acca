// The one place where actor classes are made known: every class that level objects
// name adds its factory here, and every class that world code asks about fills its
// actor queries here.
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
#include "game/world/levels/cutscene_playback_actor.h"
#include "game/world/levels/level_action.h"
#include "game/world/sound/soundscape_actor.h"
#include "game/world/levels/spawner.h"
#include "game/world/levels/trigger.h"

namespace {

// Has the same effect as ActorClasses::set; a type never set keeps the null the table starts with,
// so the spawner skips it.
void setFactory(ActorClasses& classes, LevelObjectType type, ActorFactory factory) {
    classes.byType[static_cast<std::size_t>(type)] = factory;
}

template <class T>
std::unique_ptr<Actor> build(World& world, const LevelObject& object) {
    return std::make_unique<T>(world, object);
}

// Classes whose body moves: entered in the index's moving list.
template <class T>
std::unique_ptr<Actor> buildRegistered(World& world, const LevelObject& object) {
    auto actor = std::make_unique<T>(world, object);
    // Registration happens here, before the spawner hands the actor to the world.
    actor->registerBody();
    return actor;
}

template <class T>
std::unique_ptr<Actor> buildFromObject(World&, const LevelObject& object) {
    return std::make_unique<T>(object);
}

ActorClasses gameActorClasses() {
    ActorClasses classes;
    // The loop needs the trigger types to run contiguously from TriggerCheckpoints through
    // TriggerWin.
    for (std::uint32_t type = static_cast<std::uint32_t>(LevelObjectType::TriggerCheckpoints);
         type <= static_cast<std::uint32_t>(LevelObjectType::TriggerWin); ++type)
        setFactory(classes, static_cast<LevelObjectType>(type), &createTriggerActor);
    for (LevelObjectType type :
         {LevelObjectType::Barrel, LevelObjectType::Barrier, LevelObjectType::Building, LevelObjectType::Decal})
        setFactory(classes, type, &createPropActor);
    setFactory(classes, LevelObjectType::DestroyGoldenSaucer, &createLevelAction);
    setFactory(classes, LevelObjectType::KillAllEnemy, &createLevelAction);
    // PlayerStartMark gets a mark actor here, as well as the soldier that spawnSquad builds at it.
    for (LevelObjectType type : {LevelObjectType::CheckpointMark, LevelObjectType::LinkedMark, LevelObjectType::Mark,
                                 LevelObjectType::PlayerStartMark, LevelObjectType::RiverMark,
                                 LevelObjectType::SheepPenMark})
        setFactory(classes, type, &createMarkActor);
    // spawnSquad reads this field rather than the table, since soldiers also need the roster's
    // record and the mark's slot.
    classes.soldier = &createSoldier;
    setFactory(classes, LevelObjectType::RecruitImpostor, &buildRegistered<RecruitImpostor>);
    // Alien and EnemyGenerator use their own create functions instead of the templates.
    setFactory(classes, LevelObjectType::Alien, &createAlien);
    setFactory(classes, LevelObjectType::Brain, &buildRegistered<Brain>);
    setFactory(classes, LevelObjectType::FurBall, &buildRegistered<FurBall>);
    setFactory(classes, LevelObjectType::Robot, &buildRegistered<Robot>);
    setFactory(classes, LevelObjectType::EnemyGenerator, &createEnemyGenerator);
    for (LevelObjectType type : {LevelObjectType::Bulb, LevelObjectType::LaserTurret, LevelObjectType::Mine,
                                 LevelObjectType::Saucer})
        setFactory(classes, type, &createHazardActor);
    setFactory(classes, LevelObjectType::AirStrike, &build<AirStrike>);
    setFactory(classes, LevelObjectType::SoundScapePlaybackActor, &createSoundScapePlaybackActor);
    // Every type from PickupGrenades through PickupTimeSlow, both included, is a pickup, so the
    // enum must keep those types contiguous.
    for (auto type = std::uint32_t(LevelObjectType::PickupGrenades); type <= std::uint32_t(LevelObjectType::PickupTimeSlow);
         ++type)
        setFactory(classes, LevelObjectType(type), &createPickupActor);
    for (LevelObjectType type : {LevelObjectType::Cloud, LevelObjectType::Rainbow, LevelObjectType::Thunderstorm,
                                 LevelObjectType::WeatherEffectRain, LevelObjectType::WeatherEffectSnow,
                                 LevelObjectType::Wind})
        setFactory(classes, type, &createWeatherActor);
    setFactory(classes, LevelObjectType::AmbientSound, &build<AmbientSound>);
    setFactory(classes, LevelObjectType::Board, &buildRegistered<Board>);
    setFactory(classes, LevelObjectType::BoardPlaybackActor, &build<BoardPlaybackActor>);
    setFactory(classes, LevelObjectType::Car, &buildRegistered<Car>);
    setFactory(classes, LevelObjectType::FloatingObject, &buildRegistered<FloatingObject>);
    setFactory(classes, LevelObjectType::Raft, &buildRegistered<Raft>);
    // River and RiverArea are built from the object alone and register no body.
    setFactory(classes, LevelObjectType::River, &buildFromObject<River>);
    setFactory(classes, LevelObjectType::RiverArea, &buildFromObject<RiverArea>);
    setFactory(classes, LevelObjectType::Sheep, &buildRegistered<Sheep>);
    setFactory(classes, LevelObjectType::Tank, &buildRegistered<Tank>);
    setFactory(classes, LevelObjectType::Teleport, &buildRegistered<Teleport>);
    setFactory(classes, LevelObjectType::CutscenePlaybackActor, &createCutscenePlaybackActor);
    // Any type not named above stays null and spawns nothing.
    return classes;
}

ActorQueries gameActorQueries() {
    ActorQueries queries;
    // Each query static_casts the actor to its class without checking, so callers must pass only
    // an actor of that class: a soldier here, a saucer to saucerGolden, and so on.
    queries.soldierInDeepWater = [](const Actor& soldier) {
        return static_cast<const Soldier&>(soldier).surface.inDeepWater != 0;
    };
    queries.soldierTeamNumber = [](const Actor& soldier) { return static_cast<const Soldier&>(soldier).teamNumber; };
    queries.soldierHasLeader = [](const Actor& soldier) {
        return static_cast<const Soldier&>(soldier).leader != nullptr;
    };
    queries.saucerGolden = [](const Actor& saucer) { return static_cast<const Saucer&>(saucer).golden(); };
    queries.checkpointCollected = [](const Actor& mark) { return static_cast<const CheckpointMark&>(mark).collected; };
    queries.checkpointNext = [](const Actor& mark) -> Actor* { return static_cast<const CheckpointMark&>(mark).next; };
    // Activating a checkpoint only clears its waiting flag.
    queries.activateCheckpoint = [](Actor& mark) { static_cast<CheckpointMark&>(mark).waiting = false; };
    queries.pickupTakenTime = [](const Actor& pickup) { return static_cast<const Pickup&>(pickup).takenTime; };
    queries.vehicleState = [](const Actor& vehicle) {
        // The state enum is handed out as its int32 value.
        return std::int32_t(static_cast<const Vehicle&>(vehicle).state);
    };
    queries.vehicleRunOverCount = [](const Actor& vehicle) { return static_cast<const Vehicle&>(vehicle).runOverCount; };
    queries.sheepPenned = [](const Actor& sheep) {
        // True only in the Penned state.
        return static_cast<const Sheep&>(sheep).state() == SheepState::Penned;
    };
    queries.standardBlastReach = [] {
        // Each call builds a fresh standard blast; the level report calls this once and keeps the
        // result.
        const BlastDesc blast = BlastDesc::standard();
        return BlastReach{blast.damage, blast.radius};
    };
    return queries;
}

}  // namespace

ActorClasses& actorClasses() {
    // Built on the first call and kept; the reference is mutable, so later changes, such as test
    // entries, hold for every spawn.
    static ActorClasses classes = gameActorClasses();
    return classes;
}

ActorQueries& actorQueries() {
    // Built on the first call and kept for the rest of the program.
    static ActorQueries queries = gameActorQueries();
    return queries;
}
