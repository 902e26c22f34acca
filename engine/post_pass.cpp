/*
 * Builds and runs the post pass. init makes both pipelines, the buffers and the sampler once.
 * resize remakes the offscreen image and its views for a new picture size and stores the bar-inset
 * corners, and draw uploads those corners when they changed, then draws the quad through the
 * grading or the plain pipeline. The lookup table's view is remade through refreshLutView whenever
 * the bank's image changes, and destroy releases what init and resize made.
 */
#include "engine/post_pass.h"

#include "engine/shaders/shaders.h"

#include <algorithm>

namespace {

// The uniform block's contents; the fourth float fills it out to four floats.
struct FsqParams {
    float brightness, saturation, crop, unused;
};

// Same corner order as corners from resize, so each uv meets its own inset corner; drawn as a
// triangle strip, the four make two triangles.
constexpr float quadUv[8] = {0, 0, 1, 0, 0, 1, 1, 1};

gfx::PipelineDesc fsqPipeline(gfx::Shader shader, const char* label) {
    gfx::PipelineDesc desc;
    desc.shader = shader;
    desc.attributes[0] = {gfx::VertexFormat::Float2, 0, 0};
    desc.attributes[1] = {gfx::VertexFormat::Float2, 1, 0};
    desc.primitive = gfx::Primitive::TriangleStrip;
    desc.label = label;
    return desc;
}

}  // namespace

void FsqPass::init() {
    offscreenAction.colourLoad = gfx::LoadAction::Clear;
    offscreenAction.clearColour = {0.0f, 0.0f, 0.0f, 1.0f};
    shader = gfx::makeShader(fsqShader());
    pipeline = gfx::makePipeline(fsqPipeline(shader, "fsq pipeline"));
    plainShader = gfx::makeShader(fsqPlainShader());
    plainPipeline = gfx::makePipeline(fsqPipeline(plainShader, "fsq plain pipeline"));
    gfx::BufferDesc uv;
    uv.data = {quadUv, sizeof quadUv};
    uv.label = "fsq uv0";
    bindings.vertexBuffers[0] = gfx::makeBuffer(uv);
    gfx::BufferDesc quad;
    quad.usage = gfx::Usage::Dynamic;
    quad.size = sizeof corners;
    quad.label = "fsq quad vertices";
    bindings.vertexBuffers[1] = gfx::makeBuffer(quad);
    bindings.samplers[0] = gfx::makeSampler({});
    // Gives the lookup slot the identity table's view before the first draw.
    resetLuts();
}

void FsqPass::resize(Vec2 contentSize, float dpiScale, Vec2 bars) {
    gfx::destroyView(offscreenAttachments);
    gfx::destroyImage(colourImage);
    gfx::ImageDesc image;
    // A picture under a pixel high (a window one pixel wide) still needs a pixel
    // to render into: an empty image is no render target.
    image.width = std::max(1, int(contentSize.x * dpiScale));
    image.height = std::max(1, int(contentSize.y * dpiScale));
    image.renderTarget = true;
    image.label = "fsq color image";
    colourImage = gfx::makeImage(image);
    offscreenAttachments = gfx::makeView({gfx::ViewType::ColourAttachment, colourImage, "fsq color attachment"});
    gfx::destroyView(bindings.views[0]);
    bindings.views[0] = gfx::makeView({gfx::ViewType::Texture, colourImage, "fsq color image"});
    // Bars are fractions of the window: bars (0.1, 0) put the quad from 0.1 to 0.9 across and over
    // the full height. The upload waits for draw.
    corners = {Vec2{bars.x, bars.y}, Vec2{1 - bars.x, bars.y}, Vec2{bars.x, 1 - bars.y}, Vec2{1 - bars.x, 1 - bars.y}};
    cornersDirty = 1;
}

void FsqPass::draw() {
    if (cornersDirty) {
        gfx::updateBuffer(bindings.vertexBuffers[1], {corners.data(), sizeof corners});
        cornersDirty = 0;
    }
    // Grading through the identity table moves a colour by at most rounding, so
    // the plain copy shows the picture the grade would, for a third of the texture reads.
    if (leavesColoursUnchanged()) {
        // The plain shader has no uniform block, so no uniforms are applied.
        gfx::applyPipeline(plainPipeline);
        gfx::applyBindings(bindings);
    } else {
        const FsqParams params{brightness, saturation, crop, 0.0f};
        gfx::applyPipeline(pipeline);
        gfx::applyBindings(bindings);
        gfx::applyUniforms(0, {&params, sizeof params});
    }
    gfx::draw(0, 4, 1);
}

// The comparisons are exact: a brightness of 1.0001 already takes the grading pipeline.
bool FsqPass::leavesColoursUnchanged() const {
    // A crop of 0 or less blacks out no row of the picture.
    return brightness == 1.0f && saturation == 1.0f && crop <= 0.0f && luts.imageIsIdentity;
}

void FsqPass::destroy() {
    gfx::destroyPipeline(pipeline);
    gfx::destroyShader(shader);
    gfx::destroyPipeline(plainPipeline);
    gfx::destroyShader(plainShader);
    gfx::destroyView(offscreenAttachments);
    gfx::destroyView(bindings.views[0]);
    gfx::destroyImage(colourImage);
    gfx::destroySampler(bindings.samplers[0]);
    gfx::destroyView(bindings.views[1]);
    luts.release();
    gfx::destroyBuffer(bindings.vertexBuffers[0]);
    gfx::destroyBuffer(bindings.vertexBuffers[1]);
}

void FsqPass::resetLuts() {
    luts.setIdentity();
    refreshLutView();
}

void FsqPass::refreshLutView() {
    // The table's image may be a new one after setIdentity or load, so the old view is destroyed
    // and a new one made on the current image.
    gfx::destroyView(bindings.views[1]);
    bindings.views[1] = gfx::makeView({gfx::ViewType::Texture, luts.image, "fsq colour lut"});
}

void FsqPass::loadLuts(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
                       std::int32_t count, std::int32_t initial) {
    luts.load(file, width, height, count, initial);
    refreshLutView();
}
