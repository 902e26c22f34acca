/*
 * Maps sound ids to synthesis recipes and brings each result to a set loudness. The recipes table
 * gives each inclusive range of ids a generator, a loudness family and a loop flag. Each generator
 * receives the id's offset within its range as the variant and an Rng seeded from the id, so an id
 * yields the same samples on every run. synthesiseSound sends the music ids to composeMusic
 * instead, levels the rest to their family's target with levelTo, fades and pads the one-shots,
 * and copies the mono ids that isStereoSound picks into two interleaved channels.
 */
#include "tools/assetgen/sound_recipes.h"

#include <algorithm>
#include <array>

#include "tools/assetgen/ambience.h"
#include "tools/assetgen/engines.h"
#include "tools/assetgen/explosions.h"
#include "tools/assetgen/impacts.h"
#include "tools/assetgen/sound_shapes.h"
#include "tools/assetgen/speech.h"
#include "tools/assetgen/voice.h"
#include "tools/assetgen/zaps.h"

namespace {

using Make = Samples (*)(int variant, Rng& rng);

// A few milliseconds of zeros. Its rows belong to the silent family, so levelTo never touches it.
Samples shortSilence(int, Rng&) { return Samples(frameCount(0.005), 0.0f); }

// Length grows by 0.05 per variant, so ids 939-941 run 0.35, 0.4 and 0.45 s. The cutoff's 2200
// term fades by decay while a ±400 wobble at 18+4v Hz swings around the 300 floor.
Samples squelch(int v, Rng& rng) {
    Samples s(frameCount(0.35 + 0.05 * v));
    Filter f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate;
        double cutoff = 2200 * decay(t, 0.08) + 300 + 400 * std::sin(twoPi * (18 + 4 * v) * t);
        s[i] = float(f.bandpass(white(rng), cutoff, 4) * decay(t, 0.09) * 3);
    }
    return s;
}

Samples plop(int v, Rng& rng) {
    Samples body = glide(0.18, 420 + 60 * v, 160, 0.05, Wave::sine);
    mixInto(body, noiseBurst(rng, 0.12, 5000, 800, 0.03), 0, 0.5);
    return body;
}

// Aliens: a small, squeaky voice with a fast warble and a metallic ring.
Samples alienPain(int v, Rng& rng) {
    VoiceTone tone{17, 0.1, 0, 0, 0.12, 0.55, 230.0 + 11 * v, 1.45};
    double p = 520 + 31 * (v % 7);
    std::vector<Syllable> s = {{v % 2 ? vowels::i : vowels::ae, 0.15 + 0.03 * (v % 5), p * 1.3, p * 1.7, 1, 0.3},
                               {vowels::uh, 0.12 + 0.02 * (v % 4), p * 1.5, p * 0.8, 0.7, 0}};
    if (v % 3 == 0) s.resize(1);
    return speak(s, tone, rng);
}

// Variants 0-38 (ids 962-1000) give 3 to 7 syllables, since count is 3 + v%5. Pitch, vowel, length
// and the trailing value are drawn from rng, so only the seed keeps them repeatable.
Samples alienChatter(int v, Rng& rng) {
    VoiceTone tone{15, 0.09, 0, 0, 0.08, 0.55, 200.0 + 4 * v, 1.4};
    constexpr Vowel pool[] = {vowels::a, vowels::i, vowels::o, vowels::u, vowels::e, vowels::ae};
    std::vector<Syllable> s;
    const int count = 3 + v % 5;
    for (int k = 0; k < count; ++k) {
        double p = 420 + rng.range(0, 300);
        s.push_back({pool[rng.next() % 6], rng.range(0.07, 0.16), p, p * rng.range(0.8, 1.3), rng.range(0.6, 1),
                     rng.uniform() < 0.5 ? 0.6 : 0});
    }
    return speak(s, tone, rng);
}

Samples crash(int v, Rng& rng) {
    Samples s = explosion(rng, 0.5, 0.8, 0.6);
    // Four metal hits at offsets 0, 0.03, 0.06 and 0.09. Each pitch is drawn from 300-700 and then
    // raised by 50 per variant.
    for (int k = 0; k < 4; ++k) mixInto(s, metalHit(rng, rng.range(300, 700) + 50 * v, 0.4, 0.5), frameCount(0.03 * k), 0.4);
    return s;
}

