#include "engine/array_texture.h"

#include "engine/lz4_file.h"
#include "engine/platform.h"

#include <vector>

gfx::Image createArrayTexture(std::int32_t width, std::int32_t height, const void* texels, std::int32_t layers) {
    gfx::ImageDesc desc;
    desc.type = gfx::ImageType::Array;
    desc.width = width;
    desc.height = height;
    desc.layers = layers;
    desc.data = {texels, std::size_t(width) * std::size_t(height) * 4 * std::size_t(layers)};
    return gfx::makeImage(desc);
}

gfx::Image loadArrayTexture(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
                            std::int32_t layers) {
    const std::size_t size = std::size_t(width) * std::size_t(height) * 4 * std::size_t(layers);
    if (file.extension() == ".lz4") {
        std::vector<std::uint8_t> texels(size);
        decodeLz4File(file, texels.data(), static_cast<std::int32_t>(size));
        return createArrayTexture(width, height, texels.data(), layers);
    }
    MappedFile mapped = mapFile(file, size);
    const gfx::Image image = createArrayTexture(width, height, mapped.data, layers);
    unmapFile(mapped);
    return image;
}
