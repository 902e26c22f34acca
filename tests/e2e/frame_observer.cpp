// Preloaded into the game by the end-to-end checks that drive its window: after
// each presented frame it adds the frame's number as a line to the file that
// BRIMFALL_FRAME_LOG names, so that a check can wait until the game draws, or
// until it has read the keys sent to it, instead of sleeping a guessed time.
// Without the variable it only presents.
#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
int openLog() {
    const char* path = std::getenv("BRIMFALL_FRAME_LOG");
    return path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
}
}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const Swap realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const int log = openLog();
    static unsigned long presented = 0;
    realSwap(window);
    if (log < 0) return;
    char line[24];
    const int length = std::snprintf(line, sizeof line, "%lu\n", ++presented);
    // A whole line in one write: the checks count complete lines only.
    if (write(log, line, static_cast<std::size_t>(length)) != length) std::perror("frame observer");
}