Samples door(int, Rng& rng) {
    Samples s = glide(0.1, 130, 70, 0.03, Wave::sine);
    mixInto(s, noiseBurst(rng, 0.06, 3000, 500, 0.01), 0, 0.7);
    mixInto(s, metalHit(rng, 900, 0.12, 0.3), frameCount(0.004), 0.2);
    return s;
}

Samples remoteBeep(int, Rng&) {
    Samples s = glide(0.09, 2000, 2000, 0.2, Wave::square);
    mixInto(s, glide(0.09, 2600, 2600, 0.2, Wave::square), frameCount(0.13), 1);
    fadeEdges(s, 0.003, 0.01);
    return s;
}

Samples finale(int, Rng& rng) { return composeFinaleSting(rng); }

Samples furRoll(int, Rng& rng) {
    Filter f, g;
    return loopBed(2, [&](double t) {
        return f.bandpass(white(rng), 900 + 300 * std::sin(twoPi * 3 * t), 1.2) * (0.7 + 0.3 * std::sin(twoPi * 6 * t)) +
               g.lowpass(white(rng), 120) * 1.5;
    });
}

Samples poof(int, Rng& rng) { return noiseBurst(rng, 0.4, 2000, 200, 0.1, 0.6); }

Samples goryDeath(int v, Rng& rng) {
    // The squelch of the same variant under a short cry whose pitch starts 40 higher per variant.
    Samples s = squelch(v, rng);
    VoiceTone tone{10, 0.05, 0, 0, 0.1, 0, 0, 1.1};
    mixInto(s, speak({{vowels::i, 0.2, 600.0 + 40 * v, 350, 0.8, 0}}, tone, rng), frameCount(0.05), 0.6);
    return s;
}

Samples deathCry(int v, Rng& rng) {
    VoiceTone tone{7, 0.07, 0, 0, 0.12, 0.3, 55.0 + 9 * v, 1.1};
    double p = 450 + 35 * v;
    return speak({{vowels::ae, 0.15, p, p * 1.2, 1, 0.2}, {vowels::u, 0.35, p * 1.1, p * 0.45, 0.8, 0}}, tone, rng);
}

Samples grenadeBounce(int v, Rng& rng) {
    Samples s;
    double at = 0, strength = 1;
    // Odd variants bounce 4 times and even ones 3. Each gap is 0.18·strength + 0.05 and strength
    // falls by 0.6, so the hits land at 0, 0.23, 0.388 and 0.5028 with gains falling as 1, 0.6,
    // 0.36 and 0.216.
    for (int k = 0; k < 3 + v % 2; ++k) {
        mixInto(s, metalHit(rng, 1700 + 150 * v, 0.12, 0.4), frameCount(at), strength * 0.7);
        mixInto(s, glide(0.06, 120, 60, 0.02, Wave::sine), frameCount(at), strength);
        at += 0.18 * strength + 0.05;
        strength *= 0.6;
    }
    return s;
}

Samples splash(int v, Rng& rng) {
    Samples s = plop(v, rng);
    mixInto(s, noiseBurst(rng, 0.45, 6000, 1500, 0.12, 0.6), frameCount(0.03), 0.6);
    return s;
}

Samples throwWhoosh(int v, Rng& rng) {
    Samples s(frameCount(0.4));
    Filter f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // u runs from 0 to 1 over the sound. The band sweeps from 600 to 2400, and sin(πu) is zero
        // at both ends.
        double u = double(i) / s.size();
        s[i] = float(f.bandpass(white(rng), 600 + 1800 * u, 2) * std::sin(M_PI * u));
    }
    VoiceTone tone{5, 0.02, 0, 0, 0.3, 0, 0, 1};
    mixInto(s, speak({{vowels::uh, 0.14, 140.0 + 10 * v, 110, 0.7, 0.4}}, tone, rng), 0, 0.7);
    return s;
}

