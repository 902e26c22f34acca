// The music, composed by code: a small sequencer of notes and drum hits played by
// a few synthesised instruments (brass, snare, a square-wave lead for the
// playful touch), in one style for all four tracks and the saucers' dance loops.
#include <algorithm>
#include <array>
#include <vector>

#include "tools/assetgen/sound_recipes.h"

namespace {

enum Instrument { brass, lead, bass, pad, kick, snare, hat, clap, bell };

struct Note {
    double beat, beats;
    int pitch;  // MIDI note number (drums ignore it)
    double velocity;
    Instrument instrument;
};

double frequency(int pitch) { return 440 * std::pow(2, (pitch - 69) / 12.0); }

Samples voiceNote(const Note& n, double secondsPerBeat, Rng& rng) {
    const double length = n.beats * secondsPerBeat;
    const double f = frequency(n.pitch);
    double release = 0.08, tail = 0.1;
    if (n.instrument == pad) release = 0.4, tail = 1.6;
    if (n.instrument == bell) tail = 1.2;
    const bool drum = n.instrument == kick || n.instrument == snare || n.instrument == hat || n.instrument == clap;
    const double end = drum ? 0.4 : length + tail;
    Samples s(frameCount(end));
    Filter filter, second;
    double phase = 0, phase2 = 0;
    const double step = f / sampleRate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate;
        // The release dies away to nothing before the note's buffer ends.
        const double gate = (t < length ? std::min(1.0, t / 0.01) : std::exp(-(t - length) / release)) *
                            (1 - smoothstep(end - std::min(0.05, end / 4), end, t));
        double v = 0;
        switch (n.instrument) {
        case brass: {
            double vib = 1 + 0.004 * std::sin(twoPi * 5.5 * t) * std::min(1.0, t * 3);
            phase += f * vib / sampleRate;
            phase2 += f * 1.004 * vib / sampleRate;
            double swell = std::min(1.0, t / 0.04);
            double cutoff = 500 + 2600 * n.velocity * swell * (0.75 + 0.25 * decay(t, 0.3));
            v = filter.lowpass((saw(phase, step * vib) + saw(phase2, step * vib)) * 0.5, cutoff, 1.0) * gate * swell;
            break;
        }
        case lead: {
            phase += f * (1 + 0.01 * std::sin(twoPi * 6 * t) * std::min(1.0, t * 4)) / sampleRate;
            v = filter.lowpass(square(phase, step, 0.25), 3500, 0.8) * gate * 0.6;
            break;
        }
        case bass:
            phase += f / sampleRate;
            v = filter.lowpass(saw(phase, step) * 0.6 + triangle(phase) * 0.6, 500 + 900 * decay(t, 0.08), 1.2) * gate;
            break;
        case pad:
            phase += f / sampleRate;
            phase2 += f * 1.007 / sampleRate;
            v = filter.lowpass(saw(phase, step) + saw(phase2, step) + saw(phase * 0.5, step / 2), 1100, 0.7) * 0.3 * gate *
                std::min(1.0, t / 0.3);
            break;
        case bell:
            v = (std::sin(twoPi * f * t) + 0.4 * std::sin(twoPi * f * 2.76 * t) * decay(t, 0.15)) * decay(t, 0.5);
            break;
        case kick:
            v = std::sin(twoPi * (45 * t + 90 * 0.04 * (1 - decay(t, 0.04)))) * decay(t, 0.18) * 1.4;
            break;
        case snare:
            v = (filter.bandpass(white(rng), 2500, 0.9) * 1.4 * decay(t, 0.09) + std::sin(twoPi * 185 * t) * decay(t, 0.05) * 0.6);
            break;
        case hat:
            v = filter.highpass(white(rng), 7000, 0.7) * decay(t, 0.025) * 0.8;
            break;
        case clap:
            v = second.bandpass(white(rng), 1400, 1.5) * (decay(t, 0.012) + decay(std::max(0.0, t - 0.012), 0.06)) * 1.5;
            break;
        }
        s[i] = float(v * n.velocity);
    }
    return s;
}

double panOf(Instrument i) {
    switch (i) {
    case brass: return -0.25;
    case lead: return 0.3;
    case pad: return 0.0;
    case hat: return 0.35;
    case snare: return -0.1;
    case bell: return 0.4;
    default: return 0;
    }
}

struct Song {
    double bpm;
    double beats;  // length; looping songs wrap their tails to the start
    bool loop;
    std::vector<Note> notes;
};

