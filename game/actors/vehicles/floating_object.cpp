/*
 * Each step, moves a prop by the summed river current times the step duration. At a river's end
 * area it either jumps to a random point of that river's start area or leaves both the index and
 * the world. Its scale is drawn once, between 1 and 3. Its collision rects come from its sprite's
 * shapes.
 */
#include "game/actors/vehicles/floating_object.h"

#include <algorithm>

#include "engine/random.h"
#include "game/actors/vehicles/river.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"

FloatingObject::FloatingObject(World& world, const LevelObject& object)
    : world(&world),
      body_(this, CollisionLayer::Floating, std::make_unique<StaticMover>(object.position())),
      spriteId(object.spriteId),
      scale(1.0f + 2.0f * randomUnit()),
      loop(object.boolProperty(PropertyKey::LoopThroughRiver)) {
    for (const Rect& rect : spriteShapes(spriteId)) body_.addRect(rect);
    motion.body = &body_;
    motion.previous = motion.current = object.position();
}

void FloatingObject::registerBody() { world->spatialIndex.addDynamic(&body_); }

void FloatingObject::link(const ActorIdMap& ids) { rivers = riversOf(ids); }

bool FloatingObject::leaveAtEnd(Vec2 p) {
    // Rivers are checked in link order, and the first end area that contains the point decides.
    for (const River* river : rivers) {
        if (!river->endArea || !river->endArea->body_.containsPoint(p)) continue;
        // Looping also needs a start area. Without one, the prop leaves even when loop is set.
        if (loop && river->startArea) {
            body_.setPosition(river->startArea->randomPoint());
        } else {
            world->spatialIndex.remove(&body_);
            world->removeActor(this);
        }
        return true;
    }
    return false;
}

float FloatingObject::think() {
    const Vec2 p = body_.position();
    // Once the prop has left or jumped, this step moves it no further.
    if (leaveAtEnd(p)) return 0.0f;
    motion.current = p;
    body_.setPosition(p + flowAt(rivers, p) * world->stepDuration());
    motion.previous = p;
    motion.carried = {};
    return 0.0f;
}

void FloatingObject::draw(SpriteSet& sprites) {
    sprites.drawProp(world->viewTransform, body_.position(), spriteId, 2, scale, 0.8f);
}

void FloatingObject::onActorRemoved(Actor* removed) {
    // Removing a dead river here keeps flowAt from reading it.
    const auto found = std::find(rivers.begin(), rivers.end(), removed);
    if (found != rivers.end()) rivers.erase(found);
}
