/*
 * Flies as a Projectile. After each step the ball rolls its sphere points by the turned
 * displacement. Hits on the layers in burstsOn, and landings on the ground, turn into ten alien
 * shots through burst. Any other hit goes to Projectile::onHitActor.
 */
#include "game/actors/enemies/rolling_ball.h"

#include "engine/random.h"
#include "game/actors/enemies/alien_shot.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"

namespace {

constexpr float ballRadius = 12.0f;
constexpr std::uint8_t burnHole = 1;
constexpr SoundId thuds[] = {1054, 1055};

// These layers make the ball burst instead of taking the projectile's own hit handling.
bool burstsOn(CollisionLayer layer) {
    switch (layer) {
    case CollisionLayer::Building:
    case CollisionLayer::Turret:
    case CollisionLayer::Saucer:
    case CollisionLayer::Barrier: return true;
    default: return false;
    }
}

}  // namespace

RollingBall::RollingBall(World& world, Actor* owner, Vec2 start, Vec2 target, const ProjectileParams& params)
    : Projectile(world, owner, start, target, params),
      sphere_(10, ballRadius),
      lastPosition_(start),
      thinkStart_(start) {}

float RollingBall::think() {
    // This is taken before the move, so lastPosition_ holds the previous think's start and d spans
    // two steps.
    thinkStart_ = body_.position();
    Projectile::think();
    // The displacement over two steps, turned a quarter: the points swirl across the path.
    const Vec2 d = body_.position() - lastPosition_;
    sphere_.roll(Vec2{-d.y, d.x} * 0.25f);
    lastPosition_ = thinkStart_;
    return 0.0f;
}

void RollingBall::onHitActor(Body* hit, float distance) {
    if (!burstsOn(hit->layer)) {
        Projectile::onHitActor(hit, distance);
        return;
    }
    impactSounds(hit->layer).playAt(body_.position(), 1.0f);
    burst(body_.position());
}

void RollingBall::onHitGround(Vec2 point) { burst(point); }

// spread is 160 to 200, and each target lies within half of it on each axis. For example, u1 =
// 0.75 with u3 = 1 gives an x offset of +50. The starts lie within 17.5 of the point on each axis.
void RollingBall::burst(Vec2 point) {
    for (int k = 0; k < 10; ++k) {
        const float u1 = randomUnit();
        const float u2 = randomUnit();
        const float u3 = randomUnit();
        const float u4 = randomUnit();
        const float u5 = randomUnit();
        const float spread = 200.0f * (0.8f + 0.2f * u3);
        const Vec2 target = point + Vec2{(u1 - 0.5f) * spread, (u2 - 0.5f) * spread};
        const Vec2 start = point + Vec2{(u4 - 0.5f) * 35.0f, (u5 - 0.5f) * 35.0f};
        auto shot = std::make_unique<AlienShot>(*world_, owner_, start, target, burnHole);
        shot->registerBody();
        world_->addActor(std::move(shot));
    }
}

// Thuds for these layers; an empty set for all others.
SoundSet RollingBall::impactSounds(CollisionLayer layer) {
    switch (layer) {
    case CollisionLayer::Soldier:
    case CollisionLayer::Creature:
    case CollisionLayer::Building:
    case CollisionLayer::Turret:
    case CollisionLayer::Saucer:
    case CollisionLayer::Barrel:
    case CollisionLayer::Barrier:
    case CollisionLayer::Vehicle: return soundsOf(thuds);
    default: return {};
    }
}

SoundSet RollingBall::missSounds() { return soundsOf(thuds); }

// Every sphere point is drawn offset by the radius from the ball's position, and the shadow is
// drawn after the points.
void RollingBall::draw(SpriteSet& sprites) {
    if (done_) return;
    const Vec2 at = body_.position();
    for (const SpherePoint& p : sphere_.points)
        sprites.drawRollingBall(world_->viewTransform, {at.x + p.x - ballRadius, at.y + p.y - ballRadius},
                                world_->time);
    sprites.drawSizedSprite(world_->viewTransform, at, sprites.shotShadow, 155.0f / 255.0f, 1.0f, 12);
}
