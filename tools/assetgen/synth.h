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

// State-variable filter in trapezoidal form: stable for every cutoff up to near
// the Nyquist frequency, which may change every sample. q is the resonance
// (peak gain of the band-pass).
struct Filter {
    double lowpass(double x, double cutoff, double q = 0.7);
    double bandpass(double x, double cutoff, double q = 2);
    double highpass(double x, double cutoff, double q = 0.7);

private:
    void step(double x, double cutoff, double q);
    double ic1 = 0, ic2 = 0;            // integrator states
    double low = 0, band = 0, high = 0;  // outputs of the last step
};

double white(Rng& rng);                    // uniform noise in [-1, 1]
double decay(double t, double time);      // exp(-t / time)
double attackDecay(double t, double attack, double release);
// Oscillators take the phase in cycles and its step per sample (frequency /
// sample rate): the saw and the square smooth their jumps over that step so that
// their harmonics do not fold back below the Nyquist frequency.
double saw(double phase, double step);
double square(double phase, double step, double width = 0.5);
double triangle(double phase, double step = 0);
double sine(double phase, double step = 0);
// A tone summed from its partials below `ceiling` Hz, each fading out over the
// octave below it: a sweep stays clean at any speed, with nothing folded back
// below the Nyquist frequency and no partial switching on or off with a step.
enum class Wave { sine, triangle, square, saw };
double partials(Wave wave, double phase, double frequency, double ceiling = 16000);
// 0 or 1 by the phase's position in its cycle (1 for the first `width`), with
// raised-cosine ramps of `ramp` cycles so that switching never clicks.
double gate(double phase, double width, double ramp);
double softClip(double x);
double smoothstep(double edge0, double edge1, double x);  // 0 below, 1 above, smooth between

// Brown-ish noise: white noise through a gentle low-pass, unit-ish level.
struct Rumble {
    double state = 0;
    double next(Rng& rng, double smoothing);
};

// A level meter: follows a signal's magnitude, rising over `attack` seconds and
// falling over `release`.
class Follower {
public:
    Follower(double attack, double release);
    double next(double x);

private:
    double rise_, fall_, level_ = 0;
};

// A compressor's gain for a level: 1 up to `threshold`, and above it the excess
// shrunk to its `ratio`-th root, so that loud and soft passages draw together.
double compressorGain(double level, double threshold, double ratio);

// A hall: parallel comb filters whose feedback is damped (high notes die sooner),
// then all-pass diffusers; the right channel's delays run a little longer than the
// left's, which spreads the sound across the stereo field.
class Reverb {
public:
    Reverb();
    void next(double in, double& left, double& right);  // adds the wet signal

private:
    struct Comb {
        std::vector<double> line;
        std::size_t at = 0;
        double damped = 0;
        double next(double in);
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t at = 0;
        double next(double in);
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> diffusers;
        double next(double in);
    };
    Side left_, right_;
};

void normalise(Samples& s, double peak);
// Loudness in dBFS: the RMS of the loudest `window` seconds (the whole sound if
// shorter), the figure the asset checks hold each family of sounds to.
double loudness(const Samples& s, int channels, double window = 0.4);
// Scales to `targetDb` loudness over `window`, with a limiter keeping every peak
// under `ceiling`: its gain falls over a short look-ahead before a peak and
// recovers after it, so that it never bends the waveform (which would fold
// overtones back below the Nyquist frequency). A loop's gain wraps round its seam.
void levelTo(Samples& s, int channels, double targetDb, double window, double ceiling, bool loop);
void fadeEdges(Samples& s, double inSeconds, double outSeconds);  // raised-cosine ramps
void appendSilence(Samples& s, double seconds);
// Folds a sound rendered `crossfade` seconds longer than wanted into a seamless loop.
void makeLoop(Samples& s, double crossfadeSeconds);
void mixInto(Samples& target, const Samples& source, int offset, double gain);
