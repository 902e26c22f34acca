#include "game/world/core/player_control.h"

#include "engine/input.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/body.h"
#include "game/world/drawing/camera_controller.h"
#include "game/world/core/controller.h"
#include "game/world/core/geometry.h"
#include "game/world/core/health.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/world.h"

namespace {

constexpr float handOverDelay = 2.6f;
constexpr float centreRadius = 700.0f;
constexpr float moveReach = 250.0f;
constexpr float orderRepeat = 0.13f;

bool held(const Input& input, KeyCode a, KeyCode b) {
    return input.keysDown[std::size_t(a)] || input.keysDown[std::size_t(b)];
}

// The order keys act on their press: a held key's repeats would take a soldier into a
// vehicle and out again.
bool isKeyPress(const InputEvent& event, KeyCode key) {
    return event.type == InputEventType::KeyDown && event.key == key && !event.repeat;
}

bool isLeftPress(const InputEvent& event) {
    return event.type == InputEventType::MouseDown && event.button == MouseButton::Left;
}

bool isGrenadeRelease(const InputEvent& event) {
    return (event.type == InputEventType::KeyUp && event.key == KeyCode::Space) ||
           (event.type == InputEventType::MouseUp && event.button == MouseButton::Right);
}

// The shortest shift across the way, in whole units up to `reach` and through room
// where the body fits, after which its step is free; zero when there is none.
Vec2 shortestFreeShift(const LayerFilter& filter, const Body& body, Vec2 step, Vec2 across, float reach) {
    const Vec2 p = body.position();
    bool open[2] = {true, true};  // the shift to this side still fits
    for (float shift = 1.0f; shift <= reach; shift += 1.0f) {
        for (int side = 0; side < 2; ++side) {
            const Vec2 aside = across * (side == 0 ? shift : -shift);
            open[side] = open[side] && !filter.blocksBodyAt(p + aside, body);
            if (open[side] && !filter.blocksBodyAt(p + aside + step, body)) return aside;
        }
    }
    return {};
}

// A soldier that sticks out past the corner of what blocks its step along an axis by
// no more than half its width steps aside round the corner. Zero when the step is free
// and where only the face of an obstacle lies ahead.
Vec2 axisSidestep(const LayerFilter& filter, const Body& body, Vec2 axis, float stepLength) {
    const Vec2 step = axis * stepLength;
    if (!filter.blocksBodyAt(body.position() + step, body)) return {};
    const Rect box = body.bounds();
    const float reach = (axis.x != 0.0f ? box.h : box.w) / 2.0f;
    return shortestFreeShift(filter, body, step, {axis.y, axis.x}, reach);
}

// Whether a diagonal walk can make neither its straight step nor a slide along an axis.
bool diagonalStuck(const LayerFilter& filter, const Body& body, Vec2 direction, float stepLength) {
    const Vec2 p = body.position();
    for (Vec2 way : {direction / length(direction), Vec2{direction.x, 0.0f}, Vec2{0.0f, direction.y}})
        if (!filter.blocksBodyAt(p + way * stepLength, body)) return false;
    return true;
}

struct Sidestep {
    Vec2 aside;    // the shift across the way; zero for none
    Vec2 heading;  // the key direction to walk on in
};

// A soldier on one key steps round a corner as above. On a diagonal it slides along
// what blocks it, so it needs help only where a small step in that wall leaves it
// stuck: then it walks on as one of its two keys alone would, the one with the
// shorter sidestep (the first on a tie). A vehicle gets no help.
Sidestep cornerSidestep(const World& world, Controllable& unit, Vec2 direction) {
    const Body& body = *unit.body();
    if (direction == Vec2{} || !body.owner || body.owner->kind() != ActorKind::Soldier) return {{}, direction};
    const LayerFilter& filter = *body.owner->moveFilter();
    const float stepLength = body.mover->speed() * world.stepDuration();
    if (direction.x == 0.0f || direction.y == 0.0f)
        return {axisSidestep(filter, body, direction, stepLength), direction};
    if (!diagonalStuck(filter, body, direction, stepLength)) return {{}, direction};
    Sidestep best{{}, direction};
    for (Vec2 axis : {Vec2{direction.x, 0.0f}, Vec2{0.0f, direction.y}}) {
        const Vec2 aside = axisSidestep(filter, body, axis, stepLength);
        const bool shorter = best.aside == Vec2{} || length(aside) < length(best.aside);
        if (aside != Vec2{} && shorter) best = {aside, axis};
    }
    return best;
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
    move(world, controller, *unit, input, now);
    bool pressed = false;  // the fire button went down in this frame
    for (const InputEvent& event : input.events) {
        if (!isLeftPress(event)) continue;
        pressed = true;
        if (clickUnitAt(world, camera.screenToWorld(event.position))) clickTaken = 1;
    }
    for (const InputEvent& event : input.events) {
        if (!isKeyPress(event, KeyCode::E)) continue;
        unit->exitVehicle();
        unit->enterVehicle();
    }
    for (const InputEvent& event : input.events)
        if (isKeyPress(event, KeyCode::T)) unit->splitTeam();
    const bool playing = world.state == LevelState::Playing;
    // A press fires a shot also when let go before the gun could fire: a tap between
    // two frames, or a press while the gun cools down.
    if (playing && pressed && !clickTaken) controller.fireOnce();
    const bool leftHeld = (input.buttons & MouseButton::Left) != 0;
    if (!leftHeld) clickTaken = 0;
    if (playing && leftHeld && !clickTaken) {
        if (!controller.isFiring()) controller.startFiring();
    } else {
        if (controller.isFiring()) controller.stopFiring();
        if (!playing) return;
    }
    for (const InputEvent& event : input.events)
        if (isGrenadeRelease(event)) controller.throwGrenade();
}

void PlayerControl::move(const World& world, Controller& controller, Controllable& unit, const Input& input,
                         float now) {
    const bool left = held(input, KeyCode::A, KeyCode::Left), right = held(input, KeyCode::D, KeyCode::Right);
    const bool up = held(input, KeyCode::W, KeyCode::Up), down = held(input, KeyCode::S, KeyCode::Down);
    const Vec2 direction{float(right) - float(left), float(down) - float(up)};
    const bool anyHeld = left || right || up || down;
    if (!anyHeld) {
        if (moving) controller.stop();
        lastOrderTime = -1.0f;
    } else {
        // A unit stopped at a corner is told at once, not at the next repeat.
        const Sidestep sidestep = cornerSidestep(world, unit, direction);
        const bool repeated = now <= lastOrderTime + orderRepeat && lastOrderTime != -1.0f && direction == lastDirection;
        if (!repeated || sidestep.aside != Vec2{}) {
            controller.moveTo(unit.body()->position() + sidestep.aside + sidestep.heading * moveReach);
            lastOrderTime = now;
        }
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

void PlayerControl::resetHandOver() {
    releaseTime = 0.0f;
    centreValid = 0;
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
