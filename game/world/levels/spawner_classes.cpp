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
#include "game/actors/level_objects/mark.h"
#include "game/actors/props/prop.h"
#include "game/actors/squad/recruit_impostor.h"
#include "game/actors/squad/soldier.h"
#include "game/world/core/actor_queries.h"
#include "game/world/levels/cutscene_playback_actor.h"
#include "game/world/levels/level_action.h"
#include "game/world/sound/soundscape_actor.h"
#include "game/world/levels/spawner.h"
#include "game/world/levels/trigger.h"

namespace {

void setFactory(ActorClasses& classes, LevelObjectType type, ActorFactory factory) {
    classes.byType[static_cast<std::size_t>(type)] = factory;
}

ActorClasses gameActorClasses() {
    ActorClasses classes;
    for (std::uint32_t type = static_cast<std::uint32_t>(LevelObjectType::TriggerCheckpoints);
         type <= static_cast<std::uint32_t>(LevelObjectType::TriggerWin); ++type)
        setFactory(classes, static_cast<LevelObjectType>(type), &createTriggerActor);
    for (LevelObjectType type :
         {LevelObjectType::Barrel, LevelObjectType::Barrier, LevelObjectType::Building, LevelObjectType::Decal})
        setFactory(classes, type, &createPropActor);
    setFactory(classes, LevelObjectType::DestroyGoldenSaucer, &createLevelAction);
    setFactory(classes, LevelObjectType::KillAllEnemy, &createLevelAction);
    for (LevelObjectType type : {LevelObjectType::CheckpointMark, LevelObjectType::LinkedMark, LevelObjectType::Mark,
                                 LevelObjectType::PlayerStartMark, LevelObjectType::RiverMark,
                                 LevelObjectType::SheepPenMark})
        setFactory(classes, type, &createMarkActor);
    classes.soldier = &createSoldier;
    setFactory(classes, LevelObjectType::RecruitImpostor, &createRecruitImpostor);
    setFactory(classes, LevelObjectType::Alien, &createAlien);
    setFactory(classes, LevelObjectType::Brain, &createBrain);
    setFactory(classes, LevelObjectType::FurBall, &createFurBall);
    setFactory(classes, LevelObjectType::Robot, &createRobot);
    setFactory(classes, LevelObjectType::EnemyGenerator, &createEnemyGenerator);
    for (LevelObjectType type : {LevelObjectType::Bulb, LevelObjectType::LaserTurret, LevelObjectType::Mine,
                                 LevelObjectType::Saucer})
        setFactory(classes, type, &createHazardActor);
    setFactory(classes, LevelObjectType::AirStrike, &createAirStrike);
    setFactory(classes, LevelObjectType::SoundScapePlaybackActor, &createSoundScapePlaybackActor);
    setFactory(classes, LevelObjectType::CutscenePlaybackActor, &createCutscenePlaybackActor);
    return classes;
}

ActorQueries gameActorQueries() {
    ActorQueries queries;
    queries.soldierInDeepWater = [](const Actor& soldier) {
        return static_cast<const Soldier&>(soldier).surface.inDeepWater != 0;
    };
    queries.soldierTeamNumber = [](const Actor& soldier) { return static_cast<const Soldier&>(soldier).teamNumber; };
    queries.saucerGolden = [](const Actor& saucer) { return static_cast<const Saucer&>(saucer).golden(); };
    queries.checkpointCollected = [](const Actor& mark) { return static_cast<const CheckpointMark&>(mark).collected; };
    queries.checkpointNext = [](const Actor& mark) -> Actor* { return static_cast<const CheckpointMark&>(mark).next; };
    queries.activateCheckpoint = [](Actor& mark) { static_cast<CheckpointMark&>(mark).waiting = false; };
    return queries;
}

}  // namespace

ActorClasses& actorClasses() {
    static ActorClasses classes = gameActorClasses();
    return classes;
}

ActorQueries& actorQueries() {
    static ActorQueries queries = gameActorQueries();
    return queries;
}
