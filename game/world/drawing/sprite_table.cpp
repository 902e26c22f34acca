/*
 * Answers per-id drawing questions from the compiled-in tables. Ids 57 to 192 index spritePictures
 * at id minus firstPictureId, so 57 reads entry 0 and 192 reads entry 135; every other id gets a
 * neutral answer. On first use of spriteShapes, the collision rows are regrouped into a 256-slot
 * array of lists keyed by id. The damaged and overlay mappings are fixed arithmetic and need no
 * table.
 */
#include "game/world/drawing/sprite_table.h"

#include "content/atlas.h"
#include "game/world/drawing/sprite_table_data.h"

#include <array>

namespace {

const SpritePicture* pictureOf(SpriteId id) {
    if (id < firstPictureId || id > lastPictureId) return nullptr;
    return &spritePictures[id - firstPictureId];
}

std::array<std::vector<Rect>, 256> buildShapeLists() {
    std::array<std::vector<Rect>, 256> lists;
    for (const SpriteShapeRow& row : spriteShapeRows)
        for (const Rect& rect : row.rects) {
            // A zero width ends this row early. Rows that share an id append into the same list.
            if (rect.w == 0.0f) break;
            lists[row.id].push_back(rect);
        }
    return lists;
}

}  // namespace

std::int32_t spriteFrameIndex(SpriteId id) {
    const SpritePicture* picture = pictureOf(id);
    return picture ? picture->frame : -1;
}

const AtlasSprite* spriteFrame(SpriteId id) {
    const std::int32_t index = spriteFrameIndex(id);
    return index < 0 ? nullptr : &atlasSprites[index];
}

Vec2 spritePivot(SpriteId id) {
    const SpritePicture* picture = pictureOf(id);
    return picture ? picture->pivot : Vec2{};
}

const std::vector<Rect>& spriteShapes(SpriteId id) {
    // Ids without rectangles all land on empty lists; answer them with one list.
    static const std::array<std::vector<Rect>, 256> lists = buildShapeLists();
    static const std::vector<Rect> none;
    return lists[id].empty() ? none : lists[id];
}

float spriteDrawScale(SpriteId id) {
    const SpritePicture* picture = pictureOf(id);
    return picture ? picture->drawScale : 1.0f;
}

// For example, 57 gives 180 and 65 gives 188.
SpriteId damagedSprite(SpriteId id) { return id >= 57 && id <= 65 ? SpriteId(id + 123) : 0; }

SpriteId spriteOverlay(SpriteId id) { return id == 173 ? 174 : 0; }
