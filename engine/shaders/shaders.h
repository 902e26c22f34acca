// The shader descriptions of the engine's renderers, GLSL 330 core, built from
// the sources beside this file.
#pragma once

#include "backend/gfx.h"

const gfx::ShaderDesc& spriteShader();
// The sprite batch's opaque key: untinted pictures opaque to their edges.
const gfx::ShaderDesc& spriteOpaqueShader();
const gfx::ShaderDesc& sdfShader();
const gfx::ShaderDesc& fsqShader();
// The post pass without grading, for when grading would change nothing.
const gfx::ShaderDesc& fsqPlainShader();
const gfx::ShaderDesc& boxShader();
const gfx::ShaderDesc& canvasShader();
