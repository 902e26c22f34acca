#include "tools/assetgen/explosions.h"

#include "tools/assetgen/sound_shapes.h"

// The detonation's crack, a pressure thump whose pitch falls, a roar of noise
// that darkens as the fireball dies, a rumble rolling on beneath and debris
// crackling down; driven into saturation so that the first moments are dense and
// the thump's overtones carry its weight to small speakers.
Samples explosion(Rng& rng, double seconds, double body, double crackle) {
    Samples s(frameCount(seconds));
    Filter crackTone, roarTone, rumbleTone, debrisTone, output;
    Rumble rumble;
    Crackle debris;
    double thumpPhase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        thumpPhase += (42 + 120 * decay(t, 0.05)) / sampleRate;
        const double thump = std::sin(twoPi * thumpPhase) * decay(t, 0.2) * body;
        const double crack = crackTone.highpass(white(rng), 1500) * decay(t, 0.006);
        const double roar = roarTone.lowpass(white(rng), 250 + 6000 * decay(t, 0.1), 0.7) *
                            (0.65 * decay(t, 0.3) + 0.35 * decay(t, seconds / 3));
        const double low = rumbleTone.bandpass(rumble.next(rng, 0.02), 95, 1) * decay(t, seconds / 2.5);
        const double grit = debrisTone.lowpass(debris.next(rng, 0.0012 * decay(t, seconds / 3), 2200), 6000) * crackle;
        const double mix = thump * 1.2 + crack * 0.9 + roar * 3.5 + low * 1.5 + grit * 1.5;
        s[i] = float(output.lowpass(softClip(mix * 2.2), 12000) * smoothstep(0, 0.002, t) * (1 - smoothstep(0.6 * seconds, seconds, t)));
    }
    fadeEdges(s, 0, pieceEnd);
    return s;
}

Samples vehicleBlast(int, Rng& rng) {
    Samples s = explosion(rng, 2.2, 1.2, 1);
    for (int k = 0; k < 8; ++k)
        mixInto(s, metalHit(rng, rng.range(400, 1200), 0.3, 0.6), frameCount(rng.range(0.3, 1.5)), 0.15);
    return s;
}

Samples cannon(int v, Rng& rng) {
    Samples s = explosion(rng, 1.2, 1.4, 0.3);
    mixInto(s, noiseBurst(rng, 0.1, 8000, 2000, 0.02), 0, 0.5 + 0.1 * v);
    return s;
}

namespace {

// A machine's whine dying: a pair of slightly detuned saws falling from `from` to
// `to` Hz, wavering more as they slow and dulling as they fade.
Samples dyingWhine(double seconds, double from, double to) {
    Samples s(frameCount(seconds));
    double phase = 0, detuned = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate, u = double(i) / s.size();
        const double frequency = from * std::pow(to / from, u) * (1 + 0.025 * u * std::sin(twoPi * 5.5 * t));
        phase += frequency / sampleRate;
        detuned += frequency * 1.006 / sampleRate;
        const double ceiling = 12000 * std::pow(0.25, u);
        const double tone = partials(Wave::saw, phase, frequency, ceiling) + partials(Wave::saw, detuned, frequency * 1.006, ceiling);
        s[i] = float(tone * 0.5 * smoothstep(0, 0.12, t) * (1 - smoothstep(0.3, 1, u)));
    }
    return s;
}

}  // namespace

// A saucer's end: two blasts close together, and its machinery's whine falling and
// wavering as it dies, alone at the last over the fading rumble.
Samples saucerBlast(int, Rng& rng) {
    Samples s = explosion(rng, 2.8, 1.5, 1.2);
    mixInto(s, explosion(rng, 2.2, 1.2, 0.6), frameCount(0.32), 0.7);
    mixInto(s, dyingWhine(3.9, 1400, 55), frameCount(0.1), 0.45);
    return s;
}

Samples robotBlast(int v, Rng& rng) {
    Samples s = explosion(rng, 1.5, 1.3, 0.8);
    mixInto(s, glide(0.8, 2000 + 150 * v, 100, 0.25, Wave::saw), frameCount(0.08), 0.25);
    return s;
}

Samples blast(int v, Rng& rng) { return explosion(rng, 1.8 + 0.2 * v, 1.2, 0.8); }

Samples buildingBlast(int v, Rng& rng) {
    Samples s = explosion(rng, 1.5, 1.4, 1);
    Samples collapse = noiseBurst(rng, 2.2 + 0.3 * v, 900, 200, 0.9, 0.6);
    for (std::size_t i = 0; i < collapse.size(); ++i) collapse[i] *= float(0.6 + 0.4 * std::sin(i * 0.0005 * (3 + v)));
    mixInto(s, collapse, frameCount(0.4), 0.9);
    // Masonry falling in: heavy thuds scattered through the collapse.
    for (int k = 0; k < 6; ++k) {
        const int at = frameCount(rng.range(0.45, 1.6 + 0.3 * v));
        mixInto(s, glide(0.2, rng.range(90, 130), 45, 0.06, Wave::sine), at, rng.range(0.3, 0.6));
        mixInto(s, noiseBurst(rng, 0.15, 2500, 400, 0.04), at, 0.3);
    }
    return s;
}
