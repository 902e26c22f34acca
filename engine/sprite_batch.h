// The sprite batch: textured quads cut from one array-texture atlas, collected
// in layers, sorted into painter's order and drawn with one call per run of quads
// that blend alike (one run a layer, but for the opaque key and black frames).
#pragma once

#include "backend/gfx.h"
#include "engine/atlas_sprite.h"
#include "engine/maths.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Where a sprite's origin lies on its untrimmed frame (y grows downward).
namespace Anchor {
constexpr std::uint8_t Right = 1;
constexpr std::uint8_t Left = 2;
constexpr std::uint8_t Bottom = 4;
constexpr std::uint8_t Top = 8;
constexpr std::uint8_t CentreX = 0x10;
constexpr std::uint8_t CentreY = 0x20;
}  // namespace Anchor

struct Sprite {
    Transform2D transform;  // frame texels, origin at the anchor, to screen units
    const AtlasSprite* frame = nullptr;
    std::uint32_t colour = 0xffffffff;  // RGBA, red in the low byte
    std::uint16_t sortKey = 0;          // lower first
    std::uint8_t anchor = 0;            // Anchor bits; 0 counts as Right | Bottom
};

struct SpriteVertex {
    float x, y;               // screen units
    std::int16_t u, v;        // atlas texels
    std::int32_t layer;       // atlas array layer
    std::uint32_t colour;     // RGBA bytes
};
static_assert(sizeof(SpriteVertex) == 20);

// How a sprite's quads are blended. Opaque and Black draw the picture Blended
// would; they spare a software renderer work.
enum class SpriteBlend : std::uint8_t {
    Blended,
    Opaque,  // the batch's opaque key: the opaque shader, no blending
    Black,   // a black frame: its colour, nothing, is not weighed
};

// A stretch of a layer's sorted quads that blend alike, drawn by one call.
struct SpriteRun {
    SpriteBlend blend;
    std::size_t firstQuad, quadCount;
    friend bool operator==(const SpriteRun&, const SpriteRun&) = default;
};

// A layer never holds more quads than 16-bit indices can reach (a sprite is one
// quad, or one a band of its frame).
constexpr std::size_t maxSpritesPerLayer = 16384;

struct SpriteLayer {
    gfx::Shader shader;
    gfx::Pipeline pipeline;
    gfx::Pipeline opaquePipeline;  // the opaque shader without blending, for the batch's opaque key
    gfx::Pipeline blackPipeline;   // blending that leaves out the source's colour, for black frames
    gfx::Bindings bindings;
    std::vector<Sprite> sprites;
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint16_t> indices;
    std::size_t capacity = 0;  // quads the buffers hold; grows up to maxSpritesPerLayer
    std::vector<std::uint64_t> order;  // scratch of the flush's sort
    std::vector<SpriteRun> runs;       // of the flush's sorted quads
    bool overflowReported = false;
};

struct SpriteBatch {
    std::int32_t atlasLayers = 0;
    std::int32_t atlasWidth = 0;
    std::int32_t atlasHeight = 0;
    gfx::Image atlasImage;
    std::vector<SpriteLayer> layers;
    std::int32_t currentLayer = 0;
    // Sprites of this sort key cover their whole quad with opaque, untinted texels
    // (the terrain), so they are drawn with the opaque shader and without
    // blending, which a software renderer fills much faster; the picture is the
    // same. -1, or a batch without an opaque shader: every key is blended.
    std::int32_t opaqueSortKey = -1;
    const gfx::ShaderDesc* shaderDesc = nullptr;
    gfx::Shader opaqueShader;

    void init(const gfx::ShaderDesc& shader, std::initializer_list<std::uint16_t> capacities,
              const gfx::ShaderDesc* opaqueShaderDesc = nullptr);
    // Queues into currentLayer; past maxSpritesPerLayer the sprite is dropped.
    void add(const Sprite& sprite);
    // Draws one layer inside an open pass and empties it.
    void flush(Vec2 screenSize, const Transform2D& view, std::int32_t layer);
    void destroy();
};

// The quad corners of a frame in its local units: x and y of the top-left and
// bottom-right corners of the trimmed rectangle relative to the anchor.
Rect spriteQuad(const AtlasSprite& frame, std::uint8_t anchor);
// The quads a sprite is drawn as: one, or one a band of its frame.
std::size_t spriteQuadCount(const Sprite& sprite);
// Sorts a layer's sprites by key and then screen y (into order, as indices) and
// builds four vertices per quad in that order, up to maxSpritesPerLayer quads, and
// the runs of quads that blend alike; opaqueKey is the key drawn opaque, or -1.
void buildSpriteVertices(const std::vector<Sprite>& sprites, std::vector<std::uint64_t>& order,
                         std::vector<SpriteVertex>& vertices, std::vector<SpriteRun>& runs, std::int32_t opaqueKey);
