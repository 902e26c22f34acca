/*
 * Wraps each ActorQueries entry in a function that calls the entry when it is set and otherwise
 * gives a neutral answer: 0, false, null, -1 for a pickup time or an empty BlastReach, while
 * activateCheckpoint does nothing.
 */
#include "game/world/core/actor_queries.h"

ActorQueries& actorQueries() {
    // A function-local static, built on first use, so entries installed at any time are seen by
    // later calls.
    static ActorQueries queries;
    return queries;
}

std::int32_t vehicleState(const Actor& vehicle) {
    // The entry is read at each call, so replacing it takes effect at once.
    const auto query = actorQueries().vehicleState;
    return query ? query(vehicle) : 0;
}

std::int32_t vehicleRunOverCount(const Actor& vehicle) {
    const auto query = actorQueries().vehicleRunOverCount;
    return query ? query(vehicle) : 0;
}

bool soldierInDeepWater(const Actor& soldier) {
    const auto query = actorQueries().soldierInDeepWater;
    return query && query(soldier);
}

std::uint8_t soldierTeamNumber(const Actor& soldier) {
    const auto query = actorQueries().soldierTeamNumber;
    return query ? query(soldier) : 0;
}

bool soldierHasLeader(const Actor& soldier) {
    const auto query = actorQueries().soldierHasLeader;
    return query && query(soldier);
}

float pickupTakenTime(const Actor& pickup) {
    // -1 is the not-taken answer, as for a taken time the entry has not set.
    const auto query = actorQueries().pickupTakenTime;
    return query ? query(pickup) : -1.0f;
}

bool sheepPenned(const Actor& sheep) {
    const auto query = actorQueries().sheepPenned;
    return query && query(sheep);
}

bool saucerGolden(const Actor& saucer) {
    const auto query = actorQueries().saucerGolden;
    return query && query(saucer);
}

bool checkpointCollected(const Actor& mark) {
    const auto query = actorQueries().checkpointCollected;
    return query && query(mark);
}

Actor* checkpointNext(const Actor& mark) {
    const auto query = actorQueries().checkpointNext;
    return query ? query(mark) : nullptr;
}

void activateCheckpoint(Actor& mark) {
    if (const auto query = actorQueries().activateCheckpoint) query(mark);
}

BlastReach standardBlastReach() {
    const auto query = actorQueries().standardBlastReach;
    return query ? query() : BlastReach{};
}
