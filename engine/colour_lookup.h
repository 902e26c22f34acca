// Colour lookup tables for the post pass: 32 × 32 × 32 tables as 1024 × 32 strips
// (blue picks one of 32 slices, red the column, green the row), one shown at a
// time, with switching and cross-fading between them.
#pragma once

#include "backend/gfx.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct ColourLutBank {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t count = 0;
    std::int32_t selected = 0;
    gfx::Image image;                    // "colour lut", holds current after an upload
    std::vector<std::uint32_t> tables;   // count tables of width × height RGBA texels
    std::vector<std::uint32_t> current;  // the table being shown
    float fadeRemaining = 0.0f;          // seconds left of the running cross-fade
    std::uint8_t dirty = 1;              // current differs from the image
    std::uint8_t imageIsIdentity = 0;    // the image holds the identity table: grading changes nothing

    void allocate(std::int32_t width, std::int32_t height, std::int32_t count);
    void setIdentity();
    void load(const std::filesystem::path& file, std::int32_t width, std::int32_t height, std::int32_t count,
              std::int32_t initial);
    void select(std::int32_t index, float fadeSeconds);
    void update(float seconds);
    void upload();
    void release();
};
