#include "app/sound_output.h"

#include "app/front_end.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
// Built before the front end's record (this file is linked ahead of the front
// end's library), so destroyed after it: the audio thread, if still running,
// gets several buffers to mix from buses that are gone.
struct LingerAfterTheStatics {
    bool armed = false;
    ~LingerAfterTheStatics() {
        if (armed) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
} linger;

[[noreturn]] void exitWhileTheSoundPlays() {
    linger.armed = true;
    Mixer& mixer = frontEnd.appContext.mixer;
    mixer.master.children = {&mixer.ui, &mixer.music, &mixer.game};
    startSoundOutput();
    std::exit(3);
}
}  // namespace

// exit() destroys the front end's record, the buses among them, while the audio
// thread would go on mixing them; the sanitizer build sees that as a use after free.
TEST(SoundOutputDeathTest, AnExitWithoutCleanupStopsTheStreamBeforeTheBusesGo) {
    EXPECT_EXIT(exitWhileTheSoundPlays(), testing::ExitedWithCode(3), "");
}
