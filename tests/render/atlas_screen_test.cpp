#include "tests/support/render/render_scene.h"

#include "content/atlas.h"
#include "engine/array_texture.h"
#include "engine/lz4_file.h"
#include "engine/shaders/shaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <set>
#include <span>
#include <string>

#include <sys/resource.h>

namespace {

long pageFaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The game makes its atlas through a background load. The software renderer clears
// and fills the image's storage on this thread, on pages the load touched beforehand:
// a fresh page would fault once per 4 KB. The image draws as one made at once.
TEST(AtlasScreen, ABackgroundLoadMakesTheImageOnPagesItTouchedBeforehand) {
    RenderScene scene(800, 600);
    ArrayTextureLoad load;
    load.start(gameDir / "textures.lz4", atlasInfo.width, atlasInfo.height, atlasInfo.layers);
    SpriteBatch loaded;
    loaded.atlasLayers = atlasInfo.layers;
    loaded.atlasWidth = atlasInfo.width;
    loaded.atlasHeight = atlasInfo.height;
    const long before = pageFaultsOfThisThread();
    loaded.atlasImage = load.finish();
    const long faults = pageFaultsOfThisThread() - before;
    const long smallPages = long(atlasInfo.width) * atlasInfo.height * 4 * atlasInfo.layers / 4096;
    EXPECT_LT(faults, smallPages / 16);
    loaded.init(spriteShader(), {100});
    SpriteBatch direct;
    loadGameAtlas(direct, gameDir);
    const auto draw = [&](SpriteBatch& atlas) {
        return scene.frame([&] {
            for (const int i : {0, 200, 650, 910})
                atlas.add(spriteAt(atlasSprites[i], {float(i % 700), 100}, Anchor::Left | Anchor::Top));
            atlas.flush(scene.viewSize, Transform2D::identity(), 0);
        });
    };
    const std::vector<Rgba> pixels = draw(loaded);
    EXPECT_TRUE(pixels == draw(direct));
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](Rgba p) { return p.r + p.g + p.b > 0; }));
    loaded.destroy();
    direct.destroy();
}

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

// A frame placed by its centre, stretched, turned and tinted.
struct Placing {
    int frame;
    Vec2 at;
    float scaleX, scaleY;
    std::uint32_t colour;
    float angle = 0.0f;
};

Sprite placed(const AtlasSprite& frame, const Placing& p) {
    Sprite s = spriteAt(frame, p.at, Anchor::CentreX | Anchor::CentreY, 1);
    s.transform.rotate(p.angle).scale(p.scaleX, p.scaleY);
    s.colour = p.colour;
    return s;
}

// The first frame, an opaque tile, stretched over the whole picture.
void addGround(SpriteBatch& batch) {
    const AtlasSprite& ground = atlasSprites[0];
    Sprite g = spriteAt(ground, {0, 0}, Anchor::Left | Anchor::Top);
    g.transform.scale(800.0f / float(ground.width), 600.0f / float(ground.height));
    batch.add(g);
}

// Draws the placings over the ground, each from a copy of its frame's record
// that alter may change.
std::vector<Rgba> drawPlacings(RenderScene& scene, SpriteBatch& atlas, std::span<const Placing> placings,
                               const std::function<void(AtlasSprite&)>& alter) {
    return scene.frame([&] {
        addGround(atlas);
        std::vector<AtlasSprite> frames;
        frames.reserve(placings.size());
        for (const Placing& p : placings) {
            frames.push_back(atlasSprites[p.frame]);
            alter(frames.back());
            atlas.add(placed(frames.back(), p));
        }
        atlas.flush(scene.viewSize, Transform2D::identity(), 0);
    });
}

// A frame drawn as its bands shows exactly the pixels its whole quad does, over
// an opaque ground: the menu's row strips stretched across the screen as the
// menu draws them, and at fractional positions and other stretches.
TEST(AtlasScreen, BandedFramesDrawAsTheirWholeQuads) {
    RenderScene scene(1024, 768);
    SpriteBatch atlas;
    loadGameAtlas(atlas, gameDir);
    const Placing placings[] = {
        {368, {400.0f, 40.0f}, 68.75f, 1, 0xffffffff},   {371, {400.0f, 130.3f}, 68.75f, 1, 0xffffffff},
        {372, {200.0f, 230.0f}, 72.5f, 1, 0xffffffff},   {373, {600.0f, 330.6f}, 72.5f, 1, 0xffffffff},
        {368, {300.7f, 420.4f}, 150.0f, 2.5f, 0xc0ffffff}, {373, {500.2f, 520.9f}, 90.0f, 3.0f, 0xffffffff}};
    for (const Placing& p : placings) ASSERT_GT(atlasSprites[p.frame].bandCount, 0) << p.frame;
    const auto draw = [&](bool whole) {
        return drawPlacings(scene, atlas, placings, [whole](AtlasSprite& frame) {
            if (whole) frame.bandCount = 0;
        });
    };
    const auto whole = draw(true), banded = draw(false);
    scene.save(banded, "banded_frames");
    EXPECT_EQ(scene.differingPixels(whole, banded, {0, 0, 1024, 768}), 0);
    atlas.destroy();
}

