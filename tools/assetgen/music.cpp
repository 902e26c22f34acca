// The music, composed by code: a small sequencer of notes for the band of
// instruments.h (military brass, snare and timpani, strings, a square-wave lead for
// the playful touch) playing in a hall, in one style for the four tracks, the
// saucers' dance loops and the finale sting. The players are a little uneven in
// time and strength, every piece rises and falls, and the loops change on their
// way round.
#include <algorithm>
#include <vector>

#include "tools/assetgen/instruments.h"
#include "tools/assetgen/sound_recipes.h"

namespace {

using enum Instrument;

struct Song {
    double bpm;
    double beats;  // length; looping songs wrap their tails to the start
    bool loop;
    std::vector<Note> notes;
    double ring = 3;  // seconds a one-shot may ring on after its last beat
};

void add(Song& s, double beat, double beats, int pitch, double velocity, Instrument i) {
    s.notes.push_back({beat, beats, pitch, velocity, i});
}

bool isDrum(Instrument i) { return i == kick || i == snare || i == rim || i == hat || i == openHat || i == clap || i == crash; }

// The bus compressor: both channels' level, read together, pulls the loud passages
// back towards the song's average, gently (3:1 above 6 dB over it), so that the
// band plays together. A loop's level is read round it once first, so that the
// gain at its end is the gain at its start.
void compressBus(Samples& stereo, bool loop) {
    double energy = 0;
    for (float v : stereo) energy += double(v) * v;
    const double threshold = 2 * std::sqrt(energy / double(std::max<std::size_t>(1, stereo.size())));
    Follower level(0.01, 0.25);
    auto levelAt = [&](std::size_t f) { return level.next(std::max(std::abs(stereo[2 * f]), std::abs(stereo[2 * f + 1]))); };
    if (loop)
        for (std::size_t f = 0; f < stereo.size() / 2; ++f) levelAt(f);
    for (std::size_t f = 0; f < stereo.size() / 2; ++f) {
        const double gain = compressorGain(levelAt(f), threshold, 3);
        stereo[2 * f] = float(stereo[2 * f] * gain);
        stereo[2 * f + 1] = float(stereo[2 * f + 1] * gain);
    }
}

// Renders to stereo: each note a little early or late, a little softer or harder,
// panned and sent to the hall. A looping song wraps every tail, the hall's too,
// round to its start; a one-shot ends where its last tail dies.
Samples render(const Song& song, Rng& rng) {
    const double spb = 60 / song.bpm;
    const int length = frameCount(song.beats * spb), frames = length + (song.loop ? 0 : frameCount(song.ring));
    Samples out(std::size_t(frames) * 2, 0.0f);
    std::vector<double> send(frames, 0.0);
    for (Note n : song.notes) {
        const double late = rng.range(-1, 1) * (isDrum(n.instrument) ? 0.003 : 0.007);
        n.velocity *= rng.range(0.92, 1.06);
        Samples s = playNote(n, spb, rng);
        const Placement place = placementOf(n.instrument);
        if (place.lowCut > 0) {
            Filter cut;
            for (float& v : s) v = float(cut.highpass(v, place.lowCut));
        }
        const double left = std::cos((place.pan + 1) * M_PI / 4) * std::sqrt(2.0);
        const double right = std::sin((place.pan + 1) * M_PI / 4) * std::sqrt(2.0);
        int start = frameCount(n.beat * spb + late);
        start = song.loop ? (start + length) % length : std::max(0, start);
        for (std::size_t i = 0; i < s.size(); ++i) {
            int at = start + int(i);
            if (song.loop) at %= length;
            if (at >= frames) break;
            out[2 * at] += float(s[i] * left);
            out[2 * at + 1] += float(s[i] * right);
            send[at] += s[i] * place.reverb;
        }
    }
    // The hall: a loop goes round it twice, keeping the second, so that the tail
    // of its end rings on over its start.
    Reverb hall;
    for (int pass = 0; pass < (song.loop ? 2 : 1); ++pass)
        for (int f = 0; f < frames; ++f) {
            double left = 0, right = 0;
            hall.next(send[f], left, right);
            if (pass == (song.loop ? 1 : 0)) {
                out[2 * f] += float(left);
                out[2 * f + 1] += float(right);
            }
        }
    if (!song.loop) {
        int last = frames - 1;
        while (last > 0 && std::abs(out[2 * last]) < 1e-4f && std::abs(out[2 * last + 1]) < 1e-4f) --last;
        out.resize(std::size_t(std::min(frames, last + frameCount(0.05))) * 2);
        // What still rings at the end dies away smoothly.
        const int fade = std::min(int(out.size()) / 2, frameCount(0.5));
        for (int k = 0; k < fade; ++k)
            for (int c = 0; c < 2; ++c) out[(out.size() / 2 - 1 - k) * 2 + c] *= float(smoothstep(0, fade, k));
    }
    compressBus(out, song.loop);
    return out;
}

Samples mono(const Samples& stereo) {
    Samples s(stereo.size() / 2);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return s;
}

// ---- the band's parts ----------------------------------------------------------

// A chord per bar (MIDI roots with minor or major thirds).
struct Chord {
    int root;
    bool minor;
    int third() const { return root + (minor ? 3 : 4); }
    int fifth() const { return root + 7; }
};

enum class Beat { march, light, full, breakdown, disco };

// One bar of drums in a style, all scaled by `strength`.
void drumBar(Song& s, double bar, int beats, Beat style, double strength) {
    auto hit = [&](double at, Instrument i, double velocity) { add(s, bar + at, 0.2, 0, velocity * strength, i); };
    for (int b = 0; b < beats; ++b) {
        const bool strong = b % 2 == 0;
        switch (style) {
        case Beat::march:  // kick and snare in turn, the snare's little figure before each stroke
            hit(b, strong ? kick : snare, strong ? 0.8 : 0.65);
            hit(b + 0.75, snare, 0.25);
            hit(b + 0.5, hat, 0.2);
            break;
        case Beat::full:
            hit(b, strong ? kick : snare, strong ? 0.85 : 0.75);
            hit(b + 0.75, snare, 0.3);
            hit(b + 0.5, b == beats - 1 ? openHat : hat, 0.3);
            hit(b, hat, 0.15);
            break;
        case Beat::light:
            hit(b, strong ? kick : rim, strong ? 0.55 : 0.45);
            hit(b + 0.5, hat, 0.18);
            break;
        case Beat::breakdown:
            if (b == beats - 1) hit(b, rim, 0.35);
            hit(b, hat, 0.1);
            break;
        case Beat::disco:  // four on the floor, open hats between, claps on the back beats
            hit(b, kick, 0.9);
            hit(b + 0.5, openHat, 0.3);
            hit(b + 0.25, hat, 0.1);
            hit(b + 0.75, hat, 0.12);
            if (!strong) hit(b, clap, 0.7);
            break;
        }
    }
}

void drums(Song& s, double from, int bars, int beats, Beat style, double strength) {
    for (int bar = 0; bar < bars; ++bar) drumBar(s, from + bar * beats, beats, style, strength);
}

// A drummer's fill over the last `beats` before `end`: sixteenths on the snare
// growing louder, the toms falling away under the last of them.
void fill(Song& s, double end, double beats, double strength) {
    const int steps = int(beats * 4);
    for (int k = 0; k < steps; ++k) {
        const double velocity = (0.3 + 0.6 * k / steps) * strength;
        if (k >= steps / 2 && k % 2)
            add(s, end - beats + k * 0.25, 0.2, 52 - 2 * k, velocity, tom);
        else
            add(s, end - beats + k * 0.25, 0.2, 0, velocity, snare);
    }
}

// A timpani roll swelling over `beats` to a stroke on `end`.
void roll(Song& s, double end, double beats, int pitch, double strength) {
    for (double at = end - beats; at < end; at += 0.125) add(s, at, 0.1, pitch, strength * (0.15 + 0.45 * (at - end + beats) / beats), timpani);
    add(s, end, 1, pitch, strength, timpani);
}

enum class Bass { walking, pulsing, held };

// Bass and strings under a chord per bar.
void harmony(Song& s, const std::vector<Chord>& chords, double from, int beats, Bass line, double strength) {
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const double b = from + double(bar) * beats;
        const Chord c = chords[bar];
        switch (line) {
        case Bass::walking:
            for (int k = 0; k < beats; ++k) add(s, b + k, 0.45, c.root - 24 + (k % 2 ? 7 : 0), (k ? 0.65 : 0.8) * strength, bass);
            break;
        case Bass::pulsing:
            for (int k = 0; k < beats * 2; ++k) add(s, b + k * 0.5, 0.4, c.root - 24 + (k == beats * 2 - 2 ? 7 : 0), (k % 2 ? 0.5 : 0.7) * strength, bass);
            break;
        case Bass::held: add(s, b, beats - 0.1, c.root - 24, 0.6 * strength, bass); break;
        }
        for (int note : {c.root, c.third(), c.fifth()}) add(s, b, beats - 0.1, note - 12, 0.4 * strength, strings);
    }
}