// Renders to stereo (or mono) with tails of looping songs wrapped to the start.
Samples render(const Song& song, int channels, Rng& rng) {
    const double spb = 60 / song.bpm;
    const int total = frameCount(song.beats * spb);
    Samples out(std::size_t(total + (song.loop ? 0 : frameCount(2))) * channels, 0.0f);
    const int frames = int(out.size()) / channels;
    for (const Note& n : song.notes) {
        Samples s = voiceNote(n, spb, rng);
        const double pan = channels == 2 ? panOf(n.instrument) : 0;
        const double left = std::cos((pan + 1) * M_PI / 4) * std::sqrt(2.0), right = std::sin((pan + 1) * M_PI / 4) * std::sqrt(2.0);
        const int start = frameCount(n.beat * spb);
        for (std::size_t i = 0; i < s.size(); ++i) {
            int at = start + int(i);
            if (song.loop) at %= total;
            if (at >= frames) break;
            if (channels == 2) {
                out[2 * at] += float(s[i] * left);
                out[2 * at + 1] += float(s[i] * right);
            } else {
                out[at] += s[i];
            }
        }
    }
    if (!song.loop) {
        // Trim the silent end of a one-shot, then fade what is left of it.
        int last = frames - 1;
        while (last > 0 && std::abs(out[last * channels]) < 1e-4f) --last;
        out.resize(std::size_t(std::min(frames, last + frameCount(0.05))) * channels);
        const int fade = std::min(int(out.size()) / channels, frameCount(0.05));
        for (int k = 0; k < fade; ++k)
            for (int c = 0; c < channels; ++c) out[(out.size() / channels - 1 - k) * channels + c] *= float(k) / fade;
    }
    for (float& v : out) v = float(softClip(v * 0.4));  // gentle glue, no hard clipping
    return out;
}

void add(Song& s, double beat, double beats, int pitch, double velocity, Instrument i) {
    s.notes.push_back({beat, beats, pitch, velocity, i});
}

// A chord per bar (MIDI roots with minor or major thirds).
struct Chord {
    int root;
    bool minor;
};

void accompany(Song& s, const std::vector<Chord>& chords, int beatsPerBar, double from, bool march, double strength) {
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const double b = from + double(bar) * beatsPerBar;
        const Chord c = chords[bar];
        const int third = c.root + (c.minor ? 3 : 4), fifth = c.root + 7;
        for (int beat = 0; beat < beatsPerBar; ++beat) {
            add(s, b + beat, 0.45, c.root - 24 + (beat % 2 ? 7 : 0), 0.7 * strength, bass);
            add(s, b + beat, 0.2, 0, beat % 2 ? 0.35 : 0.7, beat % 2 ? snare : kick);
            if (march) add(s, b + beat + 0.75, 0.2, 0, 0.3, snare);
            add(s, b + beat + 0.5, 0.2, 0, 0.25, hat);
        }
        for (int note : {c.root, third, fifth}) add(s, b, beatsPerBar - 0.1, note - 12, 0.35 * strength, pad);
    }
}

// Melody from (scale-step, beats) pairs over a major or minor scale; step 99 is a rest.
void melody(Song& s, double from, int tonic, bool minor, const std::vector<std::pair<int, double>>& line,
            Instrument instrument, double velocity) {
    static constexpr int majorSteps[7] = {0, 2, 4, 5, 7, 9, 11}, minorSteps[7] = {0, 2, 3, 5, 7, 8, 10};
    double at = from;
    for (auto [step, beats] : line) {
        if (step != 99) {
            int octave = (step >= 0 ? step / 7 : (step - 6) / 7);
            int degree = step - octave * 7;
            int pitch = tonic + 12 * octave + (minor ? minorSteps[degree] : majorSteps[degree]);
            add(s, at, beats * 0.9, pitch, velocity, instrument);
        }
        at += beats;
    }
}

