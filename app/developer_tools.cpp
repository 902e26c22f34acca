#include "app/developer_tools.h"

#include "app/app_statics.h"
#include "app/level_loading.h"
#include "app/level_lookup.h"
#include "content/level_registry.h"
#include "game/world/spawner.h"
#include "game/world/trigger.h"

#include <fmt/core.h>

namespace {
// The triggers that watch one other trigger through an id.
bool watchesOneTrigger(LevelObjectType type) {
    switch (type) {
    case LevelObjectType::TriggerWin:
    case LevelObjectType::TriggerLose:
    case LevelObjectType::TriggerLogicalNot:
    case LevelObjectType::TriggerDelay:
    case LevelObjectType::TriggerSwitch: return true;
    default: return false;
    }
}

// Watching triggers whose id names a trigger the link pass did not find.
int unresolvedTriggerLinks(const World& world) {
    int count = 0;
    for (const std::unique_ptr<Actor>& actor : world.actors) {
        if (actor->kind() != ActorKind::Trigger || !watchesOneTrigger(actor->trigger()->levelType())) continue;
        const auto& watching = static_cast<const WatchingTrigger&>(*actor);
        if (watching.watchedId != 0 && !watching.watched) ++count;
    }
    return count;
}
}  // namespace

void runSoak(const std::string& name) {
    createPlayCameraModes();
    const int index = findLevelIndex(name);
    if (index < 0) {
        fmt::print(stderr, "No level named '{}'. Levels are:\n", name);
        printLevelList();
        return;
    }
}

void runLevelCheck() {
    for (int i = 0; i < levelCount(); ++i) {
        const Level& level = *levelAt(i);
        playWorld.reset();
        playWorld.spatialIndex.worldSize = {level.worldWidth, level.worldHeight};
        // Recruits for the start marks join a roster of the check's own.
        Roster checkRoster(appContext.nextRecruitId);
        spawnLevel(playWorld, level, checkRoster);
        const int unresolved = unresolvedTriggerLinks(playWorld);
        playWorld.spatialIndex.rebuildNavGraph();
        if (unresolved != 0) fmt::print("{} {} UNRESOLVED\n", level.fileName, unresolved);
    }
    playWorld.reset();
}
