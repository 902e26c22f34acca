// What a player sees of the pictures: nothing cut off at its frame's edge, solid
// things covering the ground that stops a unit, and stretched pieces that join
// without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "content/animation.h"
#include "content/level_registry.h"
#include "game/world/core/terrain_grid.h"
#include "game/world/drawing/sprite_table.h"
#include "tests/assetgen/asset_files.h"

namespace {

bool inRanges(int index, std::initializer_list<std::array<int, 2>> ranges) {
    for (const auto& r : ranges)
        if (index >= r[0] && index <= r[1]) return true;
    return false;
}

// Tiles, screen pictures and the wall runs laid end to end fill their frames by design.
bool fillsFrame(int index) {
    return inRanges(index, {{0, 39}, {613, 634}, {208, 217}, {232, 240}, {360, 368}, {371, 376}, {418, 418}, {829, 830},
                            {910, 910}});
}

// Pieces that the game stretches or lays edge to edge.
bool stretched(int index) { return inRanges(index, {{208, 217}, {232, 240}, {360, 368}, {371, 373}}); }

// The strongest alpha on the untrimmed frame's outermost rows and columns.
int borderAlpha(const AtlasSprite& s) {
    int strongest = 0;
    for (int x = 0; x < s.sourceWidth; ++x)
        strongest = std::max({strongest, sourceAlpha(s, x, 0), sourceAlpha(s, x, s.sourceHeight - 1)});
    for (int y = 0; y < s.sourceHeight; ++y)
        strongest = std::max({strongest, sourceAlpha(s, 0, y), sourceAlpha(s, s.sourceWidth - 1, y)});
    return strongest;
}

// A faint glow may fade out at the border; a drawn line or fill may not.
constexpr int faintAlpha = 24;

// Calls visit(x, y) for every texel of the untrimmed picture whose centre lies in
// a world rectangle (relative to the object's position), for a picture drawn with
// `pivot` at `scale`.
template <typename Visit>
void forEachTexelIn(double pivotX, double pivotY, double scale, const Rect& r, Visit visit) {
    const double px = std::lround(pivotX), py = std::lround(pivotY);
    for (int y = int(std::floor(r.y / scale - py)); y <= int(std::ceil((r.y + r.h) / scale - py)); ++y)
        for (int x = int(std::floor(r.x / scale - px)); x <= int(std::ceil((r.x + r.w) / scale - px)); ++x) {
            const double wx = (x + 0.5 + px) * scale, wy = (y + 0.5 + py) * scale;
            if (wx >= r.x && wx < r.x + r.w && wy >= r.y && wy < r.y + r.h) visit(x, y);
        }
}

bool solid(const AtlasSprite& s, int x, int y) { return sourceAlpha(s, x, y) >= 128; }

// What of a picture counts as showing on the ground.
using Shows = bool (*)(const AtlasSprite&, int x, int y);

// A shade: black and partly transparent, yet dark enough to show on any ground.
bool shade(const AtlasSprite& s, int x, int y) {
    if (sourceAlpha(s, x, y) < 64) return false;
    const std::uint8_t* t = texel(s, x - s.trimX, y - s.trimY);
    return std::max({t[0], t[1], t[2]}) <= 40;
}

bool solidOrShade(const AtlasSprite& s, int x, int y) { return solid(s, x, y) || shade(s, x, y); }

// The props that stand on less than their footprints (the signs on their posts,
// the standing stone, the skulls and skeletons) mark the rest with their shade.
bool shadedFootprint(int id) { return id == 145 || id == 146 || (id >= 165 && id <= 171); }

// The trees mark the ground under and beside their canopies with the canopies' shadows.
constexpr int firstTree = 134, lastTree = 139;  // SpriteIds
bool tree(int id) { return id >= firstTree && id <= lastTree; }

// The sheep pen's pieces are as thick as their wood: their rectangles reach beyond it
// across a run seen end on and before the closed gate, and past the end posts under
// the piece the levels join there. The pen's own checks below hold them.
constexpr int firstPenPiece = 140, lastPenPiece = 144;  // SpriteIds
bool penPiece(int id) { return id >= firstPenPiece && id <= lastPenPiece; }

// A pen piece's collision rectangle as far as its own wood shows along it (below).
Rect ownStretch(SpriteId id, const Rect& r);

// A texel of a picture's shadow on the ground: black, and not transparent.
bool groundShadow(const AtlasSprite& s, int x, int y) {
    if (sourceAlpha(s, x, y) == 0) return false;
    const std::uint8_t* t = texel(s, x - s.trimX, y - s.trimY);
    return std::max({t[0], t[1], t[2]}) <= 8;
}

// A texel that hides the ground altogether.
bool hidesGround(const AtlasSprite& s, int x, int y) { return sourceAlpha(s, x, y) >= 240; }

// Share of a world rectangle under texels that show: of at least half alpha, unless told.
double coverage(const AtlasSprite& s, double pivotX, double pivotY, double scale, const Rect& r, Shows shows = solid) {
    int inside = 0, covered = 0;
    forEachTexelIn(pivotX, pivotY, scale, r, [&](int x, int y) {
        ++inside;
        covered += shows(s, x, y);
    });
    return inside ? double(covered) / inside : 1;
}

// How far, in world units, the texels that show inside a world rectangle stay from
// each of its edges (left, top, right, bottom): a strip where a unit is stopped
// and nothing shows. A texel counts with its whole square.
std::array<double, 4> shortfalls(const AtlasSprite& s, double pivotX, double pivotY, double scale, const Rect& r,
                                 Shows shows = solid) {
    const double px = std::lround(pivotX), py = std::lround(pivotY);
    double x0 = r.x + r.w, y0 = r.y + r.h, x1 = r.x, y1 = r.y;
    forEachTexelIn(pivotX, pivotY, scale, r, [&](int x, int y) {
        if (!shows(s, x, y)) return;
        x0 = std::min(x0, (x + px) * scale), x1 = std::max(x1, (x + 1 + px) * scale);
        y0 = std::min(y0, (y + py) * scale), y1 = std::max(y1, (y + 1 + py) * scale);
    });
    return {x0 - r.x, y0 - r.y, r.x + r.w - x1, r.y + r.h - y1};
}

// Calls visit(x, y) for every texel of the picture whose centre lies inside a world
// rectangle within `band` world units of its edges: what a player sees round a footprint.
template <typename Visit>
void forEachTexelAlongEdges(double pivotX, double pivotY, double scale, const Rect& r, double band, Visit visit) {
    const double px = std::lround(pivotX), py = std::lround(pivotY);
    forEachTexelIn(pivotX, pivotY, scale, r, [&](int x, int y) {
        const double wx = (x + 0.5 + px) * scale, wy = (y + 0.5 + py) * scale;
        if (std::min({wx - r.x, wy - r.y, r.x + r.w - wx, r.y + r.h - wy}) < band) visit(x, y);
    });
}

// Mean colour of the solid texels along the inside of a world rectangle's edges,
// within `band` world units of them.
std::array<double, 3> rimColour(const AtlasSprite& s, double pivotX, double pivotY, double scale, const Rect& r, double band) {
    std::array<double, 3> sum{};
    int count = 0;
    forEachTexelAlongEdges(pivotX, pivotY, scale, r, band, [&](int x, int y) {
        if (!solid(s, x, y)) return;
        const std::uint8_t* t = texel(s, x - s.trimX, y - s.trimY);
        for (std::size_t k = 0; k < 3; ++k) sum[k] += t[k];
        ++count;
    });
    for (double& channel : sum) channel /= std::max(count, 1);
    return sum;
}

// The kinds of ground (grass, road, sand, snow ...) under each placed picture, by SpriteId.
std::map<int, std::set<GroundType>> groundsUnderPlacedPictures() {
    std::map<int, std::set<GroundType>> grounds;
    for (int index = 0; index < levelCount(); ++index) {
        const Level& level = *levelAt(std::uint32_t(index));
        TerrainGrid grid;
        grid.init(&tileTypeTable());
        grid.setMap(level.gridWidth, level.gridHeight, level.tileWidth, level.tileHeight, level.tiles);
        for (const LevelObject& object : level.objects)
            if (const GroundType ground = grid.groundAt(object.position()); ground != 0) grounds[object.spriteId].insert(ground);
    }
    return grounds;
}

// Texel lines across a rectangle's run (its longer side) with no texel of at
// least half alpha inside it: places where a unit is stopped and nothing shows.
// Lines beyond the frame are left out: the fixed pivots of the wall runs put two
// units of their rectangles before the frame, under the neighbouring run.
int gapsAlongRun(const AtlasSprite& s, double pivotX, double pivotY, double scale, const Rect& r) {
    const bool alongX = r.w >= r.h;
    std::map<int, bool> shown;  // by texel line along the run
    forEachTexelIn(pivotX, pivotY, scale, r, [&](int x, int y) {
        const int line = alongX ? x : y;
        if (line >= 0 && line < (alongX ? s.sourceWidth : s.sourceHeight)) shown[line] |= solid(s, x, y);
    });
    return int(std::count_if(shown.begin(), shown.end(), [](const auto& line) { return !line.second; }));
}

}  // namespace

