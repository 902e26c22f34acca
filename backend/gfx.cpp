/*
 * Implements the gfx handle API on an OpenGL 3.3 core context. One file-wide Device holds a pool
 * of records for each kind of resource; handles are pool ids, and calls on an id the pool no
 * longer holds do nothing. A frame runs beginPass, then applyPipeline, applyBindings,
 * applyUniforms and draw as needed, then endPass. commit ends the frame. setup must run on the
 * current context before any other call, and shutdown frees every GL object still held. Uniform
 * data goes into one streamed buffer at aligned offsets, which commit resets each frame.
 */
#include "backend/gfx.h"

#include "backend/driver_allocations.h"
#include "backend/frame_timing.h"
#include "backend/gfx_pool.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <source_location>

namespace gfx {
namespace {

// size is the byte capacity fixed at creation; updateBuffer refuses larger writes.
struct BufferRecord {
    GLuint name = 0;
    GLenum target = 0;
    Usage usage = Usage::Immutable;
    std::size_t size = 0;
    std::string label;
};

struct ImageRecord {
    GLuint name = 0;
    GLenum target = 0;
    // layers is 1 for a plain 2D image, so byte counts can multiply by it either way.
    int width = 0, height = 0, layers = 0;
    std::string label;
};

// A texture view samples its image; an attachment view renders into it through
// a framebuffer of its own.
struct ViewRecord {
    ViewType type = ViewType::Texture;
    Image image;
    // Only colour attachment views of an existing image get a framebuffer; otherwise it stays 0,
    // which beginPass takes as the window.
    GLuint framebuffer = 0;
    std::string label;
};

struct SamplerRecord {
    GLuint name = 0;
    std::string label;
};

struct ShaderRecord {
    GLuint program = 0;
    std::array<GLint, maxUniformBlocks> uniformSizes{};  // bytes each block reads, as the linker laid it out
    std::vector<ShaderTexture> textures;
    std::string label;
};

struct PipelineRecord {
    // The pipeline's description, with zero strides already filled in by makePipeline.
    PipelineDesc desc;
};

struct Device {
    Pool<BufferRecord> buffers;
    Pool<ImageRecord> images;
    Pool<ViewRecord> views;
    Pool<SamplerRecord> samplers;
    Pool<ShaderRecord> shaders;
    Pool<PipelineRecord> pipelines;
    GLuint vertexArray = 0;
    GLuint uniformBuffer = 0;
    // Replaced in setup by the driver's reported alignment for uniform buffer offsets.
    GLint uniformAlignment = 256;
    // The next free byte of uniformBuffer in the current frame.
    std::size_t uniformOffset = 0;
    bool labels = false;
    bool valid = false;
    // The pipeline set by applyPipeline; applyBindings and draw read it. endPass and
    // destroyPipeline clear it.
    const PipelineRecord* pipeline = nullptr;
    Logger logger;
};

// Size of the uniform stream buffer. When a frame's uploads overrun it, applyUniforms hands it
// fresh storage.
constexpr std::size_t uniformBufferSize = 64 * 1024;

Device device;

// The source_location default captures the caller's file and line for the logger. Without a
// logger, only the message goes to standard error.
void reportError(const std::string& message, std::source_location where = std::source_location::current()) {
    if (device.logger.func)
        device.logger.func("gfx", 1, 0, message.c_str(), where.line(), where.file_name(), device.logger.userData);
    else
        fmt::print(stderr, "{}\n", message);
}

// Labels are skipped when empty or when the context lacks debug labels.
void label(GLenum kind, GLuint name, const std::string& text) {
    if (device.labels && !text.empty()) glObjectLabel(kind, name, -1, text.c_str());
}

GLenum glUsage(Usage usage) {
    switch (usage) {
        case Usage::Immutable: return GL_STATIC_DRAW;
        case Usage::Dynamic: return GL_DYNAMIC_DRAW;
        case Usage::Transient: return GL_STREAM_DRAW;
    }
    // Reached only for values outside the enumeration.
    return GL_STATIC_DRAW;
}

GLenum glFilter(Filter f) { return f == Filter::Nearest ? GL_NEAREST : GL_LINEAR; }
GLenum glWrap(Wrap w) { return w == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }

GLenum glBlendFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

// Bytes per attribute, used to sum strides: Float2 is 2 * 4 = 8, Short2 is 2 * 2 = 4, and UByte4N
// is 4 * 1 = 4.
int formatSize(VertexFormat f) {
    switch (f) {
        case VertexFormat::None: return 0;
        case VertexFormat::Float: return 4;
        case VertexFormat::Float2: return 8;
        case VertexFormat::Short2: return 4;
        case VertexFormat::Int: return 4;
        case VertexFormat::UByte4N: return 4;
    }
    return 0;
}

// A failed compile is reported and the shader is still returned. The link that follows then
// reports its own error too.
GLuint compileStage(GLenum stage, const std::string& source, const std::string& shaderLabel) {
    const GLuint name = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    GLint ok = 0;
    glGetShaderiv(name, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(name, sizeof log, nullptr, log);
        reportError(fmt::format("Shader '{}' does not compile: {}", shaderLabel, log));
    }
    return name;
}

GLuint linkProgram(const ShaderDesc& desc) {
    const GLuint vs = compileStage(GL_VERTEX_SHADER, desc.vertexSource, desc.label);
    const GLuint fs = compileStage(GL_FRAGMENT_SHADER, desc.fragmentSource, desc.label);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The stages stay attached to the program; GL only flags them, so deleting them here frees
    // them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        reportError(fmt::format("Shader '{}' does not link: {}", desc.label, log));
    }
    return program;
}

// The offset is a byte offset into the bound ARRAY_BUFFER, passed as a pointer as GL requires.
// Short2 and Int use the integer entry point so the shader reads integers. UByte4N is normalised
// to 0..1.
void bindVertexAttribute(int location, const VertexAttribute& attribute, int stride) {
    const auto offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(attribute.offset));
    switch (attribute.format) {
        case VertexFormat::Float:
            glVertexAttribPointer(location, 1, GL_FLOAT, GL_FALSE, stride, offset);
            break;
        case VertexFormat::Float2:
            glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, stride, offset);
            break;
        case VertexFormat::Short2:
            glVertexAttribIPointer(location, 2, GL_SHORT, stride, offset);
            break;
        case VertexFormat::Int:
            glVertexAttribIPointer(location, 1, GL_INT, stride, offset);
            break;
        case VertexFormat::UByte4N:
            glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset);
            break;
        case VertexFormat::None:
            break;
    }
}

