/*
 * Finds targets by collecting the distinct owners of the bodies in a circle and keeping the
 * nearest one that a filter accepts. Every filter rejects an actor whose health is below zero. The
 * visible filters also need the actor to have a body and an unblocked segment from the searcher's
 * body to it.
 */
#include "game/world/core/target_filter.h"

#include "game/world/core/actor.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/body.h"
#include "game/world/core/geometry.h"
#include "game/world/core/health.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/world.h"

#include <algorithm>
#include <vector>

namespace {

// Dead for targeting: a health below 0. An actor without health is never dead.
bool isDead(Actor& actor) {
    const Health* health = actor.health();
    return health && health->value() < 0.0f;
}

bool inSight(const Body* searcher, const LayerFilter* sight, Actor& actor) {
    const Body* body = actor.body();
    // An actor without a body can never be seen, so it is rejected before the segment test.
    return body && !sight->blocksSegment(searcher->position(), body->position());
}

}  // namespace

bool FriendlyFilter::accept(Actor* actor) {
    if (isDead(*actor)) return false;
    switch (actor->kind()) {
    case ActorKind::Soldier:
    case ActorKind::Sheep: return true;
    // A vehicle counts only once vehicleState reaches 2. Enemies, terrain and other kinds are
    // never friendly.
    case ActorKind::Vehicle: return vehicleState(*actor) >= 2;
    default: return false;
    }
}

bool VisibleFriendlyFilter::accept(Actor* actor) {
    if (isDead(*actor)) return false;
    switch (actor->kind()) {
    case ActorKind::Vehicle:
        if (vehicleState(*actor) < 2) return false;
        break;
    case ActorKind::Soldier:
        if (soldierInDeepWater(*actor)) return false;
        break;
    case ActorKind::Sheep: break;
    default: return false;
    }
    return inSight(searcher, sight, *actor);
}

bool VisibleEnemyFilter::accept(Actor* actor) {
    if (isDead(*actor)) return false;
    const ActorKind kind = actor->kind();
    // Only these four kinds are enemies, and the sight test runs only for them, after the cheaper
    // kind test.
    const bool enemy = kind == ActorKind::Alien || kind == ActorKind::Brain || kind == ActorKind::FurBall ||
                       kind == ActorKind::Robot;
    return enemy && inSight(searcher, sight, *actor);
}

Actor* findBestTarget(World& world, Vec2 centre, float radius, TargetFilter& filter) {
    std::vector<Actor*> candidates;
    // One actor may own several bodies in the circle, so the linear search keeps each owner once.
    for (Body* body : world.spatialIndex.queryRadius(centre, radius))
        if (body->owner && std::find(candidates.begin(), candidates.end(), body->owner) == candidates.end())
            candidates.push_back(body->owner);
    Actor* best = nullptr;
    float bestDistance = 0.0f;
    for (Actor* candidate : candidates) {
        const Body* body = candidate->body();
        if (!body) continue;
        // Squared distances keep the order of true distances without a square root: 9 beats 16
        // just as 3 beats 4.
        const float d = distanceSquared(centre, body->position());
        if ((best && d >= bestDistance) || !filter.accept(candidate)) continue;
        best = candidate;
        bestDistance = d;
    }
    return best;
}
