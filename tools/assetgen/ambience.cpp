#include "tools/assetgen/ambience.h"

#include <algorithm>

#include "tools/assetgen/sound_shapes.h"
#include "tools/assetgen/speech.h"

namespace {

// Adds `piece` into a loop from `at` seconds on, wrapping round its seam, so that
// events may fall anywhere in the loop and still flow across its end.
void mixWrapped(Samples& loop, const Samples& piece, double at, double gain) {
    const std::size_t start = std::size_t(frameCount(at)) % loop.size();
    for (std::size_t i = 0; i < piece.size(); ++i) loop[(start + i) % loop.size()] += float(piece[i] * gain);
}

// A level that swells and falls at random over a loop: `count` raised-cosine
// swells of random length and height wrapping round its seam, over `floor`. Gusts
// of wind never come back at a fixed period within the loop.
struct Swells {
    std::vector<float> level;
    Swells(double seconds, double floor, int count, double shortest, double longest, Rng& rng)
        : level(frameCount(seconds), float(floor)) {
        for (int k = 0; k < count; ++k) {
            const int start = frameCount(rng.range(0, seconds)), length = frameCount(rng.range(shortest, longest));
            const double height = rng.range(0.4, 1);
            for (int i = 0; i < length; ++i)
                level[(start + i) % level.size()] += float(height * (0.5 - 0.5 * std::cos(twoPi * i / length)));
        }
    }
    double at(double t) const { return level[std::size_t(frameCount(t)) % level.size()]; }
};

// ---- the airfield ------------------------------------------------------------------

// A propeller plane's engines: a blade-pass buzz rich in harmonics, a second engine
// a little off its pitch so the two beat, and the roar of the exhaust.
struct PropellerEngines {
    double phase = 0, second = 0;
    Filter exhaust;
    double next(Rng& rng, double frequency) {
        phase += frequency / sampleRate;
        second += frequency * 1.018 / sampleRate;
        const double buzz = partials(Wave::saw, phase, frequency, 3000) + partials(Wave::saw, second, frequency * 1.018, 3000);
        return buzz * 0.5 + exhaust.bandpass(white(rng), frequency * 5, 1.2) * 0.8;
    }
};

// A plane flying over at `height` metres: it swells in and out with distance
// (150 m away is full level), its pitch falls as it passes (Doppler) and the air
// dulls it while it is far.
Samples planePassing(Rng& rng, double seconds, double height, double speed, double pitch) {
    constexpr double soundSpeed = 340, fullLevelAt = 150;
    Samples s(frameCount(seconds));
    PropellerEngines engines;
    Filter air;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double x = speed * (double(i) / sampleRate - seconds / 2), distance = std::hypot(x, height);
        const double receding = speed * x / distance;  // m/s away from the listener
        const double nearness = std::min(1.0, fullLevelAt / distance);
        const double v = engines.next(rng, pitch * soundSpeed / (soundSpeed + receding));
        s[i] = float(air.lowpass(v, 250 + 3500 * nearness * nearness, 0.7) * nearness * nearness);
    }
    fadeEdges(s, 1, 1);
    return s;
}

// A parked plane's engine run up to full power and back, across the field.
Samples engineRunUp(Rng& rng, double seconds) {
    Samples s(frameCount(seconds));
    PropellerEngines engines;
    Filter distance;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double u = double(i) / s.size(), power = smoothstep(0.1, 0.45, u) * (1 - smoothstep(0.7, 0.95, u));
        const double v = engines.next(rng, 38 + 52 * power);
        s[i] = float(distance.lowpass(v, 500 + 900 * power, 0.7) * (0.35 + 0.65 * power));
    }
    fadeEdges(s, 0.4, 0.6);
    return s;
}

// An announcement over the field's loudspeakers: a narrow, slightly driven band
// and the echoes of the hangars.
Samples tannoy(const char* text) {
    const Samples speech = spokenLine({text, 1.1});
    Samples s(speech.size() + frameCount(1.2), 0.0f);
    Filter low, high;
    for (std::size_t i = 0; i < speech.size(); ++i) s[i] = float(softClip(high.highpass(low.lowpass(speech[i], 3000, 1.2), 500, 1.2) * 3));
    normalise(s, 1);
    constexpr struct {
        double delay, gain;
    } echoes[] = {{0.11, 0.45}, {0.23, 0.3}, {0.41, 0.2}, {0.63, 0.12}};
    Samples dry = s;
    Filter dull;
    for (float& v : dry) v = float(dull.lowpass(v, 1800));
    for (const auto& echo : echoes) mixInto(s, dry, frameCount(echo.delay), echo.gain);
    fadeEdges(s, 0.01, 0.3);
    return s;
}

