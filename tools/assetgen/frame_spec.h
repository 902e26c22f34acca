// One atlas frame as the generator lays it out: its untrimmed size, where the
// object's position lies in it, and which painter draws it with what parameters.
#pragma once

#include <vector>

#include "tools/assetgen/canvas.h"

struct FrameSpec {
    int width = 1;
    int height = 1;
    double ox = 0;  // the object's position in the frame (minus the pivot)
    double oy = 0;
    Painter paint = nullptr;  // null: a 1 x 1 transparent frame nothing reaches
    int a = 0;
    int b = 0;
    Box footprint{};  // ground contact in frame texels, where the game gives one
    bool extruded = false;  // untrimmed, edge texels repeated into the margin instead of bled
    int trimX = -1;       // trim start the game relies on, or -1 to trim freely
    int trimY = -1;
    bool banded = false;  // large and mostly transparent: drawn as the bands that cover its visible texels
    bool black = false;   // black throughout, margins included (a shadow); the generator checks it
};

std::vector<FrameSpec> atlasFrameSpecs();   // the 911 atlas frames, by index
std::vector<FrameSpec> effectFrameSpecs();  // the 26 effect frames (layer 0)
