#include "tools/assetgen/instruments.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

double frequencyOf(int pitch) { return 440 * std::pow(2, (pitch - 69) / 12.0); }

// A held note's level: rising over `attack`, held while the note lasts, then dying
// away over `release`.
double held(double t, double length, double attack, double release) {
    const double reached = std::min(1.0, std::min(t, length) / attack);
    return t < length ? reached : reached * std::exp(-(t - length) / release);
}

Samples buffer(double seconds) { return Samples(frameCount(seconds), 0.0f); }

using Oscillator = double (*)(double phase, double step);
double squareWave(double phase, double step) { return square(phase, step); }

// The mean of a bank of oscillators at `base` Hz times their ratios, each phase
// advanced one sample.
template <std::size_t n>
double ensemble(std::array<double, n>& phase, const double (&ratios)[n], double base, Oscillator wave) {
    double sum = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double step = base * ratios[k] / sampleRate;
        phase[k] += step;
        sum += wave(phase[k], step);
    }
    return sum / n;
}

// Three players a few cents apart, each scooping up into the pitch with a vibrato
// that grows as the note is held. Each player's tone is a sine bending its own
// phase: the harder the lips buzz, the deeper the bend and the more harmonics, so
// that the horn brightens as it swells, as brass does, where a filtered saw only
// grows louder. The lips open over the attack, with a puff of breath at the start,
// and the bell of the horn lends its fixed resonance.
Samples brass(double f, double length, double velocity, Rng& rng) {
    Samples s = buffer(length + 0.4);
    constexpr double detune[] = {1, 1.0035, 0.9968};
    std::array<double, 3> phase = {rng.uniform(), rng.uniform(), rng.uniform()};
    Filter tone, bell, breath;
    const double attack = 0.05 - 0.025 * velocity;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double bend = 1 - 0.02 * decay(t, 0.03) + 0.004 * std::sin(twoPi * 5.2 * t) * smoothstep(0.15, 0.5, t);
        const double level = held(t, length, 0.03, 0.08);
        const double buzz = (1 + 4 * velocity) * smoothstep(0, attack, t) * (0.8 + 0.2 * decay(t, 0.15)) * (0.5 + 0.5 * level);
        double v = 0;
        for (std::size_t k = 0; k < phase.size(); ++k) {
            phase[k] += f * bend * detune[k] / sampleRate;
            v += std::sin(twoPi * phase[k] + buzz * std::sin(twoPi * phase[k]));
        }
        const double body = tone.lowpass(v / double(phase.size()), f * 10, 0.7);
        const double puff = breath.bandpass(white(rng), f * 3, 1.5) * 0.25 * velocity * decay(t, 0.03);
        s[i] = float((body + 0.5 * bell.bandpass(body, 1200, 1.2) + puff) * level);
    }
    return s;
}

// The playful synth: a thin square with a square an octave below, a plucked
// filter and a late vibrato.
Samples lead(double f, double length, double velocity) {
    Samples s = buffer(length + 0.3);
    double phase = 0, sub = 0;
    Filter tone;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double step = f * (1 + 0.008 * std::sin(twoPi * 5.8 * t) * smoothstep(0.12, 0.3, t)) / sampleRate;
        phase += step;
        sub += step / 2;
        const double v = square(phase, step, 0.25) + 0.35 * square(sub, step / 2);
        const double cutoff = 1200 + 4500 * velocity * (0.55 + 0.45 * decay(t, 0.12));
        s[i] = float(tone.lowpass(v, cutoff, 1.3) * held(t, length, 0.005, 0.06) * 0.5);
    }
    return s;
}

// A plucked bass string: a burst of noise circulating in a delay line one period
// long, each pass averaged with the last, so that the high harmonics die first as
// a real string's do; a sine an octave under gives it weight. The player's hand
// damps it at the note's end.
Samples bass(double f, double length, double velocity, Rng& rng) {
    Samples s = buffer(length + 0.3);
    std::vector<double> line(std::size_t(std::max(2L, std::lround(sampleRate / f - 0.5))));
    Filter pluck;
    for (double& v : line) v = pluck.lowpass(white(rng), 600 + 2400 * velocity);
    std::size_t at = 0;
    double previous = 0, phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double damping = t < length ? 0.996 : 0.95;
        const double out = line[at];
        line[at] = damping * 0.5 * (out + previous);
        previous = out;
        at = (at + 1) % line.size();
        phase += f / sampleRate;
        s[i] = float(out * 1.2 + std::sin(twoPi * phase / 2) * 0.35 * held(t, length, 0.01, 0.06));
    }
    return s;
}

