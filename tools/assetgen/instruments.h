// The band that plays the music: synthesised instruments, each note rendered on
// its own, its brightness following its velocity as a player's would.
#pragma once

#include "tools/assetgen/synth.h"

enum class Instrument { brass, lead, bass, strings, bell, timpani, kick, snare, rim, hat, openHat, clap, crash, tom };

struct Note {
    double beat, beats;
    int pitch;        // MIDI note number; the untuned drums ignore it
    double velocity;  // 0-1
    Instrument instrument;
};

Samples playNote(const Note& note, double secondsPerBeat, Rng& rng);

// Where an instrument sits: its pan (-1 left to 1 right), the share of it sent
// to the hall's reverb, and the frequency under which it is cut, so that only the
// bass and the drums fill the bottom of the mix.
struct Placement {
    double pan, reverb, lowCut = 0;
};
Placement placementOf(Instrument instrument);
