/*
 * Collects sprites per layer and, at flush, turns them into one vertex upload and a few draws.
 * Each sprite gets a 64-bit key: sort key in the top 16 bits, screen y in the next 32, and its
 * index in the low 16. A radix sort over the upper six bytes puts the keys in painter's order.
 * Quads are then appended in that order, and runs split wherever the blend mode changes. The index
 * buffer is fixed for a capacity; the vertex buffer is refilled on each flush, and both are
 * rebuilt when a flush needs more quads. init reads atlasImage, so the atlas must exist before it.
 */
#include "engine/sprite_batch.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <utility>

namespace {

// The uniform block handed to applyUniforms; its layout has to match the shader's.
struct SpriteParams {
    std::int32_t texsize[2];
    std::int32_t screen[2];
    float translate[2];
    float scale[2];
};

// For sprite k: 4k+2, 4k+1, 4k, 4k, 4k+3, 4k+2.
std::vector<std::uint16_t> quadIndices(std::size_t sprites) {
    // The vertices of a quad come from appendQuad in the order bottom-left, bottom-right,
    // top-right, top-left. For k = 1 this gives 6, 5, 4, 4, 7, 6: two triangles sharing the
    // diagonal 6 to 4. With maxSpritesPerLayer quads, the largest index is 4 * 16383 + 3 = 65535,
    // which still fits in 16 bits.
    std::vector<std::uint16_t> indices(sprites * 6);
    for (std::size_t k = 0; k < sprites; ++k) {
        const auto base = static_cast<std::uint16_t>(4 * k);
        const std::uint16_t quad[6] = {std::uint16_t(base + 2), std::uint16_t(base + 1), base,
                                       base, std::uint16_t(base + 3), std::uint16_t(base + 2)};
        std::copy_n(quad, 6, indices.begin() + std::ptrdiff_t(6 * k));
    }
    return indices;
}

// The layer's two buffers, sized for its capacity.
void makeLayerBuffers(SpriteLayer& layer) {
    // The indices are kept in the layer, and the vertex buffer is Transient because flush
    // overwrites it every time.
    layer.indices = quadIndices(layer.capacity);
    layer.vertices.reserve(layer.capacity * 4);
    layer.sprites.reserve(layer.capacity);
    gfx::BufferDesc vertices;
    vertices.type = gfx::BufferType::Vertex;
    vertices.usage = gfx::Usage::Transient;
    vertices.size = layer.capacity * 4 * sizeof(SpriteVertex);
    vertices.label = "sprite-vertices";
    layer.bindings.vertexBuffers[0] = gfx::makeBuffer(vertices);
    gfx::BufferDesc indices;
    indices.type = gfx::BufferType::Index;
    indices.data = {layer.indices.data(), layer.indices.size() * sizeof(std::uint16_t)};
    indices.label = "sprite-indices";
    layer.bindings.indexBuffer = gfx::makeBuffer(indices);
}

void growLayer(SpriteLayer& layer, std::size_t sprites) {
    gfx::destroyBuffer(layer.bindings.vertexBuffers[0]);
    gfx::destroyBuffer(layer.bindings.indexBuffer);
    // At least doubles, so repeated small growth stays rare, but never passes the cap: capacity
    // 100 needing 150 becomes 200. The old buffers go first because makeLayerBuffers replaces the
    // handles.
    layer.capacity = std::min(maxSpritesPerLayer, std::max(sprites, layer.capacity * 2));
    makeLayerBuffers(layer);
}

gfx::PipelineDesc spritePipeline(gfx::Shader shader, SpriteBlend blend) {
    gfx::PipelineDesc desc;
    desc.shader = shader;
    desc.attributes[0] = {gfx::VertexFormat::Float2, 0, offsetof(SpriteVertex, x)};
    desc.attributes[1] = {gfx::VertexFormat::Short2, 0, offsetof(SpriteVertex, u)};
    desc.attributes[2] = {gfx::VertexFormat::Int, 0, offsetof(SpriteVertex, layer)};
    desc.attributes[3] = {gfx::VertexFormat::UByte4N, 0, offsetof(SpriteVertex, colour)};
    desc.strides[0] = sizeof(SpriteVertex);
    // Black texels give the source colour 0, so weighing it by its alpha changes
    // nothing; the renderer blends faster without the weighing.
    const gfx::BlendFactor source =
        blend == SpriteBlend::Black ? gfx::BlendFactor::One : gfx::BlendFactor::SrcAlpha;
    // Blending is off only for Opaque; Black differs from Blended only in the source colour
    // factor.
    desc.blend = {blend != SpriteBlend::Opaque, source, gfx::BlendFactor::OneMinusSrcAlpha, gfx::BlendFactor::One,
                  gfx::BlendFactor::Zero};
    desc.indexType = gfx::IndexType::UInt16;
    desc.label = blend == SpriteBlend::Opaque  ? "opaque sprite-pipeline"
                 : blend == SpriteBlend::Black ? "black sprite-pipeline"
                                               : "sprite-pipeline";
    return desc;
}

SpriteBlend blendOf(const Sprite& s, std::int32_t opaqueKey) {
    // opaqueKey of -1 never matches, since a 16-bit sortKey is 0 to 65535.
    if (s.sortKey == opaqueKey) return SpriteBlend::Opaque;
    return s.frame->black ? SpriteBlend::Black : SpriteBlend::Blended;
}

// A float's bits turned so that unsigned order is numeric order.
std::uint32_t orderedBits(float f) {
    const auto bits = std::bit_cast<std::uint32_t>(f);
    // Negatives have all bits flipped and positives get the sign bit set. So -1.0f (0xBF800000)
    // becomes 0x407FFFFF, and 1.0f (0x3F800000) becomes 0xBF800000; -1 sorts first.
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

// The quad of one rectangle of the frame's trimmed texels: the band's corners
// lie where the whole quad's texels would, so each covered pixel reads the same.
void appendQuad(const Sprite& s, const AtlasBand& band, std::vector<SpriteVertex>& out) {
    const AtlasSprite& f = *s.frame;
    const Rect q = spriteQuad(f, s.anchor);
    const Transform2D& t = s.transform;
    auto vertex = [&](std::int32_t x, std::int32_t y) {
        // The band's texel offset moves the position and the atlas coordinates alike, so a band
        // samples the same texels as the whole frame would there.
        const Vec2 p = t.transformPoint({q.x + float(x), q.y + float(y)});
        out.push_back({p.x, p.y, std::int16_t(f.atlasX + x), std::int16_t(f.atlasY + y), f.layer, s.colour});
    };
    const std::int32_t right = band.x + band.width, bottom = band.y + band.height;
    vertex(band.x, bottom);
    vertex(right, bottom);
    vertex(right, band.y);
    vertex(band.x, band.y);
}

void appendQuads(const Sprite& s, std::vector<SpriteVertex>& out) {
    const AtlasSprite& f = *s.frame;
    // A frame without bands is one quad over its whole trimmed rectangle.
    if (f.bandCount == 0) {
        appendQuad(s, {0, 0, std::int16_t(f.width), std::int16_t(f.height)}, out);
        return;
    }
    for (std::int32_t i = 0; i < f.bandCount; ++i) appendQuad(s, f.bands[i], out);
}

// Sorts keys by their bits 16 to 63 (the low 16 bits are an index that only
// tells equal sprites apart): a least-significant-digit radix sort of six byte
// passes, skipping a byte in which all keys agree. Returns where the sorted
// keys ended up: keys or scratch.
const std::uint64_t* sortKeys(std::uint64_t* keys, std::uint64_t* scratch, std::size_t n) {
    constexpr int firstByte = 2, bytes = 8;
    std::size_t counts[bytes][256] = {};
    for (std::size_t i = 0; i < n; ++i)
        for (int b = firstByte; b < bytes; ++b) ++counts[b][(keys[i] >> (8 * b)) & 0xff];
    for (int b = firstByte; b < bytes; ++b) {
        std::size_t* count = counts[b];
        // If keys[0]'s byte value counts all n keys, every key shares that byte, so the pass would
        // change nothing. keys[0] is read, so n must be at least 1.
        if (count[(keys[0] >> (8 * b)) & 0xff] == n) continue;
        std::size_t offset = 0;
        // Turns counts into start offsets: {3, 0, 2} becomes {0, 3, 3}.
        for (int d = 0; d < 256; ++d) offset += std::exchange(count[d], offset);
        // The scatter is stable, so ties keep their earlier order; keys were built with ascending
        // indices, so equal keys stay in add order.
        for (std::size_t i = 0; i < n; ++i) scratch[count[(keys[i] >> (8 * b)) & 0xff]++] = keys[i];
        std::swap(keys, scratch);
    }
    return keys;
}

}  // namespace

Rect spriteQuad(const AtlasSprite& f, std::uint8_t anchor) {
    // Left beats Right and Top beats Bottom when both bits are set. With Right, trimX 3 and
    // sourceWidth 32, ox is -29: the trimmed texels end at the origin's side of the frame.
    const std::uint8_t a = anchor ? anchor : (Anchor::Right | Anchor::Bottom);
    float ox = 0.0f, oy = 0.0f;
    if (a & Anchor::Left) ox = float(f.trimX);
    else if (a & Anchor::Right) ox = float(f.trimX - f.sourceWidth);
    else if (a & Anchor::CentreX) ox = float(f.trimX) - 0.5f * float(f.sourceWidth);
    if (a & Anchor::Top) oy = float(f.trimY);
    else if (a & Anchor::Bottom) oy = float(f.trimY - f.sourceHeight);
    else if (a & Anchor::CentreY) oy = float(f.trimY) - 0.5f * float(f.sourceHeight);
    return {ox, oy, float(f.width), float(f.height)};
}

std::size_t spriteQuadCount(const Sprite& sprite) {
    return sprite.frame && sprite.frame->bandCount > 0 ? std::size_t(sprite.frame->bandCount) : 1;
}

void buildSpriteVertices(const std::vector<Sprite>& sprites, std::vector<std::uint64_t>& order,
                         std::vector<SpriteVertex>& vertices, std::vector<SpriteRun>& runs, std::int32_t opaqueKey) {
    // One 64-bit key per sprite: sort key, screen y, then the sprite's index.
    const std::size_t n = sprites.size();
    // The first n slots hold the keys; the second n are the sort's scratch.
    order.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = std::uint64_t(sprites[i].sortKey) << 48 | std::uint64_t(orderedBits(sprites[i].transform.ty)) << 16 | i;
    vertices.clear();
    runs.clear();
    if (n == 0) return;
    const std::uint64_t* sorted = sortKeys(order.data(), order.data() + n, n);
    for (std::size_t i = 0; i < n; ++i) {
        const Sprite& s = sprites[sorted[i] & 0xffff];
        const std::size_t quads = vertices.size() / 4, count = spriteQuadCount(s);
        // The first sprite that would pass the quad cap ends the build; it and every later sprite
        // are left out of this flush.
        if (quads + count > maxSpritesPerLayer) break;
        const SpriteBlend blend = blendOf(s, opaqueKey);
        // A run starts whenever the blend changes: blends Blended, Blended, Opaque, Blended give
        // three runs.
        if (runs.empty() || runs.back().blend != blend) runs.push_back({blend, quads, 0});
        runs.back().quadCount += count;
        appendQuads(s, vertices);
    }
}

void SpriteBatch::init(const gfx::ShaderDesc& shader, std::initializer_list<std::uint16_t> capacities,
                       const gfx::ShaderDesc* opaqueShaderDesc) {
    // Only the pointer is kept, so the description must outlive the batch.
    shaderDesc = &shader;
    if (opaqueShaderDesc) opaqueShader = gfx::makeShader(*opaqueShaderDesc);
    for (const std::uint16_t capacity : capacities) {
        SpriteLayer& layer = layers.emplace_back();
        layer.capacity = std::min<std::size_t>(capacity, maxSpritesPerLayer);
        makeLayerBuffers(layer);
        layer.bindings.views[0] = gfx::makeView({gfx::ViewType::Texture, atlasImage, "sprite atlas texture"});
        layer.bindings.samplers[0] = gfx::makeSampler({});
        // Each layer compiles its own blended shader, while opaqueShader is shared by every layer
        // and destroyed once.
        layer.shader = gfx::makeShader(shader);
        layer.pipeline = gfx::makePipeline(spritePipeline(layer.shader, SpriteBlend::Blended));
        layer.blackPipeline = gfx::makePipeline(spritePipeline(layer.shader, SpriteBlend::Black));
        if (opaqueShaderDesc) layer.opaquePipeline = gfx::makePipeline(spritePipeline(opaqueShader, SpriteBlend::Opaque));
    }
}

void SpriteBatch::add(const Sprite& sprite) {
    SpriteLayer& layer = layers[currentLayer];
    if (layer.sprites.size() < maxSpritesPerLayer) {
        layer.sprites.push_back(sprite);
        return;
    }
    // The flag keeps the message to the first dropped sprite of a layer.
    if (!layer.overflowReported)
        fmt::print(stderr, "A sprite layer holds at most {} sprites; the rest of the frame's are dropped\n",
                   maxSpritesPerLayer);
    layer.overflowReported = true;
}

void SpriteBatch::flush(Vec2 screenSize, const Transform2D& view, std::int32_t index) {
    SpriteLayer& layer = layers[index];
    if (layer.sprites.empty()) return;
    buildSpriteVertices(layer.sprites, layer.order, layer.vertices, layer.runs,
                        layer.opaquePipeline.id ? opaqueSortKey : -1);
    const std::size_t quads = layer.vertices.size() / 4;
    // The build caps quads at maxSpritesPerLayer, so growth stays within 16-bit indices.
    if (quads > layer.capacity) growLayer(layer, quads);
    gfx::updateBuffer(layer.bindings.vertexBuffers[0],
                      {layer.vertices.data(), layer.vertices.size() * sizeof(SpriteVertex)});
    const SpriteParams params{{atlasWidth, atlasHeight},
                              {std::int32_t(screenSize.x), std::int32_t(screenSize.y)},
                              {view.tx, view.ty},
                              {view.a, view.d}};
    for (const SpriteRun& run : layer.runs) {
        gfx::applyPipeline(run.blend == SpriteBlend::Opaque  ? layer.opaquePipeline
                           : run.blend == SpriteBlend::Black ? layer.blackPipeline
                                                             : layer.pipeline);
        gfx::applyUniforms(0, {&params, sizeof params});
        gfx::applyBindings(layer.bindings);
        // Both counts are in indices, six per quad: a run with firstQuad 10 and quadCount 5 draws
        // 30 indices from index 60.
        gfx::draw(int(6 * run.firstQuad), int(6 * run.quadCount), 1);
    }
    // Only the sprites are cleared; order, vertices and runs keep their storage for the next
    // flush.
    layer.sprites.clear();
}

void SpriteBatch::destroy() {
    gfx::destroyImage(atlasImage);
    atlasImage = {};
    for (SpriteLayer& layer : layers) {
        gfx::destroyBuffer(layer.bindings.vertexBuffers[0]);
        gfx::destroyBuffer(layer.bindings.indexBuffer);
        gfx::destroySampler(layer.bindings.samplers[0]);
        gfx::destroyPipeline(layer.pipeline);
        gfx::destroyPipeline(layer.opaquePipeline);
        gfx::destroyPipeline(layer.blackPipeline);
        gfx::destroyShader(layer.shader);
        gfx::destroyView(layer.bindings.views[0]);
    }
    layers.clear();
    // Destroyed after the loop because every layer's opaque pipeline used it.
    gfx::destroyShader(opaqueShader);
    opaqueShader = {};
}