// A string section: five players a few cents either side, each with a vibrato of
// its own that sets in once the note has spoken, so that the section shimmers;
// slow to speak and slow to die, the bow's rasp in the attack and the wooden body's
// resonances in the tone.
Samples strings(double f, double length, double velocity, Rng& rng) {
    Samples s = buffer(length + 2);
    constexpr double spread[] = {0.989, 0.995, 1, 1.006, 1.012}, rates[] = {5.1, 5.6, 4.8, 5.3, 5.9};
    std::array<double, 5> phase = {0, 0.21, 0.47, 0.63, 0.88};
    Filter tone, body, rasp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate, vibrato = 0.004 * smoothstep(0.3, 0.9, t);
        double v = 0;
        for (std::size_t k = 0; k < phase.size(); ++k) {
            const double step = f * spread[k] * (1 + vibrato * std::sin(twoPi * rates[k] * t + k)) / sampleRate;
            phase[k] += step;
            v += saw(phase[k], step);
        }
        v /= double(phase.size());
        const double cutoff = 700 + 1000 * velocity + 250 * std::sin(twoPi * 0.3 * t);
        const double bowed = tone.lowpass(v + rasp.bandpass(white(rng), 2500, 1) * 0.08 * decay(t, 0.12), cutoff, 0.8);
        s[i] = float((bowed + 0.6 * body.bandpass(bowed, 480, 1.5)) * held(t, length, 0.25, 0.5) * 0.9);
    }
    return s;
}

// A glockenspiel: a bright strike, its inharmonic partials dying at their own pace.
Samples bell(double f) {
    Samples s = buffer(4.2);
    constexpr double ratios[] = {1, 2.71, 5.8}, levels[] = {1, 0.4, 0.15}, decays[] = {0.9, 0.3, 0.1};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        double v = 0;
        for (int k = 0; k < 3; ++k) v += std::sin(twoPi * f * ratios[k] * t) * levels[k] * decay(t, decays[k]);
        s[i] = float(v * smoothstep(0, 0.002, t));
    }
    return s;
}

// A kettle drum: the head's modes over a soft mallet thump, the pitch settling
// after the stroke.
Samples timpani(double f, Rng& rng) {
    Samples s = buffer(4.2);
    constexpr double ratios[] = {1, 1.5, 1.98, 2.44}, levels[] = {1, 0.5, 0.35, 0.2}, decays[] = {0.9, 0.5, 0.35, 0.25};
    std::array<double, 4> phase{};
    Filter mallet;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate, settle = 1 + 0.03 * decay(t, 0.05);
        double v = mallet.lowpass(white(rng), 700) * decay(t, 0.02);
        for (int k = 0; k < 4; ++k) {
            phase[k] += f * ratios[k] * settle / sampleRate;
            v += std::sin(twoPi * phase[k]) * levels[k] * decay(t, decays[k]);
        }
        s[i] = float(v * smoothstep(0, 0.002, t));
    }
    return s;
}

Samples kick(Rng& rng) {
    Samples s = buffer(1.3);
    double phase = 0;
    Filter click;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        phase += (48 + 110 * decay(t, 0.035)) / sampleRate;
        s[i] = float(std::sin(twoPi * phase) * decay(t, 0.28) * 1.3 + click.highpass(white(rng), 3000) * decay(t, 0.004) * 0.4);
    }
    return s;
}

// A snare: the drum's body, the crack of the stick and the rattle of the wires.
Samples snare(Rng& rng) {
    Samples s = buffer(0.65);
    Filter wires, crack;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double body = std::sin(twoPi * 185 * t) * decay(t, 0.05) * 0.7 + std::sin(twoPi * 330 * t) * decay(t, 0.03) * 0.4;
        s[i] = float(body + wires.bandpass(white(rng), 4200, 0.7) * decay(t, 0.13) * 1.3 +
                     crack.highpass(white(rng), 2000) * decay(t, 0.012) * 0.8);
    }
    return s;
}