// Colour and alpha take separate factors under additive blending. For example, SrcAlpha with
// OneMinusSrcAlpha gives ordinary alpha blending.
void setBlend(const BlendState& blend) {
    if (!blend.enabled) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(glBlendFactor(blend.srcColour), glBlendFactor(blend.dstColour),
                        glBlendFactor(blend.srcAlpha), glBlendFactor(blend.dstAlpha));
}

void setCull(CullMode mode) {
    if (mode == CullMode::None) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(mode == CullMode::Front ? GL_FRONT : GL_BACK);
}

void deleteBuffer(BufferRecord& b) { glDeleteBuffers(1, &b.name); }
void deleteImage(ImageRecord& i) { glDeleteTextures(1, &i.name); }
void deleteView(ViewRecord& v) {
    if (v.framebuffer) glDeleteFramebuffers(1, &v.framebuffer);
}
void deleteSampler(SamplerRecord& s) { glDeleteSamplers(1, &s.name); }
void deleteShader(ShaderRecord& s) { glDeleteProgram(s.program); }

}  // namespace

// Resets the device and records the logger. It binds the one vertex array used for the whole run;
// applyBindings rewrites its attributes for each draw. Depth testing and sRGB conversion are off,
// so colours reach the target as written. Pixel rows upload and read back with no padding.
void setup(const Logger& logger) {
    device = {};
    device.logger = logger;
    // epoxy reports the version as major * 10 + minor, so 43 is GL 4.3, the first core version
    // with object labels.
    device.labels = epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_KHR_debug");
    glGenVertexArrays(1, &device.vertexArray);
    glBindVertexArray(device.vertexArray);
    glGenBuffers(1, &device.uniformBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, device.uniformBuffer);
    glBufferData(GL_UNIFORM_BUFFER, uniformBufferSize, nullptr, GL_STREAM_DRAW);
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &device.uniformAlignment);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    device.valid = true;
}

