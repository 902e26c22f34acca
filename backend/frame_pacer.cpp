#include "backend/frame_pacer.h"

namespace {
// Below this share of the interval a frame cannot have waited for the display.
constexpr double unwaitedShare = 0.75;
}  // namespace

void FramePacer::setRefreshRate(int hz) { interval_ = 1.0 / (hz > 0 ? hz : 60); }

double FramePacer::afterPresent(double now) {
    if (frameStart_ >= 0.0 && now - frameStart_ < interval_ * unwaitedShare) {
        frameStart_ += interval_;
        return frameStart_ - now;
    }
    frameStart_ = now;
    return 0.0;
}
