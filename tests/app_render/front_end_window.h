// A window with the front end's real drawing set up as start-up leaves it: the
// game's atlas, both fonts, the sprite set and the post pass. A frame runs one
// state's step, which draws into the offscreen image, then puts the image into
// the window and reads it back.
#pragma once

#include "backend/gfx_test_window.h"
#include "tests/app/input_events.h"
#include "tests/support/render/render_scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class FrontEndWindow : public testing::Test {
protected:
    FrontEndWindow();
    ~FrontEndWindow() override;

    // Runs the step with these input events; the events are gone afterwards.
    std::vector<Rgba> frame(const std::function<void()>& step, std::vector<InputEvent> events = {});
    Rgba at(const std::vector<Rgba>& pixels, int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    // The mean colour of a box of the picture.
    Rgba mean(const std::vector<Rgba>& pixels, Rect box) const;
    int differingPixels(const std::vector<Rgba>& a, const std::vector<Rgba>& b, Rect box) const;
    // Saves the picture as build/tests/pictures/NAME.png for a person to look at.
    void save(const std::vector<Rgba>& pixels, const std::string& name) const { savePicture(pixels, width, height, name); }

    gfx::TestWindow window;
    int width, height;
};
