/*
 * Sets up a post pass and a sprite batch over a 64 × 64 atlas drawn in code, then runs each frame
 * through an offscreen pass and a window pass and reads the window back as Rgba pixels. A frame's
 * draw callback runs inside the offscreen pass, so batch flushes belong there. Free helpers load
 * the game's generated atlas into a batch, place sprites and save pictures.
 */
#include "tests/support/render/render_scene.h"

#include "content/atlas.h"
#include "engine/array_texture.h"
#include "engine/image_writer.h"
#include "engine/shaders/shaders.h"
#include "engine/virtual_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

const std::filesystem::path gameDir = BRIMFALL_GAME_DIR;

// Every channel stays in 0..255 over the ramp's 32 × 4 texels. For example, x = 2, y = 1 gives
// {14, 245, 60, 255}, and x = 31 gives red 217 and green 100.
Rgba rampTexel(int x, int y) { return {std::uint8_t(x * 7), std::uint8_t(255 - x * 5), std::uint8_t(y * 60), 255}; }

namespace {

std::vector<Rgba> atlasTexels() {
    // The texels are row-major with a 64-texel stride, so texel (x, y) sits at y * 64 + x.
    // Everything starts green, and the red square and the ramp are painted over it.
    std::vector<Rgba> texels(64 * 64, Rgba{0, 255, 0, 255});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) texels[y * 64 + x] = {255, 0, 0, 255};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 32; ++x) texels[y * 64 + 16 + x] = rampTexel(x, y);
    return texels;
}

}  // namespace

RenderScene::RenderScene(int windowWidth, int windowHeight)
    : window(windowWidth, windowHeight), width(window.width()), height(window.height()) {
    fsq.init();
    VirtualScreen screen;
    // The post pass and the view size both come from this one screen layout of the window's size
    // at scale 1, so they agree.
    screen.update({float(width), float(height)}, 1.0f, {});
    fsq.resize(screen.contentSize, screen.dpiScale, screen.bars);
    viewSize = screen.viewSize;
    const std::vector<Rgba> texels = atlasTexels();
    batch.atlasLayers = 1;
    batch.atlasWidth = 64;
    batch.atlasHeight = 64;
    batch.atlasImage = createArrayTexture(64, 64, texels.data(), 1);
    batch.init(spriteShader(), {100});
}

RenderScene::~RenderScene() {
    batch.destroy();
    fsq.destroy();
}

std::vector<Rgba> RenderScene::frame(const std::function<void()>& drawScene) {
    gfx::beginPass({fsq.offscreenAction, fsq.offscreenAttachments, 0, 0, "offscreen fsq pass"});
    drawScene();
    gfx::endPass();
    gfx::PassAction windowAction;
    // The clear colour takes 0..1 channels, so blue 255 becomes 1.0.
    windowAction.clearColour = {barColour.r / 255.0f, barColour.g / 255.0f, barColour.b / 255.0f, 1.0f};
    gfx::beginPass({windowAction, {}, width, height, "window pass"});
    fsq.draw();
    gfx::endPass();
    return presentedPixels(width, height);
}

void RenderScene::flushBatch() { batch.flush(viewSize, Transform2D::identity(), 0); }

std::vector<Rgba> presentedPixels(int width, int height) {
    const std::vector<std::uint8_t> bytes = gfx::readWindowPixels(width, height);
    gfx::commit();
    std::vector<Rgba> pixels(bytes.size() / 4);
    // Each Rgba is four channel bytes in order, so the read-back bytes copy across as they are.
    std::memcpy(pixels.data(), bytes.data(), bytes.size());
    return pixels;
}

void savePicture(const std::vector<Rgba>& pixels, int width, int height, const std::string& name) {
    std::vector<std::uint8_t> bgra(pixels.size() * 4);
    // The PNG writer takes blue, green, red, alpha order, so red and blue swap here.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        bgra[i * 4 + 0] = pixels[i].b;
        bgra[i * 4 + 1] = pixels[i].g;
        bgra[i * 4 + 2] = pixels[i].r;
        bgra[i * 4 + 3] = pixels[i].a;
    }
    std::filesystem::create_directories("pictures");
    // The row stride is four bytes a pixel, computed in 64 bits.
    EXPECT_TRUE(writePng("pictures/" + name + ".png", bgra.data(), width, height, std::uint64_t(width) * 4));
}

Sprite spriteAt(const AtlasSprite& frame, Vec2 position, std::uint8_t anchor, std::uint16_t sortKey, float scale) {
    Sprite s;
    s.transform = Transform2D::identity().translated(position).scaled(scale);
    s.frame = &frame;
    s.sortKey = sortKey;
    s.anchor = anchor;
    return s;
}

int RenderScene::differingPixels(const std::vector<Rgba>& a, const std::vector<Rgba>& b, Rect box,
                                 int tolerance) const {
    const auto apart = [tolerance](std::uint8_t p, std::uint8_t q) { return std::abs(int(p) - int(q)) > tolerance; };
    int n = 0;
    // The box is clipped to the window: a box at x = -5 of width 10 checks columns 0 to 4 only. A
    // pixel counts once, however many of its channels differ.
    for (int y = std::max(0, int(box.y)); y < std::min(height, int(box.y + box.h)); ++y)
        for (int x = std::max(0, int(box.x)); x < std::min(width, int(box.x + box.w)); ++x) {
            const Rgba p = at(a, x, y), q = at(b, x, y);
            n += apart(p.r, q.r) || apart(p.g, q.g) || apart(p.b, q.b) || apart(p.a, q.a);
        }
    return n;
}

void loadGameAtlas(SpriteBatch& batch, const std::filesystem::path& gameFolder, const gfx::ShaderDesc* shader) {
    batch.atlasLayers = atlasInfo.layers;
    batch.atlasWidth = atlasInfo.width;
    batch.atlasHeight = atlasInfo.height;
    batch.atlasImage =
        loadArrayTexture(gameFolder / "textures.lz4", atlasInfo.width, atlasInfo.height, atlasInfo.layers);
    // The opaque shader is handed to the batch beside the sprite shader, and only the sprite
    // shader can be replaced by the caller.
    batch.init(shader ? *shader : spriteShader(), {10000, 100, 100}, &spriteOpaqueShader());
}