// The bells running up and down each bar's chord in eighths.
void arpeggio(Song& s, const std::vector<Chord>& chords, double from, int beats, double velocity) {
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord c = chords[bar];
        const int tones[] = {c.root + 12, c.third() + 12, c.fifth() + 12, c.root + 24, c.fifth() + 12, c.third() + 12};
        for (int k = 0; k < beats * 2; ++k) add(s, from + double(bar) * beats + k * 0.5, 0.4, tones[k % 6], velocity * (k % 2 ? 0.7 : 1), bell);
    }
}

using Line = std::vector<std::pair<int, double>>;  // (scale step, beats); step 99 is a rest

// The notes of a line over a major or minor scale, those from `skip` beats into it
// until `stop`.
void melody(Song& s, double from, int tonic, bool minor, const Line& line, Instrument instrument, double velocity, double skip = 0,
            double stop = 1e9) {
    static constexpr int majorSteps[7] = {0, 2, 4, 5, 7, 9, 11}, minorSteps[7] = {0, 2, 3, 5, 7, 8, 10};
    double at = 0;
    for (auto [step, beats] : line) {
        if (step != 99 && at >= skip && at < stop) {
            const int octave = step >= 0 ? step / 7 : (step - 6) / 7, degree = step - octave * 7;
            add(s, from + at - skip, beats * 0.9, tonic + 12 * octave + (minor ? minorSteps[degree] : majorSteps[degree]), velocity, instrument);
        }
        at += beats;
    }
}

