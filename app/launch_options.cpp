/*
 * Parses the arguments after argv[0] from left to right. A switch found in the name table is set
 * to true. Each of the four value options takes the following argument. flagOf turns a switch name
 * into a pointer into the given options through member pointers, so a new switch needs only a
 * table row.
 */
#include "app/launch_options.h"

#include <cstdlib>
#include <cstring>

namespace {
bool* flagOf(LaunchOptions& options, const char* arg) {
    struct Flag {
        const char* name;
        bool LaunchOptions::*field;
    };
    static constexpr Flag flags[] = {
        {"--mute", &LaunchOptions::mute},
        {"--here", &LaunchOptions::here},
        {"--debug", &LaunchOptions::debug},
        {"--overlays", &LaunchOptions::overlays},
        {"--checklevels", &LaunchOptions::checkLevels},
        {"--report", &LaunchOptions::report},
        {"--test", &LaunchOptions::test},
    };
    for (const Flag& flag : flags)
        if (std::strcmp(arg, flag.name) == 0) return &(options.*flag.field);
    return nullptr;
}
}  // namespace

void parseLaunchOptions(LaunchOptions& options, int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (bool* flag = flagOf(options, arg)) {
            *flag = true;
            continue;
        }
        // Every other option takes the next argument unchanged, even one that looks like an option.
        if (i + 1 >= argc) continue;
        const char* value = argv[i + 1];
        if (std::strcmp(arg, "--capture") == 0) {
            options.capture = value;
        } else if (std::strcmp(arg, "--level") == 0) {
            options.level = value;
        } else if (std::strcmp(arg, "--soak") == 0) {
            options.soak = value;
        } else if (std::strcmp(arg, "--speed") == 0) {
            // atof gives 0 for text that is not a number, so a bad speed keeps the world's own
            // speed factor.
            options.speed = static_cast<float>(std::atof(value));
        } else {
            // An unknown argument takes no value, so the argument after it is read as an option of
            // its own.
            continue;
        }
        ++i;
    }
}
