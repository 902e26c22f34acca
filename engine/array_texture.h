// Texture arrays of RGBA8 texels, from memory or from a file of the working
// folder: raw texels, or one LZ4 block when the extension is exactly ".lz4".
#pragma once

#include "backend/gfx.h"

#include <cstdint>
#include <filesystem>

gfx::Image loadArrayTexture(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
                            std::int32_t layers);
gfx::Image createArrayTexture(std::int32_t width, std::int32_t height, const void* texels, std::int32_t layers);
