// The numbered properties of placed objects, named for what their readers make of
// them. The level data carries only the numbers. Where object types read one number
// differently, each meaning has a name of its own, next to the others of its number.
// A range of keys is named by its first key (and its last where a reader walks to it).
#pragma once

#include <cstdint>

namespace PropertyKey {
inline constexpr std::uint32_t MoneyAmount = 1;  // PickupMoney: money added when it is taken
inline constexpr std::uint32_t MoneyNeeded = 1;  // TriggerMoney: on while the world's money is at least this
inline constexpr std::uint32_t CastId = 2;  // RecruitImpostor: the id cut-scene shots bind it by
inline constexpr std::uint32_t CutsceneName = 3;  // CutscenePlaybackActor: the script to play
inline constexpr std::uint32_t Delay = 4;  // TriggerDelay: seconds
inline constexpr std::uint32_t StartingHealth = 5;  // Saucer, LaserTurret, Building; the level report's saucer strength
inline constexpr std::uint32_t Golden = 6;  // Saucer
inline constexpr std::uint32_t AreaHeight = 7;  // RiverArea, TriggerEnter
inline constexpr std::uint32_t ClapInterval = 9;  // Thunderstorm: sets how often it claps
inline constexpr std::uint32_t Objective = 10;  // triggers: an objective, described by ObjectiveText
inline constexpr std::uint32_t Layer = 11;  // every object: its layer as text; nothing reads it
inline constexpr std::uint32_t WatchedActor = 12;  // TriggerEnergy: the actor whose health it watches
inline constexpr std::uint32_t BoardId = 13;  // BoardPlaybackActor: its Board
inline constexpr std::uint32_t FirstCheckpoint = 14;  // TriggerCheckpoints: a chain's first mark; 0 counts marks
inline constexpr std::uint32_t FirstGateInput = 15;  // TriggerLogicalAnd, TriggerLogicalOr: up to ten inputs
inline constexpr std::uint32_t LastGateInput = 24;
inline constexpr std::uint32_t FirstPartnerTurret = 25;  // LaserTurret: up to four partners
inline constexpr std::uint32_t HideTrigger = 29;  // RecruitImpostor: the trigger that hides it
inline constexpr std::uint32_t FirstRiverMark = 31;  // River
inline constexpr std::uint32_t NextMark = 32;  // LinkedMark, RiverMark: the next mark of the chain
inline constexpr std::uint32_t NextCheckpoint = 32;  // CheckpointMark: the next checkpoint of a chain
inline constexpr std::uint32_t PathMark = 33;  // the walking enemies, Sheep, RecruitImpostor: its path's first mark
inline constexpr std::uint32_t GeneratorPathMark = 34;  // EnemyGenerator: its enemies' first mark and spawn point
inline constexpr std::uint32_t PenMark = 35;  // Sheep
inline constexpr std::uint32_t WatchedPickup = 36;  // TriggerPickup
inline constexpr std::uint32_t RiverStartArea = 37;  // River
inline constexpr std::uint32_t RiverEndArea = 38;  // River
inline constexpr std::uint32_t Host = 39;  // EnemyGenerator: the actor it runs on while that lives
inline constexpr std::uint32_t LinkedActor = 39;  // AmbientSound, SoundScapePlaybackActor: the actor it follows
inline constexpr std::uint32_t SpawnMark = 40;  // EnemyGenerator
inline constexpr std::uint32_t PartnerTeleport = 41;  // Teleport
inline constexpr std::uint32_t FirstTargetMark = 42;  // AirStrike: up to ten targets; the level report's blasts
inline constexpr std::uint32_t LastTargetMark = 51;
inline constexpr std::uint32_t InputTrigger = 52;  // the trigger whose state starts or drives the object
inline constexpr std::uint32_t RunOverVehicle = 53;  // TriggerRunOverCount
inline constexpr std::uint32_t LoopSound = 54;  // AmbientSound
inline constexpr std::uint32_t NeedsPower = 55;  // Car, Tank: starts only once a battery is brought
inline constexpr std::uint32_t LongestDelay = 56;  // TriggerDelayRandom: seconds
inline constexpr std::uint32_t ShortestDelay = 57;  // TriggerDelayRandom: seconds
inline constexpr std::uint32_t SheepNeeded = 58;  // TriggerSheepAlive: living sheep needed
inline constexpr std::uint32_t NeverScared = 59;  // Sheep
inline constexpr std::uint32_t ObjectiveText = 60;  // triggers: the description of an Objective
inline constexpr std::uint32_t Lit = 61;  // Bulb: lit at start
inline constexpr std::uint32_t Opacity = 62;  // Decal, Cloud
inline constexpr std::uint32_t BoardScript = 63;  // BoardPlaybackActor
inline constexpr std::uint32_t SoundScript = 63;  // SoundScapePlaybackActor
inline constexpr std::uint32_t FirstProgram = 64;  // EnemyGenerator: its ten programs
inline constexpr std::uint32_t SheepFlag = 74;  // Sheep: kept; it changes nothing
inline constexpr std::uint32_t SquadSlot = 75;  // PlayerStartMark: its soldier's start slot and cast id
inline constexpr std::uint32_t LoopThroughRiver = 76;  // FloatingObject
inline constexpr std::uint32_t KeepWhenTaken = 76;  // the pickups: taken, they stay inactive
inline constexpr std::uint32_t RunOversNeeded = 78;  // TriggerRunOverCount
inline constexpr std::uint32_t SoundFile = 79;  // AmbientSound
inline constexpr std::uint32_t WalkSpeed = 80;  // RecruitImpostor
inline constexpr std::uint32_t TimeLimit = 81;  // TriggerTimeLimit: seconds
inline constexpr std::uint32_t Posed = 82;  // PlayerStartMark: its soldier is drawn as one posed picture
inline constexpr std::uint32_t SwitchOn = 83;  // TriggerSwitch: its state at start
inline constexpr std::uint32_t PictureName = 84;  // nothing reads it: the picture is the object's spriteId
inline constexpr std::uint32_t WindX = 85;  // Wind: units per second
inline constexpr std::uint32_t WindY = 86;  // Wind: units per second
inline constexpr std::uint32_t AreaWidth = 87;  // RiverArea, TriggerEnter
inline constexpr std::uint32_t X = 88;  // every object: x as text, read by the sounds and TriggerEnter
inline constexpr std::uint32_t Y = 89;  // every object: y as text, read like X
inline constexpr std::uint32_t CloudHeight = 90;  // Cloud: how high it floats, so how far its shadow falls
}  // namespace PropertyKey
