// The game's two compiled-in signed-distance-field fonts, generated with their atlas
// files beside the game ("font_din.lz4", "font_comic.lz4").
#pragma once

#include "engine/font_descriptor.h"

extern const FontDescriptor fontDin;
extern const FontDescriptor fontComic;
