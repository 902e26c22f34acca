/*
 * Plays one fixed sound from the sound bank on the front end's "ui" bus, for pointer hovering and
 * clicking.
 */
#include "app/interface_sounds.h"

#include "app/front_end.h"

namespace {
constexpr SoundId hoverSound = 1075;
constexpr SoundId clickSound = 1076;
constexpr float level = -4.43697f;  // 60 % of full volume

void playOnce(SoundId id) {
    AudioBus& bus = frontEnd.appContext.mixer.ui;
    const std::uint32_t index = frontEnd.appContext.soundBank->findSound(id);
    // A sound missing from the bank plays nothing and reports nothing.
    if (index == soundNotFound) return;
    VoiceParams params;
    params.volume = {level, level, 60.0f};
    bus.play(index, params, {});
}
}  // namespace

void playUiHoverSound() { playOnce(hoverSound); }

void playUiClickSound() { playOnce(clickSound); }
