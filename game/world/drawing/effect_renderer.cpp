// The effect renderer: every effect's look is a function of its age. Each type has
// its curves of position, scale, rotation and opacity, built from a few easing
// functions, and takes its private random numbers from the fractional parts of its
// position.
#include "game/world/drawing/effect_list.h"

#include "engine/camera2d.h"
#include "engine/sprite_batch.h"
#include "engine/virtual_screen.h"
#include "game/world/drawing/sprite_set.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr std::uint8_t centred = Anchor::CentreX | Anchor::CentreY;
constexpr std::uint8_t bottomCentre = Anchor::Bottom | Anchor::CentreX;

// Clamps into [0, 1]; withAlpha uses it so opacities outside that range still give a valid alpha
// byte.
float unit(float u) { return std::clamp(u, 0.0f, 1.0f); }
float cubicIn(float u) { return u * u * u; }
float quadOut(float u) { return u * (2.0f - u); }
float quadInOut(float u) { return u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u); }
float cubicInOut(float u) { return u < 0.5f ? 4.0f * u * u * u : 1.0f - 4.0f * (1.0f - u) * (1.0f - u) * (1.0f - u); }
// Reaches 1 - 2^-10, about 0.999, at u = 1 rather than exactly 1.
float expoOut(float u) { return 1.0f - std::exp2(-10.0f * u); }
// Four parabolas of the usual bounce shape; each piece ends where the next starts, and u = 1 gives
// exactly 1 (0.015625 + 0.984375).
float bounceOut(float u) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (u < 1.0f / d) return k * u * u;
    if (u < 2.0f / d) return k * (u - 1.5f / d) * (u - 1.5f / d) + 0.75f;
    if (u < 2.5f / d) return k * (u - 2.25f / d) * (u - 2.25f / d) + 0.9375f;
    return k * (u - 2.625f / d) * (u - 2.625f / d) + 0.984375f;
}
// 1 until s, easing down to 0 over d.
float fadeOut(float a, float s, float d) {
    if (a <= s) return 1.0f;
    // For fadeOut(a, 1.4, 2.6): 1 up to 1.4 s, 0.5 at 2.7 s, 0 from 4.0 s on.
    if (a < s + d) return 1.0f - quadInOut((a - s) / d);
    return 0.0f;
}

// trunc keeps the sign, so -2.3 gives -0.3 and negative positions give fractions in (-1, 0].
float fraction(float v) { return v - std::trunc(v); }

// The truncated value wrapped into [0, n).
std::size_t wrapIndex(double value, std::size_t n) {
    if (n == 0 || !std::isfinite(value)) return 0;
    double r = std::fmod(std::trunc(value), double(n));
    // fmod keeps the sign of the dividend, so -1 with n = 4 becomes 3.
    if (r < 0.0) r += double(n);
    return std::size_t(r);
}

const AtlasSprite* pick(const std::vector<const AtlasSprite*>& frames, double value, std::size_t n) {
    // n is capped at the frame count, keeping the index in range; for 10 * 1.23 + 100.5 = 112.8
    // and n = 4 the frame is 112 mod 4 = 0.
    return frames.empty() ? nullptr : frames[wrapIndex(value, std::min(n, frames.size()))];
}

std::uint32_t withAlpha(std::uint32_t rgb, float alpha) {
    // The low 24 bits are kept and the alpha byte replaced: opacity 0.5 gives 127.
    return (rgb & 0x00ffffffu) | std::uint32_t(unit(alpha) * 255.0f) << 24;
}

std::uint32_t sprayColour(std::uint8_t surface) {
    switch (surface) {
    case 1: return 0x37414b;  // (75, 65, 55), red in the low byte
    case 3: return 0x00825a;  // (90, 130, 0)
    case 9: return 0x00c8ff;  // (255, 200, 0)
    case 10: return 0x005a8c;  // (140, 90, 0)
    default: return 0xe1e1e1;
    }
}

std::uint32_t bloodColour(std::uint32_t colourIndex) {
    switch (colourIndex) {
    case 1: return 0xff162e94;
    case 2: return 0xff30af8a;
    case 3: return 0xff6a9cef;
    default: return 0xffe1e1e1;
    }
}

// One world sprite of an effect; a null frame draws nothing.
struct Look {
    const AtlasSprite* frame = nullptr;
    Vec2 at;
    float scale = 1.0f;
    float rotation = 0.0f;
    float opacity = 1.0f;
    std::uint32_t colour = 0xffffff;  // alpha replaced by the opacity
    std::uint16_t sortKey = 0;
    std::uint8_t anchor = centred;
};