Samples energyBurst(int v, Rng& rng) {
    Samples s(frameCount(0.6));
    Crackle sparks;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate;
        // The sine's argument (300 - 150t)·t sweeps its pitch downward. The decay time grows by
        // 0.03 per variant.
        s[i] = float((sparks.next(rng, 0.004, 4000) * 2 + std::sin(twoPi * (300 - 150 * t) * t) * 0.5) * decay(t, 0.15 + 0.03 * v));
    }
    return s;
}

Samples fizzle(int v, Rng& rng) {
    Samples s = noiseBurst(rng, 0.5, 6000, 2000, 0.15, 0.5);
    mixInto(s, glide(0.3, 900 + 80 * v, 300, 0.1, Wave::triangle), 0, 0.2);
    return s;
}

Samples laserHum(int, Rng& rng) {
    // Whole cycles of the hum (60 Hz) and the pulse (2 Hz) over 2 s.
    Samples s(frameCount(2));
    // Over the 2 s loop, the 60, 120 and 180 Hz parts complete 120, 240 and 360 cycles and the 2
    // Hz pulse completes 4.
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate;
        double buzz = saw(60 * t, 60.0 / sampleRate) * 0.5 + saw(120 * t, 120.0 / sampleRate) * 0.3 +
                      square(180 * t, 180.0 / sampleRate) * 0.1 + white(rng) * 0.05;
        s[i] = float(buzz * (0.7 + 0.3 * std::sin(twoPi * 2 * t)));
    }
    return s;
}

Samples uiClick(int, Rng& rng) {
    Samples s = glide(0.05, 2200, 1800, 0.012, Wave::sine, 0.0005);
    mixInto(s, noiseBurst(rng, 0.01, 9000, 3000, 0.002), 0, 0.5);
    return s;
}

Samples uiTick(int, Rng&) {
    Samples s = glide(0.03, 3200, 3000, 0.006, Wave::sine, 0.0005);
    // Pads with zeros to a fixed 0.09 s.
    s.resize(frameCount(0.09), 0.0f);
    return s;
}

// Soldiers' short calls over the field radio; the time pickups play the line
// faster (higher) or slower (deeper), like tape.
Samples soldierCall(int v, Rng& rng) {
    static const RadioLine lines[11] = {
        {"Grenades!", 0.95, 1.06, 0.1},    {"Got some grenades.", 0.85, 1.0, 0.05}, {"Nice, grenades!", 0.9, 1.04, 0.08},
        {"Hmm, what's this?", 1.0, 0.98, -0.12}, {"Money!", 1.05, 1.08, 0.12},   {"Cash!", 0.95, 1.03, 0.08},
        {"We're rich!", 1.0, 1.07, 0.12},  {"Got the battery.", 0.88, 0.96, 0.03},   {"Promotion!", 0.95, 1.05, 0.1},
        {"Whoa!", 0.8, 1.5, 0.1},          {"Slow.", 2.0, 0.62},
    };
    // v runs 0-10 over ids 1085-1095, one line each. The last entry gives three values and leaves
    // the rest to RadioLine's defaults.
    return radioVoice(lines[v], rng);
}

Samples robotExplode(int, Rng& rng) {
    Samples s = explosion(rng, 1.6, 1.3, 0.8);
    mixInto(s, energyBurst(0, rng), frameCount(0.08), 0.4);
    return s;
}

Samples robotHum(int, Rng& rng) {
    Samples s(frameCount(2));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate;
        // The 1500 Hz beep sounds only where gate opens for (t - 0.6)/2.
        double beep = std::sin(twoPi * 1500 * t) * 0.15 * gate((t - 0.6) / 2, 0.04, 0.01);
        s[i] = float(saw(50 * t, 50.0 / sampleRate) * 0.3 + std::sin(twoPi * 100 * t) * 0.3 + white(rng) * 0.02 + beep);
    }
    return s;
}

