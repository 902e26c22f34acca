// Handing work to other programs: the desktop's opener for an address, and the
// shell for a command line.
#pragma once

#include <cstdint>
#include <string>

// Hands the address to the desktop's opener (xdg-open) as one argument, without a
// shell, and does not wait for it. An empty address opens nothing.
void openUrl(const std::string& url);

struct CommandResult {
    std::int32_t exitCode = 0;
    std::string output;  // standard output and standard error together
};

// Runs the shell command line "program arguments 2>&1" and collects its output.
// The exit code is the command's own, 128 plus the signal's number when a signal
// ended it, and 1 when the shell could not be started.
CommandResult runCommand(const std::string& program, const std::string& arguments);
