// A window, the post pass and a sprite batch on a small atlas drawn in code: a
// frame is drawn into the offscreen image, through the post pass into the
// window and read back, the way the game's frame does it.
#pragma once

#include "backend/gfx_test_window.h"
#include "engine/post_pass.h"
#include "engine/sprite_batch.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct Rgba {
    std::uint8_t r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The built game's folder, which holds the generated asset files.
extern const std::filesystem::path gameDir;

// The window pass clears to this, so the bars show it.
constexpr Rgba barColour{0, 0, 255, 255};

// The code-drawn atlas: one 64 × 64 layer. Rows 0..15 of columns 0..15 are red;
// rows 0..3 of columns 16..47 are a ramp whose every texel differs from its
// neighbours; the rest is green.
constexpr AtlasSprite redSquare{16, 16, 0, 0, 0, 0, 16, 16, 0};
constexpr AtlasSprite ramp{32, 4, 0, 0, 16, 0, 32, 4, 0};
constexpr AtlasSprite greenSquare{16, 16, 0, 0, 0, 32, 16, 16, 0};
Rgba rampTexel(int x, int y);

// Reads the window's pixels back, bottom row first, and presents the frame.
std::vector<Rgba> presentedPixels(int width, int height);

// Writes pixels read back from a window to pictures/NAME.png, for a look at what a
// test drew.
void savePicture(const std::vector<Rgba>& pixels, int width, int height, const std::string& name);

class RenderScene {
public:
    RenderScene(int windowWidth, int windowHeight);
    ~RenderScene();

    // Runs one frame: drawScene queues into the batch or the fonts and flushes
    // them inside the offscreen pass. Returns the window's pixels, rows from the top.
    std::vector<Rgba> frame(const std::function<void()>& drawScene);
    void flushBatch();

    Rgba at(const std::vector<Rgba>& pixels, int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    // How many pixels of the box (clipped to the window) differ between two frames
    // in some channel by more than tolerance.
    int differingPixels(const std::vector<Rgba>& a, const std::vector<Rgba>& b, Rect box, int tolerance = 0) const;
    // Saves the picture as build/tests/pictures/NAME.png for a person to look at.
    void save(const std::vector<Rgba>& pixels, const std::string& name) const { savePicture(pixels, width, height, name); }

    gfx::TestWindow window;
    int width, height;
    FsqPass fsq;
    SpriteBatch batch;
    Vec2 viewSize;
};

// Loads the generated atlas from the game's folder into a batch set up as the
// game's main batch, drawing with the game's sprite shader unless told otherwise.
void loadGameAtlas(SpriteBatch& batch, const std::filesystem::path& gameFolder,
                   const gfx::ShaderDesc* shader = nullptr);

Sprite spriteAt(const AtlasSprite& frame, Vec2 position, std::uint8_t anchor, std::uint16_t sortKey = 0,
                float scale = 1.0f);
