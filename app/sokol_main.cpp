/*
 * Builds the application description from the command line. Launch options are parsed into the
 * front end and checked, and a given speed is applied to the play world. Then the callbacks,
 * window size and title are filled in.
 */
#include "app/sokol_main.h"

#include "app/app_callbacks.h"
#include "app/front_end.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

AppDesc sokol_main(int argc, char* argv[]) {
    // Each line of the level report leaves as soon as its line break is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    LaunchOptions& options = frontEnd.launchOptions;
    parseLaunchOptions(options, argc, argv);
    if (options.mute && options.capture) {
        fmt::print(stderr,
                   "--mute and --capture cannot be combined: the recording is the mix on its way to the speakers, so "
                   "muting it records silence.\n");
        std::exit(1);
    }
    // A speed of zero or less leaves the speed factor as it was.
    if (options.speed > 0.0f) frontEnd.session.playWorld.speedFactor = static_cast<double>(options.speed);

    AppDesc desc;
    desc.start = appStart;
    desc.init = appInit;
    desc.frame = appFrame;
    desc.cleanup = appCleanup;
    desc.event = appEvent;
    // The window opens at 1.28 times the virtual screen, truncated to whole pixels, so a virtual
    // width of 100 gives 128.
    desc.width = static_cast<int>(frontEnd.appContext.screen.virtualSize.x * 1.28f);
    desc.height = static_cast<int>(frontEnd.appContext.screen.virtualSize.y * 1.28f);
    desc.highDpi = true;
    desc.title = "Brimfall";
    return desc;
}
