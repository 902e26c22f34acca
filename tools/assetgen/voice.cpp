#include "tools/assetgen/voice.h"

#include <algorithm>
#include <string>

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
            const double step = pitch / sampleRate;
            phase += step;
            double source = saw(phase, step) * 0.6 + white(rng) * tone.breath;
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
                    consonant = f1.bandpass(saw(phase, step) * 0.6, 260, 4) * 0.8 * envelope;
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

namespace {

Vowel vowelOf(char c) {
    switch (c) {
    case 'a': return vowels::a;
    case 'e': return vowels::e;
    case 'i': return vowels::i;
    case 'o': return vowels::o;
    case 'u': return vowels::u;
    case 'y': return vowels::ae;
    default: return vowels::uh;
    }
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

Onset onsetOf(char c) {
    switch (c) {
    case 'p': case 't': case 'k': case 'g': case 'd': case 'b': case 'c': return Onset::stop;
    case 's': case 'z': case 'f': case 'h': case 'w': return Onset::hiss;
    case 'm': case 'n': case 'l': case 'r': return Onset::nasal;
    default: return Onset::none;
    }
}

}  // namespace

std::vector<Syllable> sayPhrase(const char* spelling, double pitch, double secondsPerSyllable) {
    std::string text(spelling);
    const char mark = text.empty() ? '.' : text.back();
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '!' || c == '?' || c == '.') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<Syllable> out;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& w = words[k];
        const double along = words.size() > 1 ? double(k) / (words.size() - 1) : 1;
        // Speech declines in pitch; the closing mark bends the last syllable.
        double start = pitch * (1.1 - 0.15 * along), end = start * 0.96;
        if (k + 1 == words.size()) {
            if (mark == '?') end = start * 1.35;
            if (mark == '!') start *= 1.15, end = start * 0.75;
            if (mark == '.') end = start * 0.8;
        }
        const std::size_t vowelAt = w.find_first_of("aeiouy");
        const char vowel = vowelAt == std::string::npos ? 'h' : w[vowelAt];
        const Onset onset = isVowel(w[0]) ? Onset::none : onsetOf(w[0]);
        out.push_back({vowelOf(vowel), secondsPerSyllable, start, end, 1, 0.6, onset, true});
        const char last = w.back();
        if (last == 's' || last == 'z' || last == 'h')
            out.push_back({vowelOf(vowel), 0.09, end, end, 0, 0.7, Onset::hiss, false});
    }
    return out;
}
