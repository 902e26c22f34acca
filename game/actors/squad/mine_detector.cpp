/*
 * Scans for mines around a position, with no scan within the beep rest after a beep, and keeps the
 * current and previous scans. A mine found now but not in the previous scan beeps; at most one
 * beeps per scan and it becomes the newest. Markers fade with distance and the newest pulses after
 * its beep; onActorRemoved drops removed mines from both lists and from newest.
 */
#include "game/actors/squad/mine_detector.h"

#include <algorithm>

#include "game/actors/squad/sounds_of.h"
#include "game/world/core/geometry.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/world.h"

namespace {

constexpr float detectorRange = 160.0f;
constexpr float beepRest = 0.342f;

void eraseFirst(std::vector<Actor*>& list, Actor* actor) {
    const auto found = std::find(list.begin(), list.end(), actor);
    if (found != list.end()) list.erase(found);
}

}  // namespace

void MineDetector::update(World& world, Vec2 position) {
    const float now = world.time;
    // lastBeep changes only on a beep, so without beeps every update rescans.
    if (!enabled || now <= lastBeep + beepRest) return;
    previous = std::move(current);
    current.clear();
    for (Body* body : world.spatialIndex.queryRadius(position, detectorRange))
        if (body->owner && body->owner->kind() == ActorKind::Mine) current.push_back(body->owner);
    // An empty scan still moved the old mines into previous; the next scan that finds mines
    // compares against this empty list, so a mine that left range for one scan beeps again.
    if (current.empty()) return;
    newest = nullptr;
    for (Actor* mine : current) {
        if (std::find(previous.begin(), previous.end(), mine) != previous.end()) continue;
        static constexpr SoundId beep[] = {1170};
        newest = mine;
        soundsOf(beep).playAt(position, 1.0f);
        lastBeep = now;
        break;
    }
}

float MineDetector::markerAlpha(const World& world, const Actor* mine, float distance) const {
    float alpha = 0.0f;
    if (distance < 120.0f) alpha = 0.5f;
    else if (distance < detectorRange) alpha = 0.5f * (1.0f - (distance - 120.0f) / 40.0f);
    if (mine == newest) {
        const float t = world.time - lastBeep;
        if (t < 0.0f) alpha += 1.0f;
        else if (t < 0.3f) alpha += 1.0f - t / 0.3f;
    }
    // The newest mine's pulse adds up to 1, fading over 0.3 s after the beep, and the sum is
    // capped at 1.
    return std::min(alpha, 1.0f);
}

void MineDetector::draw(World& world, SpriteSet& sprites, Vec2 position) const {
    if (!enabled) return;
    for (Actor* mine : current) {
        const Vec2 at = mine->body()->position();
        const float alpha = markerAlpha(world, mine, distance(position, at));
        sprites.drawSprite(world.viewTransform, at, sprites.mineMarkerSprite, 16, 1.0f, alpha);
    }
}

void MineDetector::onActorRemoved(Actor* actor) {
    // Removed mines leave both lists so draw never reads the body of a removed actor.
    eraseFirst(current, actor);
    eraseFirst(previous, actor);
    if (actor == newest) newest = nullptr;
}
