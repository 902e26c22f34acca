// The shader descriptions of the engine's renderers, GLSL 330 core, built from
// the sources beside this file.
#pragma once

#include "backend/gfx.h"

const gfx::ShaderDesc& spriteShader();
const gfx::ShaderDesc& sdfShader();
const gfx::ShaderDesc& fsqShader();
// The post pass without grading, for when grading would change nothing.
const gfx::ShaderDesc& fsqPlainShader();
const gfx::ShaderDesc& boxShader();
const gfx::ShaderDesc& canvasShader();
