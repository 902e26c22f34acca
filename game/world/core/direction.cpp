/*
 * Converts facing angles to compass indices by wrapping them into one turn and rounding to the
 * nearest of eight or sixteen sectors, and maps directions to and from their names and degrees.
 * Every lookup that takes an enumeration value checks it against the table size and falls back to
 * the first entry or to 0.
 */
#include "game/world/core/direction.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<const char*, 8> names8{"UP", "UP_RIGHT", "RIGHT", "DOWN_RIGHT",
                                            "DOWN", "DOWN_LEFT", "LEFT", "UP_LEFT"};
constexpr std::array<const char*, 16> names16{
    "UP", "UP_UP_RIGHT", "UP_RIGHT", "UP_RIGHT_RIGHT", "RIGHT", "DOWN_RIGHT_RIGHT", "DOWN_RIGHT", "DOWN_DOWN_RIGHT",
    "DOWN", "DOWN_DOWN_LEFT", "DOWN_LEFT", "DOWN_LEFT_LEFT", "LEFT", "UP_LEFT_LEFT", "UP_LEFT", "UP_UP_LEFT"};
constexpr std::array<std::uint8_t, 16> reduce16To8{0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 6, 6, 7, 0};

constexpr double fullTurn = 6.283185307179586;

// Wrapping with fmod rather than repeated subtraction keeps huge angles from
// looping for ever; the result lies in [0, 2pi].
std::int32_t directionFromRadians(float a, std::int32_t count) {
    if (!std::isfinite(a)) return 0;
    double wrapped = std::fmod(static_cast<double>(a), fullTurn);
    if (wrapped < 0.0) wrapped += fullTurn;
    // The fraction of a turn is scaled to the count: pi/2 with 8 gives 0.25 * 8 = 2, which is
    // RIGHT; 6.2 gives about 7.89.
    const float k = static_cast<float>(static_cast<float>(wrapped) / fullTurn * count);
    // The modulo folds a rounding up to count back onto 0, so 6.2 above gives 8 % 8 = 0, which is
    // UP.
    return static_cast<std::int32_t>(std::round(k)) % count;
}

template <std::size_t N>
std::size_t indexOfName(const std::array<const char*, N>& names, std::string_view text, std::size_t fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return i;
    return fallback;
}

}  // namespace

std::int32_t direction8FromRadians(float a) { return directionFromRadians(a, 8); }
std::int32_t direction16FromRadians(float a) { return directionFromRadians(a, 16); }

const char* direction8Name(Direction8 d) {
    const auto i = static_cast<std::size_t>(d);
    return i < names8.size() ? names8[i] : names8[0];
}

const char* direction16Name(Direction16 d) {
    const auto i = static_cast<std::size_t>(d);
    return i < names16.size() ? names16[i] : names16[0];
}

float direction8Degrees(Direction8 d) {
    const auto i = static_cast<std::size_t>(d);
    // Clockwise from up, 45 degrees per step: DOWN_RIGHT (3) gives 135.
    return i < names8.size() ? 45.0f * static_cast<float>(i) : 0.0f;
}

float direction16Degrees(Direction16 d) {
    const auto i = static_cast<std::size_t>(d);
    return i < names16.size() ? 22.5f * static_cast<float>(i) : 0.0f;
}

Direction8 parseDirection8(std::string_view text) {
    // Unmatched text falls back to DOWN's index, 4.
    return static_cast<Direction8>(indexOfName(names8, text, static_cast<std::size_t>(Direction8::DOWN)));
}

Direction16 parseDirection16(std::string_view text) {
    return static_cast<Direction16>(indexOfName(names16, text, static_cast<std::size_t>(Direction16::DOWN)));
}

Direction8 direction16To8(Direction16 d) {
    const auto i = static_cast<std::size_t>(d);
    // Out-of-range values become UP.
    return static_cast<Direction8>(i < reduce16To8.size() ? reduce16To8[i] : 0);
}
