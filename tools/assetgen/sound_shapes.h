// The pieces the synthesised sounds are built from: noise bursts, gliding tones,
// metal rings, crackle and ambience beds folded into loops.
#pragma once

#include "tools/assetgen/synth.h"

// Every piece ends in a short ramp, so that pieces mixed into a sound never stop
// with a step.
inline constexpr double pieceEnd = 0.004;

// Filtered noise with an exponential fade and a sweeping cutoff.
Samples noiseBurst(Rng& rng, double seconds, double cutoffFrom, double cutoffTo, double fade, double q = 0.8);

// A pitched tone gliding from one frequency to another, fading out.
Samples glide(double seconds, double from, double to, double fade, Wave wave, double attack = 0.003);

// A struck piece of metal: four inharmonic partials and a hiss of contact.
Samples metalHit(Rng& rng, double base, double seconds, double noiseLevel);

// Crackle: short blips of noise at random moments, each rising over a fraction of
// a millisecond and dying in a couple, so that they crackle without being clicks.
struct Crackle {
    double level = 0, target = 0;
    Filter tone;
    double next(Rng& rng, double chance, double cutoff) {
        if (rng.uniform() < chance) target = rng.range(0.5, 1);
        level += (target - level) * 0.08;
        target *= 0.985;
        return tone.bandpass(white(rng), cutoff, 1.2) * level;
    }
};

// Grit: a spray of crackle blips through a band-pass at `cutoff` and dulled above
// it, `density` of them a millisecond at first, thinning as they fade: crushed
// grass, dust and gravel trickling, sparks.
Samples grit(Rng& rng, double seconds, double density, double cutoff, double fade);

// An ambience bed rendered long and folded into a loop.
template <typename Step>
Samples loopBed(double seconds, Step step) {
    Samples s(frameCount(seconds + 0.5));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(step(double(i) / sampleRate));
    makeLoop(s, 0.5);
    return s;
}
