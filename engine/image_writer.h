// PNG files from 32-bit pixels in blue, green, red, unused order.
#pragma once

#include <cstdint>
#include <filesystem>

// Writes a 24-bit RGB PNG, creating missing folders; reports failures on
// standard error and returns false.
bool writePng(const std::filesystem::path& file, const std::uint8_t* pixels, std::int32_t width,
              std::int32_t height, std::uint64_t rowStride);