// The angle grows with age at 1.68 * (fx - 0.5) radians per second, so fx = 0.9 turns 0.672 rad
// each second and fx = 0.1 the same the other way.
float spin(float a, float fx) { return 1.2f * a * (fx - 0.5f) * 1.4f; }

// The spray of a hit: ground or blood.
Look spray(const SpriteSet& sprites, const Effect& e, float a, float life) {
    Look look;
    look.frame = pick(sprites.sprayFrames, 10.0 * e.startTime + e.position.x, 4);
    look.at = e.position;
    // Scale eases from 0.25 towards 0.75 and opacity falls as the square of the remaining share: a
    // quarter at half the lifetime.
    look.scale = a < life ? 0.25f + 0.5f * expoOut(a / life) : 0.75f;
    look.opacity = a < life ? (1.0f - a / life) * (1.0f - a / life) : 0.0f;
    look.sortKey = 15;
    look.anchor = bottomCentre;
    return look;
}

Look impactPuff(const SpriteSet& sprites, const Effect& e, float a, float life, float fx, float fy) {
    // The puff's own lifetime: for ImpactPuff (0.8 s) it runs from 0.512 s at fy = 0 towards 0.64
    // s as fy nears 1.
    const float l2 = (0.8f * life + 0.2f * life * fy) / 1.25f;
    const float u = std::min(a / l2, 1.0f);
    Look look;
    look.frame = sprites.puffSprite;
    // Sideways drift up to 60 units either way by fx, while the height follows two arcs of |sin|
    // that shrink as u grows.
    look.at = {e.position.x + (fx - 0.5f) * 120.0f * quadOut(u),
               e.position.y - (1.0f - u) * std::fabs(std::sin(2.0f * pi * u)) * (0.9f + 0.1f * fy) * 60.0f};
    const float late = 1.0f - (a - l2) / l2;
    look.opacity = a < l2 ? 1.0f : late * late;
    look.sortKey = 14;
    look.anchor = bottomCentre;
    return look;
}

