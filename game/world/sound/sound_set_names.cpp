/*
 * Maps sound file names from level data to sound ids through a fixed table searched in order.
 */
#include "game/world/sound/sound_set_names.h"

#include <utility>

namespace {

constexpr std::pair<std::string_view, std::int32_t> soundNameTable[] = {
    {"AirportTraffic.wav", 944},     {"AtmoDesert1.wav", 1001},       {"AtmoGrass01.wav", 1002},
    {"AtmoGrass02.wav", 1003},       {"AtmoSnow01.wav", 1004},        {"CarRemoteBeep.wav", 1024},
    {"cricket.wav", 1167},           {"Finale01.wav", 1025},          {"rain2.wav", 1204},
    {"SaucerBackground1.wav", 1110}, {"SaucerBackground2.wav", 1111}, {"SaucerBackground3.wav", 1112},
    {"SaucerBackground4.wav", 1113}, {"SaucerNoise1.wav", 1115},      {"SaucerNoise2.wav", 1116},
    {"SaucerNoise3.wav", 1117},      {"SaucerNoise4.wav", 1118},      {"SaucerNoise5.wav", 1119},
    {"SaucerNoise6.wav", 1120},      {"SaucerNoise7.wav", 1121},      {"SaucerNoise8.wav", 1122},
    {"tuckaGold.wav", 1209},         {"tuckaSilver.wav", 1210},
};

}  // namespace

// A linear scan over the 23 pairs; the first match wins. The -1 for an unknown name becomes a
// script instruction's sound, which startOnChannel skips, so an unknown file plays nothing.
std::int32_t soundIdForFile(std::string_view name) {
    for (const auto& [file, id] : soundNameTable)
        if (file == name) return id;
    return -1;
}
