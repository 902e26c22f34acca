/*
 * Builds each renderer's shader description once, on its first call, in a function-local static,
 * and returns a reference that stays valid for the rest of the program. C++ makes that first build
 * happen only once, even when several threads call at the same time.
 */
#include "engine/shaders/shaders.h"

#include "engine/shaders/shader_sources.h"

#include <string>

namespace {

// GLSL wants #version before anything but comments, so the defines go after it and before the
// body.
std::string withHeader(const char* defines, const char* body) {
    return std::string("#version 330 core\n") + defines + body;
}

gfx::ShaderDesc describe(const char* label, std::string vertex, std::string fragment, const char* uniformBlock,
                         std::vector<gfx::ShaderTexture> textures) {
    gfx::ShaderDesc desc;
    desc.vertexSource = std::move(vertex);
    desc.fragmentSource = std::move(fragment);
    desc.uniformBlocks[0] = uniformBlock;
    desc.textures = std::move(textures);
    desc.label = label;
    return desc;
}

}  // namespace

using namespace shader_source;

// The sprite, opaque sprite and sdf shaders share one vertex source. PARAMS names its uniform
// block, and ATLAS_LAYER is set to flat here and to noperspective in the opaque variant.
const gfx::ShaderDesc& spriteShader() {
    static const gfx::ShaderDesc desc = describe(
        "sprite_shader", withHeader("#define PARAMS sprite_params_vs\n#define ATLAS_LAYER flat\n", sprite_vert),
        withHeader("", sprite_frag), "sprite_params_vs", {{"sprite_tex", 0, 0}});
    return desc;
}

const gfx::ShaderDesc& spriteOpaqueShader() {
    static const gfx::ShaderDesc desc = describe(
        "sprite_opaque_shader",
        withHeader("#define PARAMS sprite_params_vs\n#define ATLAS_LAYER noperspective\n", sprite_vert),
        withHeader("", sprite_opaque_frag), "sprite_params_vs", {{"sprite_tex", 0, 0}});
    return desc;
}

const gfx::ShaderDesc& sdfShader() {
    static const gfx::ShaderDesc desc = describe(
        "sdf_shader", withHeader("#define PARAMS sdf_params\n#define ATLAS_LAYER flat\n", sprite_vert),
        withHeader("", sdf_frag), "sdf_params", {{"sdf_tex", 0, 0}});
    return desc;
}

const gfx::ShaderDesc& fsqShader() {
    // Two textures, fsq_tex0 and fsq_lut; the plain variant below has a null uniform block and
    // only fsq_tex0.
    static const gfx::ShaderDesc desc =
        describe("fsq_shader", withHeader("", fsq_vert), withHeader("", fsq_frag), "fsq_params",
                 {{"fsq_tex0", 0, 0}, {"fsq_lut", 1, 0}});
    return desc;
}

const gfx::ShaderDesc& fsqPlainShader() {
    static const gfx::ShaderDesc desc = describe("fsq_plain_shader", withHeader("", fsq_vert),
                                                 withHeader("", fsq_plain_frag), nullptr, {{"fsq_tex0", 0, 0}});
    return desc;
}

const gfx::ShaderDesc& boxShader() {
    static const gfx::ShaderDesc desc =
        describe("box_shader", withHeader("", box_vert), withHeader("", box_frag), "box_params", {});
    return desc;
}

const gfx::ShaderDesc& canvasShader() {
    static const gfx::ShaderDesc desc =
        describe("canvas_shader", withHeader("", canvas_vert), withHeader("", canvas_frag), "canvas_params", {});
    return desc;
}
