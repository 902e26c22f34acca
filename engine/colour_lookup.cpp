/*
 * Holds a bank of colour lookup tables in memory, with the one being shown kept in a dynamic
 * image. allocate sizes the storage and makes the image, and setIdentity or load fills the tables.
 * select picks a table at once or starts a cross-fade, and update advances the fade or uploads
 * pending changes each frame. Each upload also checks whether the shown table is the identity
 * strip, so imageIsIdentity follows the image's contents.
 */
#include "engine/colour_lookup.h"

#include "engine/lz4_file.h"
#include "engine/platform.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Maps 0–31 to 0–255 with rounding: 0 gives 0, 16 gives 132 and 31 gives 255.
std::uint32_t identityLevel(int index) { return std::uint32_t(std::lround(float(index) * 255.0f / 31.0f)); }

// Texel i of the identity strip: column s × 32 + k, row j holds (red k, green j, blue s).
std::uint32_t identityTexel(std::size_t i) {
    const int column = int(i % 1024), row = int(i / 1024);
    // For i = 5 × 1024 + 70, column 70 gives red level 6 and blue level 2, and row 5 gives green
    // level 5. Alpha is always 255.
    return identityLevel(column % 32) | identityLevel(row) << 8 | identityLevel(column / 32) << 16 | 0xff000000u;
}

bool isIdentity(const std::vector<std::uint32_t>& table, std::int32_t width, std::int32_t height) {
    // Checks all 32768 texels on each upload; a table of any other size is never treated as
    // identity.
    if (width != 1024 || height != 32) return false;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] != identityTexel(i)) return false;
    return true;
}

std::uint32_t blendTexel(std::uint32_t from, std::uint32_t to, float f) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float c = float((from >> shift) & 0xff), t = float((to >> shift) & 0xff);
        // All four bytes, alpha included, are mixed and then truncated towards zero.
        out |= std::uint32_t(c * (1.0f - f) + t * f) << shift;
    }
    return out;
}

}  // namespace

void ColourLutBank::allocate(std::int32_t w, std::int32_t h, std::int32_t n) {
    // Destroys the old image first, so a bank can be reallocated. Selection and fade restart at
    // table 0.
    release();
    width = w;
    height = h;
    count = n;
    selected = 0;
    fadeRemaining = 0.0f;
    tables.resize(std::size_t(n) * w * h);
    current.resize(std::size_t(w) * h);
    gfx::ImageDesc desc;
    desc.width = w;
    desc.height = h;
    desc.usage = gfx::Usage::Dynamic;
    desc.label = "colour lut";
    image = gfx::makeImage(desc);
    dirty = 1;
}

void ColourLutBank::setIdentity() {
    allocate(1024, 32, 1);
    for (std::size_t i = 0; i < tables.size(); ++i) tables[i] = identityTexel(i);
    std::copy_n(tables.begin(), current.size(), current.begin());
    upload();
}

void ColourLutBank::load(const std::filesystem::path& file, std::int32_t w, std::int32_t h, std::int32_t n,
                         std::int32_t initial) {
    allocate(w, h, n);
    const std::size_t expected = tables.size() * 4;
    if (file.extension() == ".lz4") {
        // Decodes straight into tables, asking for exactly the bank's byte count.
        decodeLz4File(file, tables.data(), static_cast<std::int32_t>(expected));
    } else {
        MappedFile mapped = mapFile(file, 0);
        if (mapped.size != expected)
            fmt::print(stderr, "Colour LUTs: {} is {} bytes, expected {}\n", file.string(), mapped.size, expected);
        // A short file fills only the start of the tables, and a long one is cut to fit.
        std::memcpy(tables.data(), mapped.data, std::min<std::size_t>(mapped.size, expected));
        unmapFile(mapped);
    }
    std::copy_n(tables.begin(), std::min(tables.size(), current.size()), current.begin());  // a count of 0 has none
    // selected is 0 after allocate, so an initial of 0 keeps table 0, and an index out of range is
    // ignored.
    if (initial >= 0 && initial != selected && initial < count) {
        selected = initial;
        fadeRemaining = 0.0f;
        std::copy_n(tables.begin() + std::ptrdiff_t(current.size()) * initial, current.size(), current.begin());
    }
    upload();
}

void ColourLutBank::select(std::int32_t index, float fadeSeconds) {
    if (index < 0 || index == selected || index >= count) return;
    selected = index;
    // A negative fade counts as none. With a fade, current stays as it is and update does the
    // blending.
    fadeRemaining = std::max(fadeSeconds, 0.0f);
    if (fadeRemaining == 0.0f) {
        std::copy_n(tables.begin() + std::ptrdiff_t(current.size()) * index, current.size(), current.begin());
        dirty = 1;
    }
}

void ColourLutBank::update(float seconds) {
    if (seconds > 0.0f && fadeRemaining > 0.0f) {
        // Each step covers the fraction seconds / remaining of what is left, so
        // the fade is linear in time and ends exactly on the target.
        const float f = seconds >= fadeRemaining ? 1.0f : seconds / fadeRemaining;
        fadeRemaining = seconds >= fadeRemaining ? 0.0f : fadeRemaining - seconds;
        const auto target = tables.begin() + std::ptrdiff_t(current.size()) * selected;
        for (std::size_t i = 0; i < current.size(); ++i) current[i] = blendTexel(current[i], target[std::ptrdiff_t(i)], f);
        upload();
    } else if (dirty) {
        upload();
    }
}

void ColourLutBank::upload() {
    dirty = 0;
    imageIsIdentity = isIdentity(current, width, height);
    gfx::updateImage(image, {current.data(), current.size() * 4});
}

void ColourLutBank::release() {
    gfx::destroyImage(image);
    image = {};
    imageIsIdentity = 0;
}
