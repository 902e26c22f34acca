// Preloaded into the game by startup_time.sh: on the first presented frame it
// prints the wall-clock time in seconds and ends the process, so the script can
// measure start-up up to the first frame without the game knowing.
#include <SDL.h>

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const Swap realSwap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    realSwap(window);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("first frame at %ld.%09ld\n", static_cast<long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
}
