#include "tools/assetgen/voice.h"

#include <algorithm>

Samples speak(const std::vector<Syllable>& syllables, const VoiceTone& tone, Rng& rng) {
    Samples out;
    double phase = 0, time = 0;
    Filter f1, f2, f3, hiss, glottis;
    Rumble waver;  // a throat never holds a pitch quite steady
    Vowel current = syllables.empty() ? vowels::uh : syllables.front().vowel;
    for (const Syllable& s : syllables) {
        const int n = frameCount(s.seconds);
        for (int i = 0; i < n; ++i, time += 1.0 / sampleRate) {
            const double u = double(i) / n;
            // Vowels glide toward their targets so syllables join like speech.
            current.f1 += (s.vowel.f1 - current.f1) * 0.002;
            current.f2 += (s.vowel.f2 - current.f2) * 0.002;
            current.f3 += (s.vowel.f3 - current.f3) * 0.002;
            double pitch = s.pitchStart + (s.pitchEnd - s.pitchStart) * u;
            pitch *= 1 + tone.vibratoDepth * std::sin(twoPi * tone.vibratoHz * time) + 0.03 * waver.next(rng, 0.0008);
            const double step = pitch / sampleRate;
            phase += step;
            // A throat's pulses are rounded: their harmonics fall away above the
            // first few, where a bare saw's run on evenly and buzz.
            const double pulses = glottis.lowpass(saw(phase, step), pitch * 6, 0.6);
            double source = pulses + white(rng) * tone.breath;
            double envelope = std::min(1.0, u * 12) * std::min(1.0, (1 - u) * 6) * s.loudness;
            double voiced = f1.bandpass(source, current.f1 * tone.formantShift, 6) * 1.0 +
                            f2.bandpass(source, current.f2 * tone.formantShift, 8) * 0.6 +
                            f3.bandpass(source, current.f3 * tone.formantShift, 10) * 0.25;
            double consonant = 0;
            double voicing = s.voiced ? 1 : 0;
            const double t = u * s.seconds;
            switch (s.onset) {
            case Onset::hiss:
                if (u < 0.18 || !s.voiced) consonant = hiss.bandpass(white(rng), 4500, 1.5) * s.consonantNoise * (s.voiced ? 1 - u / 0.18 : 1);
                break;
            case Onset::stop:  // closure, then a short burst into the vowel
                if (t < 0.03) voicing = 0;
                else if (t < 0.045) consonant = hiss.bandpass(white(rng), 1800, 1.2) * 0.9;
                break;
            case Onset::nasal:  // a hummed start: low, muffled resonance
                if (t < 0.05) {
                    voicing = 0;
                    consonant = f1.bandpass(pulses, 260, 4) * 0.8 * envelope;
                }
                break;
            case Onset::none: break;
            }
            double v = voiced * envelope * voicing + consonant * 0.8;
            if (tone.tremoloDepth > 0) v *= 1 - tone.tremoloDepth * (0.5 + 0.5 * std::sin(twoPi * tone.tremoloHz * time));
            if (tone.ring > 0) v *= 1 - tone.ring + tone.ring * std::sin(twoPi * tone.ringHz * time);
            out.push_back(float(v));
        }
    }
    return out;
}
