/*
 * Implements the sky actors. A cloud finds the first Wind actor at link time and each step moves
 * by its velocity, wrapping past the level's edges by a margin that covers the cloud and its
 * shadow. A thunderstorm rolls each step for a ThunderClap while its trigger holds, or always when
 * it has none. The clap flashes at once and plays thunder after a random delay, then removes
 * itself. Rain, snow and the rainbow only draw.
 */
#include "game/actors/level_objects/weather.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"

namespace {

Vec2 sizeOf(const AtlasSprite* frame) {
    return frame ? Vec2{float(frame->sourceWidth), float(frame->sourceHeight)} : Vec2{};
}

// The cloud is drawn at 5 times its frame, the shadow at 13 times and offset by the height.
Vec2 wrapMarginOf(SpriteId id, float height) {
    // Example: if both frames are 100 by 50 and the height is 2, the shadow reaches (1800, 1450)
    // and the cloud (500, 250), so the margin is (1800, 1450). A missing frame counts as size 0.
    const Vec2 shadow = sizeOf(SpriteSet::cloudSprites(id, true)) * 13.0f + Vec2{250.0f, 400.0f} * height;
    const Vec2 cloud = sizeOf(SpriteSet::cloudSprites(id, false)) * 5.0f;
    return {std::max(shadow.x, cloud.x), std::max(shadow.y, cloud.y)};
}

// A coordinate that has drifted wholly past one edge comes back just beyond the other.
float wrapped(float value, float step, float margin, float extent) {
    const float next = value + step;
    // Example with extent 1000 and margin 200: moving right from 1199 by 2 gives 1201, past 1200,
    // so it jumps to -200; moving left, anything below -200 jumps to 1200.
    if (step > 0.0f) return next - margin > extent ? -margin : next;
    return next + margin < 0.0f ? margin + extent : next;
}

}  // namespace

Wind::Wind(const LevelObject& object)
    : x(object.floatProperty(PropertyKey::WindX, 0.0f)), y(object.floatProperty(PropertyKey::WindY, 0.0f)) {}

Cloud::Cloud(World& world, const LevelObject& object)
    : world(&world),
      body_(this, CollisionLayer::None, std::make_unique<StaticMover>(object.position())),
      spriteId(object.spriteId),
      height(object.floatProperty(PropertyKey::CloudHeight, 0.0f)),
      opacity(object.floatProperty(PropertyKey::Opacity, 1.0f)),
      wrapMargin(wrapMarginOf(spriteId, height)) {}

// Takes the first Wind among all linked actors, whatever its id; without one, think() leaves the
// cloud where it is.
void Cloud::link(const ActorIdMap& ids) {
    const auto& actors = ids.actors();
    const auto found =
        std::find_if(actors.begin(), actors.end(), [](Actor* a) { return a->kind() == ActorKind::Wind; });
    wind = found == actors.end() ? nullptr : static_cast<Wind*>(*found);
}

float Cloud::think() {
    if (!wind) return -1.0f;
    const float dt = world->stepDuration();
    const Vec2 size = world->spatialIndex.worldSize;
    const Vec2 p = body_.position();
    body_.setPosition({wrapped(p.x, wind->x * dt, wrapMargin.x, size.x),
                       wrapped(p.y, wind->y * dt, wrapMargin.y, size.y)});
    return 0.0f;
}

void Cloud::draw(SpriteSet& sprites) {
    sprites.drawCloud(world->viewTransform, body_.position(), spriteId, height, opacity);
}

void Cloud::onActorRemoved(Actor* removed) {
    if (removed == wind) wind = nullptr;
}

void WeatherEffect::draw(SpriteSet& sprites) {
    sprites.drawWeatherParticles(*world, weather == Rain, std::int32_t(particleCount));
}

ThunderClap::ThunderClap(World& world, float duration) : world(&world), duration(duration), startTime(world.time) {
    world.effects.addFlash(startTime);
}

float ThunderClap::think() {
    // Waits until duration seconds have passed; the flash was added in the constructor.
    if (duration > world->time - startTime) return 0.0f;
    static constexpr SoundId thunder[] = {1207, 1208};
    soundsOf(thunder).play(1.0f);
    world->removeActor(this);
    return -1.0f;
}

Thunderstorm::Thunderstorm(World& world, const LevelObject& object)
    : world(&world),
      interval(object.floatProperty(PropertyKey::ClapInterval, 1.0f)),
      triggerId(object.intProperty(PropertyKey::InputTrigger)) {}

void Thunderstorm::link(const ActorIdMap& ids) { trigger_ = linkedTrigger(ids, triggerId); }

float Thunderstorm::think() {
    // With no trigger, or once the trigger's actor is removed, the storm rolls every step.
    if (trigger_ && !world->triggerStates.evaluate(trigger_)) return 0.0f;
    // Past 2^32 steps a clap needs a draw of 0, whatever the interval.
    const float steps = std::min(std::trunc(interval * 60.0f), 4294967296.0f);
    // Each step has a 1 in trunc(interval × 60) chance of a clap: an interval of 2 gives 1 in 120,
    // and an interval under 1/60 gives no claps at all.
    if (steps >= 1.0f && xorshift128() % std::uint64_t(steps) == 0)
        world->addActor(std::make_unique<ThunderClap>(*world, 1.0f + randomUnit()));
    return 0.0f;
}

void Thunderstorm::onActorRemoved(Actor* removed) {
    if (trigger_ && removed->trigger() == trigger_) trigger_ = nullptr;
}

// Sways between the left and right edges, slower on wider levels.
void Rainbow::draw(SpriteSet& sprites) {
    const Vec2 size = world->spatialIndex.worldSize;
    // x runs from 0 to the width along a sine whose period is 2π·width/200 seconds, about 63
    // seconds on a level 2000 wide. A zero width would divide by zero, so the rainbow then stays
    // at 0.
    const float x = size.x == 0.0f ? 0.0f : 0.5f * size.x * std::sin(world->time / (size.x / 200.0f)) + 0.5f * size.x;
    sprites.drawRainbow(world->viewTransform, {x, 0.0f}, size.y);
}

std::unique_ptr<Actor> createWeatherActor(World& world, const LevelObject& object) {
    // Each weather type maps to one actor; a null result means the object is not weather.
    switch (object.type) {
    case LevelObjectType::Cloud: return std::make_unique<Cloud>(world, object);
    case LevelObjectType::Rainbow: return std::make_unique<Rainbow>(world);
    case LevelObjectType::Thunderstorm: return std::make_unique<Thunderstorm>(world, object);
    case LevelObjectType::WeatherEffectRain: return std::make_unique<WeatherEffect>(world, WeatherEffect::Rain);
    case LevelObjectType::WeatherEffectSnow: return std::make_unique<WeatherEffect>(world, WeatherEffect::Snow);
    case LevelObjectType::Wind: return std::make_unique<Wind>(object);
    default: return nullptr;
    }
}