Samples rim(Rng& rng) {
    Samples s = buffer(0.15);
    Filter knock;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        s[i] = float(knock.bandpass(white(rng), 1900, 4) * decay(t, 0.012) + std::sin(twoPi * 820 * t) * decay(t, 0.02) * 0.6);
    }
    return s;
}

// Cymbals: six square waves at clashing ratios and noise, kept to the top octaves.
Samples cymbal(Rng& rng, double base, double cutoff, double ring) {
    constexpr double ratios[] = {1, 1.34, 1.48, 1.75, 2.03, 2.33};
    Samples s = buffer(ring * 4.6 + 0.05);
    std::array<double, 6> phase{};
    Filter top;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double metal = ensemble(phase, ratios, base, squareWave);
        s[i] = float(top.highpass(metal + white(rng) * 0.6, cutoff, 0.7) * (decay(t, ring) + 0.5 * decay(t, 0.01)));
    }
    return s;
}

Samples clap(Rng& rng) {
    Samples s = buffer(0.4);
    Filter tone;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        // Three hands a hair apart, then the room.
        double hands = 0;
        for (double at : {0.0, 0.009, 0.019}) hands += t >= at ? decay(t - at, 0.004) : 0;
        s[i] = float(tone.bandpass(white(rng), 1400, 1.5) * (hands + decay(t, 0.07) * 0.5) * 1.5);
    }
    return s;
}

Samples tom(double f, Rng& rng) {
    Samples s = buffer(1.2);
    double phase = 0;
    Filter skin;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        phase += f * (1 + 0.4 * decay(t, 0.03)) / sampleRate;
        s[i] = float(std::sin(twoPi * phase) * decay(t, 0.25) + skin.bandpass(white(rng), f * 3, 1) * decay(t, 0.03) * 0.5);
    }
    return s;
}

Samples sound(const Note& n, double length, Rng& rng) {
    const double f = frequencyOf(n.pitch);
    switch (n.instrument) {
    case Instrument::brass: return brass(f, length, n.velocity, rng);
    case Instrument::lead: return lead(f, length, n.velocity);
    case Instrument::bass: return bass(f, length, n.velocity, rng);
    case Instrument::strings: return strings(f, length, n.velocity, rng);
    case Instrument::bell: return bell(f);
    case Instrument::timpani: return timpani(f, rng);
    case Instrument::kick: return kick(rng);
    case Instrument::snare: return snare(rng);
    case Instrument::rim: return rim(rng);
    case Instrument::hat: return cymbal(rng, 320, 7000, 0.035);
    case Instrument::openHat: return cymbal(rng, 320, 6500, 0.25);
    case Instrument::clap: return clap(rng);
    case Instrument::crash: return cymbal(rng, 540, 4000, 1);
    case Instrument::tom: return tom(f, rng);
    }
    return {};
}

}  // namespace

Samples playNote(const Note& note, double secondsPerBeat, Rng& rng) {
    Samples s = sound(note, note.beats * secondsPerBeat, rng);
    fadeEdges(s, 0, 0.02);  // every buffer holds its note's tail down to -40 dB or so: no step at its end
    for (float& v : s) v = float(v * note.velocity);
    return s;
}

Placement placementOf(Instrument instrument) {
    switch (instrument) {
    case Instrument::brass: return {-0.25, 0.3, 140};
    case Instrument::lead: return {0.3, 0.25, 200};
    case Instrument::bass: return {0, 0.05};
    case Instrument::strings: return {0.05, 0.45, 120};
    case Instrument::bell: return {0.4, 0.35, 300};
    case Instrument::timpani: return {-0.15, 0.35};
    case Instrument::kick: return {0, 0.06};
    case Instrument::snare:
    case Instrument::rim: return {-0.1, 0.2};
    case Instrument::hat: return {0.35, 0.08};
    case Instrument::openHat: return {0.35, 0.12};
    case Instrument::clap: return {0.1, 0.25};
    case Instrument::crash: return {-0.35, 0.25};
    case Instrument::tom: return {0.2, 0.2};
    }
    return {0, 0};
}
