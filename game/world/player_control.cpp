/*
 * Passes the player's control to a living soldier that follows nobody, and tracks the centre of
 * the controlled soldier's nearby team. handOver runs each frame: it drops a unit whose health
 * fell below 0, then waits 2.6 s of world time before giving control to the first free soldier, or
 * does so at once when no centre has ever been found. squadCentre writes the centre and
 * centreValid that handOver reads.
 */
#include "game/world/player_control.h"

#include "game/actors/soldier.h"
#include "game/world/body.h"
#include "game/world/controller.h"
#include "game/world/geometry.h"
#include "game/world/health.h"
#include "game/world/world.h"

namespace {

constexpr float handOverDelay = 2.6f;
constexpr float centreRadius = 700.0f;

// The first living soldier that follows nobody: a team's head or a lone soldier.
Controllable* firstFreeSoldier(World& world) {
    for (const auto& actor : world.actors) {
        if (actor->kind() != ActorKind::Soldier) continue;
        auto& soldier = static_cast<Soldier&>(*actor);
        if (!soldier.leader && soldier.health_.value() > 0.0f) return &soldier;
    }
    return nullptr;
}

}  // namespace

void PlayerControl::handOver(World& world, Controller& controller) {
    if (Controllable* unit = controller.controlled) {
        if (unit->health()->value() < 0.0f) controller.setControlled(nullptr);
        return;
    }
    // Example: control lost at world time 10 with a valid centre starts the timer at 10; the first
    // call after 12.6 hands over.
    if (releaseTime == 0.0f && centreValid) {
        releaseTime = world.time;
    } else if (!centreValid || world.time > releaseTime + handOverDelay) {
        controller.setControlled(firstFreeSoldier(world));
        releaseTime = 0.0f;
    }
}

bool PlayerControl::squadCentre(Controller& controller, Vec2& out) {
    if (Controllable* unit = controller.controlled) {
        const Vec2 p = unit->body()->position();
        Vec2 sum;
        int count = 0;
        for (Controllable* member : unit->teamMembers()) {
            const Vec2 q = member->body()->position();
            if (distance(p, q) >= centreRadius) continue;
            sum += q;
            ++count;
        }
        if (count > 0) {
            centre = sum / float(count);
            centreValid = 1;
        }
    }
    out = centre;
    return centreValid != 0;
}
