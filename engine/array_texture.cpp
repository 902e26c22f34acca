/*
 * Builds array textures from texels in memory, from a raw file mapped in place, or from an LZ4
 * file. ArrayTextureLoad runs the LZ4 decoding on a worker thread. Each start must be followed by
 * exactly one call to finish or drop, because the future those calls wait on can be read only
 * once.
 */
#include "engine/array_texture.h"

#include "engine/lz4_file.h"

namespace {

// Four bytes per texel, computed in size_t: 256 x 256 x 4 x 8 layers is 2,097,152 bytes.
std::size_t texelBytes(std::int32_t width, std::int32_t height, std::int32_t layers) {
    return std::size_t(width) * std::size_t(height) * 4 * std::size_t(layers);
}

}  // namespace

gfx::Image createArrayTexture(std::int32_t width, std::int32_t height, const void* texels, std::int32_t layers) {
    gfx::ImageDesc desc;
    desc.type = gfx::ImageType::Array;
    desc.width = width;
    desc.height = height;
    desc.layers = layers;
    desc.data = {texels, texelBytes(width, height, layers)};
    return gfx::makeImage(desc);
}

gfx::Image loadArrayTexture(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
                            std::int32_t layers) {
    if (file.extension() == ".lz4") {
        const auto size = static_cast<std::int32_t>(texelBytes(width, height, layers));
        const LargeArray<std::uint8_t> texels = makeLargeArray<std::uint8_t>(static_cast<std::size_t>(size));
        decodeLz4File(file, texels.get(), size);
        return createArrayTexture(width, height, texels.get(), layers);
    }
    // The mapping is released only once the image has been made from its bytes.
    MappedFile mapped = mapFile(file, texelBytes(width, height, layers));
    const gfx::Image image = createArrayTexture(width, height, mapped.data, layers);
    unmapFile(mapped);
    return image;
}

void ArrayTextureLoad::start(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
                             std::int32_t layers) {
    this->file = file;
    this->width = width;
    this->height = height;
    this->layers = layers;
    mapped = mapFile(file, 0);
    const auto size = static_cast<std::int32_t>(texelBytes(width, height, layers));
    texels = makeLargeArray<std::uint8_t>(static_cast<std::size_t>(size));
    storageRoom.reserve(static_cast<std::size_t>(size));
    // The lambda captures this, so the object must stay at its address until the future has been
    // read or destroyed.
    decoded = std::async(std::launch::async, [this, size] {
        storageRoom.touch();
        return decodeLz4Block(mapped, texels.get(), size);
    });
}

void ArrayTextureLoad::awaitTexels() {
    // get waits for the worker and returns the decoded byte count. The file is unmapped only after
    // this, since the worker reads from the mapping.
    const std::int32_t size = decoded.get();
    unmapFile(mapped);
    expectLz4Size(file, size, static_cast<std::int32_t>(texelBytes(width, height, layers)));
}

gfx::Image ArrayTextureLoad::finish() {
    awaitTexels();
    storageRoom.release();
    // The image is made between release and close, while the texels are still held. They are freed
    // only after createArrayTexture has read them.
    const gfx::Image image = createArrayTexture(width, height, texels.get(), layers);
    storageRoom.close();
    texels.reset();
    return image;
}

void ArrayTextureLoad::drop() {
    awaitTexels();
    storageRoom.release();
    storageRoom.close();
    texels.reset();
}
