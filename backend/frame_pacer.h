// Keeps the frame loop to the display's refresh rate when presenting a frame does
// not wait for the display (no vsync: virtual X servers, some software-GL desktops).
// With real vsync a frame lasts a whole refresh interval by itself and the pacer
// never asks for a sleep.
#pragma once

class FramePacer {
public:
    // In Hz; 0, for a display that does not tell, counts as 60.
    void setRefreshRate(int hz);
    // Seconds between two refreshes of the display.
    double interval() const { return interval_; }
    // Called right after each present with the monotonic clock in seconds; returns
    // the seconds to sleep before the next frame begins. A frame that ended well
    // within its interval was not held back by the display, so the rest of the
    // interval is slept away; the next interval then starts where this one ends,
    // so the pace does not drift.
    double afterPresent(double now);

private:
    double interval_ = 1.0 / 60.0;
    double frameStart_ = -1.0;  // the current frame's start; below 0 before the first present
};
