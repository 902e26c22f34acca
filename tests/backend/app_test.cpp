#include "backend/app.h"
#include "engine/input.h"
#include "engine/virtual_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

namespace {

// What the run loop did, and its events in the engine's input as the game's event
// callback hands them; the callbacks take no context of their own.
struct HiddenRun {
    int frames = 0;
    int framesWhileHidden = 0;
    bool hidden = false;
    std::thread presser;
    VirtualScreen screen;
    Input input;
    std::vector<InputEventType> eventsShownAgain;  // the input's events in the frames after, moves aside
};
HiddenRun run;

void pushKey(Uint32 type, SDL_Scancode scancode) {
    SDL_Event key{};
    key.type = type;
    key.key.keysym.scancode = scancode;
    SDL_PushEvent(&key);
}

void pushButton(Uint32 type, Uint8 button) {
    SDL_Event press{};
    press.type = type;
    press.button.button = button;
    SDL_PushEvent(&press);
}

// SDL's event queue takes events from any thread, and a waiting loop wakes for them.
// While the window is hidden the held W and right button are let go, then the left
// button and S pressed; the press of S shows the window again.
void releaseAndPressLater() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pushKey(SDL_KEYUP, SDL_SCANCODE_W);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_S);
}

// The first frame presses W and the right button, the second hides the window; the
// frames after it shows again note the input's events. SDL hands over the show's own
// event a pump after the show (it was queued during one), so a few frames run.
void pressHideThenLook() {
    ++run.frames;
    if (run.hidden) ++run.framesWhileHidden;
    if (run.frames == 1) {
        pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    } else if (run.frames == 2) {
        SDL_HideWindow(SDL_GL_GetCurrentWindow());
        run.hidden = true;
        run.presser = std::thread(releaseAndPressLater);
    } else {
        // A window mapped under the pointer sees it move there.
        for (const InputEvent& event : run.input.events)
            if (event.type != InputEventType::MouseMove) run.eventsShownAgain.push_back(event.type);
        if (run.frames == 5) requestQuit();
    }
    run.input.events.clear();
}

void takeInput(const AppEvent& event) {
    run.input.handleEvent(event, run.screen, true);
    if (event.type != AppEventType::KeyDown || !run.hidden) return;
    SDL_ShowWindow(SDL_GL_GetCurrentWindow());
    run.hidden = false;
}

// One run for both: a second connection to Xvfb made right after the first closed
// has failed now and then.
TEST(App, DrawsNoFrameWhileItsWindowIsHiddenAndNothingDoneMeanwhileActsAfter) {
    AppDesc desc;
    desc.width = 320;
    desc.height = 240;
    desc.title = "hidden";
    desc.frame = pressHideThenLook;
    desc.event = takeInput;
    run = {};
    run.screen.update({320, 240}, 1, {});
    EXPECT_EQ(runApp(desc), 0);
    run.presser.join();
    // The run loop ends itself on these signals; the rest of the tests should not.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    EXPECT_EQ(run.framesWhileHidden, 0);
    EXPECT_EQ(run.frames, 5) << "the window shown again drew the frames that ended the run";
    EXPECT_EQ(run.eventsShownAgain,
              (std::vector<InputEventType>{InputEventType::EnterBackground, InputEventType::EnterForeground}));
    const Input& input = run.input;
    EXPECT_FALSE(input.keysDown[static_cast<std::size_t>(KeyCode::W)]) << "let go while hidden";
    EXPECT_FALSE(input.keysDown[static_cast<std::size_t>(KeyCode::S)]) << "pressed while hidden";
    EXPECT_EQ(input.buttons, 0);
}

}  // namespace
