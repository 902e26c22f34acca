// Where a frame's time goes, step by step, for a diagnostic build. Configured with
// -DBRIMFALL_FRAME_TIMING=ON, every mark waits until the device has finished all
// it was given (glFinish) and adds the time since the previous mark to the step it
// names, so each pass's clear, each draw, the present and the processor's work in
// between are timed alone; every 300 frames a table of milliseconds per frame goes
// to standard error. Waiting at every step stops a software renderer from
// overlapping its work, so the sum runs above a normal frame's time; the shares are
// what the table is for. In every other build the marks are empty and cost nothing.
#pragma once

#include <string_view>

namespace gfx::timing {

#ifdef BRIMFALL_FRAME_TIMING
constexpr bool enabled = true;
// Ends the step under way: waits for the device, then books the time since the last mark to it.
void mark(std::string_view step);
// Counts a frame; every 300 frames prints the table and starts a new one.
void frameDone();
#else
constexpr bool enabled = false;
inline void mark(std::string_view) {}
inline void frameDone() {}
#endif

// The processor's own work between two device steps: game logic, sprite building, driver calls.
inline constexpr std::string_view processorStep = "processor";

}  // namespace gfx::timing
