// Turns a level record into the actors of a world: one actor per placed object
// whose class exists, the terrain colliders of the tiles, four border walls, one
// soldier per player start mark, then the link pass and the win and lose triggers.
#pragma once

#include "engine/maths.h"
#include "game/world/levels/level.h"
#include "game/world/core/squad_roster.h"

#include <array>
#include <cstdint>
#include <memory>

class Actor;
class World;

// Builds the actor of one placed object and registers its body, if it has one,
// with the world's spatial index; the spawner then hands it to the world.
using ActorFactory = std::unique_ptr<Actor> (*)(World& world, const LevelObject& object);
// Builds and registers a squad member at a start mark.
using SoldierFactory = std::unique_ptr<Actor> (*)(World& world, Vec2 position, std::int32_t startSlot,
                                                  SoldierRecord record, bool posed);

// The construction of every actor class that level objects name. A type without a
// factory builds nothing; without a soldier factory start marks get no soldier.
struct ActorClasses {
    std::array<ActorFactory, levelObjectTypeCount> byType{};
    SoldierFactory soldier = nullptr;

    void set(LevelObjectType type, ActorFactory factory) { byType[static_cast<std::size_t>(type)] = factory; }
};

// The world's own classes (triggers, level actions, the cut-scene and soundscape
// players) until the actors' side adds the game's others (installActorClasses);
// tests may replace entries with their own stand-ins.
ActorClasses& actorClasses();

void spawnLevel(World& world, const Level& level, SquadRoster& roster);
