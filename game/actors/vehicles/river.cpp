/*
 * Turns each river's chain of marks into a current. Ids for the first mark and the two areas are
 * resolved at link time, and think rebuilds the segment list by walking the chain. currentAt adds
 * a push along each segment within 100 units, stronger nearer the segment, and flowAt sums this
 * over rivers. River areas supply random re-entry points. Removed actors are cleared from every
 * reference.
 */
#include "game/actors/vehicles/river.h"

#include <algorithm>

#include "engine/random.h"
#include "game/actors/level_objects/mark.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"

namespace {

constexpr float flowSpeed = 50.0f;
constexpr float reach = 100.0f;

Vec2 positionOf(Actor* actor) { return actor->body()->position(); }

}  // namespace

RiverArea::RiverArea(const LevelObject& object)
    : body_(this, CollisionLayer::None, std::make_unique<StaticMover>(object.position())) {
    // Width and height default to 0, which gives a one-point area.
    body_.addRect({0.0f, 0.0f, object.floatProperty(PropertyKey::AreaWidth, 0.0f),
                   object.floatProperty(PropertyKey::AreaHeight, 0.0f)});
}

Vec2 RiverArea::randomPoint() const {
    // Only the first rect counts, placed at the area's position.
    const Rect area = body_.placedRect(body_.rects.front());
    const float r1 = randomUnit(), r2 = randomUnit();
    return {area.x + r1 * area.w, area.y + r2 * area.h};
}

River::River(const LevelObject& object)
    : body_(this, CollisionLayer::Barrier, std::make_unique<StaticMover>(object.position())),
      firstMarkId(object.intProperty(PropertyKey::FirstRiverMark)),
      endAreaId(object.intProperty(PropertyKey::RiverEndArea)),
      startAreaId(object.intProperty(PropertyKey::RiverStartArea)) {}

void River::link(const ActorIdMap& ids) {
    const auto area = [&](std::int32_t id) -> RiverArea* {
        Actor* found = ids.find(id);
        // A missing id, or an actor of another kind, resolves to null rather than a wrong cast.
        return found && found->kind() == ActorKind::RiverArea ? static_cast<RiverArea*>(found) : nullptr;
    };
    Actor* mark = ids.find(firstMarkId);
    // The kind check makes the later cast to Mark in think valid for the first mark.
    firstMark = mark && mark->kind() == ActorKind::Mark ? mark : nullptr;
    endArea = area(endAreaId);
    startArea = area(startAreaId);
}

// The walk stops at the first mark it meets again, closing the river there, so a
// chain that loops back anywhere ends.
float River::think() {
    segments.clear();
    std::vector<Actor*> visited;
    for (Actor* m = firstMark; m;) {
        visited.push_back(m);
        Actor* n = static_cast<Mark*>(m)->successor();
        // A single mark with no successor makes no segments.
        if (!n) break;
        segments.emplace_back(m, n);
        if (std::find(visited.begin(), visited.end(), n) != visited.end()) break;
        m = n;
    }
    return -1.0f;
}

void River::onActorRemoved(Actor* removed) {
    if (removed == firstMark) {
        firstMark = nullptr;
        segments.clear();
    }
    if (removed == endArea) endArea = nullptr;
    if (removed == startArea) startArea = nullptr;
    // Any segment touching a removed mark is dropped.
    std::erase_if(segments, [&](const MarkSegment& s) { return s.first == removed || s.second == removed; });
}

Vec2 River::currentAt(Vec2 p) const {
    Vec2 sum;
    for (const auto& [a, b] : segments) {
        const Vec2 pa = positionOf(a), pb = positionOf(b);
        const float d = length(p - closestPointOnSegment(p, pa, pb));
        if (d >= reach) continue;
        const Vec2 along = pb - pa;
        const float span = length(along);
        // At 25 units from a segment the push along it is 50 × 0.75 = 37.5. A zero-length segment
        // adds nothing, because along is zero.
        sum += (span == 0.0f ? along : along / span) * (flowSpeed * (1.0f - d / reach));
    }
    return sum;
}

std::vector<River*> riversOf(const ActorIdMap& ids) {
    std::vector<River*> rivers;
    for (Actor* actor : ids.actors())
        if (actor->kind() == ActorKind::River) rivers.push_back(static_cast<River*>(actor));
    return rivers;
}

Vec2 flowAt(const std::vector<River*>& rivers, Vec2 p) {
    Vec2 sum;
    for (const River* river : rivers) sum += river->currentAt(p);
    return sum;
}
