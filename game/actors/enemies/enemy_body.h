// What the enemies that walk or fly share in building their bodies: the shape
// from their picture and the layers that stop their way and their sight.
#pragma once

#include "game/world/drawing/sprite_id.h"

struct Body;
class LayerFilter;

// The rectangles of the picture, or a centred side x side box when it has none.
void addShapesOrBox(Body& body, SpriteId picture, float side);
// Buildings, turrets, vehicles, barriers, barrels, saucers and the level's border,
// and deep and shore water for those that cannot cross it.
void addObstacleLayers(LayerFilter& filter, bool water);
// Buildings, barriers, barrels, saucers and turrets.
void addSightLayers(LayerFilter& filter);
