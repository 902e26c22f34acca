// Texture arrays of RGBA8 texels, from memory or from a file of the working
// folder: raw texels, or one LZ4 block when the extension is exactly ".lz4".
#pragma once

#include "backend/gfx.h"
#include "engine/platform.h"
#include "engine/platform_heap.h"

#include <cstdint>
#include <filesystem>
#include <future>

gfx::Image loadArrayTexture(const std::filesystem::path& file, std::int32_t width, std::int32_t height,
                            std::int32_t layers);
gfx::Image createArrayTexture(std::int32_t width, std::int32_t height, const void* texels, std::int32_t layers);

// An LZ4 texture file decoded on a thread of its own, so that the decoding overlaps
// whatever its owner does until it needs the image. The same thread touches the heap
// room where a software renderer will keep the image's storage: start and finish
// belong on the thread that makes the image.
class ArrayTextureLoad {
public:
    // Maps the file, which must exist (else fatalDataError), and starts decoding it.
    void start(const std::filesystem::path& file, std::int32_t width, std::int32_t height, std::int32_t layers);
    // Waits for the texels and makes the image, which needs the graphics device. A file
    // that did not decode to exactly its size ends the program through fatalDataError.
    gfx::Image finish();
    // Waits for the texels, checks them as finish does and frees them: a run that draws
    // no frame needs no image, but a damaged file still ends it.
    void drop();

private:
    void awaitTexels();

    std::filesystem::path file;
    MappedFile mapped;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t layers = 0;
    LargeArray<std::uint8_t> texels;
    HeapRoom storageRoom;
    std::future<std::int32_t> decoded;  // last: a load dropped unfinished waits for its thread
};
