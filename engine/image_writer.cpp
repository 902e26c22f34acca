/*
 * Writes a PNG in three steps. It repacks 32-bit blue-green-red pixels into tightly packed RGB,
 * encodes that in memory with stb_image_write, then writes the bytes to the file in one go.
 */
#include "engine/image_writer.h"

#include <fmt/core.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <system_error>
#include <vector>

namespace {

std::vector<std::uint8_t> packedRgb(const std::uint8_t* pixels, std::int32_t width, std::int32_t height,
                                    std::uint64_t rowStride) {
    std::vector<std::uint8_t> rgb(std::size_t(width) * height * 3);
    std::uint8_t* out = rgb.data();
    for (std::int32_t y = 0; y < height; ++y) {
        // rowStride is in bytes and may exceed width × 4, so each row starts from its own offset.
        const std::uint8_t* in = pixels + y * rowStride;
        for (std::int32_t x = 0; x < width; ++x, in += 4, out += 3) {
            // Swaps the first and third bytes and drops the fourth.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    return rgb;
}

}  // namespace

bool writePng(const std::filesystem::path& file, const std::uint8_t* pixels, std::int32_t width,
              std::int32_t height, std::uint64_t rowStride) {
    if (height <= 0 || width <= 0 || !pixels) {
        fmt::print(stderr, "Nothing to write to '{}'.\n", file.string());
        return false;
    }
    std::error_code ignored;
    // A failure here is ignored; fopen below then fails and is reported.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::vector<std::uint8_t> rgb = packedRgb(pixels, width, height, rowStride);
    int length = 0;
    // A stride of width × 3 matches the packed rows.
    unsigned char* png = stbi_write_png_to_mem(rgb.data(), width * 3, width, height, 3, &length);
    bool written = false;
    if (png) {
        if (std::FILE* out = std::fopen(file.string().c_str(), "wb")) {
            std::fwrite(png, 1, std::size_t(length), out);
            std::fclose(out);
            written = true;
        }
        STBIW_FREE(png);
    }
    if (!written) fmt::print(stderr, "Could not write '{}'.\n", file.string());
    return written;
}