// The line a diatonic step or two away: a second voice in harmony.
Line shifted(Line line, int steps) {
    for (auto& note : line)
        if (note.first != 99) note.first += steps;
    return line;
}

// ---- the pieces -------------------------------------------------------------------

// The main theme, looping: a march (brass), a playful bridge (lead and bells), the
// march again in full with the lead above it, then a quiet bridge building back up.
Song menuTheme() {
    Song s{120, 128, true, {}};
    const std::vector<Chord> verse = {{60, false}, {57, true}, {65, false}, {67, false}, {60, false}, {57, true}, {62, true}, {67, false}};
    const std::vector<Chord> bridge = {{65, false}, {67, false}, {64, true}, {69, true}, {65, false}, {67, false}, {65, false}, {67, false}};
    const Line a = {{4, 1}, {4, 0.5}, {5, 0.5}, {6, 1}, {4, 1}, {2, 1.5}, {1, 0.5}, {2, 1}, {99, 1},
                    {3, 1}, {3, 0.5}, {4, 0.5}, {5, 1}, {3, 1}, {4, 3}, {99, 1},
                    {4, 1}, {4, 0.5}, {5, 0.5}, {6, 1}, {7, 1}, {8, 1.5}, {7, 0.5}, {6, 1}, {4, 1},
                    {5, 1}, {4, 0.5}, {3, 0.5}, {1, 1}, {2, 1}, {0, 3}, {99, 1}};
    const Line b = {{3, 0.5}, {4, 0.5}, {5, 1}, {5, 1}, {4, 1}, {4, 0.5}, {5, 0.5}, {6, 1}, {6, 1}, {4, 1},
                    {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {5, 1}, {4, 1},
                    {3, 0.5}, {4, 0.5}, {5, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 1},
                    {1, 1}, {2, 1}, {4, 2}, {99, 2}};
    // The march.
    harmony(s, verse, 0, 4, Bass::walking, 0.8);
    drums(s, 0, 8, 4, Beat::march, 0.8);
    melody(s, 0, 72, false, a, brass, 0.75);
    fill(s, 32, 1, 0.8);
    // The bridge, light, growing into a fill.
    harmony(s, bridge, 32, 4, Bass::walking, 0.75);
    drums(s, 32, 5, 4, Beat::light, 0.8);
    drums(s, 52, 3, 4, Beat::march, 0.8);
    melody(s, 32, 72, false, b, lead, 0.7);
    arpeggio(s, {bridge.begin() + 4, bridge.end()}, 48, 4, 0.25);
    fill(s, 64, 2, 1);
    // The march in full: a cymbal, the lead an octave over the brass, the timpani
    // on each bar and the bells running.
    add(s, 64, 2, 0, 0.7, crash);
    harmony(s, verse, 64, 4, Bass::walking, 1);
    drums(s, 64, 8, 4, Beat::full, 1);
    melody(s, 64, 72, false, a, brass, 0.9);
    melody(s, 64, 84, false, a, lead, 0.35);
    arpeggio(s, verse, 64, 4, 0.2);
    for (int bar = 0; bar < 8; ++bar) add(s, 64 + bar * 4, 1, verse[bar].root - 24, 0.5, timpani);
    fill(s, 96, 1, 0.9);
    // The bridge again, quiet at first, the brass taking the tune back for the
    // climb to the top of the loop.
    harmony(s, {bridge.begin(), bridge.begin() + 4}, 96, 4, Bass::held, 0.45);
    harmony(s, {bridge.begin() + 4, bridge.end()}, 112, 4, Bass::walking, 0.95);
    drums(s, 96, 4, 4, Beat::breakdown, 1);
    drums(s, 112, 4, 4, Beat::march, 0.95);
    melody(s, 96, 72, false, b, lead, 0.45, 0, 16);
    melody(s, 112, 72, false, b, brass, 0.85, 16);
    melody(s, 112, 69, false, shifted(b, -2), brass, 0.6, 16);
    fill(s, 128, 2, 1);
    roll(s, 128, 2, 36, 0.7);
    return s;
}

// A triumphant march: the fanfare over drums and timpani, the strings joining,
// harmony in the brass and a cymbal at the climb, a held chord to end.
Song victory() {
    Song s{126, 52, false, {}, 1.5};
    const std::vector<Chord> chords = {{60, false}, {65, false}, {67, false}, {60, false}, {65, false}, {67, false},
                                       {65, false}, {67, false}, {60, false}, {60, false}, {67, false}, {60, false}};
    const Line fanfare = {{0, 0.5}, {0, 0.5}, {0, 0.5}, {2, 0.5}, {4, 2}, {3, 1}, {5, 1}, {5, 1.5}, {4, 0.5}, {6, 2},
                          {4, 0.5}, {4, 0.5}, {4, 0.5}, {5, 0.5}, {7, 2}, {8, 1}, {9, 1}, {8, 1}, {7, 1}, {6, 2},
                          {7, 1}, {6, 0.5}, {5, 0.5}, {4, 1}, {2, 1}, {5, 1}, {4, 0.5}, {3, 0.5}, {1, 2}, {4, 1}, {6, 1}, {7, 4},
                          {4, 0.5}, {4, 0.5}, {4, 1}, {6, 1}, {7, 4}, {99, 4}};
    harmony(s, {chords.begin(), chords.begin() + 4}, 0, 4, Bass::walking, 0.8);
    harmony(s, {chords.begin() + 4, chords.end()}, 16, 4, Bass::walking, 1.05);
    drums(s, 0, 4, 4, Beat::march, 0.8);
    drums(s, 16, 8, 4, Beat::full, 1);
    melody(s, 0, 72, false, fanfare, brass, 0.9);
    melody(s, 20, 72, false, shifted(fanfare, -2), brass, 0.6, 20);
    melody(s, 32, 84, false, fanfare, lead, 0.35, 32);
    for (int bar = 0; bar < 4; ++bar) add(s, bar * 4, 1, chords[bar].root - 24, 0.6, timpani);
    fill(s, 16, 1, 0.9);
    add(s, 16, 2, 0, 0.7, crash);
    fill(s, 32, 2, 1);
    add(s, 32, 2, 0, 0.8, crash);
    roll(s, 48, 3, 36, 0.9);
    for (int note : {72, 76, 79}) add(s, 48, 4, note, 0.9, brass);
    add(s, 48, 4, 84, 0.5, lead);
    add(s, 48, 4, 36, 0.9, bass);
    add(s, 48, 0.5, 0, 1, kick);
    add(s, 48, 3, 0, 0.9, crash);
    return s;
}

// A short sombre theme: the brass alone over strings, a muffled roll at each bar's
// end, the lead answering its last phrase softly.
Song defeat() {
    Song s{66, 16, false, {}, 1.5};
    const std::vector<Chord> chords = {{57, true}, {53, false}, {52, false}, {57, true}};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord c = chords[bar];
        const double swell = bar == 2 ? 1.2 : bar == 3 ? 0.8 : 1;
        for (int note : {c.root, c.third(), c.fifth()}) add(s, bar * 4.0, 3.9, note - 12, 0.45 * swell, strings);
        add(s, bar * 4.0, 3.5, c.root - 24, 0.6 * swell, bass);
        add(s, bar * 4.0, 1, c.root - 24, 0.35 * swell, timpani);
        for (int k = 0; k < 4; ++k) add(s, bar * 4.0 + k * 0.25 + 3, 0.2, 0, (0.12 + 0.05 * k) * swell, snare);
    }
    const Line lament = {{4, 1.5}, {3, 0.5}, {2, 2}, {2, 1}, {1, 0.5}, {0, 0.5}, {1, 2}, {0, 1}, {-1, 1}, {-2, 1.5}, {-3, 0.5}, {-2, 4}};
    melody(s, 0, 69, true, lament, brass, 0.7);
    melody(s, 12, 81, true, lament, lead, 0.3, 8, 12);
    add(s, 15, 1, 0, 0.7, kick);
    add(s, 15, 1, 33, 0.6, timpani);
    return s;
}

