#include "tools/assetgen/synth.h"

#include <algorithm>

int frameCount(double seconds) { return int(std::lround(seconds * sampleRate)); }

double Filter::step(double x, double cutoff, double q) {
    double f = 2 * std::sin(M_PI * std::clamp(cutoff, 10.0, sampleRate / 6.0) / sampleRate);
    double damping = 1 / std::max(q, 0.5);
    low += f * band;
    high_ = x - low - damping * band;
    band += f * high_;
    return low;
}

double Filter::lowpass(double x, double cutoff, double q) { return step(x, cutoff, q); }

double Filter::bandpass(double x, double cutoff, double q) {
    step(x, cutoff, q);
    return band;
}

double Filter::highpass(double x, double cutoff, double q) {
    step(x, cutoff, q);
    return high_;
}

double white(Rng& rng) { return rng.uniform() * 2 - 1; }

double decay(double t, double time) { return std::exp(-t / time); }

double attackDecay(double t, double attack, double release) {
    return t < attack ? t / attack : std::exp(-(t - attack) / release);
}

double saw(double phase) { return 2 * (phase - std::floor(phase)) - 1; }

double square(double phase, double width) { return phase - std::floor(phase) < width ? 1 : -1; }

double triangle(double phase) {
    double p = phase - std::floor(phase);
    return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

double softClip(double x) { return std::tanh(x); }

double Rumble::next(Rng& rng, double smoothing) {
    state += (white(rng) - state) * smoothing;
    return state / std::sqrt(smoothing);
}

void normalise(Samples& s, double peak) {
    float high = 0;
    for (float v : s) high = std::max(high, std::abs(v));
    if (high <= 0) return;
    const float gain = float(peak / high);
    for (float& v : s) v *= gain;
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
    const int in = std::min<int>(frameCount(inSeconds), int(s.size()));
    const int out = std::min<int>(frameCount(outSeconds), int(s.size()));
    for (int i = 0; i < in; ++i) s[i] *= float(i) / in;
    for (int i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / out;
}

void appendSilence(Samples& s, double seconds) { s.resize(s.size() + frameCount(seconds), 0.0f); }

void makeLoop(Samples& s, double crossfadeSeconds) {
    const int fade = frameCount(crossfadeSeconds);
    const int length = int(s.size()) - fade;
    for (int i = 0; i < fade; ++i) {
        double t = (i + 0.5) / fade;
        // Equal power: the two ends are unrelated noise-like material.
        s[i] = float(s[i] * std::sin(t * M_PI / 2) + s[length + i] * std::cos(t * M_PI / 2));
    }
    s.resize(length);
}

void mixInto(Samples& target, const Samples& source, int offset, double gain) {
    if (offset < 0) return;
    if (target.size() < source.size() + offset) target.resize(source.size() + offset, 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += float(source[i] * gain);
}