TEST(PictureEdges, NothingIsCutOffAtItsFramesEdge) {
    for (int i = 0; i < atlasSpriteCount; ++i)
        if (!unreached(i) && !fillsFrame(i)) EXPECT_LE(borderAlpha(atlasSprites[i]), faintAlpha) << "frame " << i;
    for (int i = 0; i < effectFrameCount; ++i)
        EXPECT_LE(borderAlpha(effectFrames[i]), faintAlpha) << "effect frame " << i;
}

// The game sizes an effect by its frame: a picture that fills only the middle of
// its frame shows at a fraction of the size the game means (a smoke puff a third
// as big). Every effect picture spans at least two thirds of its frame along one
// side and a third along the other, where pools and sprays are long and narrow.
TEST(PictureCoverage, EffectPicturesFillTheirFrames) {
    for (int i = 0; i < effectFrameCount; ++i) {
        const AtlasSprite& s = effectFrames[i];
        if (s.sourceWidth == 1 && s.sourceHeight == 1) continue;  // a record the game never draws
        int x0 = s.sourceWidth, x1 = -1, y0 = s.sourceHeight, y1 = -1;
        for (int y = 0; y < s.sourceHeight; ++y)
            for (int x = 0; x < s.sourceWidth; ++x)
                if (sourceAlpha(s, x, y) > faintAlpha)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        const double across = double(x1 - x0 + 1) / s.sourceWidth, along = double(y1 - y0 + 1) / s.sourceHeight;
        EXPECT_GE(std::max(across, along), 2.0 / 3) << "effect frame " << i;
        EXPECT_GE(std::min(across, along), 1.0 / 3) << "effect frame " << i;
    }
}

// A solid object stops units on the whole of its collision rectangles: its
// picture covers at least half of each and reaches within a few units of every
// edge, or a player meets an invisible wall beside it. A prop that stands on less
// than its footprint covers the rest with its shade, a tree with its canopy's shadow.
TEST(PictureCoverage, SolidPlacedObjectsCoverEachCollisionRectangleToItsEdges) {
    constexpr double reach = 4;  // world units
    constexpr const char* edges[4] = {"left", "top", "right", "bottom"};
    for (int id = 57; id <= 192; ++id) {
        if (penPiece(id)) continue;
        // A damaged building stands on its intact form's rectangles.
        const SpriteId shapeId = id >= 180 && id <= 188 ? SpriteId(id - 123) : SpriteId(id);
        const Vec2 pivot = spritePivot(SpriteId(id));
        const double scale = spriteDrawScale(SpriteId(id));
        const Shows shows = shadedFootprint(id) || tree(id) ? solidOrShade : solid;
        for (const Rect& r : spriteShapes(shapeId)) {
            const AtlasSprite& s = *spriteFrame(SpriteId(id));
            ::testing::Message where;
            where << "SpriteId " << id << " (frame " << spriteFrameIndex(SpriteId(id)) << ") at rectangle " << r.x << ", "
                  << r.y << ", " << r.w << " x " << r.h;
            EXPECT_GE(coverage(s, pivot.x, pivot.y, scale, r, shows), 0.5) << where;
            const std::array<double, 4> gaps = shortfalls(s, pivot.x, pivot.y, scale, r, shows);
            for (std::size_t e = 0; e < 4; ++e) EXPECT_LE(gaps[e], reach) << where << ", " << edges[e] << " edge";
        }
    }
}

