// What world code (triggers, target filters, level actions, player control, the level
// report) reads of the actor classes built on top of it: the vehicle's state, whether
// a soldier swims, when a pickup was taken, whether a sheep is penned, how far the
// standard blast reaches. Each class fills its entries where it registers its
// construction (game/actors/actor_classes.cpp), so the world layer needs no actor
// headers. An entry left empty answers as no actor of that class would.
#pragma once

#include <cstdint>

class Actor;

// The damage and radius of the standard blast of grenades, mines and barrels.
struct BlastReach {
    float damage = 0.0f;
    float radius = 0.0f;
};

struct ActorQueries {
    std::int32_t (*vehicleState)(const Actor& vehicle) = nullptr;  // 2 and above: driven
    std::int32_t (*vehicleRunOverCount)(const Actor& vehicle) = nullptr;
    bool (*soldierInDeepWater)(const Actor& soldier) = nullptr;
    std::uint8_t (*soldierTeamNumber)(const Actor& soldier) = nullptr;  // 0 for none
    bool (*soldierHasLeader)(const Actor& soldier) = nullptr;  // false for a team's head or a lone soldier
    float (*pickupTakenTime)(const Actor& pickup) = nullptr;  // -1 until taken
    bool (*sheepPenned)(const Actor& sheep) = nullptr;
    bool (*saucerGolden)(const Actor& saucer) = nullptr;
    bool (*checkpointCollected)(const Actor& mark) = nullptr;
    Actor* (*checkpointNext)(const Actor& mark) = nullptr;
    void (*activateCheckpoint)(Actor& mark) = nullptr;
    // Builds a standard blast, which draws random values, to read its reach.
    BlastReach (*standardBlastReach)() = nullptr;
};

// Empty until the actors' side installs the game's entries (installActorClasses);
// tests may replace entries with stand-ins.
ActorQueries& actorQueries();

// The entries with their neutral answers when a class has not filled them.
std::int32_t vehicleState(const Actor& vehicle);
std::int32_t vehicleRunOverCount(const Actor& vehicle);
bool soldierInDeepWater(const Actor& soldier);
std::uint8_t soldierTeamNumber(const Actor& soldier);
bool soldierHasLeader(const Actor& soldier);
float pickupTakenTime(const Actor& pickup);
bool sheepPenned(const Actor& sheep);
bool saucerGolden(const Actor& saucer);
bool checkpointCollected(const Actor& mark);
Actor* checkpointNext(const Actor& mark);
void activateCheckpoint(Actor& mark);
BlastReach standardBlastReach();