Samples robotChirp(int v, Rng&) {
    Samples s;
    constexpr double notes[3][3] = {{1200, 1800, 900}, {1600, 1100, 2000}, {900, 1500, 1300}};
    // Ids 1101-1103 give v 0-2, one row of notes each. Every note rises 10% within its chirp, and
    // chirps start 0.09 apart.
    for (int k = 0; k < 3; ++k) mixInto(s, glide(0.08, notes[v][k], notes[v][k] * 1.1, 0.04, Wave::square), frameCount(0.09 * k), 0.5);
    return s;
}

Samples robotWalk(int, Rng& rng) {
    Samples s(frameCount(1.0));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate;
        double whine = std::sin(twoPi * (400 + 150 * std::sin(twoPi * 2 * t)) * t) * 0.15;
        s[i] = float(whine);
    }
    for (double step : {0.0, 0.5}) {
        Samples thud = glide(0.15, 90, 45, 0.05, Wave::sine);
        mixInto(thud, metalHit(rng, 300, 0.15, 0.3), 0, 0.4);
        // Thuds at 0.02 and 0.52, half a second apart.
        mixInto(s, thud, frameCount(step + 0.02), 1);
    }
    // Cuts the result back to exactly one second, whatever the mixed thuds added, so the loop
    // keeps its length.
    s.resize(frameCount(1.0));
    return s;
}

Samples shellWhistle(int, Rng& rng) {
    Filter f;
    return loopBed(1.5, [&](double t) {
        // The band centre completes one cycle of sin(2πt/1.5) over the 1.5 s bed.
        return f.bandpass(white(rng), 1400 + 200 * std::sin(twoPi * t / 1.5), 8) * 1.5 + std::sin(twoPi * 1400 * t) * 0.1;
    });
}

Samples saucerHum(int v, Rng&) {
    // Every partial and the wobble complete whole cycles over the loop.
    const double seconds = 4, base = 40 + 10 * v;
    Samples s(frameCount(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate;
        double wobble = 1 + 0.5 * std::sin(twoPi * (v + 1) * t / seconds * 2);
        double tone = std::sin(twoPi * base * t) + 0.5 * std::sin(twoPi * base * 2 * t + wobble) +
                      0.25 * std::sin(twoPi * base * 3.0 * t) * wobble;
        double pulse = 0.7 + 0.3 * std::sin(twoPi * (2 + v) * t);
        s[i] = float(tone * pulse);
    }
    return s;
}

// Eight different pieces of alien machinery, one per name.
Samples saucerNoise(int v, Rng& rng) {
    // Ids 1115-1122 give variants 0-7; variant 7 takes the default branch.
    switch (v) {
    case 0: {  // warbling beeps
        Samples s;
        for (int k = 0; k < 7; ++k) mixInto(s, glide(0.1, rng.range(600, 1800), rng.range(600, 1800), 0.06, Wave::triangle), frameCount(0.12 * k), 0.6);
        return s;
    }
    case 1: {  // a whirr rising and falling
        Samples s(frameCount(2.8));
        double phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            double u = double(i) / s.size();
            // The phase is accumulated rather than computed from t, so the frequency can change
            // without jumps. It runs from 200 at the ends to 800 in the middle.
            const double step = (200 + 600 * std::sin(M_PI * u)) / sampleRate;
            phase += step;
            s[i] = float(saw(phase, step) * std::sin(M_PI * u) * 0.5);
        }
        return s;
    }
    case 2: {  // venting hiss with two clanks
        Samples s = noiseBurst(rng, 2.5, 6000, 3000, 1.2, 0.6);
        mixInto(s, metalHit(rng, 300, 0.5, 0.5), 0, 0.8);
        mixInto(s, metalHit(rng, 370, 0.5, 0.5), frameCount(0.7), 0.6);
        return s;
    }
    case 3: {  // a probe sweeping upward, stuttering
        Samples s(frameCount(3));
        double phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            double u = double(i) / s.size();
            phase += (300 + 2500 * u * u) / sampleRate;
            s[i] = float(std::sin(twoPi * phase) * (0.5 + 0.5 * std::sin(twoPi * 8 * u)) * std::sin(M_PI * u));
        }
        return s;
    }
    case 4: {  // data chatter: fast random square bleeps
        Samples s;
        for (int k = 0; k < 22; ++k) {
            // Random steps of a quarter octave above 400. n = 0-11 reaches 400·2^2.75 ≈ 2691 Hz.
            const double f = 400 * std::pow(2, int(rng.next() % 12) / 4.0);
            mixInto(s, glide(0.035, f, f, 0.03, Wave::square, 0.001), frameCount(0.055 * k), 0.35);
        }
        return s;
    }
    case 5: {  // a ratchet of clanks winding something heavy, then a thud
        Samples s;
        for (int k = 0; k < 9; ++k) mixInto(s, metalHit(rng, 700 + 25 * k, 0.12, 0.7), frameCount(0.11 * k), 0.5);
        mixInto(s, glide(0.3, 90, 40, 0.1, Wave::sine), frameCount(1.05), 1);
        mixInto(s, noiseBurst(rng, 0.3, 1500, 300, 0.08), frameCount(1.05), 0.5);
        return s;
    }
    case 6: {  // powering down: a low throbbing tone falling and slowing
        Samples s(frameCount(3.2));
        double phase = 0, throb = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            double u = double(i) / s.size();
            // Pitch falls from 220 to 66 Hz while the throb slows from 9 to 2 Hz. min(1, 20u)
            // fades in over the first 5% and (1 - u) fades out linearly.
            const double step = 220 * (1 - 0.7 * u) / sampleRate;
            phase += step;
            throb += (9 - 7 * u) / sampleRate;
            s[i] = float((saw(phase, step) * 0.4 + std::sin(twoPi * phase * 0.5) * 0.6) * (0.6 + 0.4 * std::sin(twoPi * throb)) *
                         std::min(1.0, u * 20) * (1 - u));
        }
        return s;
    }
    default: {  // a scanning ping with its echoes
        Samples s;
        for (int k = 0; k < 4; ++k) {
            mixInto(s, glide(0.25, 2400, 2200, 0.12, Wave::sine, 0.002), frameCount(0.7 * k), 0.8);
            // Three echoes per ping, 0.16 apart, at gains 0.32, 0.128 and 0.0512.
            for (int echo = 1; echo < 4; ++echo) mixInto(s, glide(0.25, 2400, 2200, 0.12, Wave::sine, 0.002), frameCount(0.7 * k + 0.16 * echo), 0.8 * std::pow(0.4, echo));
        }
        return s;
    }
    }
}