// Walls and pen pieces are laid so that their footprints meet or overlap: their
// pictures must show all along each collision rectangle, or a player sees a gap
// where the fence still stops the sheep. A pen piece's fence line shows to its end
// posts, which the piece joined there shares.
TEST(PictureCoverage, JoiningPiecesShowAllAlongTheirCollisionRectangles) {
    for (int id : {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 140, 141, 142, 143, 144}) {
        const Vec2 pivot = spritePivot(SpriteId(id));
        for (const Rect& shape : spriteShapes(SpriteId(id))) {
            const Rect r = penPiece(id) ? ownStretch(SpriteId(id), shape) : shape;
            EXPECT_EQ(gapsAlongRun(*spriteFrame(SpriteId(id)), pivot.x, pivot.y, spriteDrawScale(SpriteId(id)), r), 0)
                << "SpriteId " << id << " (frame " << spriteFrameIndex(SpriteId(id)) << ") at rectangle " << r.x << ", "
                << r.y << ", " << r.w << " x " << r.h;
        }
    }
}

TEST(PictureCoverage, VehiclesCoverHalfOfTheirCollisionRectangleInEveryDirection) {
    const struct {
        const Animation& animation;
        Rect box;
    } vehicles[] = {{objectAnimations[ObjectAnimation::carBody132], spriteShapes(132).front()},
                    {objectAnimations[ObjectAnimation::carBody], spriteShapes(131).front()},
                    {objectAnimations[ObjectAnimation::tankHull], spriteShapes(133).front()}};
    for (const auto& vehicle : vehicles)
        for (const AnimationDirection& direction : vehicle.animation.directions)
            for (const AnimationFrame& f : direction.frames)
                EXPECT_GE(coverage(*f.frame, f.dx, f.dy, vehicle.animation.drawScale, vehicle.box), 0.5)
                    << "frame " << f.frame - atlasSprites;
}

// Creatures and soldiers turn inside small frames: their pictures must still
// span most of their collision boxes across and along, in every pose.
TEST(PictureSize, CreaturesSpanMostOfTheirCollisionBoxesInEveryPose) {
    const struct {
        const Animation& animation;
        float width, height;  // collision box, world units
    } units[] = {
        {unitAnimations[UnitAnimation::alienWalk], 30, 30},  // aliens walking (standing is pose A of it)
        {unitAnimations[UnitAnimation::soldierWalk], 20, 20},  // soldiers walking
        {unitAnimations[UnitAnimation::soldierWade], 20, 20},  // soldiers wading
        {unitAnimations[UnitAnimation::robotWalk], 40, 40},  // robots
        {unitAnimations[UnitAnimation::sheepWalk], 37, 36},  // sheep
    };
    for (const auto& unit : units)
        for (const AnimationDirection& direction : unit.animation.directions)
            for (const AnimationFrame& f : direction.frames) {
                const AtlasSprite& s = *f.frame;
                int x0 = s.sourceWidth, x1 = -1, y0 = s.sourceHeight, y1 = -1;
                for (int y = 0; y < s.sourceHeight; ++y)
                    for (int x = 0; x < s.sourceWidth; ++x)
                        if (sourceAlpha(s, x, y) >= 128) {
                            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                        }
                const float scale = unit.animation.drawScale;
                EXPECT_GE((x1 - x0 + 1) * scale, 0.7f * unit.width) << "frame " << f.frame - atlasSprites;
                EXPECT_GE((y1 - y0 + 1) * scale, 0.7f * unit.height) << "frame " << f.frame - atlasSprites;
            }
}

// Linear filtering reads one texel beyond a stretched piece: the margin repeats the
// edge, so that neighbouring pieces meet without the background showing between.
TEST(PictureSeams, StretchedPiecesRepeatTheirEdgeTexelsIntoTheMargin) {
    for (int i = 0; i < atlasSpriteCount; ++i) {
        if (!stretched(i)) continue;
        const AtlasSprite& s = atlasSprites[i];
        ASSERT_EQ(s.width, s.sourceWidth) << i;
        ASSERT_EQ(s.height, s.sourceHeight) << i;
        int wrong = 0;
        for (int y = -2; y < s.height + 2; ++y)
            for (int x = -2; x < s.width + 2; ++x) {
                const std::uint8_t *margin = texel(s, x, y),
                                   *edge = texel(s, std::clamp(x, 0, s.width - 1), std::clamp(y, 0, s.height - 1));
                wrong += !std::equal(margin, margin + 4, edge);
            }
        EXPECT_EQ(wrong, 0) << "frame " << i;
    }
}

