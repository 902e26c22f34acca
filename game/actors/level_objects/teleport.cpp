/*
 * Moves actors between two linked pads. Each step think() asks candidates() for the movable actors
 * on the pad that may go and plays one sound. send() then places each of them near the partner
 * pad, orders units away from the landing spot and records the arrival in the partner's cooldown
 * list. candidates() renews that list every step, so an arrival is not sent back while it stands
 * on the pad or for a second after. onActorRemoved drops removed actors from the list and from the
 * partner link.
 */
#include "game/actors/level_objects/teleport.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"

namespace {

// The pad's area around its position, used both as the body and as the query rectangle.
constexpr Rect padRect{-21.0f, -22.0f, 40.0f, 44.0f};
constexpr float cooldownSeconds = 1.0f;

bool isShot(const Actor* actor) {
    return actor->kind() == ActorKind::Projectile || actor->kind() == ActorKind::Grenade;
}

// Computer-led soldiers only pass while walking to an ordered point.
bool mayUsePad(Actor& actor) {
    // Anything that is not a soldier may pass, shots and grenades included.
    if (actor.kind() != ActorKind::Soldier) return true;
    const auto& soldier = static_cast<const Soldier&>(actor);
    return soldier.playerControlled || soldier.followState == FollowState::WalkingToPoint;
}

}  // namespace

Teleport::Teleport(World& world, const LevelObject& object)
    : world(&world),
      body_(this, CollisionLayer::Mark, std::make_unique<StaticMover>(object.position())),
      partnerId(object.intProperty(PropertyKey::PartnerTeleport)),
      phase(3.0f * randomUnit()) {
    body_.addRect(padRect);
}

void Teleport::registerBody() { world->spatialIndex.addDynamic(&body_); }

void Teleport::link(const ActorIdMap& ids) {
    Actor* found = ids.find(partnerId);
    partner = found && found->kind() == ActorKind::Teleport ? static_cast<Teleport*>(found) : nullptr;
}

std::vector<Actor*> Teleport::candidates(float now) {
    const Rect pad = body_.placedRect(padRect);
    std::vector<Arrival> kept;
    std::vector<Actor*> found;
    for (Body* body : world->spatialIndex.queryRect({pad.x, pad.y}, {pad.w, pad.h})) {
        Actor* owner = body->owner;
        // Only actors with a move filter are considered, since send() needs one to find them a
        // landing spot.
        if (!owner || owner == this || !owner->moveFilter()) continue;
        const auto entry =
            std::find_if(cooldown.begin(), cooldown.end(), [&](const Arrival& a) { return a.actor == owner; });
        // A listed actor is not sent, and its entry keeps its old time, so it never expires while
        // the actor stays on the pad.
        if (entry != cooldown.end()) {
            kept.push_back(*entry);
            continue;
        }
        if (mayUsePad(*owner)) found.push_back(owner);
    }
    // An arrival stays listed while it stands on the pad and for a second after arriving.
    for (const Arrival& old : cooldown) {
        const bool listed =
            std::any_of(kept.begin(), kept.end(), [&](const Arrival& a) { return a.actor == old.actor; });
        // Example: an actor that arrived at t=10 and steps off at 10.4 stays listed until t=11.
        if (!listed && now < old.time + cooldownSeconds) kept.push_back(old);
    }
    cooldown = std::move(kept);
    return found;
}

float Teleport::think() {
    // Without a partner nothing is sent.
    if (!partner) return -1.0f;
    const float now = world->time;
    const std::vector<Actor*> found = candidates(now);
    if (found.empty()) return 0.0f;
    static constexpr SoundId shotSounds[] = {1137, 1138, 1139};
    static constexpr SoundId unitSounds[] = {1140};
    // One sound covers the whole group: the shot set plays only when every actor sent is a
    // projectile or grenade.
    const bool onlyShots = std::all_of(found.begin(), found.end(), isShot);
    (onlyShots ? soundsOf(shotSounds) : soundsOf(unitSounds)).playAt(body_.position(), 1.0f);
    for (Actor* actor : found) send(*actor, now);
    return 0.0f;
}

void Teleport::send(Actor& actor, float now) {
    // The landing search centres within 20 across and 5 up or down of the partner, with a radius
    // that grows with r1 from 35.
    const float r1 = randomUnit(), r2 = randomUnit(), r3 = randomUnit();
    const Vec2 centre = partner->body_.position() + Vec2{(r2 - 0.5f) * 40.0f, (r3 - 0.5f) * 10.0f};
    Body& body = *actor.body();
    const FreeSpot spot = findFreeSpot(centre, 35.0f + 10.0f * r1, body, *actor.moveFilter());
    // With no free spot the actor stays where it is and is not listed, so it is tried again next
    // step.
    if (!spot.found) return;
    body.setPosition(spot.point);
    if (Controllable* unit = actor.controllable()) {
        const float r4 = randomUnit(), r5 = randomUnit();
        // Units then walk to a point 30 or more further down and up to 20 to either side.
        unit->moveTo({spot.point.x + (r4 - 0.5f) * 40.0f, spot.point.y + 30.0f + 5.0f * r5});
    }
    if (actor.kind() == ActorKind::Soldier) {
        // Only the first follower is sent after it; it brings its own follower in turn.
        for (Soldier* follower : world->soldiers.soldiers()) {
            if (follower->leader != &actor) continue;
            follower->followState = FollowState::WalkingToPoint;
            // WalkingToPoint is the state mayUsePad lets through, so the follower can use this pad
            // once it arrives.
            follower->moveTo(body_.position());
            break;
        }
    }
    // Listing the actor on the partner keeps it from being sent straight back.
    partner->noteArrival(&actor, now);
}

void Teleport::noteArrival(Actor* actor, float now) {
    const auto entry = std::find_if(cooldown.begin(), cooldown.end(), [&](const Arrival& a) { return a.actor == actor; });
    if (entry != cooldown.end()) entry->time = now;
    else cooldown.push_back({actor, now});
}

void Teleport::draw(SpriteSet& sprites) {
    const float s = std::sin(world->time * 4.0f + phase);
    // s lies in [-1, 1], so the frame runs from 0 to 10 and the scale from 0.95 to 1.05; phase
    // keeps pads out of step.
    sprites.drawTeleportPad(world->viewTransform, body_.position(), std::int32_t(std::trunc(5.0f * s + 5.0f)),
                            1.0f + 0.05f * s);
}

void Teleport::onActorRemoved(Actor* removed) {
    if (removed == partner) partner = nullptr;
    const auto entry =
        std::find_if(cooldown.begin(), cooldown.end(), [&](const Arrival& a) { return a.actor == removed; });
    // Dropping the entry leaves no pointer to the removed actor.
    if (entry != cooldown.end()) cooldown.erase(entry);
}