Song menuTheme() {
    Song s{120, 128, true, {}};
    const std::vector<Chord> verse = {{60, false}, {57, true}, {65, false}, {67, false}, {60, false}, {57, true}, {62, true}, {67, false}};
    const std::vector<Chord> bridge = {{65, false}, {67, false}, {64, true}, {69, true}, {65, false}, {67, false}, {65, false}, {67, false}};
    accompany(s, verse, 4, 0, true, 1);
    accompany(s, bridge, 4, 32, true, 1);
    accompany(s, verse, 4, 64, true, 1);
    accompany(s, bridge, 4, 96, true, 1);
    const std::vector<std::pair<int, double>> a = {{4, 1}, {4, 0.5}, {5, 0.5}, {6, 1}, {4, 1}, {2, 1.5}, {1, 0.5}, {2, 1}, {99, 1},
                                                   {3, 1}, {3, 0.5}, {4, 0.5}, {5, 1}, {3, 1}, {4, 3}, {99, 1},
                                                   {4, 1}, {4, 0.5}, {5, 0.5}, {6, 1}, {7, 1}, {8, 1.5}, {7, 0.5}, {6, 1}, {4, 1},
                                                   {5, 1}, {4, 0.5}, {3, 0.5}, {1, 1}, {2, 1}, {0, 3}, {99, 1}};
    const std::vector<std::pair<int, double>> b = {{3, 0.5}, {4, 0.5}, {5, 1}, {5, 1}, {4, 1}, {4, 0.5}, {5, 0.5}, {6, 1}, {6, 1}, {4, 1},
                                                   {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {5, 1}, {4, 1},
                                                   {3, 0.5}, {4, 0.5}, {5, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 1},
                                                   {1, 1}, {2, 1}, {4, 2}, {99, 2}};
    melody(s, 0, 72, false, a, brass, 0.8);
    melody(s, 32, 72, false, b, lead, 0.7);
    melody(s, 64, 72, false, a, lead, 0.7);
    melody(s, 64, 60, false, a, brass, 0.6);
    melody(s, 96, 72, false, b, brass, 0.8);
    return s;
}

Song victory() {
    Song s{126, 52, false, {}};
    const std::vector<Chord> chords = {{60, false}, {65, false}, {67, false}, {60, false}, {65, false}, {67, false},
                                       {65, false}, {67, false}, {60, false}, {60, false}, {67, false}, {60, false}};
    accompany(s, chords, 4, 0, true, 1.1);
    const std::vector<std::pair<int, double>> fanfare = {
        {0, 0.5}, {0, 0.5}, {0, 0.5}, {2, 0.5}, {4, 2}, {3, 1}, {5, 1}, {5, 1.5}, {4, 0.5}, {6, 2},
        {4, 0.5}, {4, 0.5}, {4, 0.5}, {5, 0.5}, {7, 2}, {8, 1}, {9, 1}, {8, 1}, {7, 1}, {6, 2},
        {7, 1}, {6, 0.5}, {5, 0.5}, {4, 1}, {2, 1}, {5, 1}, {4, 0.5}, {3, 0.5}, {1, 2}, {4, 1}, {6, 1}, {7, 4},
        {4, 0.5}, {4, 0.5}, {4, 1}, {6, 1}, {7, 4}, {99, 4}};
    melody(s, 0, 72, false, fanfare, brass, 0.9);
    melody(s, 16, 60, false, {{0, 4}, {2, 4}, {4, 8}, {0, 16}}, pad, 0.5);
    add(s, 48, 4, 72, 0.9, brass);
    add(s, 48, 4, 76, 0.8, brass);
    add(s, 48, 4, 79, 0.8, lead);
    add(s, 48, 0.5, 0, 1, kick);
    return s;
}

Song defeat() {
    Song s{66, 16, false, {}};
    const std::vector<Chord> chords = {{57, true}, {53, false}, {52, false}, {57, true}};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord c = chords[bar];
        for (int note : {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}) add(s, bar * 4.0, 3.9, note - 12, 0.4, pad);
        add(s, bar * 4.0, 3.5, c.root - 24, 0.6, bass);
        for (int k = 0; k < 4; ++k) add(s, bar * 4.0 + k * 0.25 + 3, 0.2, 0, 0.15 + 0.05 * k, snare);
    }
    melody(s, 0, 69, true, {{4, 1.5}, {3, 0.5}, {2, 2}, {2, 1}, {1, 0.5}, {0, 0.5}, {1, 2}, {0, 1}, {-1, 1}, {-2, 1.5},
                            {-3, 0.5}, {-2, 4}}, brass, 0.7);
    add(s, 15, 1, 0, 0.7, kick);
    return s;
}