// Sheep: a nasal "m-baa" with the quavering pitch and level of a real bleat,
// from its own source and fixed nasal resonances (not the creatures' voice).
Samples bleat(int v, Rng& rng, double seconds) {
    // Variants 0-2 give pitches of 300, 322 and 344 and quavers of 9, 10.3 and 11.6 Hz. total adds
    // 0.06 to the length the caller asks for.
    const double pitch = 300 + 22 * v, quaverHz = 9 + 1.3 * v, total = seconds + 0.06;
    Samples s(frameCount(total));
    Filter f1, f2, f3, nasal;
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate, u = t / total;
        const double quaver = std::sin(twoPi * quaverHz * t);
        // The pitch sags 18% over the sound and quavers ±5%.
        const double step = pitch * (1 - 0.18 * u) * (1 + 0.05 * quaver) / sampleRate;
        phase += step;
        const double source = saw(phase, step) + white(rng) * 0.12;
        const double open = smoothstep(0.035, 0.075, t);  // the lips part after the hummed "m"
        const double vowel = f1.bandpass(source, 720, 5) + 0.7 * f2.bandpass(source, 1650, 7) + 0.3 * f3.bandpass(source, 2700, 8);
        const double hum = nasal.bandpass(source, 280, 4);
        // Rises over the first 20 ms and falls over the last 150 ms, with a 30% level quaver.
        const double envelope = smoothstep(0, 0.02, t) * (1 - smoothstep(total - 0.15, total, t)) * (0.7 + 0.3 * quaver);
        s[i] = float((vowel * open + hum * (1 - open) * 0.8) * envelope);
    }
    return s;
}

Samples sheepBleat(int v, Rng& rng) { return bleat(v, rng, 0.35); }
Samples sheepCall(int v, Rng& rng) { return bleat(v, rng, 0.8); }

