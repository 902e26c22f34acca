/*
 * Adapts engine pieces to the world's narrow interfaces: MixerVoices forwards to its audio bus,
 * and one shared clock reads Clock::now.
 */
#include "game/world/core/world_services.h"

#include "engine/audio_bus.h"
#include "engine/platform.h"

namespace {

class EngineFrameClock final : public FrameClock {
public:
    double now() const override { return Clock::now; }
};

}  // namespace

void MixerVoices::stopAllVoices() { bus_.stopAllVoices(); }

const FrameClock& engineFrameClock() {
    static const EngineFrameClock clock;
    return clock;
}
