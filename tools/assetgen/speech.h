// Spoken lines from the speech synthesiser linked into the generator (flite with
// its male "rms" voice), turned into 44100 Hz samples and shaped to sound like a
// soldier on a field radio. Fixed voice and settings: the same samples every run.
#pragma once

#include "tools/assetgen/synth.h"

// The synthesiser speaks every line on the same few notes; each line brings its own
// pitch, pace and tune, as a man speaks each thing he says differently.
struct RadioLine {
    const char* text;
    double stretch = 1;  // the synthesiser's own pacing: above 1 slower
    double speed = 1;    // tape speed afterwards: above 1 faster and higher
    // The tune: the pitch lifted by this fraction a third of the way in and let
    // fall again, as an exclamation is; below 0, lifted at the end, as a question.
    double lift = 0;
};

// The line as the synthesiser speaks it, untreated, at 44100 Hz.
Samples spokenLine(const RadioLine& line);

Samples radioVoice(const RadioLine& line, Rng& rng);
