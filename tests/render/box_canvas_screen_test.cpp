/*
 * Renders the canvas background and a box batch into an offscreen scene and checks single pixels.
 * screenOf gives each draw a virtual screen fitted to the scene's own size at scale 1, with no
 * insets. At 800 x 600 that makes virtual and window pixels coincide.
 */
#include "tests/support/render/render_scene.h"

#include "engine/box_batch.h"
#include "engine/camera2d.h"
#include "engine/canvas_pass.h"
#include "engine/shaders/shaders.h"
#include "engine/virtual_screen.h"

#include <gtest/gtest.h>

namespace {

VirtualScreen screenOf(const RenderScene& scene) {
    VirtualScreen screen;
    screen.update({float(scene.width), float(scene.height)}, 1.0f, {});
    return screen;
}

// Cells 32 units wide alternate between half and full background colour, with
// the vertical boundaries at x = 16 + 32k for a camera at the origin.
TEST(CanvasScreen, CheckerboardBoundaries) {
    RenderScene scene(800, 600);
    CanvasPass canvas;
    canvas.init(canvasShader());
    const auto pixels = scene.frame([&] { canvas.draw(screenOf(scene), Camera2D{}); });
    EXPECT_NE(scene.at(pixels, 15, 300), scene.at(pixels, 16, 300));
    EXPECT_EQ(scene.at(pixels, 16, 300), scene.at(pixels, 47, 300));
    EXPECT_NE(scene.at(pixels, 47, 300), scene.at(pixels, 48, 300));
    // One cell right and one cell up shows the same colour, as a checkerboard's diagonal
    // neighbours do. y 268 and y 300 fall in different rows of cells.
    EXPECT_EQ(scene.at(pixels, 48, 300), scene.at(pixels, 16, 268));
    canvas.destroy();
}

TEST(BoxScreen, FilledBoxWithBorder) {
    RenderScene scene(800, 600);
    BoxBatch boxes;
    boxes.init(boxShader());
    Box box;
    box.position = {100, 100};
    box.size = {200, 100};
    box.cornerRadius = 4;
    box.borderWidth = 4;
    box.fillColour = 0xff0000ff;
    box.borderColour = 0xffffffff;
    boxes.add(box);
    const auto pixels = scene.frame([&] { boxes.draw(screenOf(scene)); });
    scene.save(pixels, "box");
    EXPECT_EQ(scene.at(pixels, 200, 150), (Rgba{255, 0, 0, 255}));
    // y 101 lies inside the 4-pixel top border. y 98 is above the box, on the cleared background.
    EXPECT_EQ(scene.at(pixels, 200, 101), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(scene.at(pixels, 200, 98), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(scene.at(pixels, 100, 100), (Rgba{0, 0, 0, 255}));  // the corner is rounded off
    // Drawing empties the batch, so boxes have to be added again for each frame.
    EXPECT_TRUE(boxes.boxes.empty());
    boxes.destroy();
}

}  // namespace
