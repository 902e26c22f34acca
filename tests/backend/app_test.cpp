#include "backend/app.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

// What the run loop did; its callbacks take no context of their own.
struct HiddenRun {
    int frames = 0;
    int framesWhileHidden = 0;
    bool hidden = false;
    std::thread keyPresser;
};
HiddenRun run;

// SDL's event queue takes events from any thread, and a waiting loop wakes for them.
void pressKeyLater() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_PushEvent(&key);
}

// The first frame hides the window and has a key pressed a while later, which shows
// it again; the next frame ends the run.
void hideThenQuit() {
    ++run.frames;
    if (run.hidden) ++run.framesWhileHidden;
    if (run.frames == 1) {
        SDL_HideWindow(SDL_GL_GetCurrentWindow());
        run.hidden = true;
        run.keyPresser = std::thread(pressKeyLater);
    } else if (!run.hidden) {
        requestQuit();
    }
}

void showOnKey(const AppEvent& event) {
    if (event.type != AppEventType::KeyDown || !run.hidden) return;
    SDL_ShowWindow(SDL_GL_GetCurrentWindow());
    run.hidden = false;
}

TEST(App, DrawsNoFrameWhileItsWindowIsHiddenAndTakesEventsAllTheSame) {
    AppDesc desc;
    desc.width = 320;
    desc.height = 240;
    desc.title = "hidden";
    desc.frame = hideThenQuit;
    desc.event = showOnKey;
    EXPECT_EQ(runApp(desc), 0);
    run.keyPresser.join();
    // The run loop ends itself on these signals; the rest of the tests should not.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    EXPECT_EQ(run.framesWhileHidden, 0);
    EXPECT_EQ(run.frames, 2) << "the window shown again drew the frame that ended the run";
}

}  // namespace