Song briefing() {
    Song s{100, 64, false, {}};
    const std::vector<Chord> chords = {{57, true}, {57, true}, {53, false}, {52, false}, {57, true}, {57, true}, {50, true}, {52, false},
                                       {57, true}, {57, true}, {53, false}, {52, false}, {50, true}, {53, false}, {52, false}, {57, true}};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const double b = bar * 4.0;
        const Chord c = chords[bar];
        // A pulsing eighth-note bass ostinato and a military snare pattern.
        for (int k = 0; k < 8; ++k) add(s, b + k * 0.5, 0.4, c.root - 24 + (k == 6 ? 7 : 0), 0.6, bass);
        for (double t : {0.0, 2.0}) add(s, b + t, 0.2, 0, 0.8, kick);
        for (double t : {1.0, 3.0, 3.5, 3.75}) add(s, b + t, 0.2, 0, t == 1.0 || t == 3.0 ? 0.6 : 0.35, snare);
        for (int k = 0; k < 4; ++k) add(s, b + k + 0.5, 0.1, 0, 0.2, hat);
        if (bar >= 4)
            for (int note : {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}) add(s, b, 3.9, note - 12, 0.3, pad);
    }
    const std::vector<std::pair<int, double>> call = {{0, 1.5}, {0, 0.5}, {2, 1}, {3, 1}, {4, 3}, {99, 1},
                                                      {3, 1.5}, {2, 0.5}, {1, 1}, {2, 1}, {0, 3}, {99, 1}};
    melody(s, 16, 69, true, call, brass, 0.8);
    melody(s, 32, 69, true, call, lead, 0.6);
    melody(s, 48, 69, true, {{4, 1.5}, {4, 0.5}, {5, 1}, {4, 1}, {3, 2}, {2, 2}, {1, 1.5}, {1, 0.5}, {2, 1}, {-1, 1}, {0, 4}}, brass, 0.9);
    return s;
}

// The saucers' dance loops: four-on-the-floor, an octave bass and a catchy riff.
Song saucerTune(bool gold) {
    Song s{gold ? 124.0 : 118.0, 16, true, {}};
    const int root = gold ? 57 : 55;
    const std::vector<std::pair<int, double>> riff =
        gold ? std::vector<std::pair<int, double>>{{0, 0.5}, {2, 0.5}, {4, 0.5}, {2, 0.5}, {7, 0.75}, {6, 0.25}, {4, 1},
                                                   {0, 0.5}, {2, 0.5}, {4, 0.5}, {5, 0.5}, {4, 1}, {99, 1}}
             : std::vector<std::pair<int, double>>{{4, 0.75}, {4, 0.25}, {3, 0.5}, {1, 0.5}, {0, 1}, {99, 1},
                                                   {1, 0.5}, {3, 0.5}, {4, 0.5}, {6, 0.5}, {4, 1}, {99, 1}};
    for (int bar = 0; bar < 4; ++bar) {
        const double b = bar * 4.0;
        const int shift = (bar == 2 ? 5 : bar == 3 ? 7 : 0);
        for (int k = 0; k < 4; ++k) {
            add(s, b + k, 0.2, 0, 0.9, kick);
            add(s, b + k + 0.5, 0.1, 0, 0.45, hat);
            add(s, b + k, 0.4, root - 12 + shift, 0.6, bass);
            add(s, b + k + 0.5, 0.4, root + shift, 0.5, bass);
        }
        add(s, b + 1, 0.2, 0, 0.7, clap);
        add(s, b + 3, 0.2, 0, 0.7, clap);
    }
    melody(s, 0, root + 12, true, riff, lead, 0.7);
    melody(s, 8, root + 12, true, riff, bell, 0.5);
    return s;
}

// Rising minor chords a semitone a beat over a swelling drum roll, then the brass
// stabbing a dark chord with a low hit, left to ring.
Song finaleSting() {
    Song s{104, 7, false, {}};
    for (int k = 0; k < 5; ++k) {
        const double swell = 0.3 + 0.14 * k;
        for (int note : {45 + k, 48 + k, 52 + k}) add(s, k, 1.02, note, swell, pad);
        add(s, k, 0.9, 33 + k, swell, bass);
        add(s, k, 0.2, 0, swell, kick);
        for (int roll = 0; roll < 4; ++roll) add(s, k + roll * 0.25, 0.1, 0, (0.15 + 0.12 * k) * (roll ? 0.8 : 1), snare);
    }
    for (int note : {62, 65, 68, 74}) add(s, 5, 1.5, note, 0.95, brass);
    for (int note : {38, 41, 44}) add(s, 5, 1.5, note, 0.7, pad);
    add(s, 5, 1.5, 26, 1, bass);
    add(s, 5, 0.2, 0, 1, kick);
    add(s, 5, 0.2, 0, 0.9, clap);
    add(s, 5, 1, 86, 0.5, bell);
    return s;
}

}  // namespace

Sound composeMusic(int id) {
    Rng rng{0x6d75736963ull + std::uint64_t(id)};
    Song song = id == 1177 ? defeat() : id == 1178 ? victory() : id == 1179 ? briefing() : menuTheme();
    Sound sound;
    sound.channels = 2;
    sound.data = render(song, 2, rng);
    if (!song.loop) sound.data.resize(sound.data.size() + std::size_t(frameCount(0.01)) * 2, 0.0f);
    return sound;
}

Samples composeSaucerTune(bool gold, Rng& rng) { return render(saucerTune(gold), 1, rng); }

Samples composeFinaleSting(Rng& rng) { return render(finaleSting(), 1, rng); }
