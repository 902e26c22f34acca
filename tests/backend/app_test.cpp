#include "backend/app.h"
#include "engine/input.h"
#include "engine/virtual_screen.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// A virtual X server of the test's own, named in DISPLAY while it lives. The test
// presses buttons and keys through the server's test extension, as a player's mouse
// and keyboard do, and on a shared server another test's window could take them.
class PrivateDisplay {
public:
    PrivateDisplay() {
        if (const char* display = std::getenv("DISPLAY")) previous_ = display;
        const std::string number = startServer();
        if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
        started_ = !number.empty();
    }
    ~PrivateDisplay() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        if (previous_) setenv("DISPLAY", previous_->c_str(), 1);
        else unsetenv("DISPLAY");
    }
    bool started() const { return started_; }

private:
    // Xvfb on a display it picks itself; its number, which Xvfb writes on its file 3
    // once it takes connections, or nothing when it did not start.
    std::string startServer() {
        int ready[2];
        if (pipe(ready) != 0) return {};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string arguments[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "640x480x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) server_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        std::string number;
        char c = 0;
        while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        return number;
    }

    pid_t server_ = 0;
    bool started_ = false;
    std::optional<std::string> previous_;
};

// xdotool's commands, run in order on the display; it ends once the server has them.
void xdotool(const std::string& commands) {
    EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0) << commands;
}

std::string xdotoolAnswer(const std::string& commands) {
    std::string answer;
    if (std::FILE* out = popen(("xdotool " + commands).c_str(), "r")) {
        for (int c = std::fgetc(out); c != EOF && c != '\n'; c = std::fgetc(out)) answer += static_cast<char>(c);
        pclose(out);
    }
    return answer;
}

// What the run loop did, and its events in the engine's input as the game's event
// callback hands them; the callbacks take no context of their own.
struct HiddenRun {
    int frames = 0;
    int framesWhileHidden = 0;
    bool hidden = false;
    bool shownAgain = false;
    int framesShown = 0;  // since it showed again
    std::string window;   // the server's ids
    std::string root;
    VirtualScreen screen;
    Input input;
    std::vector<InputEventType> eventsShownAgain;  // in the first frames after, moves aside
    std::uint8_t buttonsShownAgain = 0;
    std::uint8_t spaceShownAgain = 0;
    std::vector<InputEventType> nextClick;  // the events of the click after those frames
    bool clickReleased = false;
};
HiddenRun run;

// Ends a run whose window never hid or whose click never came.
constexpr int frameLimit = 600;
constexpr int framesBeforeTheClick = 3;

std::uint8_t spaceHeld() { return run.input.keysDown[static_cast<std::size_t>(KeyCode::Space)]; }

// Notes the events of a frame after the show: the first few frames', then the next click's.
void lookShownAgain() {
    ++run.framesShown;
    std::vector<InputEventType>& seen = run.framesShown <= framesBeforeTheClick ? run.eventsShownAgain : run.nextClick;
    // A window mapped under the pointer sees it move there.
    for (const InputEvent& event : run.input.events)
        if (event.type != InputEventType::MouseMove) seen.push_back(event.type);
    if (run.framesShown == framesBeforeTheClick) {
        run.buttonsShownAgain = run.input.buttons;
        run.spaceShownAgain = spaceHeld();
        xdotool("mousedown 1");
    } else if (!run.clickReleased && run.nextClick == std::vector<InputEventType>{InputEventType::MouseDown}) {
        xdotool("mouseup 1");
        run.clickReleased = true;
    } else if (!run.nextClick.empty() && run.nextClick.back() == InputEventType::MouseUp) {
        requestQuit();
    }
}

// The first frame presses the fire button and space in the window. Once they are read,
// the focus goes elsewhere and the window is unmapped, as a window manager minimises
// it; both come to the loop in its next pump.
void pressHideThenLook() {
    ++run.frames;
    if (run.hidden) ++run.framesWhileHidden;
    if (run.frames == 1) {
        run.window = xdotoolAnswer("search --name '^hidden$'");
        run.root = xdotoolAnswer("search --maxdepth 0 --name ''");
        xdotool(fmt::format("windowfocus --sync {0} mousemove --window {0} 160 120 mousedown 1 keydown space", run.window));
    } else if (run.shownAgain) {
        lookShownAgain();
    } else if (!run.hidden && (run.input.buttons & MouseButton::Left) && spaceHeld()) {
        xdotool(fmt::format("windowfocus {} windowunmap --sync {}", run.root, run.window));
        run.hidden = true;
    }
    if (run.frames == frameLimit) requestQuit();
    run.input.events.clear();
}

// Unseen, the window gets the releases of neither button nor key, then a press of
// space sent to it alone, and it shows again.
void takeInput(const AppEvent& event) {
    run.input.handleEvent(event, run.screen, EventTake::None);
    if (event.type == AppEventType::Suspended)
        xdotool(fmt::format("mouseup 1 keyup space key --window {0} space windowmap --sync {0}", run.window));
    if (event.type != AppEventType::Resumed) return;
    run.hidden = false;
    run.shownAgain = true;
}

// One run for all: a second connection to Xvfb made right after the first closed
// has failed now and then.
TEST(App, DrawsNoFrameWhileItsWindowIsHiddenAndNothingDoneMeanwhileActsAfter) {
    PrivateDisplay display;
    ASSERT_TRUE(display.started()) << "Xvfb did not start";
    AppDesc desc;
    desc.width = 320;
    desc.height = 240;
    desc.title = "hidden";
    desc.frame = pressHideThenLook;
    desc.event = takeInput;
    run = {};
    run.screen.update({320, 240}, 1, {});
    EXPECT_EQ(runApp(desc), 0);
    // The run loop ends itself on these signals; the rest of the tests should not.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    ASSERT_TRUE(run.shownAgain) << "the window was not hidden and shown again";
    EXPECT_EQ(run.framesWhileHidden, 0);
    EXPECT_EQ(run.eventsShownAgain,
              (std::vector<InputEventType>{InputEventType::EnterBackground, InputEventType::EnterForeground}))
        << "space was let go as the focus went, before the window was reported hidden";
    EXPECT_EQ(run.buttonsShownAgain, 0) << "the fire button was let go while hidden";
    EXPECT_EQ(run.spaceShownAgain, 0);
    EXPECT_EQ(run.nextClick, (std::vector<InputEventType>{InputEventType::MouseDown, InputEventType::MouseUp}))
        << "the first click after the show";
}

}  // namespace