Samples teleportWhoosh(int, Rng& rng) {
    Samples s(frameCount(1.2));
    Filter f;
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double u = double(i) / s.size();
        phase += (200 + 1800 * u) / sampleRate;
        double env = std::sin(M_PI * u);
        s[i] = float((f.bandpass(white(rng), 300 + 4000 * u, 3) + std::sin(twoPi * phase) * 0.4 * (1 + std::sin(twoPi * 12 * u))) * env);
    }
    return s;
}

Samples chime(int v, Rng&) {
    Samples s;
    // Raises the root by v semitones: 880, ≈932.3 and ≈987.8 for variants 0-2. The four notes
    // stack at 1, 1.25, 1.5 and 2 times the root, 0.07 apart.
    const double root = 880 * std::pow(2, v / 12.0);
    constexpr double steps[] = {1, 1.25, 1.5, 2};
    for (int k = 0; k < 4; ++k) mixInto(s, glide(0.5, root * steps[k], root * steps[k], 0.15, Wave::sine), frameCount(0.07 * k), 0.5);
    return s;
}

Samples detectorBeep(int, Rng&) {
    Samples s = glide(0.12, 1760, 1760, 0.05, Wave::square);
    fadeEdges(s, 0.002, 0.01);
    return s;
}

Samples brainChatter(int v, Rng& rng) {
    VoiceTone tone{14, 0.12, 0, 0, 0.05, 0.4, 25.0 + 2 * v, 0.9};
    constexpr Vowel pool[] = {vowels::o, vowels::u, vowels::uh, vowels::a};
    std::vector<Syllable> s;
    // Variants 0-22 (ids 1181-1203) give 3 to 7 syllables, plus four rising blips at random
    // offsets.
    for (int k = 0; k < 3 + v % 5; ++k) {
        double p = rng.range(160, 300);
        s.push_back({pool[rng.next() % 4], rng.range(0.08, 0.18), p, p * rng.range(0.7, 1.4), rng.range(0.5, 1), 0});
    }
    Samples out = speak(s, tone, rng);
    for (int k = 0; k < 4; ++k) mixInto(out, glide(0.05, rng.range(300, 700), rng.range(700, 1200), 0.02, Wave::sine), frameCount(rng.range(0, 0.4)), 0.15);
    return out;
}

Samples thunder(int v, Rng& rng) {
    // Variant 0 lasts 4 s and variant 1 lasts 4.5 s. min(1, 100t) ramps the start in over 10 ms.
    Samples s(frameCount(4 + 0.5 * v));
    Filter f;
    Rumble r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / sampleRate;
        double crack = f.lowpass(white(rng), 3000 * decay(t, 0.2) + 150, 0.7) * decay(t, 0.3) * 2;
        double roll = r.next(rng, 0.003) * (0.6 + 0.4 * std::sin(twoPi * 0.7 * t + v)) * decay(t, 1.5) * 0.8;
        s[i] = float((crack + roll) * std::min(1.0, t * 100));
    }
    return s;
}

// Only variant 0 passes true.
Samples tucka(int v, Rng& rng) { return composeSaucerTune(v == 0, rng); }

Samples dryClick(int v, Rng& rng) {
    Samples s = metalHit(rng, 2500 + 300 * v, 0.05, 1);
    mixInto(s, noiseBurst(rng, 0.15, 1500, 500, 0.04), frameCount(0.08), 0.3);
    return s;
}

// Families share a loudness (dBFS over the loudest 400 ms): loops sit 8-10 dB
// below the one-shots, since several play at once under the action. Explosions are
// held by their punch instead, the loudest 100 ms, 4.75 dB over a rifle shot's
// (whose loudest 100 ms come out near -11.45 dB); crashes and thunder stay a step
// below them.
enum class Family { silent, blast, heavy, weapon, impact, voice, machine, interface, step, hum, tune, bed };

// db is the target in dBFS over a window in seconds. The ceiling is handed to levelTo: 0.7 is
// about -3.1 dBFS, and 0.6 about -4.4.
struct Loudness {
    double db, window;
    // The limiter's ceiling: the codec overshoots sharp noisy attacks by up to 2 dB,
    // and the dense roar of an explosion by up to 4.
    double ceiling = 0.7;
};

