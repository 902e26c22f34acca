/*
 * A bullet that lands marks the ground with an impact effect and draws nothing.
 */
#include "game/actors/bullet.h"

#include "game/world/world.h"

void Bullet::onHitGround(Vec2 point) { world_->effects.addImpact(world_->time, point, groundTypeAt(*world_, point)); }

void Bullet::draw(SpriteSet&) {}
