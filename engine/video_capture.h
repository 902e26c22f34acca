// Capture hooks for recording the game as a video and grabbing still images.
// This platform records nothing: starting reports so, and the rest do nothing.
#pragma once

#include "backend/gfx.h"

#include <cstdint>
#include <string>

struct VideoCapture {
    bool start(const std::string& file, std::int32_t width, std::int32_t height, std::int32_t sampleRate);
    void beginFrame();
    // The view a capture pass would draw into; none here.
    gfx::View attachment();
    void endFrame();
    void stop();
};

struct ImageCapture {
    bool start();
    std::int32_t width();
    std::int32_t height();
    void stop();
};
