// The car: a plain vehicle with the car's tuning, its picture by its SpriteId.
#pragma once

#include "game/actors/vehicles/vehicle.h"

class Car final : public Vehicle {
public:
    Car(World& world, const LevelObject& object);
};
