// Preloaded into the game by frame_rate.sh. It tells the run loop that the display
// refreshes far faster than any real one, so frames are drawn back to back instead
// of being paced to 60 Hz; after BRIMFALL_BENCH_WARMUP presented frames (default
// 120) it times the next BRIMFALL_BENCH_FRAMES (default 600), prints one line of
// figures and ends the process, all without the game knowing. Under callgrind
// (frame_instructions.sh) it counts instructions over the timed frames only.
// BRIMFALL_BENCH_TRACE names a file that receives a line for every timed frame
// in the order drawn: its milliseconds, the processor milliseconds of all
// threads and of the game's thread, and the milliseconds spent presenting; a
// slow frame that used no more processor time waited (for the X server or for
// a core), one that used more did more work.
#include <SDL.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

struct Run {
    int warmup = setting("BRIMFALL_BENCH_WARMUP", 120);
    int frames = setting("BRIMFALL_BENCH_FRAMES", 600);
    int presented = 0;
    double start = 0.0, processorStart = 0.0, last = 0.0;
    std::vector<double> frameSeconds;
    struct TracedFrame {
        double processor, thread, presenting;
    };
    std::vector<TracedFrame> trace;
    double lastProcessor = 0.0, lastThread = 0.0;

    void presentedOne(double presenting) {
        const double now = seconds(CLOCK_MONOTONIC);
        const double processor = seconds(CLOCK_PROCESS_CPUTIME_ID), thread = seconds(CLOCK_THREAD_CPUTIME_ID);
        if (presented > warmup) trace.push_back({processor - lastProcessor, thread - lastThread, presenting});
        lastProcessor = processor;
        lastThread = thread;
        if (presented == warmup) {
            CALLGRIND_START_INSTRUMENTATION;
            start = now;
            processorStart = seconds(CLOCK_PROCESS_CPUTIME_ID);
        } else if (presented > warmup) {
            frameSeconds.push_back(now - last);
        }
        last = now;
        if (++presented == warmup + frames + 1) report(now);
    }

    void writeTrace() const {
        const char* path = std::getenv("BRIMFALL_BENCH_TRACE");
        if (!path) return;
        if (FILE* file = std::fopen(path, "w")) {
            for (std::size_t i = 0; i < trace.size(); ++i)
                std::fprintf(file, "%.2f %.2f %.2f %.2f\n", frameSeconds[i] * 1e3, trace[i].processor * 1e3,
                             trace[i].thread * 1e3, trace[i].presenting * 1e3);
            std::fclose(file);
        }
    }

    // Processor time counts every thread of the process: the game's and the software renderer's.
    [[noreturn]] void report(double now) {
        CALLGRIND_STOP_INSTRUMENTATION;
        const double processor = seconds(CLOCK_PROCESS_CPUTIME_ID) - processorStart;
        writeTrace();
        std::sort(frameSeconds.begin(), frameSeconds.end());
        auto at = [&](double share) { return frameSeconds[std::size_t(share * double(frameSeconds.size() - 1))] * 1e3; };
        std::printf("frames %d  frames a second %.1f  processor ms a frame %.2f  frame ms: median %.2f, 95th %.2f, worst %.2f\n",
                    frames, frames / (now - start), processor * 1e3 / frames, at(0.5), at(0.95), at(1.0));
        std::fflush(stdout);
        _exit(0);
    }
};

Run run;

}  // namespace

extern "C" int SDL_GetCurrentDisplayMode(int displayIndex, SDL_DisplayMode* mode) {
    using Real = int (*)(int, SDL_DisplayMode*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_GetCurrentDisplayMode"));
    const int result = real(displayIndex, mode);
    if (result == 0) mode->refresh_rate = 100000;
    return result;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Real = void (*)(SDL_Window*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    const double before = seconds(CLOCK_MONOTONIC);
    real(window);
    run.presentedOne(seconds(CLOCK_MONOTONIC) - before);
}