// One light for every picture, high in the north-west: a soldier's helmet, in the
// middle of his picture, is lighter on its upper-left side than on its lower-right
// whichever way he faces, walking, wading or swimming. A highlight painted on the
// unit before it is turned would swing round with him.
TEST(PictureLight, SoldiersHelmetsAreLitFromTheUpperLeftInEveryDirection) {
    const Animation* animations[] = {&unitAnimations[UnitAnimation::soldierWalk],
                                     &unitAnimations[UnitAnimation::soldierWade],
                                     &unitAnimations[UnitAnimation::soldierSwim]};
    for (const Animation* animation : animations)
        for (const AnimationDirection& direction : animation->directions)
            for (const AnimationFrame& f : direction.frames) {
                const AtlasSprite& s = *f.frame;
                const double cx = -f.dx, cy = -f.dy;
                double sum[2] = {0, 0};
                int count[2] = {0, 0};
                for (int y = int(cy) - 6; y <= int(cy) + 6; ++y)
                    for (int x = int(cx) - 6; x <= int(cx) + 6; ++x) {
                        const double u = x + 0.5 - cx, v = y + 0.5 - cy, along = u + v;
                        if (u * u + v * v > 5 * 5 || std::abs(along) < 1 || sourceAlpha(s, x, y) < 255) continue;
                        const std::uint8_t* c = texel(s, x - s.trimX, y - s.trimY);
                        const int side = along > 0;  // 0 toward the light, 1 away from it
                        sum[side] += 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
                        ++count[side];
                    }
                ASSERT_GT(count[0], 10) << "frame " << f.frame - atlasSprites;
                ASSERT_GT(count[1], 10) << "frame " << f.frame - atlasSprites;
                EXPECT_GT(sum[0] / count[0] - sum[1] / count[1], 10) << "frame " << f.frame - atlasSprites;
            }
}

// The lone props (SpriteIds 145-171: headstones, mushrooms, a wagon, sleds, a
// snowman, rocks) that the levels place on grounds of several kinds may bring no
// ground of their own: a bed of earth or sand under one shows as a brown patch on
// snow. Round the edges of their footprints a player sees grey stone, whatever the
// ground. The props that mark their footprints with their shade are held below.
TEST(PictureColours, PropsPlacedOnSeveralGroundsStandOnNothingOfOneGround) {
    constexpr int neutral = 16;  // the most the mean colour's channels may differ by
    for (const auto& [id, grounds] : groundsUnderPlacedPictures()) {
        if (id < 145 || id > 171 || grounds.size() < 2 || shadedFootprint(id)) continue;
        const Vec2 pivot = spritePivot(SpriteId(id));
        for (const Rect& r : spriteShapes(SpriteId(id))) {
            const std::array<double, 3> rim = rimColour(*spriteFrame(SpriteId(id)), pivot.x, pivot.y, spriteDrawScale(SpriteId(id)), r, 4);
            EXPECT_LE(*std::max_element(rim.begin(), rim.end()) - *std::min_element(rim.begin(), rim.end()), neutral)
                << "SpriteId " << id << " (frame " << spriteFrameIndex(SpriteId(id)) << "): " << rim[0] << ", " << rim[1] << ", " << rim[2];
        }
    }
}

// A tree stands in its canopy's shadow, not on a ground of its own: a bed of leaves
// and undergrowth under one shows as a green disc on snow and sand. Along the bottom
// of its footprint, south of the canopy, the ground shows through the shadow: only
// the foot of the trunk and its roots hide it there.
TEST(PictureColours, TreesLetTheGroundShowAlongTheBottomOfTheirFootprints) {
    constexpr float band = 6;  // world units
    for (int id = firstTree; id <= lastTree; ++id) {
        const SpriteId sprite(id);
        const std::vector<Rect>& rects = spriteShapes(sprite);
        float x0 = rects.front().x, x1 = x0, y1 = rects.front().y;
        for (const Rect& r : rects) x0 = std::min(x0, r.x), x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
        const Vec2 pivot = spritePivot(sprite);
        const Rect bottom{x0, y1 - band, x1 - x0, band};
        EXPECT_LE(coverage(*spriteFrame(sprite), pivot.x, pivot.y, spriteDrawScale(sprite), bottom, hidesGround), 0.1)
            << "SpriteId " << id << " (frame " << spriteFrameIndex(sprite) << ")";
    }
}

// A tree's shadow fades to nothing within its outline: where it meets the bare
// ground, or the frame's edge, it is at most faint, or on snow the ground steps from
// shadow to light within a texel.
TEST(PictureShadows, TreesShadowsFadeToNothingAtTheirOutlines) {
    constexpr int faint = 16;  // alpha
    for (int id = firstTree; id <= lastTree; ++id) {
        const AtlasSprite& s = *spriteFrame(SpriteId(id));
        int darkest = 0;  // of the shadow's texels beside bare ground
        for (int y = 0; y < s.sourceHeight; ++y)
            for (int x = 0; x < s.sourceWidth; ++x)
                if (groundShadow(s, x, y) && (sourceAlpha(s, x - 1, y) == 0 || sourceAlpha(s, x + 1, y) == 0 ||
                                              sourceAlpha(s, x, y - 1) == 0 || sourceAlpha(s, x, y + 1) == 0))
                    darkest = std::max(darkest, sourceAlpha(s, x, y));
        EXPECT_LE(darkest, faint) << "SpriteId " << id << " (frame " << spriteFrameIndex(SpriteId(id)) << ")";
    }
}

// A conifer's shadow falls south-east of its trunk, away from the light, as a crown's
// does: out from under its lowest boughs, not round them on the lit west side too.
// The trunk stands in the middle of the footprint.
TEST(PictureShadows, ConifersCastTheirShadowsSouthEastOfTheirTrunks) {
    for (const SpriteId conifer : {136, 137}) {
        const AtlasSprite& s = *spriteFrame(conifer);
        const Rect& r = spriteShapes(conifer).front();
        const double trunkX = (r.x + r.w / 2) / spriteDrawScale(conifer) - std::lround(spritePivot(conifer).x);
        double west = 0, east = 0;  // the shadow's alpha, summed
        for (int y = 0; y < s.sourceHeight; ++y)
            for (int x = 0; x < s.sourceWidth; ++x)
                if (groundShadow(s, x, y)) (x + 0.5 < trunkX ? west : east) += sourceAlpha(s, x, y);
        EXPECT_LE(west / (west + east), 0.25) << "SpriteId " << int(conifer) << " (frame " << spriteFrameIndex(conifer) << ")";
    }
}

