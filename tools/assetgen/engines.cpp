#include "tools/assetgen/engines.h"

#include <vector>

#include "tools/assetgen/sound_shapes.h"

namespace {

struct EngineKind {
    double idleRate;     // firings a second at idle
    double low, high;    // the exhaust's two resonances, Hz
    double knock;        // a diesel's hard edge on each firing
    double cranks;       // the starter's compression strokes a second
    double whirr;        // the starter motor's pitch, Hz
};

constexpr EngineKind petrol{30, 110, 420, 0.04, 16, 700};
constexpr EngineKind diesel{22, 70, 260, 0.35, 10, 450};
constexpr double idleLoopSeconds = 2;

// A piston engine. Each firing is a pressure pulse shaped over its own cycle, rung
// through the exhaust's fixed resonances: as the revs rise its harmonics climb
// through them, as a real engine's do. The firings are uneven, one cylinder of
// four a little weak, in a pattern that repeats after `pattern` firings, so that a
// loop holding that many comes round seamlessly.
class Engine {
public:
    Engine(const EngineKind& kind, int pattern, Rng& rng) : kind_(kind) {
        for (int k = 0; k < pattern; ++k) strengths_.push_back((k % 4 == 3 ? 0.8 : 1) * rng.range(0.85, 1.15));
    }

    // One sample at `rate` firings a second with the throttle `open` (0-1): opening
    // it brightens the exhaust. `noise` is a white noise sample.
    double next(double rate, double open, double noise) {
        phase_ += rate / sampleRate;
        if (phase_ >= 1) {
            phase_ -= 1;
            firing_ = (firing_ + 1) % strengths_.size();
        }
        const double strength = strengths_[firing_];
        const double pulse = strength * ((1 - std::exp(-phase_ * 40)) * std::exp(-phase_ * 5) - pulseMean);
        const double body = 0.4 * low_.bandpass(pulse, kind_.low, 2.5) + high_.bandpass(pulse, kind_.high * (1 + open), 2) +
                            tone_.lowpass(pulse, kind_.high * (2 + 2 * open));
        const double knock = knock_.highpass(noise, 2500) * std::exp(-phase_ * 25) * strength * kind_.knock;
        // The deepest firing harmonics are felt more than heard: thinned, so that the
        // level leaves room for what small speakers carry.
        return floor_.highpass(body * 3, kind_.low * 0.7) + knock;
    }

private:
    const EngineKind& kind_;
    std::vector<double> strengths_;
    std::size_t firing_ = 0;
    double phase_ = 0;
    Filter low_, high_, tone_, floor_, knock_;
    static constexpr double pulseMean = 0.176;  // the pulse's mean over its cycle: no offset
};

// A tank's tracks: a clank as each link meets a wheel, each its own strength, in
// a pattern of `pattern` links.
double trackClatter(double phase, int pattern, double noise, Filter& ring) {
    const double link = std::floor(phase), into = phase - link;
    const double strength = 0.6 + 0.4 * std::sin(std::fmod(link, pattern) * 2.39996);
    return ring.bandpass(noise, 2300, 3) * std::exp(-into * 12) * strength;
}

// A loop of a machine running: its input repeats exactly with the loop (`step`
// takes the frame within it), and is played twice with the second kept, so that
// the filters have settled into the state the loop ends in and its end meets its start.
template <typename Step>
Samples repeatedLoop(double seconds, Step step) {
    const int frames = frameCount(seconds);
    Samples s(frames);
    for (int i = 0; i < 2 * frames; ++i) {
        const double v = step(i % frames);
        if (i >= frames) s[i - frames] = float(v);
    }
    return s;
}

Samples whiteTable(Rng& rng, double seconds) {
    Samples noise(frameCount(seconds));
    for (float& v : noise) v = float(white(rng));
    return noise;
}

Samples idleLoop(const EngineKind& kind, double clatter, Rng& rng) {
    const int firings = int(std::lround(kind.idleRate * idleLoopSeconds)), links = firings / 2;
    Engine engine(kind, firings, rng);
    const Samples noise = whiteTable(rng, idleLoopSeconds);
    Filter ring;
    return repeatedLoop(idleLoopSeconds, [&](int i) {
        const double t = double(i) / sampleRate;
        return engine.next(kind.idleRate, 0, noise[i]) + trackClatter(t * links / idleLoopSeconds, links, noise[i], ring) * clatter;
    });
}

// The starter motor: its whine dragged down at each compression stroke, as it
// heaves the engine over.
struct Starter {
    double phase = 0;
    Filter tone;
    double next(Rng& rng, double whirr, double strokes) {
        const double heave = std::pow(0.5 + 0.5 * std::sin(twoPi * strokes), 3);
        const double step = whirr * (1 - 0.2 * heave) / sampleRate;
        phase += step;
        return tone.bandpass(square(phase / 4, step / 4, 0.3) + white(rng) * 0.2, whirr, 2) * (0.5 + 0.5 * heave);
    }
};

// Starter whirr, the engine catching with a rev, then settling to the idle rate
// and level of the idle loop that follows it.
Samples engineStart(const EngineKind& kind, double seconds, double catchAt, Rng& rng) {
    Engine engine(kind, 4, rng);
    Starter starter;
    Samples s(frameCount(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate, since = t - catchAt;
        const double caught = smoothstep(-0.03, 0.05, since), rev = caught * decay(std::max(0.0, since), 0.25);
        const double rate = kind.idleRate * (0.4 + 0.6 * caught + 0.9 * rev);
        const double starterLevel = 1 - smoothstep(catchAt - 0.1, catchAt + 0.1, t);
        const double level = smoothstep(catchAt - 0.08, catchAt + 0.06, t) * (0.35 + 0.65 * rev);
        s[i] = float(starter.next(rng, kind.whirr, t * kind.cranks) * 0.6 * starterLevel + engine.next(rate, rev, white(rng)) * level);
    }
    fadeEdges(s, 0.005, 0.02);
    return s;
}

// The revs falling away as the throttle closes, each firing weaker.
Samples engineStop(const EngineKind& kind, double seconds, Rng& rng) {
    Engine engine(kind, 4, rng);
    Samples s(frameCount(seconds));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double u = double(i) / s.size();
        s[i] = float(engine.next(kind.idleRate * (1 - 0.85 * u), 0, white(rng)) * (1 - u));
    }
    fadeEdges(s, 0, 0.02);
    return s;
}

}  // namespace

