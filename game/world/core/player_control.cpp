#include "game/world/core/player_control.h"

#include "engine/input.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/body.h"
#include "game/world/drawing/camera_controller.h"
#include "game/world/core/controller.h"
#include "game/world/core/geometry.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"

namespace {

constexpr float handOverDelay = 2.6f;
constexpr float centreRadius = 700.0f;
constexpr float moveReach = 250.0f;
constexpr float orderRepeat = 0.13f;

bool held(const Input& input, KeyCode a, KeyCode b) {
    return input.keysDown[std::size_t(a)] || input.keysDown[std::size_t(b)];
}

bool isKeyDown(const InputEvent& event, KeyCode key) {
    return event.type == InputEventType::KeyDown && event.key == key;
}

bool isGrenadeRelease(const InputEvent& event) {
    return (event.type == InputEventType::KeyUp && event.key == KeyCode::Space) ||
           (event.type == InputEventType::MouseUp && event.button == MouseButton::Right);
}

// The first living soldier that follows nobody: a team's head or a lone soldier.
Controllable* firstFreeSoldier(World& world) {
    for (const auto& actor : world.actors) {
        if (actor->kind() != ActorKind::Soldier) continue;
        if (!soldierHasLeader(*actor) && actor->health()->value() > 0.0f) return actor->controllable();
    }
    return nullptr;
}

}  // namespace

void PlayerControl::handleInput(World& world, Controller& controller, const Input& input,
                                const CameraController& camera, float now) {
    Controllable* unit = controller.controlled;
    if (!unit) return;
    controller.aimAt(camera.screenToWorld(input.pointer));
    move(controller, *unit, input, now);
    for (const InputEvent& event : input.events) {
        if (event.type != InputEventType::MouseDown || event.button != MouseButton::Left) continue;
        if (clickUnitAt(world, camera.screenToWorld(event.position))) clickTaken = 1;
    }
    for (const InputEvent& event : input.events) {
        if (!isKeyDown(event, KeyCode::E)) continue;
        unit->exitVehicle();
        unit->enterVehicle();
    }
    for (const InputEvent& event : input.events)
        if (isKeyDown(event, KeyCode::T)) unit->splitTeam();
    const bool leftHeld = (input.buttons & MouseButton::Left) != 0;
    if (!leftHeld) clickTaken = 0;
    const bool playing = world.state == LevelState::Playing;
    if (playing && leftHeld && !clickTaken) {
        if (!controller.isFiring()) controller.startFiring();
    } else {
        if (controller.isFiring()) controller.stopFiring();
        if (!playing) return;
    }
    for (const InputEvent& event : input.events)
        if (isGrenadeRelease(event)) controller.throwGrenade();
}

void PlayerControl::move(Controller& controller, Controllable& unit, const Input& input, float now) {
    const bool left = held(input, KeyCode::A, KeyCode::Left), right = held(input, KeyCode::D, KeyCode::Right);
    const bool up = held(input, KeyCode::W, KeyCode::Up), down = held(input, KeyCode::S, KeyCode::Down);
    const Vec2 direction{float(right) - float(left), float(down) - float(up)};
    const bool anyHeld = left || right || up || down;
    if (!anyHeld) {
        if (moving) controller.stop();
        lastOrderTime = -1.0f;
    } else if (!(now <= lastOrderTime + orderRepeat && lastOrderTime != -1.0f && direction == lastDirection)) {
        controller.moveTo(unit.body()->position() + direction * moveReach);
        lastOrderTime = now;
    }
    moving = anyHeld;
    lastDirection = direction;
}

bool PlayerControl::clickUnitAt(World& world, Vec2 point) {
    for (Body* body : world.spatialIndex.queryPoint(point)) {
        Controllable* unit = body->owner ? body->owner->controllable() : nullptr;
        if (unit && unit->onClicked()) return true;
    }
    return false;
}

void PlayerControl::handOver(World& world, Controller& controller) {
    if (Controllable* unit = controller.controlled) {
        if (unit->health()->value() < 0.0f) controller.setControlled(nullptr);
        return;
    }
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