// A menu label is stretched from its 38 texel rows to the row's 59 units, and the
// strips beside it keep their own height: what linear filtering makes of the
// label's outer columns must be what the strips show, or the rule running along
// the row changes its thickness or brightness where they meet.
TEST(PictureSeams, MenuStripsCarryTheirLabelsRuleUnchanged) {
    const struct {
        int label, strip;
    } rows[] = {{362, 368}, {363, 371}, {364, 372}, {365, 373}, {366, 372}, {367, 373}};
    for (const auto& r : rows) {
        const AtlasSprite &label = atlasSprites[r.label], &strip = atlasSprites[r.strip];
        for (const int column : {0, label.width - 1})
            for (int y = 0; y < strip.height; ++y) {
                // The label's texels as the game reads them at the strip's row centre.
                const double at = std::clamp((y + 0.5) * label.height / 59.0 - 0.5, 0.0, label.height - 1.0);
                const int below = std::min(int(at), label.height - 2);
                const double t = at - below;
                const std::uint8_t *upper = texel(label, column, below), *lower = texel(label, column, below + 1);
                const double alpha = ((1 - t) * upper[3] + t * lower[3]) / 255;
                const std::uint8_t* shown = texel(strip, 0, y);
                EXPECT_NEAR(alpha, shown[3] / 255.0, 0.04) << "label " << r.label << " column " << column << " row " << y;
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(((1 - t) * upper[k] + t * lower[k]) * alpha, shown[k] * shown[3] / 255.0, 10)
                        << "label " << r.label << " column " << column << " row " << y;
            }
    }
}

// The level on offer steps through marker pictures 413, 414, 413 and 415 six times
// a second: the pin itself must keep its colour from picture to picture, only its
// glow may come and go, or the marker flickers.
TEST(PictureColours, TheOfferedLevelsMarkerKeepsOnePinColour) {
    // Mean colour of the opaque texels: the pin, without its translucent glow.
    const auto pinColour = [](const AtlasSprite& s) {
        std::array<double, 3> sum{};
        int count = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                if (const std::uint8_t* t = texel(s, x, y); t[3] == 255) {
                    for (int k = 0; k < 3; ++k) sum[std::size_t(k)] += t[k];
                    ++count;
                }
        for (double& channel : sum) channel /= std::max(count, 1);
        return sum;
    };
    const std::array<double, 3> plain = pinColour(atlasSprites[413]);
    for (int frame : {414, 415}) {
        const std::array<double, 3> lit = pinColour(atlasSprites[frame]);
        const double difference = (std::abs(lit[0] - plain[0]) + std::abs(lit[1] - plain[1]) + std::abs(lit[2] - plain[2])) / 3;
        EXPECT_LT(difference, 30) << "frame " << frame;
    }
}