void shutdown() {
    if (!device.valid) return;
    // Pipeline records own no GL objects, so dropping them is enough.
    device.pipelines.clear();
    device.shaders.forEach([](std::uint32_t, ShaderRecord& s) { deleteShader(s); });
    device.samplers.forEach([](std::uint32_t, SamplerRecord& s) { deleteSampler(s); });
    device.views.forEach([](std::uint32_t, ViewRecord& v) { deleteView(v); });
    device.images.forEach([](std::uint32_t, ImageRecord& i) { deleteImage(i); });
    device.buffers.forEach([](std::uint32_t, BufferRecord& b) { deleteBuffer(b); });
    glDeleteBuffers(1, &device.uniformBuffer);
    glDeleteVertexArrays(1, &device.vertexArray);
    // Resetting the device also clears valid, so later calls return early until setup runs again.
    device = {};
}

bool isValid() { return device.valid; }

// The size is desc.size, or the data's size when that is 0. Initial contents are taken only when
// the data covers the whole size: 1024 bytes with 512 bytes of data start with no contents.
Buffer makeBuffer(const BufferDesc& desc) {
    if (!device.valid) return {};
    BufferRecord record;
    record.target = desc.type == BufferType::Index ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    record.usage = desc.usage;
    record.size = desc.size ? desc.size : desc.data.size;
    record.label = desc.label;
    glGenBuffers(1, &record.name);
    // The element-array binding belongs to the vertex array; ARRAY_BUFFER does not.
    glBindBuffer(GL_ARRAY_BUFFER, record.name);
    const void* initial = desc.data.size >= record.size ? desc.data.data : nullptr;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(record.size), initial, glUsage(desc.usage));
    label(GL_BUFFER, record.name, record.label);
    return {device.buffers.add(std::move(record))};
}