Loudness targetOf(Family family) {
    switch (family) {
    // A rifle's -11.45 plus 4.75 gives -6.7, held over the 100 ms window with the lower 0.6
    // ceiling.
    case Family::blast: return {-6.7, 0.1, 0.6};
    case Family::heavy: return {-12, 0.4};
    case Family::weapon: return {-15, 0.4};
    case Family::impact:
    case Family::voice: return {-17, 0.4};
    case Family::machine: return {-18, 0.4};
    case Family::interface: return {-20, 0.4};
    case Family::step:
    case Family::tune: return {-24, 0.4};
    case Family::hum: return {-25, 0.4};
    case Family::bed: return {-27, 0.4};
    // Silent rows are never levelled, so the fallback below is not used for them.
    case Family::silent: break;
    }
    return {0, 0.4};
}

// Music is held at -16 dB over 400 ms with the default ceiling.
constexpr Loudness musicLevel{-16, 0.4};

// firstId and lastId are inclusive, and make receives id - firstId as its variant. Each generator
// must handle as many variants as its range is long: saucerNoise has 8, for example.
struct Recipe {
    int firstId, lastId;
    Make make;
    Family family;
    bool loop;
};

using F = Family;

// Rows are ascending and do not overlap. They cover 939-1176 and 1181-1212 without gaps, and the
// music ids 1177-1180 are handled outside the table.
constexpr Recipe recipes[] = {
    {939, 941, squelch, F::impact, false},        {942, 943, plop, F::impact, false},
    {944, 944, airport, F::bed, true},            {945, 961, alienPain, F::voice, false},
    {962, 1000, alienChatter, F::voice, false},   {1001, 1001, desertWind, F::bed, true},
    {1002, 1003, meadow, F::bed, true},           {1004, 1004, snowWind, F::bed, true},
    {1005, 1011, shortSilence, F::silent, false}, {1012, 1014, fleshHit, F::impact, false},
    {1015, 1016, crash, F::heavy, false},         {1017, 1017, door, F::machine, false},
    {1018, 1018, carIdle, F::hum, true},          {1019, 1019, carStart, F::machine, false},
    {1020, 1020, carStop, F::hum, false},         {1021, 1021, vehicleBlast, F::blast, false},
    {1022, 1023, failedStarter, F::machine, false}, {1024, 1024, remoteBeep, F::interface, false},
    {1025, 1025, finale, F::machine, false},      {1026, 1026, furRoll, F::hum, true},
    {1027, 1027, poof, F::impact, false},         {1028, 1031, goryDeath, F::voice, false},
    {1032, 1036, deathCry, F::voice, false},      {1037, 1041, grenadeBounce, F::impact, false},
    {1042, 1044, splash, F::impact, false},       {1045, 1047, throwWhoosh, F::impact, false},
    {1048, 1050, shortSilence, F::silent, false}, {1051, 1053, alienFire, F::weapon, false},
    {1054, 1055, energyBurst, F::impact, false},  {1056, 1064, zapImpact, F::impact, false},
    {1065, 1067, fizzle, F::impact, false},       {1068, 1068, laserHum, F::hum, true},
    {1069, 1069, shortSilence, F::silent, false}, {1070, 1072, rifle, F::weapon, false},
    {1073, 1074, shortSilence, F::silent, false}, {1075, 1075, uiTick, F::interface, false},
    {1076, 1076, uiClick, F::interface, false},   {1077, 1079, clang, F::impact, false},
    {1080, 1083, ricochet, F::impact, false},     {1084, 1084, shortSilence, F::silent, false},
    {1085, 1095, soldierCall, F::voice, false},   {1096, 1098, masonryThud, F::impact, false},
    {1099, 1099, robotExplode, F::blast, false},  {1100, 1100, robotHum, F::hum, true},
    {1101, 1103, robotChirp, F::voice, false},    {1104, 1104, robotWalk, F::hum, true},
    {1105, 1105, shortSilence, F::silent, false}, {1106, 1106, shellWhistle, F::hum, true},
    {1107, 1109, cannon, F::blast, false},        {1110, 1113, saucerHum, F::hum, true},
    {1114, 1114, saucerBlast, F::blast, false},   {1115, 1122, saucerNoise, F::machine, false},
    {1123, 1125, sheepBleat, F::voice, false},    {1126, 1128, sheepCall, F::voice, false},
    {1129, 1129, shortSilence, F::silent, false}, {1130, 1132, robotBlast, F::blast, false},
    {1133, 1133, tankIdle, F::hum, true},         {1134, 1134, tankStart, F::machine, false},
    {1135, 1136, tankStop, F::hum, false},        {1137, 1139, teleportZap, F::impact, false},
    {1140, 1140, teleportWhoosh, F::machine, false}, {1141, 1143, wadeStep, F::step, false},
    {1144, 1157, footstep, F::step, false},       {1158, 1163, shortSilence, F::silent, false},
    {1164, 1166, chime, F::interface, false},     {1167, 1167, crickets, F::bed, true},
    {1168, 1169, blast, F::blast, false},         {1170, 1170, detectorBeep, F::interface, false},
    {1171, 1176, shortSilence, F::silent, false}, {1181, 1203, brainChatter, F::voice, false},
    {1204, 1204, rain, F::bed, true},             {1205, 1206, buildingBlast, F::blast, false},
    {1207, 1208, thunder, F::heavy, false},       {1209, 1210, tucka, F::tune, true},
    {1211, 1212, dryClick, F::interface, false},
};

