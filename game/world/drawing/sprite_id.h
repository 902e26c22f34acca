// The byte by which a placed object names its picture. 0 is none; 57 to 192 name
// pictures; every other value has none.
#pragma once

#include <cstdint>

using SpriteId = std::uint8_t;
