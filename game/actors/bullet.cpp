#include "game/actors/bullet.h"

void Bullet::onHitGround(Vec2) {}

void Bullet::draw(SpriteSet&) {}