// A tense military theme: a pulsing bass and snare, the brass calling, the lead
// repeating the call over a fuller drum, and the climax with cymbal and timpani.
Song briefing() {
    Song s{100, 64, false, {}, 2};
    const std::vector<Chord> chords = {{57, true}, {57, true}, {53, false}, {52, false}, {57, true}, {57, true}, {50, true}, {52, false},
                                       {57, true}, {57, true}, {53, false}, {52, false}, {50, true}, {53, false}, {52, false}, {57, true}};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const double b = bar * 4.0, strength = 0.6 + 0.4 * bar / 15.0;
        const Chord c = chords[bar];
        for (int k = 0; k < 8; ++k) add(s, b + k * 0.5, 0.4, c.root - 24 + (k == 6 ? 7 : 0), (k % 2 ? 0.5 : 0.65) * strength, bass);
        for (double t : {0.0, 2.0}) add(s, b + t, 0.2, 0, 0.8 * strength, kick);
        for (double t : {1.0, 3.0, 3.5, 3.75}) add(s, b + t, 0.2, 0, (t == 1.0 || t == 3.0 ? 0.6 : 0.35) * strength, snare);
        if (bar >= 8)
            for (double t : {0.25, 1.75, 2.25}) add(s, b + t, 0.2, 0, 0.2 * strength, snare);
        for (int k = 0; k < 4; ++k) add(s, b + k + 0.5, 0.1, 0, 0.2 * strength, hat);
        if (bar >= 4)
            for (int note : {c.root, c.third(), c.fifth()}) add(s, b, 3.9, note - 12, 0.35 * strength, strings);
        if (bar % 4 == 0) add(s, b, 1, c.root - 24, 0.6 * strength, timpani);
    }
    const Line call = {{0, 1.5}, {0, 0.5}, {2, 1}, {3, 1}, {4, 3}, {99, 1}, {3, 1.5}, {2, 0.5}, {1, 1}, {2, 1}, {0, 3}, {99, 1}};
    const Line climax = {{4, 1.5}, {4, 0.5}, {5, 1}, {4, 1}, {3, 2}, {2, 2}, {1, 1.5}, {1, 0.5}, {2, 1}, {-1, 1}, {0, 4}};
    melody(s, 16, 69, true, call, brass, 0.8);
    melody(s, 32, 69, true, call, lead, 0.6);
    melody(s, 32, 57, true, call, brass, 0.45);
    fill(s, 48, 2, 1);
    add(s, 48, 2, 0, 0.8, crash);
    melody(s, 48, 69, true, climax, brass, 0.95);
    melody(s, 48, 69, true, shifted(climax, -2), brass, 0.6);
    roll(s, 64, 2, 33, 0.9);
    for (int note : {57, 60, 64, 69}) add(s, 64, 2, note, 0.85, brass);
    add(s, 64, 2, 33, 0.9, bass);
    add(s, 64, 2, 0, 0.8, crash);
    return s;
}

