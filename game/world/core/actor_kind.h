// The one-byte family code by which every type test on actors is made.
#pragma once

#include <cstdint>

enum class ActorKind : std::uint8_t {
    None = 0,
    Trigger = 1,
    Soldier = 2,
    RecruitImpostor = 3,
    Board = 4,
    BoardPlayback = 5,
    Vehicle = 6,
    Alien = 7,
    Brain = 8,
    FurBall = 9,
    Robot = 10,
    CutscenePlayback = 11,
    Raft = 12,
    River = 13,
    RiverArea = 14,
    FloatingObject = 15,
    CheckpointMark = 16,
    Teleport = 17,
    AirStrike = 18,
    Wind = 19,
    Cloud = 20,
    WeatherEffect = 21,
    ThunderClap = 22,
    Thunderstorm = 23,
    Rainbow = 24,
    Mark = 25,
    EnemyGenerator = 26,
    AmbientSound = 27,
    SoundScapePlayback = 28,
    LevelAction = 29,
    Mine = 30,
    Blast = 31,
    Grenade = 32,
    Saucer = 33,
    LaserTurret = 34,
    Bulb = 35,
    Pickup = 36,
    Sheep = 37,
    Projectile = 38,
    TimeScaleRestorer = 39,
};

// Sets of kinds are 64-bit masks with bit k for kind k.
constexpr std::uint64_t kindBit(ActorKind kind) { return std::uint64_t{1} << static_cast<unsigned>(kind); }
constexpr bool kindInMask(ActorKind kind, std::uint64_t mask) { return (mask & kindBit(kind)) != 0; }

