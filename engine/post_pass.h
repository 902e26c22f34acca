// The post pass: the scene is drawn into an offscreen image as large as the
// fitted picture, then drawn into the window inside the bars as one quad
// through a colour lookup table, a saturation matrix, a brightness factor and a
// crop of the top and bottom rows.
#pragma once

#include "backend/gfx.h"
#include "engine/colour_lookup.h"
#include "engine/maths.h"

#include <array>
#include <cstdint>
#include <filesystem>

struct FsqPass {
    gfx::Pipeline pipeline;         // "fsq pipeline"
    gfx::Bindings bindings;         // uv0, quad vertices; scene view, lookup view; sampler
    gfx::PassAction offscreenAction;
    gfx::View offscreenAttachments; // "fsq color attachment": the frame's "offscreen fsq pass" renders into it
    gfx::Image colourImage;         // "fsq color image"
    gfx::Shader shader;
    gfx::Pipeline plainPipeline;    // draws the scene as it is, when grading would change nothing
    gfx::Shader plainShader;
    float brightness = 1.0f;
    float saturation = 1.0f;
    float crop = 0.0f;              // fraction of the height blacked out at top and bottom
    std::array<Vec2, 4> corners{};  // window units 0..1
    std::uint8_t cornersDirty = 1;
    ColourLutBank luts;

    void init();
    void resize(Vec2 contentSize, float dpiScale, Vec2 bars);
    void draw();
    // Brightness and saturation 1, no crop and the identity table: the picture passes unchanged.
    bool leavesColoursUnchanged() const;
    void destroy();
    void resetLuts();
    void refreshLutView();
    void loadLuts(const std::filesystem::path& file, std::int32_t width, std::int32_t height, std::int32_t count,
                  std::int32_t initial);
};