namespace {

// Share of the texels along the inside of a world rectangle's edges, within `band`
// world units of them, that hide the ground altogether.
double opaqueRimShare(const AtlasSprite& s, double pivotX, double pivotY, double scale, const Rect& r, double band) {
    int rim = 0, opaque = 0;
    forEachTexelAlongEdges(pivotX, pivotY, scale, r, band, [&](int x, int y) {
        ++rim;
        opaque += sourceAlpha(s, x, y) >= 240;
    });
    return rim ? double(opaque) / rim : 0;
}

// Where a pen piece's fence stands, in world units south of its position: the foot
// (the lowest texel of at least half alpha) of most texel columns across its first
// collision rectangle.
double groundLine(SpriteId id) {
    const AtlasSprite& s = *spriteFrame(id);
    const double scale = spriteDrawScale(id);
    const long px = std::lround(spritePivot(id).x), py = std::lround(spritePivot(id).y);
    const Rect& r = spriteShapes(id).front();
    std::vector<int> feet;
    for (int x = int(std::ceil(r.x / scale - px)); x < (r.x + r.w) / scale - px; ++x)
        for (int y = s.sourceHeight - 1; y >= 0; --y)
            if (solid(s, x, y)) {
                feet.push_back(y);
                break;
            }
    std::nth_element(feet.begin(), feet.begin() + std::ptrdiff_t(feet.size() / 2), feet.end());
    return (feet[feet.size() / 2] + 1 + py) * scale;
}

// The middle of some values (the upper one of an even count).
double middleOf(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// The rows of a picture's topmost and bottommost texels of at least half alpha.
std::array<int, 2> solidRows(const AtlasSprite& s) {
    std::array<int, 2> rows{s.sourceHeight, -1};
    for (int y = 0; y < s.sourceHeight; ++y)
        for (int x = 0; x < s.sourceWidth; ++x)
            if (solid(s, x, y)) rows = {std::min(rows[0], y), y};
    return rows;
}

// The pen's north-south run; the other pieces (the east-west run 140 and the gates
// 142-144) stand along east-west fence lines.
constexpr SpriteId northSouthRun = 141;

// Where a pen piece's posts stand, in world units about its position: the foot of
// each one's face. Along an east-west fence line the posts rise above the rest:
// runs of texels of at least half alpha along the row under the picture's top, on
// the piece's ground line. A north-south run's posts stand one behind another down
// its position's x, a little apart.
std::vector<Vec2> penPosts(SpriteId id) {
    const AtlasSprite& s = *spriteFrame(id);
    const double scale = spriteDrawScale(id);
    const long px = std::lround(spritePivot(id).x), py = std::lround(spritePivot(id).y);
    const bool endOn = id == northSouthRun;
    const int line = endOn ? int(-px) : solidRows(s)[0] + 1, length = endOn ? s.sourceHeight : s.sourceWidth;
    const auto shows = [&](int k) { return endOn ? solid(s, line, k) : solid(s, k, line); };
    std::vector<Vec2> posts;
    for (int k = 0; k < length; ++k) {
        if (!shows(k)) continue;
        const int start = k;
        while (k + 1 < length && shows(k + 1)) ++k;
        posts.push_back(endOn ? Vec2{float((line + 0.5 + px) * scale), float((k + 1 + py) * scale)}
                              : Vec2{float(((start + k + 1) / 2.0 + px) * scale), float(groundLine(id))});
    }
    return posts;
}

// The outer faces of the posts, half their width from their middles.
constexpr double postHalfWidth = 3;  // world units

Rect ownStretch(SpriteId id, const Rect& r) {
    if (id == northSouthRun) return r;
    // The fence line of a piece that runs east-west, the rectangle reaching past both
    // end posts, ends at their outer faces: beyond them the piece joined there shows.
    const std::vector<Vec2> posts = penPosts(id);
    if (r.x > posts.front().x || r.x + r.w < posts.back().x) return r;
    const float x0 = std::max(r.x, float(posts.front().x - postHalfWidth));
    const float x1 = std::min(r.x + r.w, float(posts.back().x + postHalfWidth));
    return {x0, r.y, x1 - x0, r.h};
}

// A pen piece where a level lays it.
struct LaidPenPiece {
    SpriteId id;
    Vec2 at;
};

// Whether the first collision rectangles of two laid pen pieces, their fence lines,
// meet or overlap.
bool fenceLinesMeet(const LaidPenPiece& a, const LaidPenPiece& b) {
    const Rect r = spriteShapes(a.id).front(), o = spriteShapes(b.id).front();
    constexpr float touch = 1;
    return Rect{a.at.x + r.x - touch, a.at.y + r.y - touch, r.w + 2 * touch, r.h + 2 * touch}.overlaps(
        {b.at.x + o.x, b.at.y + o.y, o.w, o.h});
}

// The pairs of pen pieces whose fence lines the levels join, end to end or at a
// corner, the piece of the lower SpriteId first.
std::vector<std::array<LaidPenPiece, 2>> joinedPenPieces() {
    std::vector<std::array<LaidPenPiece, 2>> joins;
    for (int index = 0; index < levelCount(); ++index) {
        std::vector<LaidPenPiece> pieces;
        for (const LevelObject& object : levelAt(std::uint32_t(index))->objects)
            if (object.spriteId >= 140 && object.spriteId <= 144) pieces.push_back({object.spriteId, object.position()});
        std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                if (fenceLinesMeet(pieces[i], pieces[j])) joins.push_back({pieces[i], pieces[j]});
    }
    return joins;
}

// Mean colour of the faces of a piece's posts, halfway up their 33 units.
std::array<double, 3> postFaceColour(SpriteId id, const std::vector<Vec2>& posts) {
    const AtlasSprite& s = *spriteFrame(id);
    const double scale = spriteDrawScale(id);
    const Vec2 pivot = spritePivot(id);
    std::array<double, 3> sum{};
    for (const Vec2& post : posts) {
        const std::uint8_t* t = texel(s, int(std::floor(post.x / scale - std::lround(pivot.x))) - s.trimX,
                                      int(std::floor((post.y - 16.5) / scale - std::lround(pivot.y))) - s.trimY);
        for (std::size_t k = 0; k < 3; ++k) sum[k] += t[k] / double(posts.size());
    }
    return sum;
}

// How far, in world units, the nearest texel of at least half alpha inside a world
// rectangle lies from each of its corners (top left, top right, bottom left, bottom right).
std::array<double, 4> cornerGaps(const AtlasSprite& s, double pivotX, double pivotY, double scale, const Rect& r) {
    const double px = std::lround(pivotX), py = std::lround(pivotY);
    std::array<double, 4> gaps;
    gaps.fill(std::hypot(r.w, r.h));
    forEachTexelIn(pivotX, pivotY, scale, r, [&](int x, int y) {
        if (!solid(s, x, y)) return;
        const double wx = (x + 0.5 + px) * scale, wy = (y + 0.5 + py) * scale;
        for (std::size_t k = 0; k < 4; ++k)
            gaps[k] = std::min(gaps[k], std::hypot(wx - (k % 2 ? r.x + r.w : r.x), wy - (k < 2 ? r.y : r.y + r.h)));
    });
    return gaps;
}

// Texels of less than half alpha that the picture closes in on every side: holes
// through which the ground shows inside the object.
int enclosedHoles(const AtlasSprite& s) {
    const int w = s.sourceWidth, h = s.sourceHeight;
    std::vector<bool> outside(std::size_t(w * h), false);
    std::vector<std::array<int, 2>> open;
    auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || outside[std::size_t(y * w + x)] || solid(s, x, y)) return;
        outside[std::size_t(y * w + x)] = true;
        open.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) reach(x, 0), reach(x, h - 1);
    for (int y = 0; y < h; ++y) reach(0, y), reach(w - 1, y);
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        reach(x - 1, y), reach(x + 1, y), reach(x, y - 1), reach(x, y + 1);
    }
    int holes = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) holes += !outside[std::size_t(y * w + x)] && !solid(s, x, y);
    return holes;
}

