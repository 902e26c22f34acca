// A two-tone checkerboard filling the view, following the camera.
#pragma once

#include "backend/gfx.h"
#include "engine/maths.h"

#include <array>
#include <cstdint>

struct VirtualScreen;
struct Camera2D;

// The canvas shader's uniform block, laid out as std140 places it.
struct CanvasParams {
    std::int32_t screen[2];
    float translate[2];
    float scale[2];
    float unused0[2];
    float bg[4];
    float size;
    float unused1[3];
};
static_assert(sizeof(CanvasParams) == 64);

struct CanvasPass {
    gfx::Shader shader;
    gfx::Pipeline pipeline;
    gfx::Bindings bindings;
    std::array<Vec2, 4> corners{Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}};  // clip space
    std::array<std::uint16_t, 6> indices{2, 1, 0, 0, 3, 2};

    void init(const gfx::ShaderDesc& shaderDesc);
    void draw(const VirtualScreen& screen, const Camera2D& camera);
    void destroy();
};

CanvasParams canvasParams(Vec2 viewSize, const Camera2D& camera);
