#include "app/sokol_main.h"

#include "app/app_callbacks.h"
#include "app/app_statics.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

AppDesc sokol_main(int argc, char* argv[]) {
    // Each line of the level report leaves as soon as its line break is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    parseLaunchOptions(launchOptions, argc, argv);
    if (launchOptions.mute && launchOptions.capture) {
        fmt::print(stderr,
                   "--mute and --capture cannot be combined: the recording is the mix on its way to the speakers, so "
                   "muting it records silence.\n");
        std::exit(1);
    }
    if (launchOptions.speed > 0.0f) playWorld.speedFactor = static_cast<double>(launchOptions.speed);

    AppDesc desc;
    desc.start = appStart;
    desc.init = appInit;
    desc.frame = appFrame;
    desc.cleanup = appCleanup;
    desc.event = appEvent;
    desc.width = static_cast<int>(appContext.screen.virtualSize.x * 1.28f);
    desc.height = static_cast<int>(appContext.screen.virtualSize.y * 1.28f);
    desc.highDpi = true;
    desc.title = "Brimfall";
    return desc;
}
