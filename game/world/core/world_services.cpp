#include "game/world/core/world_services.h"

#include "engine/platform.h"

namespace {

class EngineFrameClock final : public FrameClock {
public:
    double now() const override { return Clock::now; }
};

}  // namespace

const FrameClock& engineFrameClock() {
    static const EngineFrameClock clock;
    return clock;
}
