// Overlay shapes for debugging, drawn into the debug interface's background
// draw list; they appear only while a debug-interface frame is in progress and
// do nothing otherwise. Colours are RGBA with red in the low byte.
#pragma once

#include "engine/maths.h"

#include <cstdint>
#include <string>

// Every position and length is divided by this before drawing.
inline float debugDrawScale = 1.0f;

void debugLine(Vec2 a, Vec2 b, std::uint32_t colour);
void debugCircle(Vec2 centre, float radius, std::uint32_t colour);
void debugRect(const Rect& r, std::uint32_t colour);
void debugRectOutline(const Rect& r, std::uint32_t colour);
void debugLabel(Vec2 p, const std::string& text, std::uint32_t textColour, std::uint32_t boxColour);
void debugCross(Vec2 p, std::uint32_t colour);
