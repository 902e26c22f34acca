#include "tools/assetgen/zaps.h"

#include <algorithm>

#include "tools/assetgen/sound_shapes.h"

namespace {

// A frequency-modulated sweep: a sine from `from` to `to` Hz whose modulator, at
// `ratio` times its pitch, spreads it into a spray of sidebands that narrows from
// index `indexFrom` to `indexTo`: the wide, hard start of a zap turning to a pure
// tone. The index is held down where the sidebands that matter (up to two past
// the index) would reach 14 kHz, so that none folds back below the Nyquist frequency.
Samples fmSweep(double seconds, double from, double to, double ratio, double indexFrom, double indexTo, double fade) {
    Samples s(frameCount(seconds));
    double carrier = 0, modulator = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate, u = double(i) / s.size();
        const double frequency = from * std::pow(to / from, u);
        const double index = std::min(indexFrom + (indexTo - indexFrom) * u, std::max(0.0, (14000 / frequency - 1) / ratio - 2));
        carrier += frequency / sampleRate;
        modulator += frequency * ratio / sampleRate;
        s[i] = float(std::sin(twoPi * carrier + index * std::sin(twoPi * modulator)) * attackDecay(t, 0.002, fade));
    }
    fadeEdges(s, 0, pieceEnd);
    return s;
}

// Sizzle: dense crackle kept under `ceiling` Hz.
Samples sizzle(Rng& rng, double seconds, double density, double cutoff, double fade, double ceiling) {
    Samples s = grit(rng, seconds, density, cutoff, fade);
    Filter a, b;
    for (float& v : s) v = float(b.lowpass(a.lowpass(v, ceiling), ceiling));
    return s;
}

}  // namespace

// The discharge's snap, the bolt's falling, buzzing sweep, a thump of weight
// under it and the air sizzling after.
Samples alienFire(int v, Rng& rng) {
    const double pitch = (1800 + 200 * v) * rng.range(0.96, 1.04);
    Samples s = noiseBurst(rng, 0.012, 9000, 4000, 0.002, 0.8);
    mixInto(s, fmSweep(0.3, pitch, 250, 1.5, 4, 0.6, 0.08), 0, 1);
    mixInto(s, fmSweep(0.3, pitch / 2, 125, 1, 1.5, 0, 0.08), 0, 0.4);
    mixInto(s, glide(0.08, 140, 60, 0.03, Wave::sine), 0, 0.5);
    mixInto(s, sizzle(rng, 0.2, 2, 3500, 0.05, 6000), frameCount(0.01), 0.35);
    return s;
}

// The strike's crack, a short falling zap, and the target sizzling as the charge
// crawls over it with a mains-like buzz.
Samples zapImpact(int v, Rng& rng) {
    const double pitch = (2400 - 120 * v) * rng.range(0.95, 1.05);
    Samples s = noiseBurst(rng, 0.015, 10000, 4000, 0.003, 0.8);
    mixInto(s, fmSweep(0.18, pitch, 400, 2.01, 3, 0.5, 0.05), 0, 0.8);
    mixInto(s, sizzle(rng, 0.24, 3, 4500, 0.08, 9000), frameCount(0.005), 0.8);
    Samples buzz(frameCount(0.2));
    const double hum = 100.0 + 15 * v;
    for (std::size_t i = 0; i < buzz.size(); ++i) {
        const double t = double(i) / sampleRate;
        buzz[i] = float(partials(Wave::square, hum * t, hum, 3000) * decay(t, 0.05));
    }
    fadeEdges(buzz, 0.003, pieceEnd);
    mixInto(s, buzz, frameCount(0.01), 0.3);
    return s;
}

// A quick rising zap with a spark at its top.
Samples teleportZap(int v, Rng& rng) {
    Samples s = fmSweep(0.2, 500 + 100 * v, 3000, 1.5, 2.5, 0.5, 0.07);
    mixInto(s, noiseBurst(rng, 0.15, 9000, 4000, 0.04), 0, 0.3);
    mixInto(s, sizzle(rng, 0.08, 2, 5000, 0.03, 9000), frameCount(0.12), 0.4);
    return s;
}
