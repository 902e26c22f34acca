// An actor's collision shape: rectangles relative to the position its mover holds,
// on one numbered layer. Bodies are embedded in their actors and owned by them.
#pragma once

#include <memory>
#include <vector>

#include "engine/maths.h"
#include "game/world/core/collision_layer.h"
#include "game/world/core/mover.h"

class Actor;

struct Body {
    std::vector<Rect> rects;  // relative to the mover's position
    Actor* owner = nullptr;
    CollisionLayer layer = CollisionLayer::None;
    std::unique_ptr<Mover> mover;

    // Holds still at (0, 0).
    Body(Actor* owner, CollisionLayer layer);
    // Takes the mover and stops it, so its target becomes its position.
    Body(Actor* owner, CollisionLayer layer, std::unique_ptr<Mover> mover);

    void addRect(float x, float y, float w, float h) { rects.push_back({x, y, w, h}); }
    void addRect(Rect rect) { rects.push_back(rect); }
    // A w x h box centred on the position.
    void addCenteredBox(float w, float h) { rects.push_back({-w / 2.0f, -h / 2.0f, w, h}); }

    Vec2 position() const { return mover->position(); }
    void setPosition(Vec2 position) { mover->setPosition(position); }
    // One of the rectangles moved to the position.
    Rect placedRect(const Rect& rect) const;

    // The smallest world rectangle holding every rectangle; (0, 0, 0, 0) without any.
    Rect bounds() const;
    // Half-open: the right and bottom edges are outside.
    bool containsPoint(Vec2 p) const;
    bool overlapsRect(const Rect& rect) const;
    bool intersectsSegment(Vec2 a, Vec2 b) const;
    // Strict: a circle that only touches a rectangle does not reach it.
    bool overlapsCircle(Vec2 centre, float radius) const;
    // Stops the mover and drops every rectangle.
    void reset();
};
