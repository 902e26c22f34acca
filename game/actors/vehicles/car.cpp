/*
 * Builds a Vehicle with the car's tuning and blast. Sprite 132 gets the carBody132 animation and
 * any other sprite gets carBody. The car gets one start sound, one idle sound and one stop sound.
 */
#include "game/actors/vehicles/car.h"

#include "content/animation.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/drawing/sprite_id.h"
#include "game/world/levels/level.h"

namespace {

constexpr SpriteId orangeCar = 132;
constexpr SoundId carStart[] = {1019};
constexpr SoundId carIdle[] = {1018};
constexpr SoundId carStop[] = {1020};

}  // namespace

Car::Car(World& world, const LevelObject& object)
    : Vehicle(world, object, VehicleParams::car(),
              objectAnimations[object.spriteId == orangeCar ? ObjectAnimation::carBody132 : ObjectAnimation::carBody],
              BlastDesc::car(), 0) {
    startSounds = soundsOf(carStart);
    idleSounds = soundsOf(carIdle);
    stopSounds = soundsOf(carStop);
}
