/*
 * Holds the shared sound toolkit: a state-variable filter, oscillators with step corrections,
 * envelopes, a level follower and compressor curve, a stereo comb and all-pass reverb, and buffer
 * tools for normalising, loudness matching behind a look-ahead limiter, fades, loops and mixing.
 * Buffers that take a channel count are interleaved, with frame f of channel c at s[f * channels +
 * c]. Filter, Follower, Rumble and Reverb keep state between calls. Each instance must be fed one
 * signal, one sample at a time and in order.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>

// Rounds to the nearest frame: 0.004 s at 44100 Hz is 176.4, so 176 frames.
int frameCount(double seconds) { return int(std::lround(seconds * sampleRate)); }

// Trapezoidal state-variable filter. The cutoff is clamped to 10 Hz up to 0.45 of the sample rate,
// so the tan stays finite. A q below 0.5 counts as 0.5. The coefficients are recomputed every
// sample, so the cutoff can sweep. ic1 and ic2 carry the two integrators' state.
void Filter::step(double x, double cutoff, double q) {
    const double g = std::tan(M_PI * std::clamp(cutoff, 10.0, sampleRate * 0.45) / sampleRate);
    const double k = 1 / std::max(q, 0.5);
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v3 = x - ic2;
    band = a1 * ic1 + a2 * v3;
    low = ic2 + a2 * ic1 + a3 * v3;
    high = x - k * band - low;
    ic1 = 2 * band - ic1;
    ic2 = 2 * low - ic2;
}

// Each call steps the filter once, so one instance serves one signal path and one output kind per
// sample.
double Filter::lowpass(double x, double cutoff, double q) {
    step(x, cutoff, q);
    return low;
}

double Filter::bandpass(double x, double cutoff, double q) {
    step(x, cutoff, q);
    return band;
}

double Filter::highpass(double x, double cutoff, double q) {
    step(x, cutoff, q);
    return high;
}

double white(Rng& rng) { return rng.uniform() * 2 - 1; }

// The time constant: at t = time the level is e^-1, about 0.37.
double decay(double t, double time) { return std::exp(-t / time); }

double attackDecay(double t, double attack, double release) {
    // Rises linearly to 1 at t = attack, then decays exponentially from there.
    return t < attack ? t / attack : std::exp(-(t - attack) / release);
}

namespace {

double fraction(double phase) { return phase - std::floor(phase); }

// The polynomial correction of a unit jump at p = 0 over one sample step either side.
double blep(double p, double step) {
    // step is the phase advance per sample, that is frequency / sampleRate. Within one step either
    // side of the wrap, this returns the polynomial residual to subtract from the naive jump. For
    // example, p at half a step gives -0.25.
    if (step <= 0) return 0;
    if (p < step) {
        p /= step;
        return p + p - p * p - 1;
    }
    if (p > 1 - step) {
        p = (p - 1) / step;
        return p * p + p + p + 1;
    }
    return 0;
}

}  // namespace

double saw(double phase, double step) {
    const double p = fraction(phase);
    // Naive ramp from -1 to 1. The correction softens its drop at the wrap, and a step of 0 leaves
    // it uncorrected.
    return 2 * p - 1 - blep(p, std::abs(step));
}

double square(double phase, double step, double width) {
    const double p = fraction(phase);
    // The second correction is shifted by 1 - width, so that the falling edge at p = width sits at
    // the wrap, where blep acts.
    return (p < width ? 1 : -1) + blep(p, std::abs(step)) - blep(fraction(p + 1 - width), std::abs(step));
}

double triangle(double phase, double) {
    double p = fraction(phase);
    return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

double sine(double phase, double) { return std::sin(twoPi * phase); }

// Additive synthesis below the ceiling. sin(kx) comes from the recurrence sin((k+1)x) = 2 cos x
// sin kx - sin((k-1)x). Square and triangle take only odd k. Triangle amplitudes alternate in
// sign: + at k = 1, - at 3, + at 5. Partials fade out between ceiling/2 and the ceiling.
double partials(Wave wave, double phase, double frequency, double ceiling) {
    if (wave == Wave::sine) return std::sin(twoPi * phase);
    const double x = twoPi * fraction(phase), c = std::cos(x);
    const int step = wave == Wave::square || wave == Wave::triangle ? 2 : 1;
    double previous = 0, current = std::sin(x), sum = 0;  // sin((k - 1) x), sin(k x)
    for (int k = 1; k * frequency < ceiling; ++k) {
        if ((k - 1) % step == 0) {
            double amplitude = 1.0 / k;
            if (wave == Wave::triangle) amplitude = ((k / 2) % 2 ? -1.0 : 1.0) / (double(k) * k);
            sum += current * amplitude * (1 - smoothstep(ceiling / 2, ceiling, k * frequency));
        }
        const double next = 2 * c * current - previous;
        previous = current;
        current = next;
    }
    // Scaled to the peak of the waveform they build.
    if (wave == Wave::triangle) return sum * 8 / (M_PI * M_PI);
    // The saw sum is negated, so that it rises from -1 to 1 like saw().
    return wave == Wave::square ? sum * 4 / M_PI : -sum * 2 / M_PI;
}

// On for the first width of each cycle, with raised-cosine edges each ramp long in phase. If width
// is under twice ramp, the edges meet and the peak stays below 1.
double gate(double phase, double width, double ramp) {
    const double p = fraction(phase);
    auto rise = [ramp](double x) { return x >= ramp ? 1.0 : 0.5 - 0.5 * std::cos(M_PI * x / ramp); };
    if (p < width) return std::min(rise(p), rise(width - p));
    return 0;
}

double softClip(double x) { return std::tanh(x); }

// For example, smoothstep(0, 1, 0.5) is 0.5. Inputs outside the edges clamp to 0 or 1.
double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// One-pole low-passed noise. Dividing by the square root of smoothing keeps its level roughly
// steady as smoothing changes.
double Rumble::next(Rng& rng, double smoothing) {
    state += (white(rng) - state) * smoothing;
    return state / std::sqrt(smoothing);
}

// Per-sample coefficients: the level covers about 63% of a step in attack seconds rising, or
// release seconds falling.
Follower::Follower(double attack, double release)
    : rise_(1 - std::exp(-1 / (attack * sampleRate))), fall_(1 - std::exp(-1 / (release * sampleRate))) {}

double Follower::next(double x) {
    const double magnitude = std::abs(x);
    level_ += (magnitude - level_) * (magnitude > level_ ? rise_ : fall_);
    return level_;
}

// Above the threshold, the output level grows at 1/ratio of the input's rate. For example, level
// 0.4, threshold 0.1, ratio 2.5 gives a gain of 4^-0.6, about 0.435, and an output of 0.174.
double compressorGain(double level, double threshold, double ratio) {
    return level > threshold ? std::pow(level / threshold, 1 / ratio - 1) : 1;
}

namespace {
constexpr double roomFeedback = 0.83, damping = 0.3, diffusion = 0.5;
}  // namespace

// Reads the delayed sample before overwriting it. The damped one-pole in the feedback path darkens
// each repeat.
double Reverb::Comb::next(double in) {
    const double out = line[at];
    damped = out * (1 - damping) + damped * damping;
    line[at] = in + damped * roomFeedback;
    at = (at + 1) % line.size();
    return out;
}

double Reverb::AllPass::next(double in) {
    const double delayed = line[at];
    line[at] = in + delayed * diffusion;
    at = (at + 1) % line.size();
    return delayed - in;
}

double Reverb::Side::next(double in) {
    double wet = 0;
    for (Comb& c : combs) wet += c.next(in);
    for (AllPass& a : diffusers) wet = a.next(wet);
    return wet;
}

Reverb::Reverb() {
    // The comb lengths are all different, so their echoes rarely coincide. Every right line is 27
    // samples longer, which decorrelates the two channels.
    constexpr int combDelays[] = {1103, 1171, 1259, 1327, 1409, 1487, 1553, 1627}, allPassDelays[] = {547, 433, 337, 223};
    constexpr int spread = 27;  // samples
    for (int d : combDelays) {
        left_.combs.push_back({std::vector<double>(d, 0.0)});
        right_.combs.push_back({std::vector<double>(d + spread, 0.0)});
    }
    for (int d : allPassDelays) {
        left_.diffusers.push_back({std::vector<double>(d, 0.0)});
        right_.diffusers.push_back({std::vector<double>(d + spread, 0.0)});
    }
}

void Reverb::next(double in, double& left, double& right) {
    // Eight combs summed at 0.83 feedback build up strongly, hence the small input gain. Only the
    // wet signal is added to left and right, so the caller supplies the dry one.
    constexpr double inputGain = 0.015;
    left += left_.next(in * inputGain);
    right += right_.next(in * inputGain);
}

// A silent or empty buffer is left unchanged.
void normalise(Samples& s, double peak) {
    float high = 0;
    for (float v : s) high = std::max(high, std::abs(v));
    if (high <= 0) return;
    const float gain = float(peak / high);
    for (float& v : s) v *= gain;
}

// Returns the highest mean square, in dB, over any window-long span, stepped by an eighth of the
// window. Running sums make each span cost two lookups. A full-scale sine gives about -3 dB. An
// empty buffer gives -200.
double loudness(const Samples& s, int channels, double window) {
    const std::size_t frames = s.size() / channels;
    const std::size_t width = std::min<std::size_t>(frames, frameCount(window)), hop = std::max<std::size_t>(1, width / 8);
    if (width == 0) return -200;
    std::vector<double> energy(frames + 1, 0.0);  // running sum of squares per frame
    for (std::size_t f = 0; f < frames; ++f) {
        double e = 0;
        for (int c = 0; c < channels; ++c) e += double(s[f * channels + c]) * s[f * channels + c];
        energy[f + 1] = energy[f] + e;
    }
    double loudest = 0;
    for (std::size_t start = 0; start + width <= frames; start += hop)
        loudest = std::max(loudest, (energy[start + width] - energy[start]) / double(width * channels));
    return loudest > 0 ? 10 * std::log10(loudest) : -200;
}

namespace {

// The limiter's gain per frame: never above what keeps each frame under the
// ceiling, reached over a look-ahead before it and recovering exponentially after,
// then smoothed twice so that its corners do not spread the sound's overtones.
std::vector<double> limiterGain(const Samples& s, int channels, double ceiling, bool loop) {
    // With smoothing at 0.0015 s, which is 66 frames, the look-ahead is 132 frames.
    const int frames = int(s.size()) / channels, smoothing = frameCount(0.0015), ahead = 2 * smoothing;
    // A loop wraps indices, so the look-ahead before frame 0 reaches the end. Otherwise indices
    // clamp to the first or last frame.
    auto wrap = [&](int f) { return loop ? (f % frames + frames) % frames : std::clamp(f, 0, frames - 1); };
    // Each frame's need, held over the look-ahead before it.
    std::vector<double> gain(frames, 1.0);
    for (int f = 0; f < frames; ++f) {
        double peak = 0;
        for (int c = 0; c < channels; ++c) peak = std::max(peak, double(std::abs(s[f * channels + c])));
        if (peak <= ceiling) continue;
        // Holds ceiling / peak over the frames leading up to each peak: a peak of 1.5 under a
        // ceiling of 1 needs 0.667.
        for (int k = 0; k < ahead; ++k) gain[wrap(f - k)] = std::min(gain[wrap(f - k)], ceiling / peak);
    }
    // Recovery after each peak; a loop goes round twice so that its seam carries it.
    const double recovery = 1 - std::exp(-1 / (0.005 * sampleRate));
    double level = 1;
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass)
        for (double& g : gain) g = level = std::min(g, level + (1 - level) * recovery);
    // Two moving averages over the frames before: together they span the look-ahead,
    // so each frame's gain stays under its need.
    for (int round = 0; round < 2; ++round) {
        std::vector<double> averaged(frames);
        double sum = 0;
        // Preloads the sum with the smoothing frames before frame 0, wrapped or clamped.
        for (int k = -smoothing; k < 0; ++k) sum += gain[wrap(k)];
        for (int f = 0; f < frames; ++f) {
            // Each average covers the smoothing frames ending at f. Two in series reach back 2 *
            // smoothing - 1 frames, within the held look-ahead, so a peak frame still gets its
            // full reduction.
            sum += gain[f] - gain[wrap(f - smoothing)];
            averaged[f] = sum / smoothing;
        }
        gain.swap(averaged);
    }
    return gain;
}

}  // namespace

void levelTo(Samples& s, int channels, double targetDb, double window, double ceiling, bool loop) {
    // A few rounds: the limiter takes some loudness back, the next gain restores it.
    for (int round = 0; round < 8; ++round) {
        // Each round measures the loudness, scales to the target, then limits the peaks to the
        // ceiling. It runs a fixed eight rounds, with no convergence test.
        const double gain = std::pow(10, (targetDb - loudness(s, channels, window)) / 20);
        for (float& v : s) v = float(v * gain);
        const std::vector<double> limit = limiterGain(s, channels, ceiling, loop);
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(s[i] * limit[i / channels]);
    }
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
    // Both lengths are clamped to the buffer, so on a short buffer the fade-in and fade-out may
    // overlap.
    const int in = std::min<int>(frameCount(inSeconds), int(s.size()));
    const int out = std::min<int>(frameCount(outSeconds), int(s.size()));
    auto ramp = [](int i, int n) { return float(0.5 - 0.5 * std::cos(M_PI * i / n)); };
    for (int i = 0; i < in; ++i) s[i] *= ramp(i, in);
    // ramp(0, n) is 0, so the last sample, like the first, becomes silent.
    for (int i = 0; i < out; ++i) s[s.size() - 1 - i] *= ramp(i, out);
}

void appendSilence(Samples& s, double seconds) { s.resize(s.size() + frameCount(seconds), 0.0f); }

// The last fade frames are blended into the first, then cut off. Wrapping from the new end to the
// start therefore continues what followed the end, and the length shrinks by fade. For example,
// loopBed renders seconds + 0.5 and keeps seconds.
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
    // A negative offset mixes nothing. The target is extended with zeros to fit the source.
    if (offset < 0) return;
    if (target.size() < source.size() + offset) target.resize(source.size() + offset, 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += float(source[i] * gain);
}