// The saucers' dance loops: four on the floor, an octave bass, a catchy riff that
// the bells answer, a swelling chord, and the last bar's fill before it goes round.
Song saucerTune(bool gold) {
    Song s{gold ? 124.0 : 118.0, 16, true, {}};
    const int root = gold ? 57 : 55;
    const Line riff = gold ? Line{{0, 0.5}, {2, 0.5}, {4, 0.5}, {2, 0.5}, {7, 0.75}, {6, 0.25}, {4, 1},
                                  {0, 0.5}, {2, 0.5}, {4, 0.5}, {5, 0.5}, {4, 1}, {99, 1}}
                           : Line{{4, 0.75}, {4, 0.25}, {3, 0.5}, {1, 0.5}, {0, 1}, {99, 1},
                                  {1, 0.5}, {3, 0.5}, {4, 0.5}, {6, 0.5}, {4, 1}, {99, 1}};
    for (int bar = 0; bar < 4; ++bar) {
        const double b = bar * 4.0;
        const int shift = (bar == 2 ? 5 : bar == 3 ? 7 : 0);
        for (int k = 0; k < 4; ++k) {
            add(s, b + k, 0.4, root - 12 + shift, 0.6, bass);
            add(s, b + k + 0.5, 0.4, root + shift, 0.5, bass);
        }
        for (int note : {root + shift, root + shift + 3, root + shift + 7}) add(s, b, 3.8, note, 0.3, strings);
    }
    drums(s, 0, 3, 4, Beat::disco, 1);
    drumBar(s, 12, 2, Beat::disco, 1);
    for (int k = 0; k < 8; ++k) add(s, 14 + k * 0.25, 0.2, 0, 0.35 + 0.06 * k, k % 2 ? clap : kick);
    melody(s, 0, root + 12, true, riff, lead, 0.7);
    melody(s, 8, root + 12, true, shifted(riff, 2), bell, 0.5);
    return s;
}

