#include "app/sound_output.h"

#include "app/front_end.h"

#include <cstdlib>

namespace {
// Registered after every static was built, so it runs before any is destroyed.
void stopSoundOutput() {
    AudioOutput& output = frontEnd.appContext.audioOutput;
    output.setRoot(nullptr);
    output.stop();
}
}  // namespace

void startSoundOutput() {
    AppContext& context = frontEnd.appContext;
    AudioOutput& output = context.audioOutput;
    output.setRoot(&context.mixer.master);
    output.start();
    std::atexit(stopSoundOutput);
}
