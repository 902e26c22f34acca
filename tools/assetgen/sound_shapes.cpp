/*
 * Renders the building-block pieces declared in the header into fresh mono buffers of
 * frameCount(seconds) frames. Each loop computes the time t in seconds and, where something
 * sweeps, the progress u from 0 towards 1, then shapes the value with an exponential envelope.
 * Each piece ends with a pieceEnd fade-out. The random pieces draw from the caller's Rng.
 */
#include "tools/assetgen/sound_shapes.h"

Samples noiseBurst(Rng& rng, double seconds, double cutoffFrom, double cutoffTo, double fade, double q) {
    Samples s(frameCount(seconds));
    Filter f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate, u = double(i) / s.size();
        s[i] = float(f.lowpass(white(rng), cutoffFrom + (cutoffTo - cutoffFrom) * u, q) * decay(t, fade));
    }
    fadeEdges(s, 0, pieceEnd);
    return s;
}

Samples glide(double seconds, double from, double to, double fade, Wave wave, double attack) {
    Samples s(frameCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate, u = double(i) / s.size();
        // The glide is exponential, moving by equal ratios: from 200 to 800 Hz it passes 400 at u
        // = 0.5.
        const double frequency = from * std::pow(to / from, u);
        // Accumulating phase, rather than using frequency times t, keeps the wave continuous while
        // its frequency changes.
        phase += frequency / sampleRate;
        s[i] = float(partials(wave, phase, frequency) * attackDecay(t, attack, fade));
    }
    fadeEdges(s, 0, pieceEnd);
    return s;
}


Samples metalHit(Rng& rng, double base, double seconds, double noiseLevel) {
    constexpr double ratios[] = {1, 2.76, 5.4, 8.93};
    Samples s(frameCount(seconds));
    Filter f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate, v = 0;
        // Each higher partial is quieter, by 1/(k+1), and dies faster, over seconds/2, /3, /4 and
        // /5.
        for (int k = 0; k < 4; ++k) v += std::sin(twoPi * base * ratios[k] * t) * decay(t, seconds / (2 + k)) / (k + 1);
        v += f.highpass(white(rng), 3000) * noiseLevel * decay(t, 0.02);
        s[i] = float(v);
    }
    fadeEdges(s, 0, pieceEnd);
    return s;
}

Samples grit(Rng& rng, double seconds, double density, double cutoff, double fade) {
    Samples s(frameCount(seconds));
    Crackle blips;
    Filter dull;
    // Turns blips per millisecond into a chance per sample: a density of 2 at 44100 Hz gives about
    // 0.045.
    const double chance = density * 1000 / sampleRate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double fading = decay(double(i) / sampleRate, fade);
        s[i] = float(dull.lowpass(blips.next(rng, chance * fading, cutoff), cutoff * 2.5) * fading);
    }
    fadeEdges(s, 0, pieceEnd);
    return s;
}
