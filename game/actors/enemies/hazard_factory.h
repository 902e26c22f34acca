// The level's hazards and signals: bulbs, mines and saucers (laser turrets join
// them once they exist).
#pragma once

#include <memory>

class Actor;
class World;
struct LevelObject;

// The actor of a placed bulb, mine or saucer with its body registered; empty for
// any other type.
std::unique_ptr<Actor> createHazardActor(World& world, const LevelObject& object);