// Black frames (the clouds' shadows) are blended without weighing their colour:
// magnified, tinted and overlapping each other and a coloured sprite between
// them, they show exactly the pixels of the usual blending.
TEST(AtlasScreen, BlackFramesDrawAsBlended) {
    RenderScene scene(1024, 768);
    SpriteBatch atlas;
    loadGameAtlas(atlas, gameDir);
    const Placing placings[] = {{281, {380.3f, 310.6f}, 13.0f, 13.0f, 0x7fffffff},
                                {280, {420.7f, 250.2f}, 5.0f, 5.0f, 0xc0ffffff},
                                {283, {600.2f, 420.9f}, 13.0f, 13.0f, 0x40ffffff}};
    ASSERT_TRUE(atlasSprites[281].black && atlasSprites[283].black);
    const auto draw = [&](bool black) {
        return drawPlacings(scene, atlas, placings, [black](AtlasSprite& frame) { frame.black = black && frame.black; });
    };
    const auto blended = draw(false), black = draw(true);
    const auto ground = scene.frame([&] {
        addGround(atlas);
        atlas.flush(scene.viewSize, Transform2D::identity(), 0);
    });
    EXPECT_GT(scene.differingPixels(black, ground, {0, 0, 1024, 768}), 1024 * 768 / 2);  // the shadows show
    EXPECT_EQ(scene.differingPixels(blended, black, {0, 0, 1024, 768}), 0);
    atlas.destroy();
}

// The sprite shader interpolates texel coordinates without the perspective
// division and takes a quad's tint and atlas layer from one vertex. That holds the
// picture only while every vertex has w = 1 and a quad's vertices share their
// tint and layer: the same sprites drawn with every input interpolated in full
// (the qualifiers taken out) show the same pixels. The frames come from several
// atlas layers, tinted, turned and magnified like the clouds and their shadows,
// over an opaque ground.
TEST(AtlasScreen, SpritesDrawAsWithEveryInputInterpolatedInFull) {
    gfx::ShaderDesc interpolated = spriteShader();
    for (std::string* source : {&interpolated.vertexSource, &interpolated.fragmentSource})
        for (const std::string qualifier : {"flat", "noperspective"})
            for (std::size_t at = 0; (at = source->find(qualifier, at)) != std::string::npos;)
                if (std::isspace(static_cast<unsigned char>((*source)[at + qualifier.size()])))
                    source->erase(at, qualifier.size());
                else
                    at += qualifier.size();
    ASSERT_NE(interpolated.vertexSource, spriteShader().vertexSource);
    RenderScene scene(1024, 768);
    SpriteBatch game, full;
    loadGameAtlas(game, gameDir);
    loadGameAtlas(full, gameDir, &interpolated);
    const Placing placings[] = {{281, {380.3f, 310.6f}, 13.0f, 13.0f, 0x7fffffff},
                                {280, {420.7f, 250.2f}, 5.0f, 5.0f, 0xffffffff},
                                {100, {120.4f, 90.9f}, 1.7f, 1.7f, 0xff40c0ff, 0.6f},
                                {200, {610.2f, 140.5f}, 2.3f, 2.3f, 0xc0ffffff, -1.1f},
                                {300, {220.8f, 460.1f}, 0.8f, 1.4f, 0x80ff8040, 2.9f},
                                {350, {700.5f, 500.3f}, 3.1f, 3.1f, 0xffffffff, 0.2f},
                                {390, {500.1f, 560.7f}, 1.0f, 1.0f, 0x60ffffff}};
    std::set<std::int32_t> layers;
    for (const Placing& p : placings) layers.insert(atlasSprites[p.frame].layer);
    ASSERT_GT(layers.size(), 1u);
    const auto draw = [&](SpriteBatch& batch, std::size_t sprites) {
        return scene.frame([&] {
            addGround(batch);
            for (const Placing& p : std::span(placings, sprites)) batch.add(placed(atlasSprites[p.frame], p));
            batch.flush(scene.viewSize, Transform2D::identity(), 0);
        });
    };
    const auto drawn = draw(game, std::size(placings)), interpolatedInFull = draw(full, std::size(placings));
    scene.save(drawn, "sprites_flat_and_unprojected");
    // The shadow alone covers most of the picture.
    EXPECT_GT(scene.differingPixels(drawn, draw(game, 0), {0, 0, 1024, 768}), 1024 * 768 / 2);
    EXPECT_EQ(scene.differingPixels(drawn, interpolatedInFull, {0, 0, 1024, 768}), 0);
    full.destroy();
    game.destroy();
}

}  // namespace
