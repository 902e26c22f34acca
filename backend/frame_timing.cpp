/*
 * In builds made with BRIMFALL_FRAME_TIMING, books the time between successive marks to named
 * steps and prints a table every framesPerTable frames. The state is file-wide: steps keeps step
 * totals in first-seen order, frames counts frames, and last holds the previous mark's time. Each
 * mark waits on glFinish before reading the clock, so GPU work queued before the mark counts in
 * that step.
 */
#include "backend/frame_timing.h"

#ifdef BRIMFALL_FRAME_TIMING

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace gfx::timing {
namespace {

constexpr int framesPerTable = 300;

struct Step {
    std::string name;
    double seconds = 0.0;
};

// In the order the steps first came, which is the order of a frame.
std::vector<Step> steps;
int frames = 0;
std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

Step& stepNamed(std::string_view name) {
    for (Step& s : steps)
        if (s.name == name) return s;
    // New names are appended, so the table lists steps in the order a frame first reached them.
    return steps.emplace_back(Step{std::string(name)});
}

void printTable() {
    double total = 0.0;
    for (const Step& s : steps) total += s.seconds;
    fmt::print(stderr, "Frame timing, milliseconds per frame over {} frames:\n", frames);
    for (const Step& s : steps)
        fmt::print(stderr, "  {:<36} {:7.2f}  {:5.1f} %\n", s.name, s.seconds * 1e3 / frames, 100.0 * s.seconds / total);
    fmt::print(stderr, "  {:<36} {:7.2f}\n", "whole frame", total * 1e3 / frames);
}

}  // namespace

void mark(std::string_view step) {
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    stepNamed(step).seconds += std::chrono::duration<double>(now - last).count();
    last = now;
}

void frameDone() {
    if (++frames < framesPerTable) return;
    printTable();
    // Totals restart after each table. last is kept, so the next mark still books only the time
    // since the previous one.
    steps.clear();
    frames = 0;
}

}  // namespace gfx::timing

#endif