Image makeImage(const ImageDesc& desc) {
    if (!device.valid) return {};
    ImageRecord record;
    // Every image is RGBA8 with a single level. Its linear filters are the defaults that the
    // sampler bound in applyBindings replaces.
    record.target = desc.type == ImageType::Array ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    record.width = desc.width;
    record.height = desc.height;
    record.layers = desc.type == ImageType::Array ? desc.layers : 1;
    record.label = desc.label;
    if (desc.renderTarget && desc.data.data)
        reportError(fmt::format("Image '{}' is drawn into; it takes no texels", desc.label));
    glGenTextures(1, &record.name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(record.target, record.name);
    // Limiting the image to level 0 makes it complete without mipmaps.
    glTexParameteri(record.target, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(record.target, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(record.target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(record.target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (record.target == GL_TEXTURE_2D_ARRAY)
        glTexImage3D(record.target, 0, GL_RGBA8, desc.width, desc.height, record.layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, desc.data.data);
    else if (desc.renderTarget)
        // Left unsized, the format lets the driver choose the layout that suits the
        // client's BGRA: a software renderer then keeps the image in its own byte
        // order, which its passes draw into and read from faster.
        glTexImage2D(record.target, 0, GL_RGBA, desc.width, desc.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    else
        glTexImage2D(record.target, 0, GL_RGBA8, desc.width, desc.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     desc.data.data);
    label(GL_TEXTURE, record.name, record.label);
    return {device.images.add(std::move(record))};
}

View makeView(const ViewDesc& desc) {
    if (!device.valid) return {};
    ViewRecord record;
    record.type = desc.type;
    record.image = desc.image;
    record.label = desc.label;
    // A colour attachment view of a missing image gets no framebuffer, so a pass on it draws to
    // the window.
    const ImageRecord* image = device.images.get(desc.image.id);
    if (desc.type == ViewType::ColourAttachment && image) {
        glGenFramebuffers(1, &record.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, record.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image->name, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            reportError(fmt::format("Attachment view '{}' is not complete", desc.label));
        // Binding the window back leaves no attachment framebuffer bound after creation.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        label(GL_FRAMEBUFFER, record.framebuffer, record.label);
    }
    return {device.views.add(std::move(record))};
}

Sampler makeSampler(const SamplerDesc& desc) {
    if (!device.valid) return {};
    SamplerRecord record;
    record.label = desc.label;
    glGenSamplers(1, &record.name);
    glSamplerParameteri(record.name, GL_TEXTURE_MIN_FILTER, glFilter(desc.minFilter));
    glSamplerParameteri(record.name, GL_TEXTURE_MAG_FILTER, glFilter(desc.magFilter));
    glSamplerParameteri(record.name, GL_TEXTURE_WRAP_S, glWrap(desc.wrapU));
    glSamplerParameteri(record.name, GL_TEXTURE_WRAP_T, glWrap(desc.wrapV));
    label(GL_SAMPLER, record.name, record.label);
    return {device.samplers.add(std::move(record))};
}

// Each named uniform block is bound to the binding point equal to its slot, which applyUniforms
// targets. The block's size is kept for uniformsFit. A block the linker does not report keeps size
// 0, so any upload fits it.
Shader makeShader(const ShaderDesc& desc) {
    if (!device.valid) return {};
    ShaderRecord record;
    record.program = linkProgram(desc);
    record.textures = desc.textures;
    record.label = desc.label;
    for (int slot = 0; slot < maxUniformBlocks; ++slot) {
        if (!desc.uniformBlocks[slot]) continue;
        const GLuint block = glGetUniformBlockIndex(record.program, desc.uniformBlocks[slot]);
        if (block == GL_INVALID_INDEX) continue;
        glUniformBlockBinding(record.program, block, slot);
        glGetActiveUniformBlockiv(record.program, block, GL_UNIFORM_BLOCK_DATA_SIZE, &record.uniformSizes[slot]);
    }
    // glUniform1i acts on the program in use. Each sampler uniform is set once to its unit, which
    // is its position in textures; applyBindings binds that same unit.
    glUseProgram(record.program);
    for (std::size_t unit = 0; unit < desc.textures.size(); ++unit)
        glUniform1i(glGetUniformLocation(record.program, desc.textures[unit].glslName), static_cast<GLint>(unit));
    glUseProgram(0);
    label(GL_PROGRAM, record.program, record.label);
    return {device.shaders.add(std::move(record))};
}

Pipeline makePipeline(const PipelineDesc& desc) {
    if (!device.valid) return {};
    PipelineRecord record{desc};
    // Only zero strides are derived, as the sum of the formats of that buffer's attributes. Float2
    // plus UByte4N gives 12, which assumes the attributes are packed back to back.
    for (int buffer = 0; buffer < maxVertexBuffers; ++buffer) {
        if (record.desc.strides[buffer] != 0) continue;
        for (const VertexAttribute& a : desc.attributes)
            if (a.buffer == buffer) record.desc.strides[buffer] += formatSize(a.format);
    }
    return {device.pipelines.add(std::move(record))};
}

namespace {
// Releases the GL objects of a live record and frees its slot; a stale id does nothing.
template <typename Record>
void destroyIn(Pool<Record>& pool, std::uint32_t id, void (*release)(Record&)) {
    if (Record* record = pool.get(id)) release(*record);
    pool.remove(id);
}
}  // namespace

void destroyBuffer(Buffer buffer) { destroyIn(device.buffers, buffer.id, deleteBuffer); }
void destroyImage(Image image) { destroyIn(device.images, image.id, deleteImage); }
void destroyView(View view) { destroyIn(device.views, view.id, deleteView); }
void destroySampler(Sampler sampler) { destroyIn(device.samplers, sampler.id, deleteSampler); }
void destroyShader(Shader shader) { destroyIn(device.shaders, shader.id, deleteShader); }

void destroyPipeline(Pipeline pipeline) {
    // The current pointer is cleared before its record goes, so a draw after this does nothing.
    if (device.pipeline == device.pipelines.get(pipeline.id)) device.pipeline = nullptr;
    device.pipelines.remove(pipeline.id);
}

// Writes always start at byte 0. A write larger than the capacity is refused as a whole.
void updateBuffer(Buffer buffer, Range data) {
    BufferRecord* b = device.buffers.get(buffer.id);
    if (!b) return;
    if (data.size > b->size) {
        reportError(fmt::format("Buffer '{}' holds {} bytes; a write of {} was refused", b->label, b->size, data.size));
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, b->name);
    // A transient buffer gets fresh storage each frame, so the driver need not
    // wait for the previous frame's draws; only as much as this frame writes,
    // because the software renderer clears every byte of new storage.
    if (b->usage == Usage::Transient)
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(data.size), data.data);
}

void updateImage(Image image, Range data) {
    ImageRecord* i = device.images.get(image.id);
    if (!i) return;
    // Reads the whole image at 4 bytes per texel: 256 x 256 x 1 needs 262144 bytes. Larger data is
    // accepted, and the excess is not read.
    const std::size_t expected = std::size_t(i->width) * i->height * i->layers * 4;
    if (data.size < expected) {
        reportError(fmt::format("Image '{}' needs {} bytes; an update of {} was refused", i->label, expected, data.size));
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(i->target, i->name);
    if (i->target == GL_TEXTURE_2D_ARRAY)
        glTexSubImage3D(i->target, 0, 0, 0, 0, i->width, i->height, i->layers, GL_RGBA, GL_UNSIGNED_BYTE, data.data);
    else
        glTexSubImage2D(i->target, 0, 0, 0, i->width, i->height, GL_RGBA, GL_UNSIGNED_BYTE, data.data);
}

void beginPass(const Pass& pass) {
    if (!device.valid) return;
    // The window pass takes its size from the pass. An attachment pass takes it from its image, so
    // pass.width and pass.height do not matter there.
    int width = pass.width, height = pass.height;
    GLuint framebuffer = 0;
    if (const ViewRecord* v = device.views.get(pass.colourAttachment.id)) {
        framebuffer = v->framebuffer;
        if (const ImageRecord* i = device.images.get(v->image.id)) {
            width = i->width;
            height = i->height;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // glClear respects both the scissor and the colour mask. Turning the one off and opening the
    // other makes the clear cover the whole target.
    glDisable(GL_SCISSOR_TEST);
    if (pass.action.colourLoad == LoadAction::Clear) {
        // Closes the processor step, so the clear is timed on its own.
        timing::mark(timing::processorStep);
        const auto& c = pass.action.clearColour;
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(c[0], c[1], c[2], c[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        if constexpr (timing::enabled) timing::mark("clear: " + pass.label);
    }
}

void applyPipeline(Pipeline pipeline) {
    device.pipeline = device.pipelines.get(pipeline.id);
    if (!device.pipeline) return;
    const PipelineDesc& desc = device.pipeline->desc;
    const ShaderRecord* shader = device.shaders.get(desc.shader.id);
    // A pipeline whose shader is gone draws with program 0.
    glUseProgram(shader ? shader->program : 0);
    setBlend(desc.blend);
    setCull(desc.cullMode);
}

void applyBindings(const Bindings& bindings) {
    if (!device.pipeline) return;
    const PipelineDesc& desc = device.pipeline->desc;
    // Every attribute location is rewritten on each call. Those with no format or no live buffer
    // are disabled, so attributes left from an earlier pipeline cannot feed this one.
    for (int location = 0; location < maxAttributes; ++location) {
        const VertexAttribute& a = desc.attributes[location];
        const BufferRecord* b = device.buffers.get(bindings.vertexBuffers[a.buffer].id);
        if (a.format == VertexFormat::None || !b) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, b->name);
        bindVertexAttribute(location, a, desc.strides[a.buffer]);
        glEnableVertexAttribArray(location);
    }
    const BufferRecord* indices = device.buffers.get(bindings.indexBuffer.id);
    // This binding is stored in the vertex array, so drawing without an index buffer leaves it at
    // 0.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices ? indices->name : 0);
    const ShaderRecord* shader = device.shaders.get(desc.shader.id);
    if (!shader) return;
    for (std::size_t unit = 0; unit < shader->textures.size(); ++unit) {
        const ShaderTexture& t = shader->textures[unit];
        // t.view and t.sampler pick slots in the bindings. A missing image leaves whatever texture
        // the unit held before.
        const ViewRecord* v = device.views.get(bindings.views[t.view].id);
        const ImageRecord* i = v ? device.images.get(v->image.id) : nullptr;
        const SamplerRecord* s = device.samplers.get(bindings.samplers[t.sampler].id);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        if (i) glBindTexture(i->target, i->name);
        glBindSampler(static_cast<GLuint>(unit), s ? s->name : 0);
    }
}

namespace {
// A range smaller than the block would leave the shader reading past the upload.
bool uniformsFit(int slot, std::size_t size) {
    const ShaderRecord* shader = device.pipeline ? device.shaders.get(device.pipeline->desc.shader.id) : nullptr;
    // With no current pipeline or shader there is no size to check against, so the upload goes
    // ahead.
    if (!shader || size >= std::size_t(shader->uniformSizes[slot])) return true;
    reportError(fmt::format("Uniform block {} of shader '{}' needs {} bytes; an upload of {} was refused", slot,
                            shader->label, shader->uniformSizes[slot], size));
    return false;
}
}  // namespace

void applyUniforms(int slot, Range data) {
    if (!device.valid || !uniformsFit(slot, data.size)) return;
    // Rounds up to the next multiple of the alignment: 100 bytes at 256 takes 256, and 300 takes
    // 512.
    const std::size_t aligned = (data.size + device.uniformAlignment - 1) / device.uniformAlignment * device.uniformAlignment;
    glBindBuffer(GL_UNIFORM_BUFFER, device.uniformBuffer);
    // On overflow the buffer gets fresh storage and the offset starts again at 0. Ranges already
    // bound for earlier draws keep reading the old storage.
    if (device.uniformOffset + aligned > uniformBufferSize) {
        glBufferData(GL_UNIFORM_BUFFER, uniformBufferSize, nullptr, GL_STREAM_DRAW);
        device.uniformOffset = 0;
    }
    glBufferSubData(GL_UNIFORM_BUFFER, static_cast<GLintptr>(device.uniformOffset),
                    static_cast<GLsizeiptr>(data.size), data.data);
    glBindBufferRange(GL_UNIFORM_BUFFER, slot, device.uniformBuffer, static_cast<GLintptr>(device.uniformOffset),
                      static_cast<GLsizeiptr>(data.size));
    // Each slot's range stays bound until the next upload to that slot, so later draws reuse it.
    device.uniformOffset += aligned;
}

void draw(int first, int count, int instances) {
    if (!device.pipeline || count <= 0) return;
    const PipelineDesc& desc = device.pipeline->desc;
    const GLenum mode = desc.primitive == Primitive::TriangleStrip ? GL_TRIANGLE_STRIP : GL_TRIANGLES;
    timing::mark(timing::processorStep);
    const DriverAllocationScope driverOwned;
    if (desc.indexType == IndexType::UInt16) {
        // first counts indices, and each UInt16 index takes 2 bytes: first = 10 starts at byte 20
        // of the index buffer.
        const auto offset = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * 2);
        glDrawElementsInstanced(mode, count, GL_UNSIGNED_SHORT, offset, instances);
    } else {
        glDrawArraysInstanced(mode, first, count, instances);
    }
    if constexpr (timing::enabled) {
        const ShaderRecord* shader = device.shaders.get(desc.shader.id);
        timing::mark("draw: " + (shader ? shader->label : desc.label));
    }
}

void endPass() {
    if (!device.valid) return;
    // Draws after the pass do nothing until applyPipeline runs again.
    device.pipeline = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void commit() {
    if (!device.valid) return;
    // Runs once per frame. Fresh storage lets the driver keep the previous frame's uniform ranges
    // while the new frame writes from offset 0.
    device.uniformOffset = 0;
    glBindBuffer(GL_UNIFORM_BUFFER, device.uniformBuffer);
    glBufferData(GL_UNIFORM_BUFFER, uniformBufferSize, nullptr, GL_STREAM_DRAW);
}

std::vector<std::uint8_t> readWindowPixels(int width, int height) {
    if (!device.valid) return {};
    const std::size_t row = std::size_t(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * height), topDown(row * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Reads the window's back buffer, so the call belongs after drawing and before the present.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL's rows start at the bottom. With height 3, output row 0 is source row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(row) * (height - 1 - y), row, topDown.begin() + std::ptrdiff_t(row) * y);
    return topDown;
}

// Lists one entry per live record of each kind, with its pool id and label; a pipeline's label
// comes from its description.
std::vector<ResourceInfo> listResources() {
    std::vector<ResourceInfo> list;
    auto collect = [&list](const char* kind) {
        return [&list, kind](std::uint32_t id, const auto& record) { list.push_back({kind, id, record.label}); };
    };
    device.buffers.forEach(collect("buffer"));
    device.images.forEach(collect("image"));
    device.views.forEach(collect("view"));
    device.samplers.forEach(collect("sampler"));
    device.shaders.forEach(collect("shader"));
    device.pipelines.forEach([&list](std::uint32_t id, const PipelineRecord& p) { list.push_back({"pipeline", id, p.desc.label}); });
    return list;
}

}  // namespace gfx
