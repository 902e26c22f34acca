/*
 * Turns game events into effect records appended to one list. Compound events such as impacts,
 * blasts and blood write several records at once, and expire removes records by age using the
 * lifetime table indexed by EffectType.
 */
#include "game/world/drawing/effect_list.h"

#include "engine/random.h"

#include <cmath>

namespace {

// Indexed in EffectType order, so Scuff lives 3.0 s and Flash 0.4 s; the array length ties it to
// effectTypeCount.
constexpr double lifetimes[effectTypeCount] = {3.0, 0.75, 0.8, 1.4, 4.0, 2.5, 1.4, 3.0, 1.5, 0.75, 6.0, 1.0, 1.4, 0.4};

constexpr std::uint8_t groundBand = 5;
constexpr std::uint8_t groundWater = 4;

// Uniform in [-1, 1].
float signedRandom() { return static_cast<float>(double(xorshift128()) / 2147483647.5 - 1.0); }

}  // namespace

double effectLifetime(EffectType type) {
    const auto index = static_cast<std::size_t>(type);
    // An out-of-range type gets lifetime 0, so expire drops it as soon as its age is positive.
    return index < effectTypeCount ? lifetimes[index] : 0.0;
}

void EffectList::add(EffectType type, double t, Vec2 p, std::uint8_t surface) {
    Effect e;
    e.type = type;
    e.startTime = t;
    e.position = p;
    e.surface = surface;
    effects.push_back(e);
}

void EffectList::addImpact(double t, Vec2 p, std::uint8_t ground) {
    add(EffectType::GroundSpray, t, p, ground);
    // On this ground an impact leaves only the spray; on water it adds a splash but no scuff or
    // puffs.
    if (ground == groundBand) return;
    if (ground == groundWater) {
        add(EffectType::Splash, t, p, groundWater);
        return;
    }
    add(EffectType::Scuff, t, p, ground);
    for (int i = 0; i < 6; ++i) {
        // Both axes take the same random value, but the renderer reads the fractional parts of the
        // position as the puff's random numbers, so each puff moves and fades differently.
        const float e = signedRandom();
        add(EffectType::ImpactPuff, t, p + Vec2{e, e}, ground);
    }
}

void EffectList::addBlast(double t, Vec2 p, std::uint8_t variant) {
    add(EffectType::Explosion, t, p);
    effects.back().variant = variant;
    // The y fractions spread the smoke puffs' directions round a circle.
    for (int k = 0; k < 10; ++k) add(EffectType::BlastSmoke, t, {p.x, p.y + 0.1f * float(k)});
}

void EffectList::addSmoke(double t, Vec2 p) { add(EffectType::Smoke, t, p); }

void EffectList::addDust(double t, Vec2 p) { add(EffectType::Dust, t, p); }

void EffectList::addFlash(double t) { add(EffectType::Flash, t, {}); }

void EffectList::addSplash(double t, Vec2 p) { add(EffectType::Splash, t, p, groundWater); }

void EffectList::addWheelDust(double t, Vec2 p, std::uint8_t ground) { add(EffectType::WheelDust, t, p, ground); }

void EffectList::addPuffs(double t, Vec2 p, float r) {
    // xorshift128() % 3 gives 0 to 2, so 3 to 5 ripples.
    const std::uint32_t n = 3 + xorshift128() % 3;
    const float spread = std::fabs(r);
    for (std::uint32_t i = 0; i < n; ++i) {
        const double start = t + 0.6 * double(randomUnit());
        const float dx = signedRandom() * spread;
        const float dy = signedRandom() * spread;
        add(EffectType::Ripple, start, p + Vec2{dx, dy});
    }
}

void EffectList::addBloodSpray(double t, Vec2 p, Vec2 dir, Vec2 offset, std::uint8_t kind,
                               std::uint32_t remainsType, std::uint8_t withPool) {
    // Bodies of other kinds, or a remains type of 0, leave no blood.
    if (remainsType == 0 || kind < 14 || kind > 16) return;
    auto blood = [&](EffectType type, Vec2 at, Vec2 direction) {
        add(type, t, at, kind);
        effects.back().direction = direction;
        effects.back().colourIndex = remainsType;
    };
    // The two sprays sit mirrored about p and point in opposite directions; the pool lies twice
    // the offset out, on the side of dir.
    blood(EffectType::BloodSpray, p - offset, Vec2{} - dir);
    blood(EffectType::BloodSpray, p + offset, dir);
    if (withPool) blood(EffectType::BloodPool, p + offset * 2.0f, dir);
}

void EffectList::expire(double now) {
    std::size_t i = 0;
    while (i < effects.size()) {
        const Effect& e = effects[i];
        if (now - e.startTime > effectLifetime(e.type)) {
            // i is not advanced here, so the record moved in from the end is tested next: with
            // records A, B, C and A expired, C takes slot 0 and is checked before B.
            effects[i] = effects.back();
            effects.pop_back();
        } else {
            ++i;
        }
    }
}
