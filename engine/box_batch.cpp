/*
 * Queues rounded boxes during a frame and draws them in one indexed call. add stores each Box, and
 * draw expands up to capacity of them into four vertices each, uploads those to a transient vertex
 * buffer and draws six indices per box. init must run first: it builds a fixed index buffer for
 * capacity quads, the shader and the pipeline, and destroy releases those same four objects. Every
 * vertex carries the whole box, so the shader can shade each pixel from the box's own fields.
 */
#include "engine/box_batch.h"

#include "engine/virtual_screen.h"

#include <algorithm>

namespace {

// The shader's uniform block, padded as std140 lays it out.
struct BoxParams {
    std::int32_t screen[2];
    std::int32_t unused[2];
};

// Every attribute reads buffer 0 at its field's offset in BoxVertex with one stride, so any change
// to BoxVertex's fields must be mirrored here and in the shader's inputs. The two colours are read
// as four normalised bytes each.
gfx::PipelineDesc boxPipeline(gfx::Shader shader) {
    gfx::PipelineDesc desc;
    desc.shader = shader;
    desc.attributes[0] = {gfx::VertexFormat::Float2, 0, offsetof(BoxVertex, vertex0)};
    desc.attributes[1] = {gfx::VertexFormat::Float2, 0, offsetof(BoxVertex, position)};
    desc.attributes[2] = {gfx::VertexFormat::Float2, 0, offsetof(BoxVertex, size)};
    desc.attributes[3] = {gfx::VertexFormat::Float, 0, offsetof(BoxVertex, cornerRadius)};
    desc.attributes[4] = {gfx::VertexFormat::Float, 0, offsetof(BoxVertex, borderWidth)};
    desc.attributes[5] = {gfx::VertexFormat::UByte4N, 0, offsetof(BoxVertex, fillColour)};
    desc.attributes[6] = {gfx::VertexFormat::UByte4N, 0, offsetof(BoxVertex, borderColour)};
    desc.attributes[7] = {gfx::VertexFormat::Float2, 0, offsetof(BoxVertex, glow)};
    desc.strides[0] = sizeof(BoxVertex);
    // Straight alpha blending for colour, while the destination alpha is replaced by the source's.
    desc.blend = {true, gfx::BlendFactor::SrcAlpha, gfx::BlendFactor::OneMinusSrcAlpha, gfx::BlendFactor::One,
                  gfx::BlendFactor::Zero};
    desc.indexType = gfx::IndexType::UInt16;
    desc.label = "box-pipeline";
    return desc;
}

}  // namespace

void appendBoxVertices(const Box& box, std::vector<BoxVertex>& out) {
    const float g = box.glow.x;
    // Worked case: glow width 4 on a 10 × 6 box gives corners from (-4, -4) to (14, 10) around
    // position, so the quad leaves room for the glow outside the box.
    const Vec2 corners[4] = {{-g, box.size.y + g}, {box.size.x + g, box.size.y + g}, {box.size.x + g, -g}, {-g, -g}};
    for (const Vec2 corner : corners)
        out.push_back({corner, box.position, box.size, box.cornerRadius, box.borderWidth, box.fillColour,
                       box.borderColour, box.glow});
}

void BoxBatch::init(const gfx::ShaderDesc& shaderDesc) {
    std::vector<std::uint16_t> indices;
    for (std::int32_t k = 0; k < capacity; ++k) {
        // Quad k uses vertices 4k to 4k+3 in the order appendBoxVertices writes them. With
        // capacity 128 the largest index is 511, well inside 16 bits.
        const auto b = static_cast<std::uint16_t>(4 * k);
        // Two triangles, (2, 1, 0) and (0, 3, 2), share the diagonal from corner 0 to corner 2.
        indices.insert(indices.end(), {std::uint16_t(b + 2), std::uint16_t(b + 1), b, b, std::uint16_t(b + 3),
                                       std::uint16_t(b + 2)});
    }
    gfx::BufferDesc vertexDesc;
    vertexDesc.usage = gfx::Usage::Transient;
    vertexDesc.size = std::size_t(capacity) * 4 * sizeof(BoxVertex);
    vertexDesc.label = "box-vertices";
    bindings.vertexBuffers[0] = gfx::makeBuffer(vertexDesc);
    gfx::BufferDesc indexDesc;
    indexDesc.type = gfx::BufferType::Index;
    indexDesc.data = {indices.data(), indices.size() * sizeof(std::uint16_t)};
    indexDesc.label = "box-indices";
    bindings.indexBuffer = gfx::makeBuffer(indexDesc);
    shader = gfx::makeShader(shaderDesc);
    pipeline = gfx::makePipeline(boxPipeline(shader));
}

void BoxBatch::add(const Box& box) { boxes.push_back(box); }

void BoxBatch::draw(const VirtualScreen& screen) {
    if (boxes.empty()) return;
    // Three queued boxes give 12 vertices and 18 indices. Past capacity the rest are left out,
    // because the index buffer only covers capacity quads.
    const std::size_t drawn = std::min(boxes.size(), std::size_t(capacity));
    vertices.clear();
    for (std::size_t i = 0; i < drawn; ++i) appendBoxVertices(boxes[i], vertices);
    gfx::updateBuffer(bindings.vertexBuffers[0], {vertices.data(), vertices.size() * sizeof(BoxVertex)});
    const BoxParams params{{std::int32_t(screen.viewSize.x), std::int32_t(screen.viewSize.y)}, {0, 0}};
    gfx::applyPipeline(pipeline);
    gfx::applyUniforms(0, {&params, sizeof params});
    gfx::applyBindings(bindings);
    gfx::draw(0, int(6 * drawn), 1);
    // The whole queue is emptied, including boxes that were not drawn.
    boxes.clear();
}

void BoxBatch::destroy() {
    gfx::destroyBuffer(bindings.vertexBuffers[0]);
    gfx::destroyBuffer(bindings.indexBuffer);
    gfx::destroyPipeline(pipeline);
    gfx::destroyShader(shader);
}
