#include "backend/gfx.h"
#include "content/font_descriptor.h"