// ---- birds and insects ------------------------------------------------------------

// One bird's phrase, `distance` 0 (near) to 1 (far: fainter, duller).
enum class Song { warble, twoNote, trill, cuckoo };

Samples birdPhrase(Song song, Rng& rng) {
    Samples s;
    const double pitch = rng.range(0.9, 1.12);
    switch (song) {
    case Song::warble:  // a quick run of chirps sweeping up and down
        for (int n = 0, count = 4 + int(rng.next() % 5); n < count; ++n) {
            const double base = rng.range(2600, 4400) * pitch;
            mixInto(s, glide(rng.range(0.04, 0.08), base, base * rng.range(0.75, 1.5), 0.025, Wave::sine, 0.004), frameCount(n * rng.range(0.07, 0.1)), rng.range(0.6, 1));
        }
        break;
    case Song::twoNote:  // "tee-too", two or three times
        for (int n = 0, count = 2 + int(rng.next() % 2); n < count; ++n) {
            mixInto(s, glide(0.16, 2350 * pitch, 2450 * pitch, 0.1, Wave::sine, 0.01), frameCount(n * 0.42), 1);
            mixInto(s, glide(0.18, 1900 * pitch, 1780 * pitch, 0.1, Wave::sine, 0.01), frameCount(n * 0.42 + 0.19), 0.8);
        }
        break;
    case Song::trill: {  // a tone trembling fast, falling a little
        Samples t = glide(rng.range(0.5, 0.9), 4300 * pitch, 3600 * pitch, 0.6, Wave::sine, 0.02);
        const double rate = rng.range(22, 30);
        for (std::size_t i = 0; i < t.size(); ++i) t[i] *= float(0.5 - 0.5 * std::cos(twoPi * rate * i / sampleRate));
        mixInto(s, t, 0, 1);
        break;
    }
    case Song::cuckoo:  // two low notes, a third apart, from across the fields
        for (int n = 0, count = 2 + int(rng.next() % 2); n < count; ++n) {
            mixInto(s, glide(0.2, 720 * pitch, 700 * pitch, 0.12, Wave::triangle, 0.02), frameCount(n * 0.75), 1);
            mixInto(s, glide(0.3, 590 * pitch, 570 * pitch, 0.15, Wave::triangle, 0.02), frameCount(n * 0.75 + 0.26), 0.9);
        }
        break;
    }
    return s;
}

// Places `count` phrases of the given songs at random moments of the loop, no two
// starting closer than `gap` seconds, near and far.
void birdsong(Samples& loop, std::initializer_list<Song> songs, int count, double gap, double gain, Rng& rng) {
    const double seconds = double(loop.size()) / sampleRate, slot = seconds / count;
    for (int k = 0; k < count; ++k) {
        const Song song = songs.begin()[rng.next() % songs.size()];
        const double at = k * slot + rng.range(0, std::max(0.0, slot - gap));
        const double distance = rng.range(0, 1);
        Samples phrase = birdPhrase(song, rng);
        Filter air;
        for (float& v : phrase) v = float(air.lowpass(v, 9000 - 6000 * distance, 0.7));
        mixWrapped(loop, phrase, at, gain * (1 - 0.7 * distance));
    }
}

// A cricket: chirps of a few pulses of its own pitch, repeated at its own pace with
// a little unevenness.
void cricket(Samples& loop, double pitch, double pulsesPerSecond, int pulses, double interval, double gain, Rng& rng) {
    const double seconds = double(loop.size()) / sampleRate;
    Samples chirp(frameCount(pulses / pulsesPerSecond));
    for (std::size_t i = 0; i < chirp.size(); ++i) {
        const double t = double(i) / sampleRate;
        chirp[i] = float(std::sin(twoPi * pitch * t) * gate(t * pulsesPerSecond, 0.55, 0.15));
    }
    for (double at = rng.range(0, interval); at < seconds; at += interval * rng.range(0.85, 1.15))
        mixWrapped(loop, chirp, at, gain * rng.range(0.7, 1));
}

// A wind over a loop: its voice given the gusts' level at each moment.
template <typename Voice>
Samples gustingWind(double seconds, const Swells& gusts, Voice voice) {
    return loopBed(seconds, [&](double t) { return voice(gusts.at(t)); });
}

}  // namespace

