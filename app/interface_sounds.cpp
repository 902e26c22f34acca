#include "app/interface_sounds.h"

#include "app/app_statics.h"

namespace {
constexpr SoundId hoverSound = 1075;
constexpr SoundId clickSound = 1076;
constexpr float level = -4.43697f;  // 60 % of full volume

void playOnce(SoundId id) {
    AudioBus& bus = appContext.mixer.ui;
    const std::uint32_t index = appContext.soundBank->findSound(id);
    if (index == soundNotFound) return;
    VoiceParams params;
    params.volume = {level, level, 60.0f};
    bus.play(index, params, {});
}
}  // namespace

void playUiHoverSound() { playOnce(hoverSound); }

void playUiClickSound() { playOnce(clickSound); }
