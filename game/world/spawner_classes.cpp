// The one place where actor classes are made known: every class that level objects
// name adds its factory here, and every class that world code asks about fills its
// actor queries here.
#include "game/world/actor_queries.h"
#include "game/world/level_action.h"
#include "game/world/spawner.h"
#include "game/world/trigger.h"

namespace {

void setFactory(ActorClasses& classes, LevelObjectType type, ActorFactory factory) {
    classes.byType[static_cast<std::size_t>(type)] = factory;
}

ActorClasses gameActorClasses() {
    ActorClasses classes;
    for (std::uint32_t type = static_cast<std::uint32_t>(LevelObjectType::TriggerCheckpoints);
         type <= static_cast<std::uint32_t>(LevelObjectType::TriggerWin); ++type)
        setFactory(classes, static_cast<LevelObjectType>(type), &createTriggerActor);
    setFactory(classes, LevelObjectType::DestroyGoldenSaucer, &createLevelAction);
    setFactory(classes, LevelObjectType::KillAllEnemy, &createLevelAction);
    return classes;
}

ActorQueries gameActorQueries() { return {}; }

}  // namespace

ActorClasses& actorClasses() {
    static ActorClasses classes = gameActorClasses();
    return classes;
}

ActorQueries& actorQueries() {
    static ActorQueries queries = gameActorQueries();
    return queries;
}
