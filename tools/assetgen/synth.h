// Building blocks of the synthesised sounds: oscillators, noise, filters and
// envelopes working on float samples at 44100 Hz.
#pragma once

#include <cmath>
#include <vector>

#include "tools/assetgen/canvas.h"

inline constexpr int sampleRate = 44100;
inline constexpr double twoPi = 6.283185307179586;

using Samples = std::vector<float>;

struct Sound {
    int channels = 1;
    Samples data;  // interleaved when stereo
    int frames() const { return int(data.size()) / channels; }
};

int frameCount(double seconds);

// State-variable filter (Chamberlin); cutoff may change every sample.
struct Filter {
    double low = 0, band = 0;
    double lowpass(double x, double cutoff, double q = 0.7);
    double bandpass(double x, double cutoff, double q = 2);
    double highpass(double x, double cutoff, double q = 0.7);

private:
    double step(double x, double cutoff, double q);
    double high_ = 0;
};

double white(Rng& rng);                    // uniform noise in [-1, 1]
double decay(double t, double time);      // exp(-t / time)
double attackDecay(double t, double attack, double release);
double saw(double phase);                 // phase in cycles
double square(double phase, double width = 0.5);
double triangle(double phase);
double softClip(double x);

// Brown-ish noise: white noise through a gentle low-pass, unit-ish level.
struct Rumble {
    double state = 0;
    double next(Rng& rng, double smoothing);
};

void normalise(Samples& s, double peak);
void fadeEdges(Samples& s, double inSeconds, double outSeconds);
void appendSilence(Samples& s, double seconds);
// Folds a sound rendered `crossfade` seconds longer than wanted into a seamless loop.
void makeLoop(Samples& s, double crossfadeSeconds);
void mixInto(Samples& target, const Samples& source, int offset, double gain);