// Returns the first row whose range holds id. An id outside every range gets row 4, the
// alienChatter row.
const Recipe& recipeFor(int id) {
    for (const Recipe& r : recipes)
        if (id >= r.firstId && id <= r.lastId) return r;
    return recipes[4];  // every id has a row; unreachable
}

}  // namespace

// Id 1075 is uiTick and 1176 is a short silence. 1177-1180 are the music ids.
bool isStereoSound(int id) { return id == 1075 || (id >= 1176 && id <= 1180); }

bool isLoopSound(int id) {
    // The music ids have no table row, so they are answered here before recipeFor.
    if (id == 1180) return true;
    if (id >= 1177 && id <= 1179) return false;
    return recipeFor(id).loop;
}

Sound synthesiseSound(int id) {
    if (id >= 1177 && id <= 1180) {
        Sound music = composeMusic(id);
        // Music is levelled as two channels against its own target, and it skips the fades and
        // padding below.
        levelTo(music.data, 2, musicLevel.db, musicLevel.window, musicLevel.ceiling, isLoopSound(id));
        return music;
    }
    const Recipe& recipe = recipeFor(id);
    // A fixed base plus the id, so each id has its own seed that stays the same across runs.
    Rng rng{0x5eed0000ull + std::uint64_t(id)};
    Sound sound;
    // For example, id 1088 calls soldierCall with variant 3.
    sound.data = recipe.make(id - recipe.firstId, rng);
    if (recipe.family != Family::silent) {
        const Loudness target = targetOf(recipe.family);
        levelTo(sound.data, 1, target.db, target.window, target.ceiling, recipe.loop);
    }
    if (!recipe.loop) {
        // The fade comes before the padding, so the padding stays silent. A one-shot right after a
        // loop also gets 8 ms of leading zeros: carStart (1019) follows the carIdle loop (1018).
        fadeEdges(sound.data, 0.001, 0.004);
        appendSilence(sound.data, 0.01);  // the codec smears a little across boundaries
        // It smears a sharp attack back over the end of the sound before it too: a
        // loop's end would no longer meet its start.
        if (id > firstSoundId && isLoopSound(id - 1)) sound.data.insert(sound.data.begin(), frameCount(0.008), 0.0f);
    }
    // Levelling ran on mono, and the same value then goes to both channels. For example, 3 mono
    // values become L R L R L R.
    if (isStereoSound(id)) {
        Samples stereo(sound.data.size() * 2);
        for (std::size_t i = 0; i < sound.data.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = sound.data[i];
        sound.data.swap(stereo);
        sound.channels = 2;
    }
    return sound;
}
