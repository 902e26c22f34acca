#include "app/sound_output.h"

#include "app/app_statics.h"

#include <cstdlib>

namespace {
// Registered after every static was built, so it runs before any is destroyed.
void stopSoundOutput() {
    appContext.audioOutput.setRoot(nullptr);
    appContext.audioOutput.stop();
}
}  // namespace

void startSoundOutput() {
    AudioOutput& output = appContext.audioOutput;
    output.setRoot(&appContext.mixer.master);
    output.start();
    std::atexit(stopSoundOutput);
}