Samples carIdle(int, Rng& rng) { return idleLoop(petrol, 0, rng); }
Samples carStart(int, Rng& rng) { return engineStart(petrol, 1.3, 0.55, rng); }
Samples carStop(int, Rng& rng) { return engineStop(petrol, 0.9, rng); }
Samples tankIdle(int, Rng& rng) { return idleLoop(diesel, 0.5, rng); }
Samples tankStart(int, Rng& rng) { return engineStart(diesel, 1.6, 0.75, rng); }
Samples tankStop(int v, Rng& rng) { return engineStop(diesel, 1.1 + 0.2 * v, rng); }

// The starter heaving the engine over two or three times, slowing as the battery
// gives out; the grinding dies before the click of the solenoid letting go.
Samples failedStarter(int v, Rng& rng) {
    const double seconds = 1.8 + 0.3 * v;
    Starter starter;
    Samples s(frameCount(seconds));
    double strokes = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / sampleRate, slowing = 1 - 0.5 * t / seconds;
        strokes += (2.2 + v * 0.4) * slowing / sampleRate;
        s[i] = float(starter.next(rng, petrol.whirr * slowing, strokes) * (1 - smoothstep(seconds - 0.35, seconds - 0.25, t)));
    }
    mixInto(s, metalHit(rng, 1500, 0.05, 0.8), frameCount(seconds - 0.15), 0.5);
    return s;
}
