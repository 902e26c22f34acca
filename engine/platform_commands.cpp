/*
 * Starts other programs for the game. An address goes to xdg-open through a double fork, so the
 * caller never waits on the opener, and a command line goes through popen, with its output read
 * until the pipe closes and its wait status turned into one exit code.
 */
#include "engine/platform_commands.h"

#include <fmt/core.h>

#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

void openUrl(const std::string& url) {
    if (url.empty()) return;
    const pid_t child = fork();
    // When fork fails, nothing is opened and no error is reported.
    if (child < 0) return;
    if (child == 0) {
        // The opener runs in a grandchild that init adopts, so no child is left to reap.
        if (fork() == 0) {
            const char* argv[] = {"xdg-open", url.c_str(), nullptr};
            // When execvp fails, the grandchild falls through to _exit(0).
            execvp(argv[0], const_cast<char* const*>(argv));
        }
        // _exit rather than exit, so that the child does not run the parent's atexit handlers or
        // flush the stdio buffers it copied.
        _exit(0);
    }
    // Reaps the intermediate child, which exits at once.
    waitpid(child, nullptr, 0);
}

CommandResult runCommand(const std::string& program, const std::string& arguments) {
    // Both strings are pasted unquoted into the line, so the shell interprets them.
    const std::string line = fmt::format("{} {} 2>&1", program, arguments);
    std::FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return {1, {}};
    CommandResult result;
    char chunk[4096];
    while (std::fgets(chunk, sizeof chunk, pipe)) result.output += chunk;
    const int status = pclose(pipe);
    // The value -1 means pclose could not get the status.
    if (status == -1) result.exitCode = 1;
    else if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    else result.exitCode = 128 + WTERMSIG(status);
    return result;
}
