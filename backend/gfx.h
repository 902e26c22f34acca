// The graphics device: buffers, images, views, samplers, shaders and pipelines in
// pools behind small id handles, and the passes that draw with them. Runs on
// OpenGL 3.3 core; nothing outside the back-end sees a GL type.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

// Handles: 0 is "none". An id stays unique after its resource is destroyed, so a
// stale handle is recognised and ignored rather than reaching another resource.
struct Buffer { std::uint32_t id = 0; };
struct Image { std::uint32_t id = 0; };
struct View { std::uint32_t id = 0; };
struct Sampler { std::uint32_t id = 0; };
struct Shader { std::uint32_t id = 0; };
struct Pipeline { std::uint32_t id = 0; };

struct Range {
    const void* data = nullptr;
    std::size_t size = 0;
};

enum class BufferType : std::uint8_t { Vertex, Index };
// Immutable: data given at creation. Dynamic: replaced now and then.
// Transient: rewritten every frame it is drawn.
enum class Usage : std::uint8_t { Immutable, Dynamic, Transient };

struct BufferDesc {
    BufferType type = BufferType::Vertex;
    Usage usage = Usage::Immutable;
    std::size_t size = 0;  // bytes; taken from data when 0
    Range data;
    std::string label;
};

enum class ImageType : std::uint8_t { Texture2D, Array };

// Always RGBA8, rows from the top, layers one after another.
struct ImageDesc {
    ImageType type = ImageType::Texture2D;
    int width = 0;
    int height = 0;
    int layers = 1;
    Usage usage = Usage::Immutable;
    Range data;  // the texels of all layers, or none
    bool renderTarget = false;  // drawn into by passes and read by shaders, never uploaded
    std::string label;
};

enum class ViewType : std::uint8_t { Texture, ColourAttachment };

struct ViewDesc {
    ViewType type = ViewType::Texture;
    Image image;
    std::string label;
};

enum class Filter : std::uint8_t { Nearest, Linear };
enum class Wrap : std::uint8_t { ClampToEdge, Repeat };

struct SamplerDesc {
    Filter minFilter = Filter::Linear;
    Filter magFilter = Filter::Linear;
    Wrap wrapU = Wrap::ClampToEdge;
    Wrap wrapV = Wrap::ClampToEdge;
    std::string label;
};

constexpr int maxUniformBlocks = 4;
constexpr int maxTextures = 4;
constexpr int maxVertexBuffers = 4;
constexpr int maxAttributes = 8;

// A texture as the shader samples it: the GLSL sampler uniform's name, which of
// the bindings' views and samplers it combines. Its texture unit is its index.
struct ShaderTexture {
    const char* glslName = nullptr;
    int view = 0;
    int sampler = 0;
};

// GLSL 330 sources; vertex inputs take their locations from layout qualifiers.
struct ShaderDesc {
    std::string vertexSource;
    std::string fragmentSource;
    std::array<const char*, maxUniformBlocks> uniformBlocks{};  // std140 block name per slot
    std::vector<ShaderTexture> textures;
    std::string label;
};

// Short2 and Int arrive in the shader as integers; UByte4N as floats 0..1.
enum class VertexFormat : std::uint8_t { None, Float, Float2, Short2, Int, UByte4N };

struct VertexAttribute {
    VertexFormat format = VertexFormat::None;
    int buffer = 0;
    std::uint32_t offset = 0;
};

enum class Primitive : std::uint8_t { Triangles, TriangleStrip };
enum class IndexType : std::uint8_t { None, UInt16 };
enum class CullMode : std::uint8_t { None, Front, Back };
enum class BlendFactor : std::uint8_t { Zero, One, SrcAlpha, OneMinusSrcAlpha };

struct BlendState {
    bool enabled = false;
    BlendFactor srcColour = BlendFactor::One;
    BlendFactor dstColour = BlendFactor::Zero;
    BlendFactor srcAlpha = BlendFactor::One;
    BlendFactor dstAlpha = BlendFactor::Zero;
};

struct PipelineDesc {
    Shader shader;
    std::array<VertexAttribute, maxAttributes> attributes{};  // the index is the location
    std::array<int, maxVertexBuffers> strides{};  // 0: the packed size of the buffer's attributes
    Primitive primitive = Primitive::Triangles;
    IndexType indexType = IndexType::None;
    CullMode cullMode = CullMode::None;
    BlendState blend;
    std::string label;
};

struct Bindings {
    std::array<Buffer, maxVertexBuffers> vertexBuffers{};
    Buffer indexBuffer;
    std::array<View, maxTextures> views{};
    std::array<Sampler, maxTextures> samplers{};
};

enum class LoadAction : std::uint8_t { Clear, Load };

struct PassAction {
    LoadAction colourLoad = LoadAction::Clear;
    std::array<float, 4> clearColour{0.0f, 0.0f, 0.0f, 1.0f};
};

// A pass into a colour-attachment view, or, when the view is none, into the
// window's framebuffer of the given pixel size.
struct Pass {
    PassAction action;
    View colourAttachment;
    int width = 0;
    int height = 0;
    std::string label;
};

// Where the device reports its faults: level 0 panic, 1 error, 2 warning, 3 information.
// Without a function, errors go to standard error.
struct Logger {
    void (*func)(const char* tag, std::uint32_t level, std::uint32_t itemId, const char* message, std::uint32_t line,
                 const char* file, void* userData) = nullptr;
    void* userData = nullptr;
};

// Needs a current OpenGL 3.3 core context; shutdown releases everything left.
// Until setup, every call does nothing and makes only empty handles, so code that
// draws can run in tests without a window.
void setup(const Logger& logger = {});
void shutdown();
bool isValid();

Buffer makeBuffer(const BufferDesc& desc);
Image makeImage(const ImageDesc& desc);
View makeView(const ViewDesc& desc);
Sampler makeSampler(const SamplerDesc& desc);
Shader makeShader(const ShaderDesc& desc);
Pipeline makePipeline(const PipelineDesc& desc);

void destroyBuffer(Buffer buffer);
void destroyImage(Image image);
void destroyView(View view);
void destroySampler(Sampler sampler);
void destroyShader(Shader shader);
void destroyPipeline(Pipeline pipeline);

// Replaces a dynamic or transient buffer's contents from its start. Data larger
// than the buffer is refused with a message; nothing writes past a buffer.
void updateBuffer(Buffer buffer, Range data);
// Replaces all texels of a dynamic image (width × height × layers × 4 bytes).
void updateImage(Image image, Range data);

void beginPass(const Pass& pass);
void applyPipeline(Pipeline pipeline);
void applyBindings(const Bindings& bindings);
// Data smaller than the applied pipeline's block at the slot is refused with a message.
void applyUniforms(int slot, Range data);
void draw(int first, int count, int instances);
void endPass();
void commit();

// The RGBA8 pixels of the window's framebuffer, rows from the top of the window.
// Call after drawing and before the window's buffers are swapped.
std::vector<std::uint8_t> readWindowPixels(int width, int height);

struct ResourceInfo {
    const char* kind;
    std::uint32_t id;
    std::string label;
};
// Every live resource with its label, for the debug interface's inspector.
std::vector<ResourceInfo> listResources();

}  // namespace gfx
