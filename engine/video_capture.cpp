#include "engine/video_capture.h"

#include <fmt/core.h>

#include <cstdio>

bool VideoCapture::start(const std::string&, std::int32_t, std::int32_t, std::int32_t) {
    fmt::print(stderr, "Video capture is implemented on Apple platforms only.\n");
    return false;
}

void VideoCapture::beginFrame() {}

// An empty view, so any pass built on it has nothing to draw into.
gfx::View VideoCapture::attachment() { return {}; }

void VideoCapture::endFrame() {}

void VideoCapture::stop() {}

bool ImageCapture::start() {
    fmt::print(stderr, "Image capture is implemented on Apple platforms only.\n");
    return false;
}

std::int32_t ImageCapture::width() { return 0; }

std::int32_t ImageCapture::height() { return 0; }

void ImageCapture::stop() {}