Look lookOf(const SpriteSet& sprites, const Effect& e, float a) {
    const float life = float(effectLifetime(e.type));
    const Vec2 p = e.position;
    const float fx = fraction(p.x), fy = fraction(p.y);
    Look look;
    switch (e.type) {
    case EffectType::Scuff:
        // The rotation is the raw x coordinate in radians, and the scuff fades during the last 0.5
        // s of its life.
        look = {sprites.scuffSprite, p, 0.25f, p.x, fadeOut(a, life - 0.5f, 0.5f), 0xffffff, 9, centred};
        break;
    case EffectType::GroundSpray:
        look = spray(sprites, e, a, life);
        // Shifted 10 units along y from the hit point, unlike the blood spray that shares the
        // spray look.
        look.at.y += 10.0f;
        look.colour = sprayColour(e.surface);
        break;
    case EffectType::ImpactPuff:
        look = impactPuff(sprites, e, a, life, fx, fy);
        break;
    case EffectType::Explosion: {
        // Bounces up to full size in 0.4 s, then swells to 1.2 over the next second; opacity rises
        // over the same 0.4 s and falls to 0 at 1.4 s, the type's lifetime.
        const float grow = bounceOut(std::min(a / 0.4f, 1.0f));
        const float swell = 1.0f + 0.2f * quadInOut(std::min(std::max(a - 0.4f, 0.0f), 1.0f));
        const std::size_t variant = std::min<std::size_t>(e.variant, sprites.blastSprites.size() - 1);
        look = {sprites.blastSprites[variant], p, grow * swell, (fx - 0.5f) * 1.4f,
                cubicIn(std::min(a / 0.4f, 1.0f)) * fadeOut(a, 0.4f, 1.0f), 0xffffff, 28, centred};
        break;
    }
    case EffectType::Smoke:
        // Rises 130 units over its 4 s life and grows from 0.5 to 2.5 over 2 s; the fade ends at
        // 1.4 + 2.6 = 4.0 s.
        look = {sprites.smokeSprite, {p.x, p.y - 130.0f * quadInOut(std::min(a / life, 1.0f))},
                0.5f + 2.0f * quadInOut(std::min(a / 2.0f, 1.0f)), spin(a, fx),
                cubicIn(std::min(a / 0.3f, 1.0f)) * fadeOut(a, 1.4f, 2.6f), 0xffffff, 26, centred};
        break;
    case EffectType::BlastSmoke: {
        // addBlast steps y by 0.1 per puff, so for positive y the ten fractions are 0.1 apart and
        // the puffs leave 36 degrees apart, each travelling out 150 units over 1.5 s.
        const float theta = (fy - 0.5f) * 2.0f * pi;
        const float d = 150.0f * expoOut(std::min(a / 1.5f, 1.0f));
        look = {sprites.smokeSprite, p + Vec2{d * std::cos(theta), d * std::sin(theta)},
                0.8f + 2.0f * cubicInOut(std::min(a / 0.2f, 1.0f)), spin(a, fx),
                cubicIn(std::min(a / 0.2f, 1.0f)) * fadeOut(a, 0.5f, 2.0f), 0xffffff, 26, centred};
        break;
    }
    case EffectType::Dust: {
        const float u = quadInOut(std::min(a / life, 1.0f));
        look = {pick(sprites.dustFrames, 10.0 * e.startTime + p.x, 3), {p.x, p.y - 30.0f * u}, 0.45f + 0.2f * u,
                spin(a, fx), cubicIn(std::min(a / 0.15f, 1.0f)) * fadeOut(a, 0.5f, 0.9f), 0xffffff, 26, centred};
        break;
    }
    case EffectType::Splash:
        // Reaches almost full size at half its life; opacity starts at 0.5 and halves every tenth
        // of the lifetime.
        look = {sprites.splashSprite, p, 0.15f + 0.15f * expoOut(std::min(a / (life / 2.0f), 1.0f)), p.x,
                a < life ? 0.5f * std::exp2(-10.0f * a / life) : 0.0f, 0xffffff, 9, centred};
        break;
    case EffectType::WheelDust:
        // Opacity never exceeds 0.25.
        look = {sprites.wheelDustSprite, p, 0.35f * (1.0f + 1.4f * quadInOut(std::min(a, 1.0f))), spin(a, fx),
                0.25f * cubicIn(std::min(2.0f * a, 1.0f)) * fadeOut(a, 0.5f, 1.0f), 0xffffff, 26, centred};
        break;
    case EffectType::BloodSpray:
        look = spray(sprites, e, a, life);
        // A direction of (0, -1) gives rotation 0 and (1, 0) gives pi/2.
        look.rotation = std::atan2(e.direction.x, -e.direction.y);
        look.colour = bloodColour(e.colourIndex);
        break;
    case EffectType::BloodPool:
        // The pool index is taken modulo the spray count: only the first four pools appear.
        look = {pick(sprites.poolFrames, 10.0 * e.startTime + p.x, 4), p, 0.35f,
                std::atan2(e.direction.x, -e.direction.y), fadeOut(a, 4.5f, 1.5f), bloodColour(e.colourIndex), 9,
                bottomCentre};
        break;
    case EffectType::Spark:
        look = {sprites.sparkSprite, p, quadOut(std::min(a / 0.2f, 1.0f)), 0.0f,
                cubicIn(std::min(a / 0.2f, 1.0f)) * fadeOut(a, 0.6f, 0.4f), 0xffffff, 24, centred};
        break;
    case EffectType::Ripple:
        look = {sprites.splashSprite, p, 0.1f * (0.6f + 0.8f * quadInOut(std::min(a / life, 1.0f))), 0.0f,
                45.0f / 255.0f * fadeOut(a, life - 0.5f, 0.5f), 0xffffff, 12, centred};
        break;
    case EffectType::Flash:
        // No world sprite: the frame stays null and only the screen flash below is drawn.
        break;
    }
    return look;
}

}  // namespace

void EffectList::draw(const SpriteSet& sprites, double now, const VirtualScreen& screen, const Camera2D& camera,
                      SpriteBatch& batch) const {
    const Vec2 view = screen.viewSize;
    const Transform2D world = camera.viewTransform(view);
    for (const Effect& e : effects) {
        const double age = now - e.startTime;
        // Records with a start ahead of now, such as delayed ripples, are skipped until their time
        // comes.
        if (age < 0.0) continue;
        const float a = float(age);
        const Look look = lookOf(sprites, e, a);
        if (look.frame)
            batch.add(Sprite{world.translated(look.at).scale(look.scale).rotated(look.rotation), look.frame,
                             withAlpha(look.colour, look.opacity), look.sortKey, look.anchor});
        // Drawn in screen space at the view centre, not through the camera transform; its alpha
        // 0.4 * (1 - a/0.4)^3 is 0.05 at a = 0.2 s and 0 from 0.4 s.
        if ((e.type == EffectType::Explosion || e.type == EffectType::Flash) && sprites.plainSprite) {
            const float fade = 1.0f - std::min(a / 0.4f, 1.0f);
            batch.add(Sprite{Transform2D::fromTranslation(view.x / 2.0f, view.y / 2.0f).scale(view.x / 10.0f, view.y / 10.0f),
                             sprites.plainSprite, withAlpha(0xffffff, 0.4f * fade * fade * fade), 32, centred});
        }
    }
}
