// The compass: eight and sixteen directions clockwise from up (screen y points down),
// their names and angles, and the conversion of a facing angle to a direction.
#pragma once

#include <cstdint>
#include <string_view>

enum class Direction8 : std::uint8_t { UP, UP_RIGHT, RIGHT, DOWN_RIGHT, DOWN, DOWN_LEFT, LEFT, UP_LEFT };

enum class Direction16 : std::uint8_t {
    UP, UP_UP_RIGHT, UP_RIGHT, UP_RIGHT_RIGHT, RIGHT, DOWN_RIGHT_RIGHT, DOWN_RIGHT, DOWN_DOWN_RIGHT,
    DOWN, DOWN_DOWN_LEFT, DOWN_LEFT, DOWN_LEFT_LEFT, LEFT, UP_LEFT_LEFT, UP_LEFT, UP_UP_LEFT,
};

// The nearest direction index to an angle in radians (0 up, pi/2 right). Any angle
// is wrapped into one turn; one that is not finite counts as 0.
std::int32_t direction8FromRadians(float a);
std::int32_t direction16FromRadians(float a);

// "UP" for a value outside the enumeration.
const char* direction8Name(Direction8 d);
const char* direction16Name(Direction16 d);
// 0 for a value outside the enumeration.
float direction8Degrees(Direction8 d);
float direction16Degrees(Direction16 d);
// Exact, case-sensitive match of a name; anything else gives DOWN.
Direction8 parseDirection8(std::string_view text);
Direction16 parseDirection16(std::string_view text);
// Axes and diagonals map to themselves, in-between directions to the nearer axis.
Direction8 direction16To8(Direction16 d);
