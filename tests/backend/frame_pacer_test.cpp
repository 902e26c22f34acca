#include "backend/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

// Frames that end long before the display could have refreshed sleep the rest of
// the interval, at the display's rate or 60 Hz; frames that took an interval or
// more, as with vsync or a slow frame, run on at once.
TEST(FramePacer, SleepsOnlyWhatAFrameLeftOfItsInterval) {
    struct Case {
        int hz;
        double frameSeconds;
        double sleep;
    };
    const Case cases[] = {
        {60, 0.002, 1.0 / 60.0 - 0.002},  // no vsync: a cheap frame
        {0, 0.002, 1.0 / 60.0 - 0.002},   // a display that does not tell its rate
        {120, 0.002, 1.0 / 120.0 - 0.002},
        {60, 1.0 / 60.0, 0.0},             // vsync held the present back
        {60, 0.0165, 0.0},                 // vsync, with the clock a hair early
        {60, 0.05, 0.0},                   // a slow frame
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        pacer.setRefreshRate(c.hz);
        EXPECT_EQ(pacer.afterPresent(10.0), 0.0) << "the first frame has no start to measure from";
        EXPECT_NEAR(pacer.afterPresent(10.0 + c.frameSeconds), c.sleep, 1e-9) << c.hz << " Hz, " << c.frameSeconds;
    }
}

// Sleeping longer than asked does not shift the next interval, so sixty cheap
// frames still take one second.
TEST(FramePacer, KeepsThePaceWhenSleepsOverrun) {
    FramePacer pacer;
    pacer.setRefreshRate(60);
    double now = 0.0;
    pacer.afterPresent(now);
    for (int frame = 1; frame <= 60; ++frame) {
        now += 0.001;                            // the frame's work
        now += pacer.afterPresent(now) * 1.01;  // a sleep that overruns a little
    }
    EXPECT_NEAR(now, 1.0, 0.002);
}

}  // namespace
