// Small plane tests on loose coordinates and the step by which movers walk.
// All arithmetic is f32. Rectangles are (x, y, w, h) with half-open containment,
// or two corners (x0, y0)-(x1, y1) with x0 <= x1 and y0 <= y1.
#pragma once

#include "engine/maths.h"

float distance(Vec2 a, Vec2 b);
float distanceSquared(Vec2 a, Vec2 b);
// Strictly inside: a point exactly r away is outside.
bool withinRadius(Vec2 a, Vec2 b, float r);
bool pointInRect(float x, float y, float rx, float ry, float w, float h);
// Rectangles that only share an edge do not overlap.
bool rectsOverlap(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
// Touching ends count as meeting; a segment lying wholly inside a longer one on the
// same axis-parallel line does not.
bool segmentsIntersect(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
// Tests an end inside the rectangle, then the top, left and bottom edges only.
bool segmentIntersectsRect(float ax, float ay, float bx, float by, float x0, float y0, float x1, float y1);
// Strict: a circle that only touches the rectangle does not reach it.
bool circleIntersectsRect(float cx, float cy, float r, const Rect& rect);
// Moves p straight towards target by at most speed * dt. Returns -1 while not there,
// else the time the move used (0 for a speed of 0).
float moveTowards(Vec2& p, Vec2 target, float speed, float dt);