// Rising minor chords a semitone a beat over a swelling drum roll, then the brass
// stabbing a dark chord with a low hit, left to ring.
Song finaleSting() {
    Song s{104, 7, false, {}, 1.2};
    for (int k = 0; k < 5; ++k) {
        const double swell = 0.3 + 0.14 * k;
        for (int note : {45 + k, 48 + k, 52 + k}) add(s, k, 1.02, note, swell, strings);
        add(s, k, 0.9, 33 + k, swell, bass);
        add(s, k, 0.2, 0, swell, kick);
        for (int beat = 0; beat < 4; ++beat) add(s, k + beat * 0.25, 0.1, 0, (0.15 + 0.12 * k) * (beat ? 0.8 : 1), snare);
    }
    roll(s, 5, 1, 33, 0.9);
    for (int note : {62, 65, 68, 74}) add(s, 5, 1.5, note, 0.95, brass);
    for (int note : {38, 41, 44}) add(s, 5, 1.5, note, 0.7, strings);
    add(s, 5, 1.5, 26, 1, bass);
    add(s, 5, 0.2, 0, 1, kick);
    add(s, 5, 2, 0, 0.8, crash);
    add(s, 5, 1, 86, 0.5, bell);
    return s;
}

}  // namespace

Sound composeMusic(int id) {
    Rng rng{0x6d75736963ull + std::uint64_t(id)};
    const Song song = id == 1177 ? defeat() : id == 1178 ? victory() : id == 1179 ? briefing() : menuTheme();
    Sound sound;
    sound.channels = 2;
    sound.data = render(song, rng);
    if (!song.loop) sound.data.resize(sound.data.size() + std::size_t(frameCount(0.01)) * 2, 0.0f);
    return sound;
}

Samples composeSaucerTune(bool gold, Rng& rng) { return mono(render(saucerTune(gold), rng)); }

Samples composeFinaleSting(Rng& rng) { return mono(render(finaleSting(), rng)); }