// Share of the outline of an object's collision rectangles (the outer edges of
// their union) along which its picture stops: solid just inside, not solid a few
// texels beyond. A picture cut to its rectangles reads as a stepped box. Where
// its frame leaves no room beyond an edge (the game's fixed pivots put the tops
// of the silver wreck's and the manor ruin's frames just above their ground),
// the picture has to stop, and the edge is left out.
double outlineSharePictureStopsOn(SpriteId id, SpriteId shapeId) {
    constexpr double room = 8;  // texels
    const AtlasSprite& s = *spriteFrame(id);
    const Vec2 pivot = spritePivot(id);
    const double scale = spriteDrawScale(id), px = std::lround(pivot.x), py = std::lround(pivot.y);
    const std::vector<Rect>& rects = spriteShapes(shapeId);
    const auto inRectangles = [&](double x, double y) {
        return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) { return r.contains({float(x), float(y)}); });
    };
    const auto solidAt = [&](double x, double y) {
        return solid(s, int(std::floor(x / scale - px)), int(std::floor(y / scale - py)));
    };
    int along = 0, stops = 0;
    for (const Rect& r : rects) {
        const struct {
            double x, y, dx, dy, length, nx, ny;  // start, direction, length, outward normal
        } edges[] = {{r.x, r.y, 1, 0, r.w, 0, -1}, {r.x, r.y + r.h, 1, 0, r.w, 0, 1},
                     {r.x, r.y, 0, 1, r.h, -1, 0}, {r.x + r.w, r.y, 0, 1, r.h, 1, 0}};
        for (const auto& e : edges)
            for (double t = scale / 2; t < e.length; t += scale) {
                const double x = e.x + e.dx * t, y = e.y + e.dy * t;
                if (inRectangles(x + e.nx * scale / 2, y + e.ny * scale / 2)) continue;  // an edge inside the union
                const double tx = x / scale - px + e.nx * room, ty = y / scale - py + e.ny * room;
                if (tx < 0 || ty < 0 || tx > s.sourceWidth || ty > s.sourceHeight) continue;
                ++along;
                stops += solidAt(x - e.nx * 2 * scale, y - e.ny * 2 * scale) && !solidAt(x + e.nx * 3 * scale, y + e.ny * 3 * scale);
            }
    }
    return double(stops) / along;
}

}  // namespace

// A prop that stands on less than its footprint marks the rest with its shade, not
// with a bed of ground: gravel or earth round a sign shows as a stain or a plate on
// every ground but its own. Round the edges of the footprint the ground shows
// through: only a few pebbles, tufts and the prop's own foot hide it there.
TEST(PictureColours, ShadedPropsLetTheGroundShowRoundTheirFootprints) {
    for (int id = 145; id <= 171; ++id) {
        if (!shadedFootprint(id)) continue;
        const SpriteId sprite(id);
        const Vec2 pivot = spritePivot(sprite);
        for (const Rect& r : spriteShapes(sprite))
            EXPECT_LE(opaqueRimShare(*spriteFrame(sprite), pivot.x, pivot.y, spriteDrawScale(sprite), r, 4), 0.4)
                << "SpriteId " << id << " (frame " << spriteFrameIndex(sprite) << ")";
    }
}

// The levels lay gates between runs of fence, the open gates a few units south of
// the runs they join: where a gate's fence stands lower or higher than the run's,
// the fence line shows a step. The levels lay the pieces a little unevenly, so the
// middle step over all the joins of a gate counts.
TEST(PictureSeams, PenGatesStandOnTheFencesGroundLine) {
    std::map<int, std::vector<double>> steps;  // by the gate's SpriteId
    for (const auto& [run, gate] : joinedPenPieces())
        if (run.id == 140 && gate.id != 140 && gate.id != northSouthRun)
            steps[gate.id].push_back(gate.at.y + groundLine(gate.id) - run.at.y - groundLine(run.id));
    for (int gate : {142, 143, 144}) {
        ASSERT_FALSE(steps[gate].empty()) << "SpriteId " << gate;
        EXPECT_NEAR(middleOf(steps[gate]), 0, 1.5) << "SpriteId " << gate << " (frame " << spriteFrameIndex(gate) << ")";
    }
}

// A north-south run is the east-west run's fence seen end on: its posts stand as
// far apart as the east-west run's, of the same wood.
TEST(PictureSeams, PenRunsSeenEndOnShowTheRunsPosts) {
    const std::vector<Vec2> across = penPosts(140), endOn = penPosts(northSouthRun);
    ASSERT_GE(across.size(), 3u);
    ASSERT_GE(endOn.size(), 3u);
    EXPECT_NEAR((endOn.back().y - endOn.front().y) / float(endOn.size() - 1),
                (across.back().x - across.front().x) / float(across.size() - 1), 1);
    const std::array<double, 3> wood = postFaceColour(140, across), seenEndOn = postFaceColour(northSouthRun, endOn);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(seenEndOn[k], wood[k], 8) << "channel " << k;
}

// The levels join pen pieces end to end and at the corners so that their end
// posts fall on one another: where two pieces meet, the nearest posts of the two
// stand at one x, or the fence shows a doubled post, or a run that stops short of
// its corner or runs on past it; where a north-south run meets another piece, at
// one y as well, or its posts fall out of step with the other's. The levels lay
// the pieces a little unevenly (the y of joined runs differs by up to a few units),
// so for each pair of kinds of piece the middle offsets over all their joins count.
TEST(PictureSeams, JoinedPenPiecesShareTheirEndPosts) {
    std::map<int, std::vector<Vec2>> posts;
    for (int id = 140; id <= 144; ++id) posts[id] = penPosts(SpriteId(id));
    std::map<std::array<int, 2>, std::array<std::vector<double>, 2>> offsets;  // in x and y, by the pair of SpriteIds
    for (const auto& [a, b] : joinedPenPieces()) {
        Vec2 nearest{INFINITY, INFINITY};
        for (const Vec2& p : posts[a.id])
            for (const Vec2& q : posts[b.id]) {
                const Vec2 d{a.at.x + p.x - b.at.x - q.x, a.at.y + p.y - b.at.y - q.y};
                if (length(d) < length(nearest)) nearest = d;
            }
        offsets[{a.id, b.id}][0].push_back(std::abs(nearest.x));
        offsets[{a.id, b.id}][1].push_back(a.at.y > b.at.y && a.id == b.id ? -nearest.y : nearest.y);  // from the northern one
    }
    ASSERT_TRUE(offsets.count({140, northSouthRun}));
    for (const auto& [pair, offset] : offsets) {
        ::testing::Message where;
        where << "SpriteIds " << pair[0] << " and " << pair[1] << ", " << offset[0].size() << " joins";
        EXPECT_LE(middleOf(offset[0]), 1.5) << where << ", x";
        if (pair[0] == northSouthRun || pair[1] == northSouthRun) {
            EXPECT_NEAR(middleOf(offset[1]), 0, 2) << where << ", y";
        }
    }
}

