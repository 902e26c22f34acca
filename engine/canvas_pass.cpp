/*
 * Draws the background as one clip-space quad. Its shader gets the view size, the camera's
 * translation, scale and shake, a background colour and a size, all packed by canvasParams in the
 * uniform block's layout. init builds the fixed buffers, shader and pipeline, and destroy releases
 * them.
 */
#include "engine/canvas_pass.h"

#include "engine/camera2d.h"
#include "engine/virtual_screen.h"

CanvasParams canvasParams(Vec2 viewSize, const Camera2D& camera) {
    // Folds the shake offset and zoom factor into one translation and one scale; half the view,
    // scaled by zoomFactor, is taken off the translation.
    const Vec2 translate = camera.translation + camera.shakeOffset - 0.5f * camera.zoomFactor * viewSize;
    const float scale = camera.zoom * camera.zoomFactor;
    // The padding fields are zeroed, and the same scale goes to both axes.
    return {{std::int32_t(viewSize.x), std::int32_t(viewSize.y)},
            {translate.x, translate.y},
            {scale, scale},
            {0, 0},
            {0.229f, 0.268f, 0.3f, 1.0f},
            32.0f,
            {0, 0, 0}};
}

void CanvasPass::init(const gfx::ShaderDesc& shaderDesc) {
    gfx::BufferDesc vertexDesc;
    vertexDesc.data = {corners.data(), sizeof corners};
    vertexDesc.label = "canvas-vertices";
    bindings.vertexBuffers[0] = gfx::makeBuffer(vertexDesc);
    gfx::BufferDesc indexDesc;
    indexDesc.type = gfx::BufferType::Index;
    indexDesc.data = {indices.data(), sizeof indices};
    indexDesc.label = "canvas-indices";
    bindings.indexBuffer = gfx::makeBuffer(indexDesc);
    shader = gfx::makeShader(shaderDesc);
    gfx::PipelineDesc desc;
    desc.shader = shader;
    desc.attributes[0] = {gfx::VertexFormat::Float2, 0, 0};
    desc.blend = {true, gfx::BlendFactor::SrcAlpha, gfx::BlendFactor::OneMinusSrcAlpha, gfx::BlendFactor::One,
                  gfx::BlendFactor::Zero};
    desc.indexType = gfx::IndexType::UInt16;
    desc.label = "canvas-pipeline";
    pipeline = gfx::makePipeline(desc);
}

void CanvasPass::draw(const VirtualScreen& screen, const Camera2D& camera) {
    const CanvasParams params = canvasParams(screen.viewSize, camera);
    gfx::applyPipeline(pipeline);
    gfx::applyUniforms(0, {&params, sizeof params});
    gfx::applyBindings(bindings);
    // Six indices: the two triangles that cover clip space.
    gfx::draw(0, 6, 1);
}

void CanvasPass::destroy() {
    gfx::destroyBuffer(bindings.indexBuffer);
    gfx::destroyBuffer(bindings.vertexBuffers[0]);
    gfx::destroyPipeline(pipeline);
    gfx::destroyShader(shader);
}
