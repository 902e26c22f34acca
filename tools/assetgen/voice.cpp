#include "tools/assetgen/voice.h"

#include <algorithm>

Samples speak(const std::vector<Syllable>& syllables, const VoiceTone& tone, Rng& rng) {
    Samples out;
    double phase = 0, time = 0;
    Filter f1, f2, f3, hiss;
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
            pitch *= 1 + tone.vibratoDepth * std::sin(twoPi * tone.vibratoHz * time);
            phase += pitch / sampleRate;
            double source = saw(phase) * 0.6 + white(rng) * tone.breath;
            double envelope = std::min(1.0, u * 12) * std::min(1.0, (1 - u) * 6) * s.loudness;
            double voiced = f1.bandpass(source, current.f1 * tone.formantShift, 6) * 1.0 +
                            f2.bandpass(source, current.f2 * tone.formantShift, 8) * 0.6 +
                            f3.bandpass(source, current.f3 * tone.formantShift, 10) * 0.25;
            double consonant = u < 0.18 ? hiss.bandpass(white(rng), 4500, 1.5) * s.consonantNoise * (1 - u / 0.18) : 0;
            double v = voiced * envelope + consonant * 0.8;
            if (tone.tremoloDepth > 0) v *= 1 - tone.tremoloDepth * (0.5 + 0.5 * std::sin(twoPi * tone.tremoloHz * time));
            if (tone.ring > 0) v *= 1 - tone.ring + tone.ring * std::sin(twoPi * tone.ringHz * time);
            out.push_back(float(v));
        }
    }
    return out;
}
