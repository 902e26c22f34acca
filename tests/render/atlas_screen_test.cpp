#include "tests/support/render/render_scene.h"

#include "content/atlas.h"
#include "engine/array_texture.h"
#include "engine/lz4_file.h"
#include "engine/shaders/shaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

const std::filesystem::path gameDir = BRIMFALL_GAME_DIR;

// The generated atlas's frames, drawn at scale 1 with their top-left anchor,
// show their texels at their trim offset below and right of the position.
TEST(AtlasScreen, GeneratedFramesLandWhereTheyShould) {
    RenderScene scene(800, 600);
    SpriteBatch atlas;
    loadGameAtlas(atlas, gameDir);
    const int picks[] = {0, 50, 200, 400, 650, 910};
    std::vector<Vec2> positions;
    const auto pixels = scene.frame([&] {
        // Left to right in rows, each frame wholly inside the screen.
        Vec2 at{10, 10};
        float rowHeight = 0;
        for (const int i : picks) {
            const AtlasSprite& f = atlasSprites[i];
            if (at.x + float(f.sourceWidth) > 790) at = {10, at.y + rowHeight + 10};
            positions.push_back(at);
            atlas.add(spriteAt(f, at, Anchor::Left | Anchor::Top));
            at.x += float(f.sourceWidth) + 10;
            rowHeight = std::max(rowHeight, float(f.sourceHeight));
        }
        atlas.flush(scene.viewSize, Transform2D::identity(), 0);
    });
    for (const Vec2 p : positions) ASSERT_LT(p.y, 600) << "the picks do not fit the screen";
    scene.save(pixels, "generated_atlas");
    const std::size_t layerBytes = std::size_t(atlasInfo.width) * atlasInfo.height * 4;
    std::vector<std::uint8_t> texels(layerBytes * std::size_t(atlasInfo.layers));
    decodeLz4File(gameDir / "textures.lz4", texels.data(), std::int32_t(texels.size()));
    for (std::size_t k = 0; k < std::size(picks); ++k) {
        const AtlasSprite& f = atlasSprites[picks[k]];
        for (int y = 0; y < f.height; y += 3)
            for (int x = 0; x < f.width; x += 3) {
                const std::uint8_t* t = &texels[layerBytes * std::size_t(f.layer) +
                                                (std::size_t(f.atlasY + y) * atlasInfo.width + std::size_t(f.atlasX + x)) * 4];
                const Rgba p = scene.at(pixels, int(positions[k].x) + f.trimX + x, int(positions[k].y) + f.trimY + y);
                // Blended over the black offscreen image.
                const int expected[3] = {t[0] * t[3] / 255, t[1] * t[3] / 255, t[2] * t[3] / 255};
                ASSERT_LE(std::abs(p.r - expected[0]), 2) << "frame " << picks[k] << " at " << x << "," << y;
                ASSERT_LE(std::abs(p.g - expected[1]), 2) << "frame " << picks[k] << " at " << x << "," << y;
                ASSERT_LE(std::abs(p.b - expected[2]), 2) << "frame " << picks[k] << " at " << x << "," << y;
            }
    }
    atlas.destroy();
}

}  // namespace
