#include "tools/assetgen/explosions.h"

#include "tools/assetgen/sound_shapes.h"

Samples explosion(Rng& rng, double seconds, double body, double crackle) {
    Samples s(frameCount(seconds));
    Filter low, mid;
    Rumble rumble;
    Crackle debris;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate;
        double boom = std::sin(twoPi * (55 * t - 20 * t * t)) * decay(t, 0.25) * body;
        double roar = low.lowpass(white(rng), 300 + 2500 * decay(t, 0.15), 0.7) * decay(t, seconds / 3.5) * 1.5;
        double grit = debris.next(rng, 0.0015 * decay(t, seconds / 3), 2500) * crackle * 2;
        double tail = rumble.next(rng, 0.01) * 0.3 * decay(t, seconds / 2);
        s[i] = float(softClip((boom + roar + grit + mid.bandpass(tail, 120, 1)) * 1.6) * std::min(1.0, t * 400));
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

Samples saucerBlast(int, Rng& rng) {
    Samples s = explosion(rng, 4, 1.5, 1.2);
    mixInto(s, glide(3, 1500, 80, 1, Wave::saw), frameCount(0.3), 0.3);
    return s;
}

Samples robotBlast(int v, Rng& rng) {
    Samples s = explosion(rng, 1.5, 1.3, 0.8);
    mixInto(s, glide(0.8, 2000 + 150 * v, 100, 0.25, Wave::saw), 0, 0.4);
    return s;
}

Samples blast(int v, Rng& rng) { return explosion(rng, 1.8 + 0.2 * v, 1.2, 0.8); }

Samples buildingBlast(int v, Rng& rng) {
    Samples s = explosion(rng, 1.5, 1.4, 1);
    Samples collapse = noiseBurst(rng, 2.2 + 0.3 * v, 900, 200, 0.9, 0.6);
    for (std::size_t i = 0; i < collapse.size(); ++i) collapse[i] *= float(0.6 + 0.4 * std::sin(i * 0.0005 * (3 + v)));
    mixInto(s, collapse, frameCount(0.4), 0.9);
    return s;
}
