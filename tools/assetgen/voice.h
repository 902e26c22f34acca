// A small formant voice: a buzzing source shaped by vowel resonances, for the
// creatures' cries and chatter (the soldiers speak through speech.h).
#pragma once

#include <vector>

#include "tools/assetgen/synth.h"

struct Vowel {
    double f1, f2, f3;
};

enum class Onset { none, hiss, stop, nasal };  // how a syllable begins

struct Syllable {
    Vowel vowel;
    double seconds;
    double pitchStart, pitchEnd;  // Hz
    double loudness;
    double consonantNoise;  // 0-1: strength of a hissed onset
    Onset onset = Onset::hiss;
    bool voiced = true;     // false: the consonant alone (a final "s")
};

struct VoiceTone {
    double vibratoHz = 5, vibratoDepth = 0.02;
    double tremoloHz = 0, tremoloDepth = 0;  // the sheep's bleat
    double breath = 0.05;                   // noise mixed into the source
    double ring = 0;                        // ring modulation for alien colour
    double ringHz = 0;
    double formantShift = 1;                // scales every formant
};

Samples speak(const std::vector<Syllable>& syllables, const VoiceTone& tone, Rng& rng);

namespace vowels {
inline constexpr Vowel a{800, 1200, 2500}, e{500, 1900, 2500}, i{300, 2300, 3000}, o{500, 850, 2400},
    u{320, 800, 2300}, uh{600, 1000, 2400}, ae{700, 1700, 2500};
}
