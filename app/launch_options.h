// The command line, parsed once before the window opens.
#pragma once

#include <string>

struct LaunchOptions {
    bool mute = false;
    bool here = false;
    bool debug = false;
    bool overlays = false;  // also toggled at run time by a debug key
    bool checkLevels = false;
    bool report = false;
    const char* capture = nullptr;  // the argument itself, not a copy
    bool test = false;
    std::string level;
    std::string soak;
    float speed = 0.0f;  // 0 keeps the world's own speed factor
};

// A soak or a level check steps worlds and draws no frame: it makes no atlas image
// and decodes only the sounds it plays.
inline bool drawsFrames(const LaunchOptions& options) { return options.soak.empty() && !options.checkLevels; }

// Fills options from the arguments after argv[0]. Unknown arguments and a value
// option without its value are ignored; nothing here fails.
void parseLaunchOptions(LaunchOptions& options, int argc, char* argv[]);