// The closed gate stands in the fence line as a stretch of the fence does: no
// part of it rises above the runs' posts or reaches below its ground line, as
// propped gateposts or brace feet would.
TEST(PictureSeams, TheClosedGateKeepsToTheFencesBand) {
    const auto band = [](SpriteId id) {  // the solid picture's top and bottom, in world units about its ground line
        const std::array<int, 2> rows = solidRows(*spriteFrame(id));
        const double py = std::lround(spritePivot(id).y), scale = spriteDrawScale(id);
        return std::array<double, 2>{(rows[0] + py) * scale - groundLine(id), (rows[1] + 1 + py) * scale - groundLine(id)};
    };
    const std::array<double, 2> run = band(140), gate = band(143);
    EXPECT_GE(gate[0], run[0]) << "top";
    EXPECT_LE(gate[1], 0) << "bottom";
}

// The pen's pieces shade the ground only along their wood, softly, as the trees and
// props do: no shade spreads over the rest of a rectangle as a grey box beside a run
// seen end on or a gate's leaf, or before the closed gate.
TEST(PictureShadows, PenPiecesShadeOnlyTheGroundAlongTheirWood) {
    constexpr int near = 8;  // texels
    for (int id = firstPenPiece; id <= lastPenPiece; ++id) {
        const AtlasSprite& s = *spriteFrame(SpriteId(id));
        const auto besideWood = [&](int x, int y) {
            for (int dy = -near; dy <= near; ++dy)
                for (int dx = -near; dx <= near; ++dx)
                    if (solid(s, x + dx, y + dy)) return true;
            return false;
        };
        int stray = 0;  // shaded texels farther from the wood
        for (int y = 0; y < s.sourceHeight; ++y)
            for (int x = 0; x < s.sourceWidth; ++x) stray += sourceAlpha(s, x, y) >= 8 && !solid(s, x, y) && !besideWood(x, y);
        EXPECT_EQ(stray, 0) << "SpriteId " << id << " (frame " << spriteFrameIndex(SpriteId(id)) << ")";
    }
}

// Where the levels join a piece to a north-south run at a corner, the piece's fence
// ends at the corner post they share: no rail runs on past it into the ground beyond.
TEST(PictureSeams, PenPiecesEndAtTheirCornerPosts) {
    constexpr double outline = 1.5;  // world units: the post's outline, to the texel
    // How far each piece's solid picture reaches past the outer faces of its end posts,
    // west and east, in world units, and the middle between those posts.
    std::map<int, std::array<double, 2>> overhangs;
    std::map<int, double> middles;
    for (int id = firstPenPiece; id <= lastPenPiece; ++id) {
        if (id == northSouthRun) continue;
        const AtlasSprite& s = *spriteFrame(SpriteId(id));
        const double scale = spriteDrawScale(SpriteId(id)), px = std::lround(spritePivot(SpriteId(id)).x);
        double x0 = INFINITY, x1 = -INFINITY;
        for (int y = 0; y < s.sourceHeight; ++y)
            for (int x = 0; x < s.sourceWidth; ++x)
                if (solid(s, x, y)) x0 = std::min(x0, (x + px) * scale), x1 = std::max(x1, (x + 1 + px) * scale);
        const std::vector<Vec2> posts = penPosts(SpriteId(id));
        overhangs[id] = {posts.front().x - postHalfWidth - x0, x1 - posts.back().x - postHalfWidth};
        middles[id] = (posts.front().x + posts.back().x) / 2;
    }
    std::set<std::array<int, 2>> corners;  // by SpriteId and end (0 west, 1 east)
    for (const auto& [a, b] : joinedPenPieces()) {
        if ((a.id == northSouthRun) == (b.id == northSouthRun)) continue;  // not a corner
        const LaidPenPiece &piece = a.id == northSouthRun ? b : a, &run = a.id == northSouthRun ? a : b;
        corners.insert({piece.id, run.at.x > piece.at.x + middles[piece.id]});
    }
    ASSERT_GE(corners.size(), 4u);
    for (const auto& [id, east] : corners)
        EXPECT_LE(overhangs[id][std::size_t(east)], outline) << "SpriteId " << id << (east ? ", east end" : ", west end");
}

// A landed saucer stops units on the box round its disc: its legs reach out to the
// box's corners, where a player would otherwise meet an invisible wall.
TEST(PictureCoverage, SaucersReachTheCornersOfTheirCollisionBoxes) {
    constexpr double reach = 12;  // world units
    for (const SpriteId saucer : {66, 68}) {
        const Vec2 pivot = spritePivot(saucer);
        const std::array<double, 4> gaps =
            cornerGaps(*spriteFrame(saucer), pivot.x, pivot.y, spriteDrawScale(saucer), spriteShapes(saucer).front());
        for (std::size_t k = 0; k < 4; ++k) EXPECT_LE(gaps[k], reach) << "SpriteId " << int(saucer) << " corner " << k;
    }
}

// The battery lies on whatever ground it was found or dropped on: none of it may
// show through the battery, as it would inside a handle standing up from the lid.
TEST(PictureCoverage, TheBatteryHasNoHoleForTheGroundToShowThrough) {
    EXPECT_EQ(enclosedHoles(*spriteFrame(SpriteId(173))), 0);
}

// A saucer's wreck lies in a crater and a burnt building in a heap of rubble on
// scorched ground, each with a torn outline of its own that spills past the
// rectangles that stop a unit: along at most a fifth of their outline does the
// picture end where they end.
TEST(PictureShape, WrecksAndRuinsHaveOutlinesOfTheirOwn) {
    for (int id : {67, 69, 180, 181, 182, 183, 184, 185, 186, 187, 188}) {
        const SpriteId shapeId = id >= 180 ? SpriteId(id - 123) : SpriteId(id);  // a ruin stands on its building's rectangles
        EXPECT_LE(outlineSharePictureStopsOn(SpriteId(id), shapeId), 0.2)
            << "SpriteId " << id << " (frame " << spriteFrameIndex(SpriteId(id)) << ")";
    }
}
