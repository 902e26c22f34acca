#include "tools/assetgen/impacts.h"

#include "tools/assetgen/sound_shapes.h"

// The heel's knock, the sole rolling down a moment later, and the grass crushed
// under the boot.
Samples footstep(int, Rng& rng) {
    const double tone = rng.range(0.88, 1.12), roll = rng.range(0.045, 0.085);
    Samples s = noiseBurst(rng, 0.09, 1300 * tone, 300, 0.016, 1.4);
    mixInto(s, glide(0.07, 140 * tone, 70, 0.02, Wave::sine), 0, 0.2);
    mixInto(s, noiseBurst(rng, 0.08, 1500 * tone, 250, 0.02, 1), frameCount(roll), rng.range(0.45, 0.65));
    mixInto(s, grit(rng, 0.18, rng.range(1.2, 2), 2300 * tone, 0.045), frameCount(0.003), 0.6);
    s.resize(frameCount(0.37), 0.0f);
    return s;
}

// The foot breaking the surface, water splashing off it and dripping back, and
// the low gulp of the water closing behind the leg.
Samples wadeStep(int v, Rng& rng) {
    const double tone = rng.range(0.9, 1.1);
    Samples s = noiseBurst(rng, 0.45, 3500 * tone + 300 * v, 600, 0.1, 0.7);
    mixInto(s, glide(0.12, 300 * tone + 30 * v, 150, 0.04, Wave::sine), frameCount(0.02), 0.5);
    mixInto(s, grit(rng, 0.4, 0.25, 2400 * tone, 0.12), frameCount(0.06), 0.7);
    mixInto(s, glide(0.09, 180 * tone, 90, 0.03, Wave::sine), frameCount(rng.range(0.16, 0.22)), 0.3);
    s.resize(frameCount(0.66), 0.0f);
    return s;
}

// The bullet's crack, the muzzle's blast dulling as it spreads, and its slap-back
// off the ground and the trees around, each shot's reflections its own.
Samples rifle(int, Rng& rng) {
    Samples s = noiseBurst(rng, 0.006, 14000, 8000, 0.0012, 0.7);
    Samples blast = noiseBurst(rng, 0.12, rng.range(6500, 8500), 500, 0.03, 0.7);
    mixInto(blast, glide(0.08, rng.range(160, 190), 55, 0.03, Wave::sine), 0, 0.9);
    mixInto(s, blast, 0, 0.9);
    for (int k = 0; k < 4; ++k)
        mixInto(s, noiseBurst(rng, 0.06, 2600, 400, 0.018, 0.7), frameCount(rng.range(0.035, 0.13)), 0.3 - 0.05 * k);
    mixInto(s, noiseBurst(rng, 0.22, 1400, 250, 0.06, 0.6), frameCount(0.02), 0.22);
    s.resize(frameCount(0.25), 0.0f);
    return s;
}

// A slap, the dull thump of the body, and a short wet smack.
Samples fleshHit(int, Rng& rng) {
    const double tone = rng.range(0.85, 1.15);
    Samples s = noiseBurst(rng, 0.012, 3500 * tone, 1500, 0.003, 1.5);
    mixInto(s, noiseBurst(rng, 0.11, 900 * tone, 200, 0.025, 1.3), 0, 0.9);
    mixInto(s, glide(0.11, 150 * tone, 65, 0.03, Wave::sine), 0, 0.6);
    Samples wet(frameCount(0.08));
    Filter f;
    for (std::size_t i = 0; i < wet.size(); ++i) {
        const double t = double(i) / sampleRate;
        wet[i] = float(f.bandpass(white(rng), 1600 * tone * decay(t, 0.04) + 400, 4) * decay(t, 0.02));
    }
    mixInto(s, wet, frameCount(rng.range(0.008, 0.02)), 0.7);
    return s;
}

// A hard chip off the face, the thud in the wall, and grit and dust trickling down.
Samples masonryThud(int, Rng& rng) {
    const double tone = rng.range(0.88, 1.12);
    Samples s = noiseBurst(rng, 0.015, 9000, 3500, 0.0025, 1);
    mixInto(s, glide(0.15, 110 * tone, 50, 0.04, Wave::sine), 0, 0.9);
    mixInto(s, noiseBurst(rng, 0.25, 2200 * tone, 300, 0.045, 0.9), 0, 0.8);
    mixInto(s, grit(rng, 0.28, rng.range(0.3, 0.6), 2600 * tone, 0.1), frameCount(0.015), 0.5);
    return s;
}

// The tick of the strike, then the hull ringing: two strikes a hair apart in
// pitch, so that the ring beats.
Samples clang(int v, Rng& rng) {
    const double base = 520 + 70 * v;
    Samples s = noiseBurst(rng, 0.01, 12000, 5000, 0.002, 0.8);
    mixInto(s, metalHit(rng, base, 0.6, 0.6), 0, 1);
    mixInto(s, metalHit(rng, base * rng.range(1.006, 1.012), 0.5, 0.2), 0, 0.6);
    return s;
}

// The ping of the strike and the bullet whining away, its pitch falling as it goes.
Samples ricochet(int v, Rng& rng) {
    Samples s = noiseBurst(rng, 0.008, 12000, 6000, 0.0015, 0.8);
    mixInto(s, metalHit(rng, 1900 + 200 * v, 0.15, 0.8), 0, 1);
    mixInto(s, glide(0.45, (3200 + 300 * v) * rng.range(0.95, 1.05), 1400, 0.2, Wave::sine), frameCount(0.02), 0.5);
    return s;
}
