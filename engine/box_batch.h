// Rounded rectangles with a border and a soft outer glow, cut per pixel from a
// signed distance.
#pragma once

#include "backend/gfx.h"
#include "engine/maths.h"

#include <cstdint>
#include <vector>

struct VirtualScreen;

struct Box {
    Vec2 position;  // top-left corner, screen units
    Vec2 size;
    float cornerRadius = 0.0f;  // the shader rounds by twice this
    float borderWidth = 0.0f;   // also doubled by the shader
    std::uint32_t fillColour = 0;    // RGBA, red in the low byte
    std::uint32_t borderColour = 0;  // also the glow's colour
    Vec2 glow;  // x: width outside the box (0 = none), y: strength
};

struct BoxVertex {
    Vec2 vertex0;  // corner offset from the box's position
    Vec2 position;
    Vec2 size;
    float cornerRadius;
    float borderWidth;
    std::uint32_t fillColour;
    std::uint32_t borderColour;
    Vec2 glow;
};
static_assert(sizeof(BoxVertex) == 48);

struct BoxBatch {
    gfx::Shader shader;
    gfx::Pipeline pipeline;
    gfx::Bindings bindings;
    std::int32_t capacity = 128;
    std::vector<Box> boxes;
    std::vector<BoxVertex> vertices;

    void init(const gfx::ShaderDesc& shaderDesc);
    void add(const Box& box);
    // Draws the queue inside an open pass and empties it; boxes beyond the
    // capacity are not drawn.
    void draw(const VirtualScreen& screen);
    void destroy();
};

// Four vertices covering the box grown by its glow width on every side.
void appendBoxVertices(const Box& box, std::vector<BoxVertex>& out);
