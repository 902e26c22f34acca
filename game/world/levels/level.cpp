/*
 * Names level object types and reads a placed object's text properties as integer, float, boolean
 * or raw text. Every reader goes through findProperty, a linear scan that returns the first entry
 * with the key, and then parses the stored view. A missing key gives the caller's fallback, false,
 * or an empty view.
 */
#include "game/world/levels/level.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace {

// A name's position in this list is the type's numeric value (index 13 is CutscenePlaybackActor),
// so the list must follow the enumerator order.
constexpr std::array<std::string_view, levelObjectTypeCount> typeNames = {
    "Empty", "Unknown", "AirStrike", "Alien", "AmbientSound", "Barrel", "Barrier", "Brain",
    "Building", "Bulb", "Car", "CheckpointMark", "Cloud", "CutscenePlaybackActor", "Decal",
    "DestroyGoldenSaucer", "Enemy", "EnemyGenerator", "FloatingObject", "FurBall", "KillAllEnemy",
    "LaserTurret", "LevelMusicTheme", "LinkedMark", "Mark", "Mine", "PickupGrenades", "PickupHint",
    "PickupMoney", "PickupPortable", "PickupRankBoost", "PickupTimeFast", "PickupTimeSlow",
    "PlayerStartMark", "Raft", "Rainbow", "RecruitImpostor", "Board", "BoardPlaybackActor", "River",
    "RiverArea", "RiverMark", "Robot", "RuleCheckpoints", "RuleKillAllEnemy", "RuleLogicalAnd",
    "Saucer", "Sheep", "SheepPenMark", "SoundScapePlaybackActor", "Tank", "Teleport", "Terrain",
    "Thunderstorm", "TriggerCheckpoints", "TriggerDelay", "TriggerDelayRandom",
    "TriggerDestroyEnemyGenerators", "TriggerEnergy", "TriggerEnter", "TriggerKillAllEnemy",
    "TriggerLogicalAnd", "TriggerLogicalNot", "TriggerLogicalOr", "TriggerLose", "TriggerMoney",
    "TriggerPickup", "TriggerRemoveMines", "TriggerRunOverCount", "TriggerSheepAlive",
    "TriggerSheepInPen", "TriggerStayAlive", "TriggerSwitch", "TriggerTimeLimit", "TriggerWin",
    "WeatherEffectRain", "WeatherEffectSnow", "Wind",
};

}  // namespace

std::string_view levelObjectTypeName(std::uint32_t type) {
    return type < typeNames.size() ? typeNames[type] : std::string_view("?");
}

const ObjectProperty* LevelObject::findProperty(std::uint32_t key) const {
    for (const ObjectProperty& property : properties)
        if (property.key == key) return &property;
    return nullptr;
}

std::int32_t LevelObject::intProperty(std::uint32_t key, std::int32_t fallback) const {
    const ObjectProperty* property = findProperty(key);
    if (!property) return fallback;
    std::int32_t value = 0;
    const char* first = property->value.data();
    // from_chars reads the leading integer, so "12abc" gives 12. Texts such as "abc" or "+5" (no
    // plus sign is accepted), or a value beyond int32, set an error and give the fallback.
    const std::from_chars_result result = std::from_chars(first, first + property->value.size(), value);
    return result.ec == std::errc() ? value : fallback;
}

float LevelObject::floatProperty(std::uint32_t key, float fallback) const {
    const ObjectProperty* property = findProperty(key);
    if (!property) return fallback;
    // strtof needs a terminated text; the stored view has none.
    const std::string text(property->value);
    // Unlike intProperty, a present but unreadable text gives 0, not the fallback, and "1.5x"
    // gives 1.5.
    return std::strtof(text.c_str(), nullptr);
}

bool LevelObject::boolProperty(std::uint32_t key) const {
    const ObjectProperty* property = findProperty(key);
    // The comparison is exact, so "TRUE" or "yes" read as false.
    return property && (property->value == "1" || property->value == "true");
}

std::string_view LevelObject::textProperty(std::uint32_t key) const {
    const ObjectProperty* property = findProperty(key);
    return property ? property->value : std::string_view();
}
