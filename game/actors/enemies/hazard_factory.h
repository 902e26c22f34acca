// The level's hazards and signals: bulbs, laser turrets, mines and saucers.
#pragma once

#include <memory>

class Actor;
class World;
struct LevelObject;

// The actor of a placed bulb, laser turret, mine or saucer with its body
// registered; empty for any other type.
std::unique_ptr<Actor> createHazardActor(World& world, const LevelObject& object);
