#include "tools/assetgen/speech.h"

#include <flite/flite.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <stdexcept>

extern "C" cst_voice* register_cmu_us_rms(const char* voxdir);

namespace {

// The synthesiser keeps global state: one line at a time.
std::mutex synthesiserLock;

cst_voice* soldierVoice() {
    static cst_voice* voice = [] {
        flite_init();
        return register_cmu_us_rms(nullptr);
    }();
    return voice;
}

// The tape speed along a line (u from 0 to 1 through it): its speed, lifted by
// its tune.
double speedAlong(const RadioLine& line, double u) {
    if (line.lift < 0) return line.speed * (1 - line.lift * smoothstep(0.55, 1, u));
    const double arc = u < 0.8 ? 0.5 - 0.5 * std::cos(twoPi * u / 0.8) : 0;  // rises to its top at 0.4
    return line.speed * (1 + line.lift * arc);
}

// Reads the synthesiser's samples at the line's speed into 44100 Hz (Catmull-Rom
// interpolation; the radio band-pass removes what it images).
Samples resample(const short* in, int count, int rate, const RadioLine& line) {
    Samples out;
    auto at = [&](long i) { return i < 0 || i >= count ? 0.0 : in[i] / 32768.0; };
    for (double x = 0; x < count - 1; x += double(rate) * speedAlong(line, x / count) / sampleRate) {
        const long i = long(x);
        const double f = x - double(i), p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        out.push_back(float(p1 + 0.5 * f * (p2 - p0 + f * (2 * p0 - 5 * p1 + 4 * p2 - p3 + f * (3 * (p1 - p2) + p3 - p0)))));
    }
    return out;
}

// Squelch: a burst of static as the key is pressed or released, in the radio's band.
Samples squelch(Rng& rng, double seconds) {
    Samples s(frameCount(seconds));
    Filter f, top;
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(top.lowpass(f.bandpass(white(rng), 2200, 0.8), 4200) * 0.4);
    fadeEdges(s, 0.004, seconds * 0.6);
    return s;
}

}  // namespace

Samples spokenLine(const RadioLine& line) {
    std::lock_guard<std::mutex> hold(synthesiserLock);
    cst_voice* voice = soldierVoice();
    // The voice mixes noise from the C library's generator into its excitation:
    // seed it for every line, so that a line never depends on the lines before it.
    std::uint32_t seed = 2166136261u;
    for (const char* c = line.text; *c; ++c) seed = (seed ^ std::uint8_t(*c)) * 16777619u;
    std::srand(seed);
    feat_set_float(voice->features, "duration_stretch", float(line.stretch));
    cst_wave* wave = flite_text_to_wave(line.text, voice);
    if (!wave || wave->num_samples <= 0) throw std::runtime_error(std::string("the synthesiser said nothing for ") + line.text);
    Samples out = resample(wave->samples, wave->num_samples, wave->sample_rate, line);
    delete_wave(wave);
    return out;
}

Samples radioVoice(const RadioLine& line, Rng& rng) {
    Samples speech = spokenLine(line);
    normalise(speech, 1);
    // The radio: a 330-4200 Hz band, its syllables evened by a compressor, over a
    // bed of faint hiss. The synthesiser's voice buzzes: its harmonics stand as
    // clear at 2-3 kHz as below, where a throat's turn to breath. A third of that
    // region is traded for noise that follows its level.
    Filter high1, high2, low, top, breath, hiss;
    Follower topLevel(0.004, 0.004), level(0.003, 0.08);
    for (float& v : speech) {
        const double voice = high2.highpass(high1.highpass(v, 330), 330), upper = top.bandpass(voice, 2500, 1);
        const double breathed = voice - 0.3 * upper + breath.bandpass(white(rng), 2600, 0.9) * topLevel.next(upper) * 0.72;
        const double band = low.lowpass(breathed, 4200);
        v = float(band * compressorGain(level.next(band), 0.1, 2.5) * 3 + hiss.bandpass(white(rng), 3000, 0.7) * 0.01);
    }
    fadeEdges(speech, 0.005, 0.02);
    const double key = 0.06;
    Samples out = squelch(rng, key);
    mixInto(out, speech, frameCount(key * 0.5), 1);
    mixInto(out, squelch(rng, key * 1.5), int(out.size()), 0.8);
    return out;
}
