#include "tools/assetgen/ambience.h"

#include <algorithm>

#include "tools/assetgen/sound_shapes.h"

Samples airport(int, Rng& rng) {
    Filter wind, engine, tannoy, runFilter;
    Rumble rumble;
    double runPhase = 0, voicePhase = 0;
    return loopBed(12, [&](double t) {
        double w = wind.lowpass(white(rng), 400, 0.6) * 0.5;
        double prop = engine.bandpass(rumble.next(rng, 0.05), 90 + 10 * std::sin(twoPi * 0.05 * t), 3) *
                      (0.5 + 0.5 * std::sin(twoPi * t / 12)) * (1 + 0.3 * std::sin(twoPi * 28 * t));
        // A distant engine run-up and a tannoy murmur, each faded in and out.
        const double runStep = (140 + 30 * std::clamp(t - 5, 0.0, 4.0)) / sampleRate;
        runPhase += runStep;
        double run = (t > 5 && t < 9) ? std::sin(M_PI * (t - 5) / 4) * square(runPhase, runStep, 0.3) * 0.08 : 0;
        const double voiceStep = 170 * (1 + 0.1 * std::sin(twoPi * 4 * t)) / sampleRate;
        voicePhase += voiceStep;
        double voice = (t > 1.5 && t < 3.2) ? tannoy.bandpass(saw(voicePhase, voiceStep), 1100, 3) * 0.15 *
                                                  (0.5 + 0.5 * std::sin(twoPi * 5 * t)) * std::sin(M_PI * (t - 1.5) / 1.7)
                                            : 0;
        return w + prop + runFilter.lowpass(run, 2500) + voice;
    });
}

Samples desertWind(int, Rng& rng) {
    Filter f, g;
    return loopBed(10, [&](double t) {
        double gust = 0.55 + 0.45 * std::sin(twoPi * t / 5) * std::sin(twoPi * t / 10 + 1);
        return f.bandpass(white(rng), 500 + 700 * gust, 1.5) * gust + g.highpass(white(rng), 5000) * 0.05 * gust;
    });
}

Samples meadow(int v, Rng& rng) {
    Filter breeze;
    Samples bed = loopBed(10, [&](double t) {
        return breeze.lowpass(white(rng), 600, 0.6) * (0.3 + 0.1 * std::sin(twoPi * t / (v ? 2.5 : 5))) * (v ? 1.6 : 1);
    });
    // Birds: short chirps sweeping up and down, placed away from the loop seam.
    const int birds = v ? 9 : 14;
    for (int k = 0; k < birds; ++k) {
        double start = rng.range(0.2, 9), base = rng.range(2500, 4500) * (v ? 0.8 : 1);
        const int notes = 2 + int(rng.next() % 4);
        for (int n = 0; n < notes; ++n) {
            Samples chirp = glide(0.07, base * rng.range(0.9, 1.1), base * rng.range(1.2, 1.6), 0.03, Wave::sine);
            mixInto(bed, chirp, frameCount(start + n * 0.09), 0.12);
        }
    }
    bed.resize(frameCount(10));
    return bed;
}

Samples snowWind(int, Rng& rng) {
    Filter f;
    return loopBed(10, [&](double t) {
        double howl = 0.6 + 0.4 * std::sin(twoPi * t / 10) * std::sin(twoPi * t / 3.3);
        return f.bandpass(white(rng), 250 + 250 * howl, 3) * howl;
    });
}

Samples crickets(int, Rng& rng) {
    Samples s(frameCount(6));
    Filter f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate;
        // Chirp trains in whole periods of the 6 s loop.
        double trainA = std::max(0.0, std::sin(twoPi * t * 1.5)) * gate(t * 30, 0.5, 0.12);
        double trainB = std::max(0.0, std::sin(twoPi * t * 2 + 1)) * gate(t * 36, 0.5, 0.12);
        s[i] = float(std::sin(twoPi * 4400 * t) * trainA * 0.5 + std::sin(twoPi * 5200 * t) * trainB * 0.35 +
                     f.lowpass(white(rng), 400) * 0.1);
    }
    return s;
}

Samples rain(int, Rng& rng) {
    Filter f, g;
    return loopBed(6, [&](double) {
        double drop = rng.uniform() < 0.004 ? white(rng) * 2 : 0;
        return f.bandpass(white(rng), 3000, 0.8) * 0.5 + g.highpass(drop, 2000) * 0.6;
    });
}
