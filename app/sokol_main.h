// The program's entry hook: parses the command line and describes the application.
#pragma once

#include "backend/app.h"

// Ends the process with exit code 1 when "--mute" and "--capture" are combined.
AppDesc sokol_main(int argc, char* argv[]);