// Propeller planes, one passing over and one further off, an engine idling on the
// apron and another run up across the field, two announcements, over wind and the
// field's low rumble.
Samples airport(int, Rng& rng) {
    constexpr double seconds = 20;
    Filter wind, rumbleTone, apron;
    Rumble rumble;
    PropellerEngines idling;
    const Swells breeze(seconds, 0.5, 4, 3, 7, rng);
    Samples s = loopBed(seconds, [&](double t) {
        return wind.lowpass(white(rng), 350, 0.6) * 0.3 * breeze.at(t) + rumbleTone.bandpass(rumble.next(rng, 0.03), 70, 1.5) * 0.2 +
               apron.lowpass(idling.next(rng, 31), 400, 0.7) * 0.12;
    });
    mixWrapped(s, planePassing(rng, 16, 160, 50, 82), 0.5, 1);
    mixWrapped(s, planePassing(rng, 14, 420, 65, 95), 11.5, 1.2);
    mixWrapped(s, engineRunUp(rng, 5.5), 9, 0.3);
    mixWrapped(s, tannoy("Attention please. Flight two seven, report to gate four."), 4.2, 0.25);
    mixWrapped(s, tannoy("Ground crew to hangar three."), 15.5, 0.22);
    return s;
}

// Dry gusts coming and going unevenly, blowing sand hissing in the strong ones.
Samples desertWind(int, Rng& rng) {
    constexpr double seconds = 12;
    Filter body, moan, sand;
    return gustingWind(seconds, Swells(seconds, 0.6, 6, 1.5, 4.5, rng), [&](double g) {
        return body.bandpass(white(rng), 450 + 650 * g, 1.3) * g + moan.bandpass(white(rng), 220 + 90 * g, 6) * 0.6 * g +
               sand.highpass(white(rng), 4500) * 0.04 * g * g;
    });
}

// A breeze in the grass, a far hum of insects and birds singing now and then; the
// second meadow has other birds and more wind.
Samples meadow(int v, Rng& rng) {
    constexpr double seconds = 16;
    const Swells breezeLevel(seconds, v ? 0.5 : 0.35, v ? 7 : 4, 2, 5, rng), insectLevel(seconds, 0.4, 3, 3, 6, rng);
    Filter breeze, insects;
    Samples s = loopBed(seconds, [&](double t) {
        const double buzz = insects.bandpass(white(rng), 5200, 3) * (0.7 + 0.3 * std::sin(twoPi * 37 * t)) * 0.05;
        return breeze.lowpass(white(rng), v ? 800 : 550, 0.6) * 0.3 * breezeLevel.at(t) + buzz * insectLevel.at(t);
    });
    if (v == 0)
        birdsong(s, {Song::warble, Song::twoNote, Song::trill}, 7, 1.2, 0.16, rng);
    else
        birdsong(s, {Song::cuckoo, Song::cuckoo, Song::warble}, 5, 2.5, 0.25, rng);
    return s;
}

// Cold wind muffled by the snow: a low howl rising and falling with the gusts and
// a faint whistle high above it.
Samples snowWind(int, Rng& rng) {
    constexpr double seconds = 12;
    Filter howl, whistle, muffle;
    return gustingWind(seconds, Swells(seconds, 0.5, 5, 2, 5, rng), [&](double g) {
        const double v = howl.bandpass(white(rng), 230 + 220 * g, 3) * g + whistle.bandpass(white(rng), 900 + 300 * g, 25) * 0.25 * g * g;
        return muffle.lowpass(v, 1400, 0.7);
    });
}

// Four crickets of their own pitch and pace over the quiet of the night.
Samples crickets(int, Rng& rng) {
    constexpr double seconds = 9;
    Filter night;
    Samples s = loopBed(seconds, [&](double) { return night.lowpass(white(rng), 400) * 0.08; });
    cricket(s, 4400, 30, 4, 0.68, 0.5, rng);
    cricket(s, 5150, 36, 3, 0.53, 0.35, rng);
    cricket(s, 4750, 42, 6, 1.3, 0.25, rng);
    cricket(s, 3950, 26, 3, 0.9, 0.15, rng);
    return s;
}

// Steady rain: a hiss of countless drops, single drops ticking near by, and now and
// then a heavier drip plopping into a puddle.
Samples rain(int, Rng& rng) {
    constexpr double seconds = 8;
    Filter hiss, roof;
    Samples s = loopBed(seconds, [&](double) {
        return hiss.bandpass(white(rng), 3500, 0.7) * 0.45 + roof.lowpass(white(rng), 500, 0.7) * 0.2;
    });
    for (int k = 0; k < 260; ++k) {
        const double pitch = rng.range(2500, 6000);
        mixWrapped(s, glide(0.012, pitch, pitch * 0.9, 0.003, Wave::sine, 0.0005), rng.range(0, seconds), rng.range(0.05, 0.2));
    }
    for (int k = 0; k < 14; ++k) {
        const double pitch = rng.range(900, 1600);
        mixWrapped(s, glide(0.05, pitch, pitch * 2.2, 0.012, Wave::sine, 0.001), rng.range(0, seconds), rng.range(0.15, 0.35));
    }
    return s;
}
