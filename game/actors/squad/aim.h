// Where shooters place a shot: its start a muzzle distance out, its target pushed
// past a point that is too close, and the aim scattered over a square.
#pragma once

#include "engine/maths.h"

// from + d * unit(to - from); from itself when d is 0 or to equals from.
Vec2 pointTowards(Vec2 from, Vec2 to, float d);
// to, unless it lies nearer than d: then one unit past distance d along the same line.
Vec2 pointBeyond(Vec2 from, Vec2 to, float d);
// A point of the s x s square centred on p, from two successive random floats.
Vec2 jitterPoint(Vec2 p, float s);
// unit(v); the zero vector stays zero.
Vec2 unitOrZero(Vec2 v);
